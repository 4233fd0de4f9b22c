// The Nadrix preset (device type 11): the 37-key sibling of the Ruskel preset with
// 4 sliders and a pitch wheel without mode, and its 612-byte image.
#pragma once

#include "KeyboardFamily.h"

KBFAMILY_RECORD(_tagNadrix_Global, NadrixGlobal, GlobalFields<16>);
KBFAMILY_RECORD(_tagNadrix_SUSTAINPEDAL, NadrixSustainPedal, WheelFields);
KBFAMILY_RECORD(_tagNadrix_PITCH, NadrixPitch, PitchNoModeFields);
KBFAMILY_RECORD(_tagNadrix_MOD, NadrixMod, WheelFields);
KBFAMILY_RECORD(_tagNadrix_KEY, NadrixKey, KeyFields);
KBFAMILY_RECORD(_tagNadrix_KNOB, NadrixKnob, ControlFields);
KBFAMILY_RECORD(_tagNadrix_SLIDER, NadrixSlider, ControlFields);
KBFAMILY_RECORD(_tagNadrix_PAD, NadrixPad, PadFields);
KBFAMILY_RECORD(_tagNadrix_BUTTON, NadrixButton, PadFields);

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
                             public kbfamily::SliderTexts
{
public:
    static constexpr int kImageLength = 612;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 36, true};
};
