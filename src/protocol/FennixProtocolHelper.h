// The Fennix preset (device types 5 and 6): 25 keys, 4 knobs, 8 pads, 5 buttons and
// its 397-byte image. Its 4 sliders live in memory only: no image, file or dump
// carries them, Parse clears them and Reset leaves them alone.
#pragma once

#include "KeyboardFamily.h"

struct _tagFennix_Global : kbfamily::GlobalFields<8>
{
};
struct _tagFennix_SUSTAINPEDAL : kbfamily::WheelFields
{
};
struct _tagFennix_PITCH : kbfamily::PitchFields
{
};
struct _tagFennix_MOD : kbfamily::WheelFields
{
};
struct _tagFennix_KEY : kbfamily::KeyFields
{
};
struct _tagFennix_KNOB : kbfamily::ControlFields
{
};
struct _tagFennix_SLIDER : kbfamily::ControlFields
{
};
struct _tagFennix_PAD : kbfamily::PadFields
{
};
struct _tagFennix_BUTTON : kbfamily::PadFields
{
};

using FennixGlobal = _tagFennix_Global;
using FennixSustainPedal = _tagFennix_SUSTAINPEDAL;
using FennixPitch = _tagFennix_PITCH;
using FennixMod = _tagFennix_MOD;
using FennixKey = _tagFennix_KEY;
using FennixKnob = _tagFennix_KNOB;
using FennixSlider = _tagFennix_SLIDER;
using FennixPad = _tagFennix_PAD;
using FennixButton = _tagFennix_BUTTON;

static_assert(sizeof(FennixGlobal) == 66 && sizeof(FennixSustainPedal) == 6 && sizeof(FennixPitch) == 3);
static_assert(sizeof(FennixMod) == 6 && sizeof(FennixKey) == 6 && sizeof(FennixKnob) == 6);
static_assert(sizeof(FennixSlider) == 6 && sizeof(FennixPad) == 11 && sizeof(FennixButton) == 11);

// The records in the order the helper holds them.
struct FennixPreset
{
    FennixGlobal global;
    FennixSustainPedal sustainPedal;
    FennixPitch pitch;
    FennixMod mod;
    FennixKey key[25];
    FennixKnob knob[4];
    FennixSlider slider[4];
    FennixPad pad[8];
    FennixButton button[5];
};
static_assert(sizeof(FennixPreset) == 422);

class FennixProtocolHelper : public kbfamily::KeyboardHelper<FennixProtocolHelper, FennixPreset>,
                             public kbfamily::DisplayTypeText,
                             public kbfamily::VelocityCurveText,
                             public kbfamily::SustainPedalAssignText,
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
                             public kbfamily::ButtonTexts,
                             public kbfamily::KeyTransposeNumbers,
                             public kbfamily::OctaveNumbers
{
public:
    static constexpr int kImageLength = 397;
    // Files and the send buffer of this model are 517 bytes; the image inside is 397.
    static constexpr int kFileBufferSize = 1034;

    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 48, false};
};
