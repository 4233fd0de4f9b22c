/*
 * Implements the non-template parts of kbfamily. Columns, Rows and Bytes each append runs to an
 * ImageLayout and return the first free image offset, which lets KeyboardImage lay the groups end
 * to end by feeding each result into the next call. ModeText and its two wrappers pick the
 * ModeOption text for the dump lines, which format records through dump::Builder. The Default
 * functions fill each record by aggregate initialisation, so their values follow the field order
 * declared in KeyboardFamily.h.
 */
#include "KeyboardFamily.h"

#include <cstdio>

namespace kbfamily {

int Columns(layout::ImageLayout& map, int imageBase, size_t arrayOffset, size_t recordSize, int count, Order order)
{
    int at = imageBase;
    for (size_t field : order) {
        map.Field(at, arrayOffset + field, recordSize, count);
        // Every field takes count consecutive bytes: base 100, count 8 and six fields place runs
        // at 100, 108 … 140 and return 148.
        at += count;
    }
    return at;
}

int Rows(layout::ImageLayout& map, int imageBase, size_t arrayOffset, size_t recordSize, int count, Order order)
{
    int at = imageBase;
    for (size_t field : order)
        map.Field(at++, arrayOffset + field, recordSize, count, order.size());
    return imageBase + count * order.size();
}

int Bytes(layout::ImageLayout& map, int imageBase, size_t recordOffset, int count)
{
    // Record step 1 because the calibration values are consecutive bytes of one array, not fields
    // of separate records.
    map.Field(imageBase, recordOffset, 1, count);
    return imageBase + count;
}

const char* ModeText(char (&buf)[100], u8 assignType, u8 modeOption, std::initializer_list<ModeRule> rules,
                     TextFn otherwise)
{
    for (const ModeRule& rule : rules) {
        // The first rule matching the assign type wins; the byte is passed as signed, so values of
        // 128 and above reach the converter negative.
        if (rule.assignType == assignType)
            return rule.text(static_cast<signed char>(modeOption));
    }
    if (otherwise)
        return otherwise(static_cast<signed char>(modeOption));
    // The decimal form lives in the caller's buffer, so it stays valid only as long as that buffer
    // is not reused.
    std::snprintf(buf, sizeof buf, "%d", modeOption);
    return buf;
}

int NameLength(const char* name, int width)
{
    // The search is bounded by width, so a name with no NUL in its 51 bytes yields 51.
    const void* end = std::memchr(name, 0, static_cast<size_t>(width));
    return end ? static_cast<int>(static_cast<const char*>(end) - name) : width;
}

void CalibrationEntries(dump::Builder& b, const u8* values, int count)
{
    for (int i = 0; i < count; ++i)
        b.Line("padCalibration-%d, value:%d", i, values[i]);
}

void WheelLine(dump::Builder& b, const char* caption, const WheelFields& w, const char* assign, const char* mode)
{
    b.Line("%s AssignType:%s, CCNumber:%d, ModeOption:%s, Min:%d, Max:%d, MidiChannel:%.02d\r\n", caption, assign,
           w.CCNumber, mode, w.Min, w.Max, w.MidiChannel);
}

void PitchLine(dump::Builder& b, const PitchFields& p)
{
    b.Line("Pitch AssignType:%s, ModeOption:%s, MidiChannel:%.02d\r\n", enumtable::Text(kPitchAssign, p.AssignType),
           enumtable::Text(kStandardHold, p.ModeOption), p.MidiChannel);
}

void PitchLine(dump::Builder& b, const PitchNoModeFields& p)
{
    b.Line("Pitch AssignType:%s, MidiChannel:%.02d\r\n", enumtable::Text(kPitchAssign, p.AssignType), p.MidiChannel);
}

void KeyLine(dump::Builder& b, int number, const KeyFields& k)
{
    b.Line("Key-%.02d, AssignType:%s, KeyBehavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, MidiChannel:%.02d\r\n",
           number, enumtable::Text(kOffSwitchedNote, k.AssignType), enumtable::Text(kGateToggle, k.KeyBehavior),
           k.CCNumber, k.OnValue, k.OffValue, k.MidiChannel);
}

void ControlLine(dump::Builder& b, const char* label, const ControlFields& c, const char* assign, const char* mode)
{
    b.Line("%s, AssignType:%s, CCNumber:%d, URValue:%d, LLValue:%d, ModeOption:%s, MidiChannel:%.02d\r\n", label,
           assign, c.CCNumber, c.URValue, c.LLValue, mode, c.MidiChannel);
}

void PadLine(dump::Builder& b, const char* label, const PadFields& p, const char* assign, const char* mode,
             const char* mmcCommand)
{
    b.Line("%s, AssignType:%s, CCNumber:%s(%d), MidiChannel:%.02d, ModeOption:%s, Min:%d, Max:%d, "
           "RGB(%.03d, %.03d, %.03d), MMCID:%d, MMCCommand:%s \r\n",
           label, assign, CCommUtils::Note2Name(static_cast<signed char>(p.CCNumber)), p.CCNumber, p.MidiChannel, mode,
           p.Min, p.Max, p.R, p.G, p.B, p.MMCID, mmcCommand);
}

const char* KeyboardModMode(char (&buf)[100], const WheelFields& mod)
{
    return ModeText(buf, mod.AssignType, mod.ModeOption,
                    {{1, ModTexts::ModModeOption2Str},
                     {2, ModTexts::ModeModeOptionNrpn2Str},
                     {3, ModTexts::ModeModeOptionNrpn2Str}});
}

const char* ControlMode(char (&buf)[100], const ControlFields& c)
{
    return ModeText(buf, c.AssignType, c.ModeOption,
                    {{1, KnobModeTexts::KnobModeOption2Str}, {2, KnobModeTexts::KnobModeOptionNrpn2Str}});
}

void WriteDefaultName(char* field, int number)
{
    // snprintf stops at the 51-byte field and always terminates it.
    std::snprintf(field, kNameFieldBytes, "PRESET%d", number);
}

void DefaultWheel(WheelFields& w, u8 ccNumber)
{
    // In field order: AssignType 1, the given CC, MidiChannel 16, ModeOption 0, Min 0 and Max 127.
    w = WheelFields{1, ccNumber, 16, 0, 0, 127};
}

void DefaultPitch(PitchFields& p)
{
    p = PitchFields{1, 16, 0};
}

void DefaultPitch(PitchNoModeFields& p)
{
    p = PitchNoModeFields{1, 16};
}

void DefaultKey(KeyFields& k, u8 note)
{
    // AssignType 2 with KeyBehavior 0, the note in CCNumber, on 127, off 0 and channel 16.
    k = KeyFields{2, 0, note, 127, 0, 16};
}

void DefaultControl(ControlFields& c, u8 ccNumber)
{
    // URValue 127 and LLValue 0, ModeOption 0, channel 16.
    c = ControlFields{1, ccNumber, 127, 0, 0, 16};
}

void DefaultPad(PadFields& p, u8 assignType, u8 ccNumber)
{
    // Channel 16, mode 0, Min 0, Max 127, RGB (127, 127, 0), MMCID 127 and MMCCommand 2.
    p = PadFields{assignType, ccNumber, 16, 0, 0, 127, 127, 127, 0, 127, 2};
}

} // namespace kbfamily
