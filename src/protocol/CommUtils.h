// MIDI vocabulary shared by helpers and editors: note names, MMC command names
// and the step patterns of the batch-edit scales.
#pragma once

class CCommUtils
{
public:
    CCommUtils() = default;
    ~CCommUtils() = default;

    static const char* Note2Name(signed char note);
    static int Name2Note(const char* name);
    static const char* MMCCommandType2Str(signed char code);
    static int Str2MMCCommandType(const char* text);
    // Writes the first `len` (0..512) steps of scale `type` (0..9) to dst; -1 for
    // arguments outside those ranges (no caller passes them).
    static int GetScaleArray(signed char type, unsigned char* dst, int len);

    static constexpr int kScaleCount = 10;
    static const char* ScaleName(int type);
};
