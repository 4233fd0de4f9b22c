// The Gormax preset (device type 12): 25 keys, 4 mod keys, two banks of 8 knobs,
// 8 sliders and 8 pads, pedal, pitch and mod wheels, and its 636-byte image.
#pragma once

#include "KeyboardFamily.h"

// 65 bytes in all: with six single bytes and eight calibration bytes, the name field takes 51.
struct _tagGormax_Global
{
    char SceneName[kbfamily::kNameFieldBytes];
    unsigned char preset;
    unsigned char KeyTranspose;
    unsigned char MidiChannel;
    unsigned char v_curve;
    unsigned char p_curve;
    unsigned char knob_accel;
    // The image carries these eight bytes as they are, right after the six global bytes.
    unsigned char padCalibration[8];
};
KBFAMILY_RECORD(_tagGormax_SUSTAINPEDAL, GormaxSustainPedal, WheelFields);
KBFAMILY_RECORD(_tagGormax_PITCH, GormaxPitch, WheelFields);
KBFAMILY_RECORD(_tagGormax_MOD, GormaxMod, WheelFields);
KBFAMILY_RECORD(_tagGormax_KEY, GormaxKey, KeyFields);
// MidiChannel sits before the values here, while the image keeps it after them; the map places
// bytes by offsetof, so reordering this struct alone does not change the image.
struct _tagGormax_MODKEY
{
    unsigned char AssignType;
    unsigned char Behavior;
    unsigned char CCNumber;
    unsigned char MidiChannel;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
KBFAMILY_RECORD(_tagGormax_KNOB, GormaxKnob, ControlFields);
KBFAMILY_RECORD(_tagGormax_SLIDER, GormaxSlider, ControlFields);
KBFAMILY_RECORD(_tagGormax_PAD, GormaxPad, PadFields);

using GormaxGlobal = _tagGormax_Global;
using GormaxModKey = _tagGormax_MODKEY;

static_assert(sizeof(GormaxGlobal) == 65 && sizeof(GormaxSustainPedal) == 6 && sizeof(GormaxPitch) == 6);
static_assert(sizeof(GormaxMod) == 6 && sizeof(GormaxKey) == 6 && sizeof(GormaxModKey) == 9);
static_assert(sizeof(GormaxKnob) == 6 && sizeof(GormaxSlider) == 6 && sizeof(GormaxPad) == 11);

// Knobs, sliders and pads 0-7 are bank 1, 8-15 bank 2.
// The records in the order the helper holds them.
struct GormaxPreset
{
    GormaxGlobal global;
    GormaxSustainPedal sustainPedal;
    // Pitch uses the six-byte wheel record here, so the map and defaults treat it like the pedal
    // and mod.
    GormaxPitch pitch;
    GormaxMod mod;
    GormaxKey key[25];
    // The map places the four mod keys before the keys in the image, although here they follow the
    // keys.
    GormaxModKey modKey[4];
    // ApplyDefaults fills knobs, sliders and pads in one 16-step loop, so these three counts must
    // stay equal.
    GormaxKnob knob[16];
    GormaxSlider slider[16];
    GormaxPad pad[16];
};
// 65 + 3×6 + 25×6 + 4×9 + 2×16×6 + 16×11 = 637, one byte more than the 636-byte image, so the
// image is not a plain copy of this struct.
static_assert(sizeof(GormaxPreset) == 637);

class GormaxProtocolHelper : public kbfamily::PresetHelper<GormaxProtocolHelper, GormaxPreset>,
                             public kbfamily::VelocityCurveText,
                             public kbfamily::SustainPedalModeText,
                             public kbfamily::PitchAssignText,
                             public kbfamily::PitchModeText,
                             public kbfamily::ModTexts,
                             public kbfamily::KeyTexts,
                             public kbfamily::KnobAssignText,
                             public kbfamily::KnobModeTexts,
                             public kbfamily::SliderAssignText,
                             public kbfamily::SliderModeTexts,
                             public kbfamily::PadTexts,
                             public kbfamily::KeyTransposeNumbers
{
public:
    static constexpr int kImageLength = 636;
    static constexpr int kFileBufferSize = 2 * kImageLength;
    // Bank width for labels and pad defaults: element i is in bank i / 8 + 1 at position i % 8 +
    // 1.
    static constexpr int kBankSize = 8;

    // Takes an unsigned code, unlike the other converters.
    static const char* KnobAccel2Str(unsigned char code);
    static int Str2KnobAccel(const char* text);
    // This model's pedal can also be a continuous control.
    static const char* SustainPedalAssignType2Str(signed char code);
    static int Str2SustainPedalAssignType(const char* text);
    static const char* SustainPedalModeOptionAbsolute2Str(signed char code);
    static int Str2SustainPedalModeOptionAbsolute(const char* text);
    static const char* ModeModeOptionStandard2Str(signed char code);
    static int Str2ModeModeOptionStandard(const char* text);
    static const char* ModKeyAssignType2Str(signed char code);
    static int Str2ModKeyAssignType(const char* text);
    static const char* ModKeyBehavior2Str(signed char code);
    static int Str2ModKeyBehavior(const char* text);
    static const char* MMCCommandType2Str(signed char code);
    static int Str2MMCCommandType(const char* text);
    static signed char ModKeyOctave2Signed(unsigned char v);
    static unsigned char ModKeyOctave2Unsigned(signed char v);

private:
    // Lets the base reach the three private hooks below.
    friend holder::SinglePresetHelper<GormaxProtocolHelper, GormaxPreset>;
    static layout::ImageLayout BuildImageMap();
    static void ApplyDefaults(GormaxPreset& r);
    static void WriteDump(dump::Builder& b, const GormaxPreset& r);
};
