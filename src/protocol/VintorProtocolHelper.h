// The Vintor preset (device type 14): 26 buttons, 24 knobs, 9 sliders and its
// 536-byte image.
#pragma once

#include "KeyboardFamily.h"

struct _tagVintor_Global
{
    // kNameFieldBytes plus the two bytes below gives the asserted 53, so the field is 51 bytes.
    // The image carries 50 of them.
    char PresetName[kbfamily::kNameFieldBytes];
    unsigned char preset;
    unsigned char MidiChannel;
};
// The image orders these fields differently, with Min, Max and MidiChannel before MMCID and
// MMCCommand.
struct _tagVintor_Button
{
    unsigned char AssignType;
    unsigned char ModeOption;
    unsigned char CCNumber;
    unsigned char MMCID;
    unsigned char MMCCommand;
    unsigned char Min;
    unsigned char Max;
    unsigned char MidiChannel;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
// The image sends RightValue before LeftValue.
struct _tagVintor_Knob
{
    unsigned char AssignType;
    unsigned char ModeOption;
    unsigned char CCNumber;
    unsigned char LeftValue;
    unsigned char RightValue;
    unsigned char MidiChannel;
};
// The image sends Max before Min.
struct _tagVintor_Slider
{
    unsigned char AssignType;
    unsigned char ModeOption;
    unsigned char CCNumber;
    unsigned char Min;
    unsigned char Max;
    unsigned char MidiChannel;
};

using VintorGlobal = _tagVintor_Global;
using VintorBtn = _tagVintor_Button;
using VintorKnob = _tagVintor_Knob;
using VintorSlider = _tagVintor_Slider;

static_assert(sizeof(VintorGlobal) == 53 && sizeof(VintorBtn) == 11);
static_assert(sizeof(VintorKnob) == 6 && sizeof(VintorSlider) == 6);

// The records in the order the helper holds them.
struct VintorPreset
{
    VintorGlobal global;
    VintorBtn button[26];
    VintorKnob knob[24];
    VintorSlider slider[9];
};
// 53 + 26×11 + 24×6 + 9×6 = 537, one byte more than the 536-byte image.
static_assert(sizeof(VintorPreset) == 537);

class VintorProtocolHelper : public kbfamily::PresetHelper<VintorProtocolHelper, VintorPreset>,
                             public kbfamily::KnobModeTexts,
                             public kbfamily::SliderModeTexts
{
public:
    static constexpr int kImageLength = 536;
    // 2 × 536 = 1072 bytes.
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static const char* BtnAssignType2Str(signed char code);
    static int Str2BtnAssignType(const char* text);
    static const char* BtnModeOption2Str(signed char code);
    static int Str2BtnModeOption(const char* text);
    // Knobs and sliders of this model can also send aftertouch.
    static const char* KnobAssignType2Str(signed char code);
    static int Str2KnobAssignType(const char* text);
    static const char* SliderAssignType2Str(signed char code);
    static int Str2SliderAssignType(const char* text);

private:
    // Lets the helper base call the three private hooks below.
    friend holder::SinglePresetHelper<VintorProtocolHelper, VintorPreset>;
    static layout::ImageLayout BuildImageMap();
    static void ApplyDefaults(VintorPreset& r);
    static void WriteDump(dump::Builder& b, const VintorPreset& r);
};
