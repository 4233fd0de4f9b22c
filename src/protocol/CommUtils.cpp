/*
 * Answers MIDI note names, MMC command texts and scale step patterns for helpers and editors. Note
 * names come from one 128-entry table built on first use and shared by every later call; MMC texts
 * and scales are constant tables looked up by code.
 */
#include "CommUtils.h"

#include "EnumTable.h"

#include <cstdio>
#include <cstring>

namespace {

// Five bytes hold the longest name plus its NUL, e.g. note 1 gives "C#-1"; note 60 gives "C4" (60
// % 12 = 0, 60 / 12 − 1 = 4).
struct NoteNames
{
    char names[128][5];
    NoteNames()
    {
        static const char* const letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
        for (int n = 0; n < 128; ++n)
            std::snprintf(names[n], sizeof names[n], "%s%d", letters[n % 12], n / 12 - 1);
    }
};

const NoteNames& Notes()
{
    static const NoteNames table;
    return table;
}

const char* const kMmc[] = {"Stop",  "Play",  "Deferred Play",       "Fast Forward", "Rewind",
                            "Record Strobe", "Record Exit", "Record Pause", "Pause", "Eject",
                            "Chase", "Command Error Reset", "MMC Reset"};

struct Scale
{
    const char* name;
    unsigned char steps[7];
    int length;
};

const Scale kScales[CCommUtils::kScaleCount] = {
    {"Chromatic", {1}, 1},
    {"Major", {2, 2, 1, 2, 2, 2, 1}, 7},
    {"Minor", {2, 1, 2, 2, 1, 2, 2}, 7},
    {"Phrygian", {1, 2, 2, 2, 1, 2, 2}, 7},
    {"Melodic Minor", {2, 1, 2, 2, 2, 2, 1}, 7},
    {"Harmonic Minor", {2, 1, 2, 2, 1, 3, 1}, 7},
    {"Mixolydian", {2, 2, 1, 2, 2, 1, 2}, 7},
    {"Lydian", {2, 2, 2, 1, 2, 2, 1}, 7},
    {"Dorian", {2, 1, 2, 2, 2, 1, 2}, 7},
    {"Locrian", {1, 2, 2, 1, 2, 2, 2}, 7},
};

} // namespace

const char* CCommUtils::Note2Name(signed char note)
{
    // A non-negative signed char is 0..127, so the index always falls inside the table.
    if (note < 0)
        return "";
    return Notes().names[static_cast<int>(note)];
}

int CCommUtils::Name2Note(const char* name)
{
    if (!name)
        return 0;
    // Unknown names and null both give 0, the same code as "C-1".
    for (int n = 0; n < 128; ++n) {
        if (std::strcmp(Notes().names[n], name) == 0)
            return n;
    }
    return 0;
}

const char* CCommUtils::MMCCommandType2Str(signed char code)
{
    // The table starts at code 1: 1 is "Stop"; 0 and codes above 13 give "".
    return enumtable::Text(kMmc, code, 1);
}

int CCommUtils::Str2MMCCommandType(const char* text)
{
    return enumtable::Code(kMmc, text, 1);
}

int CCommUtils::GetScaleArray(signed char type, unsigned char* dst, int len)
{
    if (type < 0 || type >= kScaleCount || len < 0 || len > 512 || (len > 0 && !dst))
        return -1;
    const Scale& s = kScales[static_cast<int>(type)];
    // dst[0] is always 0, then the steps repeat: Major with len 9 gives 0,2,2,1,2,2,2,1,2. A len
    // of 0 writes nothing and returns 0.
    for (int k = 0; k < len; ++k)
        dst[k] = k == 0 ? 0 : s.steps[(k - 1) % s.length];
    return 0;
}

const char* CCommUtils::ScaleName(int type)
{
    return (type >= 0 && type < kScaleCount) ? kScales[type].name : "";
}
