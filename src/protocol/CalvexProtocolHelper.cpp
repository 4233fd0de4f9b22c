/*
 * Gives the Calvex preset its image layout, factory values and text dump, reusing the
 * Brelva-family helpers for the global record, 64 pads and 6 transport keys and adding its own 8
 * buttons with their two name tables.
 */
#include "CalvexProtocolHelper.h"

#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstring>

namespace {

const char* const kButtonAssignTypes[] = {"Off-Disabled", "Switched"};
const char* const kButtonModeOptions[] = {"Momentary", "Toggle"};

} // namespace

layout::ImageLayout CalvexProtocolHelper::BuildImageMap()
{
    using P = CalvexPreset;
    // Global 0..51, pads 52..627 (64 × 9 bytes), buttons 628..699 (8 × 9), transport keys 700..765
    // (6 × 11).
    layout::ImageLayout l(kImageLength);
    brelva_family::AddGlobalRuns(l, offsetof(P, global));
    brelva_family::AddPadRuns(l, 52, offsetof(P, pad), 64);
    l.FieldMajor(628, offsetof(P, button), sizeof(CalvexButton), 8, 0, 9);
    brelva_family::AddTransportKeyRuns(l, 700, offsetof(P, transportKey));
    return l;
}

void CalvexProtocolHelper::ApplyDefaults(CalvexPreset& r)
{
    brelva_family::ResetGlobal(r.global);
    // ResetPad numbers pad CCs from 30, so pad 63 gets 93.
    for (int p = 0; p < 64; ++p)
        brelva_family::ResetPad(r.pad[p], p);
    for (CalvexButton& b : r.button)
        b = CalvexButton{1, 20, 0, 0, 127, 16, 127, 127, 0};
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::ResetTransportKey(r.transportKey[k], k);
}

void CalvexProtocolHelper::WriteDump(dump::Builder& d, const CalvexPreset& r)
{
    brelva_family::DumpGlobal(d, r.global);
    for (int p = 0; p < 64; ++p)
        brelva_family::DumpPad(d, r.pad[p], p);
    for (int k = 0; k < 8; ++k) {
        const CalvexButton& b = r.button[k];
        // Button codes index this file's tables, so AssignType 1 prints Switched and ModeOption 1
        // prints Toggle.
        d.Line("Button_%d, AssignType:%s, CCNumber:%d, Mode Option:%s, Max:%d, Min:%d, MidiChannel:%.02d, "
               "RGB(%.03d, %.03d, %.03d)\r\n",
               k, ButtonAssignType2Str(static_cast<signed char>(b.AssignType)), b.CCNumber,
               ButtonModeOption2Str(static_cast<signed char>(b.ModeOption)), b.Max, b.Min, b.MidiChannel, b.R, b.G,
               b.B);
    }
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::DumpTransportKey(d, r.transportKey[k], k);
    d.Line("\r\n");
}

const char* CalvexProtocolHelper::ButtonAssignType2Str(signed char code)
{
    return enumtable::Text(kButtonAssignTypes, code);
}
int CalvexProtocolHelper::Str2ButtonAssignType(const char* text) { return enumtable::Code(kButtonAssignTypes, text); }
const char* CalvexProtocolHelper::ButtonModeOption2Str(signed char code)
{
    return enumtable::Text(kButtonModeOptions, code);
}
int CalvexProtocolHelper::Str2ButtonModeOption(const char* text) { return enumtable::Code(kButtonModeOptions, text); }
