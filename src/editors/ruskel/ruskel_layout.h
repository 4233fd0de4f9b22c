// Ruskel editor window: 25 keys, 16 pads, 8 knobs, 5 function buttons, pitch, mod, sustain pedal and pad-gain calibration.
// Pixels in the central widget below the 21-pixel menu bar; the background
// picture fills the central widget.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::ruskel {

using K = ControlKind;

// The window is 684 by 625 px, which leaves the central widget 625 − 21 = 604 px of height.
inline constexpr int kWindowWidth = 684;
inline constexpr int kWindowHeight = 625;
inline constexpr int kMenuBarHeight = 21;

// Each entry gives a kind, an index within that kind, an object name, a position and size, and an
// optional caption. Indices run from 0 to the kind's count minus one: 25 keys, 16 pads, 8 knobs
// and 5 buttons. Keys 1, 3, 6, 8, 10, 13, 15, 18, 20 and 22 are 17–18 px wide and 90 tall at y
// 406, ending at 496, just above the others. The other keys are 32–33 wide and 55 tall at y 506.
// The pads form two rows of eight, at y 248–249 and y 300. Button 4 sits apart at x 167. The
// bottom row at y 572 ends at 594, inside the 604-pixel central area.
inline constexpr ControlRect kControls[] = {
    {K::Key, 0, "btnKey0", 54, 506, 33, 55, nullptr},
    {K::Key, 1, "btnKey1", 77, 406, 18, 90, nullptr},
    {K::Key, 2, "btnKey2", 93, 506, 33, 55, nullptr},
    {K::Key, 3, "btnKey3", 123, 406, 17, 90, nullptr},
    {K::Key, 4, "btnKey4", 132, 506, 33, 55, nullptr},
    {K::Key, 5, "btnKey5", 171, 506, 33, 55, nullptr},
    {K::Key, 6, "btnKey6", 193, 406, 17, 90, nullptr},
    {K::Key, 7, "btnKey7", 210, 506, 33, 55, nullptr},
    {K::Key, 8, "btnKey8", 236, 406, 18, 90, nullptr},
    {K::Key, 9, "btnKey9", 249, 506, 33, 55, nullptr},
    {K::Key, 10, "btnKey10", 280, 406, 18, 90, nullptr},
    {K::Key, 11, "btnKey11", 288, 506, 32, 55, nullptr},
    {K::Key, 12, "btnKey12", 327, 506, 32, 55, nullptr},
    {K::Key, 13, "btnKey13", 350, 406, 18, 90, nullptr},
    {K::Key, 14, "btnKey14", 366, 506, 33, 55, nullptr},
    {K::Key, 15, "btnKey15", 396, 406, 18, 90, nullptr},
    {K::Key, 16, "btnKey16", 405, 506, 32, 55, nullptr},
    {K::Key, 17, "btnKey17", 444, 506, 33, 55, nullptr},
    {K::Key, 18, "btnKey18", 465, 406, 18, 90, nullptr},
    {K::Key, 19, "btnKey19", 484, 506, 32, 55, nullptr},
    {K::Key, 20, "btnKey20", 509, 406, 18, 90, nullptr},
    {K::Key, 21, "btnKey21", 522, 506, 33, 55, nullptr},
    {K::Key, 22, "btnKey22", 554, 406, 17, 90, nullptr},
    {K::Key, 23, "btnKey23", 560, 506, 33, 55, nullptr},
    {K::Key, 24, "btnKey24", 599, 506, 33, 55, nullptr},
    {K::Pad, 0, "btnPad0", 222, 249, 42, 42, nullptr},
    {K::Pad, 1, "btnPad1", 272, 249, 42, 42, nullptr},
    {K::Pad, 2, "btnPad2", 322, 248, 42, 42, nullptr},
    {K::Pad, 3, "btnPad3", 373, 249, 42, 42, nullptr},
    {K::Pad, 4, "btnPad4", 424, 249, 42, 42, nullptr},
    {K::Pad, 5, "btnPad5", 473, 248, 42, 42, nullptr},
    {K::Pad, 6, "btnPad6", 524, 248, 42, 42, nullptr},
    {K::Pad, 7, "btnPad7", 574, 248, 42, 42, nullptr},
    {K::Pad, 8, "btnPad8", 222, 300, 42, 43, nullptr},
    {K::Pad, 9, "btnPad9", 272, 300, 42, 42, nullptr},
    {K::Pad, 10, "btnPad10", 322, 300, 42, 42, nullptr},
    {K::Pad, 11, "btnPad11", 373, 300, 42, 42, nullptr},
    {K::Pad, 12, "btnPad12", 424, 300, 42, 42, nullptr},
    {K::Pad, 13, "btnPad13", 473, 300, 42, 42, nullptr},
    {K::Pad, 14, "btnPad14", 524, 300, 42, 42, nullptr},
    {K::Pad, 15, "btnPad15", 574, 300, 42, 42, nullptr},
    {K::Knob, 0, "btnKnob0", 227, 202, 30, 30, "K1"},
    {K::Knob, 1, "btnKnob1", 277, 202, 30, 30, "K2"},
    {K::Knob, 2, "btnKnob2", 328, 202, 30, 30, "K3"},
    {K::Knob, 3, "btnKnob3", 378, 202, 30, 30, "K4"},
    {K::Knob, 4, "btnKnob4", 428, 201, 30, 30, "K5"},
    {K::Knob, 5, "btnKnob5", 480, 201, 30, 30, "K6"},
    {K::Knob, 6, "btnKnob6", 530, 201, 30, 30, "K7"},
    {K::Knob, 7, "btnKnob7", 580, 201, 30, 30, "K8"},
    {K::Panel, 0, "winView", 23, 9, 639, 167, nullptr},
    {K::Pitch, 0, "btnPitch", 54, 230, 38, 125, "PITCH"},
    {K::Mod, 0, "btnMod", 102, 230, 38, 125, "MOD"},
    {K::SustainPedal, 0, "btnSustainPedal", 58, 372, 30, 18, "SUST"},
    {K::Calibration, 0, "btnCalibration", 108, 372, 30, 18, "CAL"},
    {K::Button, 0, "btnButton0", 378, 351, 32, 20, "PLAY"},
    {K::Button, 1, "btnButton1", 428, 351, 32, 20, "REC"},
    {K::Button, 2, "btnButton2", 529, 351, 32, 20, ">"},
    {K::Button, 3, "btnButton3", 579, 351, 32, 20, "STOP"},
    {K::Button, 4, "btnButton4", 167, 352, 31, 21, "SHIFT"},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 63, 572, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 225, 575, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 410, 572, 111, 22, "GLOBAL"},
};

// After the two names come the window size and then the 684 by 604 area starting at (0, 0) that
// the background fills. Last come the control table and its entry count from std::size, so adding
// a row needs no count change.
inline constexpr ModelLayout kLayout{
    "ruskel", "Ruskel", kWindowWidth, kWindowHeight,
    0, 0, kWindowWidth, kWindowHeight - kMenuBarHeight,
    kControls, std::size(kControls)};

} // namespace pe_layout::ruskel
