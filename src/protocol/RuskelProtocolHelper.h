// The Ruskel preset (device type 10): 25 keys, 8 knobs, 16 pads, 5 buttons,
// pedal, pitch and mod wheels, and its 517-byte image.
#pragma once

#include "KeyboardFamily.h"

KBFAMILY_RECORD(_tagRuskel_Global, RuskelGlobal, GlobalFields<16>);
KBFAMILY_RECORD(_tagRuskel_SUSTAINPEDAL, RuskelSustainPedal, WheelFields);
KBFAMILY_RECORD(_tagRuskel_PITCH, RuskelPitch, PitchFields);
KBFAMILY_RECORD(_tagRuskel_MOD, RuskelMod, WheelFields);
KBFAMILY_RECORD(_tagRuskel_KEY, RuskelKey, KeyFields);
KBFAMILY_RECORD(_tagRuskel_KNOB, RuskelKnob, ControlFields);
KBFAMILY_RECORD(_tagRuskel_PAD, RuskelPad, PadFields);
KBFAMILY_RECORD(_tagRuskel_BUTTON, RuskelButton, PadFields);

// These sizes add up to the 518 bytes asserted for RuskelPreset: 74 + 6 + 3 + 6 + 25×6 + 8×6 +
// 16×11 + 5×11.
static_assert(sizeof(RuskelGlobal) == 74 && sizeof(RuskelSustainPedal) == 6 && sizeof(RuskelPitch) == 3);
static_assert(sizeof(RuskelMod) == 6 && sizeof(RuskelKey) == 6 && sizeof(RuskelKnob) == 6);
static_assert(sizeof(RuskelPad) == 11 && sizeof(RuskelButton) == 11);

// The records in the order the helper holds them.
struct RuskelPreset
{
    RuskelGlobal global;
    RuskelSustainPedal sustainPedal;
    RuskelPitch pitch;
    RuskelMod mod;
    RuskelKey key[25];
    RuskelKnob knob[8];
    RuskelPad pad[16];
    RuskelButton button[5];
};
// The held record is one byte longer than the 517-byte image, so it cannot be a byte-for-byte copy
// of the image.
static_assert(sizeof(RuskelPreset) == 518);

class RuskelProtocolHelper : public kbfamily::KeyboardHelper<RuskelProtocolHelper, RuskelPreset>,
                             public kbfamily::PitchModeText
{
public:
    static constexpr int kImageLength = 517;
    // Twice the image length: 1034 bytes.
    static constexpr int kFileBufferSize = 2 * kImageLength;

    // The first value is kImageLength, so the model descriptor and the image size stay in step.
    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 48, false};
};
