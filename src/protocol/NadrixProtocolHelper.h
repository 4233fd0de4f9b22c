// The Nadrix preset (device type 11): the 37-key sibling of the Ruskel preset with
// 4 sliders and a pitch wheel without mode, and its 612-byte image.
#pragma once

#include "KeyboardFamily.h"

struct _tagNadrix_Global : kbfamily::GlobalFields<16>
{
};
struct _tagNadrix_SUSTAINPEDAL : kbfamily::WheelFields
{
};
struct _tagNadrix_PITCH : kbfamily::PitchNoModeFields
{
};
struct _tagNadrix_MOD : kbfamily::WheelFields
{
};
struct _tagNadrix_KEY : kbfamily::KeyFields
{
};
struct _tagNadrix_KNOB : kbfamily::ControlFields
{
};
struct _tagNadrix_SLIDER : kbfamily::ControlFields
{
};
struct _tagNadrix_PAD : kbfamily::PadFields
{
};
struct _tagNadrix_BUTTON : kbfamily::PadFields
{
};

using NadrixGlobal = _tagNadrix_Global;
using NadrixSustainPedal = _tagNadrix_SUSTAINPEDAL;
using NadrixPitch = _tagNadrix_PITCH;
using NadrixMod = _tagNadrix_MOD;
using NadrixKey = _tagNadrix_KEY;
using NadrixKnob = _tagNadrix_KNOB;
using NadrixSlider = _tagNadrix_SLIDER;
using NadrixPad = _tagNadrix_PAD;
using NadrixButton = _tagNadrix_BUTTON;

static_assert(sizeof(NadrixGlobal) == 74 && sizeof(NadrixSustainPedal) == 6 && sizeof(NadrixPitch) == 2);
static_assert(sizeof(NadrixMod) == 6 && sizeof(NadrixKey) == 6 && sizeof(NadrixKnob) == 6);
static_assert(sizeof(NadrixSlider) == 6 && sizeof(NadrixPad) == 11 && sizeof(NadrixButton) == 11);

// The records in the order the helper holds them.
struct NadrixPreset
{
    NadrixGlobal global;
    NadrixSustainPedal sustainPedal;
    NadrixPitch pitch;
    NadrixMod mod;
    NadrixKey key[37];
    NadrixKnob knob[8];
    NadrixSlider slider[4];
    NadrixPad pad[16];
    NadrixButton button[5];
};
static_assert(sizeof(NadrixPreset) == 613);

class NadrixProtocolHelper : public kbfamily::KeyboardHelper<NadrixProtocolHelper, NadrixPreset>,
                             public kbfamily::DisplayTypeText,
                             public kbfamily::VelocityCurveText,
                             public kbfamily::SustainPedalAssignText,
                             public kbfamily::SustainPedalModeText,
                             public kbfamily::PitchAssignText,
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
    static constexpr int kImageLength = 612;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 36, true};
};
