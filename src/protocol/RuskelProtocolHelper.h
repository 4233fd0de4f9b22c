// The Ruskel preset (device type 10): 25 keys, 8 knobs, 16 pads, 5 buttons,
// pedal, pitch and mod wheels, and its 517-byte image.
#pragma once

#include "KeyboardFamily.h"

struct _tagRuskel_Global : kbfamily::GlobalFields<16>
{
};
struct _tagRuskel_SUSTAINPEDAL : kbfamily::WheelFields
{
};
struct _tagRuskel_PITCH : kbfamily::PitchFields
{
};
struct _tagRuskel_MOD : kbfamily::WheelFields
{
};
struct _tagRuskel_KEY : kbfamily::KeyFields
{
};
struct _tagRuskel_KNOB : kbfamily::ControlFields
{
};
struct _tagRuskel_PAD : kbfamily::PadFields
{
};
struct _tagRuskel_BUTTON : kbfamily::PadFields
{
};

using RuskelGlobal = _tagRuskel_Global;
using RuskelSustainPedal = _tagRuskel_SUSTAINPEDAL;
using RuskelPitch = _tagRuskel_PITCH;
using RuskelMod = _tagRuskel_MOD;
using RuskelKey = _tagRuskel_KEY;
using RuskelKnob = _tagRuskel_KNOB;
using RuskelPad = _tagRuskel_PAD;
using RuskelButton = _tagRuskel_BUTTON;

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
static_assert(sizeof(RuskelPreset) == 518);

class RuskelProtocolHelper : public kbfamily::KeyboardHelper<RuskelProtocolHelper, RuskelPreset>,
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
                             public kbfamily::PadTexts,
                             public kbfamily::ButtonTexts,
                             public kbfamily::KeyTransposeNumbers,
                             public kbfamily::OctaveNumbers
{
public:
    static constexpr int kImageLength = 517;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static constexpr kbfamily::KeyboardModel kKeyboard = {kImageLength, 48, false};
};
