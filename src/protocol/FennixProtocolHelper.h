// The Fennix preset (device types 5 and 6): 25 keys, 4 knobs, 8 pads, 5 buttons and
// its 397-byte image. Its 4 sliders live in memory only: no image, file or dump
// carries them, Parse clears them and Reset leaves them alone.
#pragma once

#include "KeyboardFamily.h"

KBFAMILY_RECORD(_tagFennix_Global, FennixGlobal, GlobalFields<8>);
KBFAMILY_RECORD(_tagFennix_SUSTAINPEDAL, FennixSustainPedal, WheelFields);
KBFAMILY_RECORD(_tagFennix_PITCH, FennixPitch, PitchFields);
KBFAMILY_RECORD(_tagFennix_MOD, FennixMod, WheelFields);
KBFAMILY_RECORD(_tagFennix_KEY, FennixKey, KeyFields);
KBFAMILY_RECORD(_tagFennix_KNOB, FennixKnob, ControlFields);
KBFAMILY_RECORD(_tagFennix_SLIDER, FennixSlider, ControlFields);
KBFAMILY_RECORD(_tagFennix_PAD, FennixPad, PadFields);
KBFAMILY_RECORD(_tagFennix_BUTTON, FennixButton, PadFields);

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
                             public kbfamily::PitchModeText,
                             public kbfamily::SliderTexts
{
public:
    static constexpr int kImageLength = 397;
    // Files and the send buffer of this model are 517 bytes; the image inside is 397.
    static constexpr int kFileBufferSize = 1034;

    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 48, false};
};
