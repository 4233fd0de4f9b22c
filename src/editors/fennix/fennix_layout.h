// Fennix editor window (device types 5 and 6): 25 keys, 4 knobs, 4 sliders, 8 pads, 5 function buttons, pitch, mod, sustain pedal and pad calibration.
// Pixels in the central widget below the 21-pixel menu bar; the background
// picture fills the central widget.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::fennix {

using K = ControlKind;

// Size of the whole window in pixels, menu bar included.
inline constexpr int kWindowWidth = 684;
inline constexpr int kWindowHeight = 625;
// Taken off the window height for the central widget: 625 − 21 = 604 pixels tall.
inline constexpr int kMenuBarHeight = 21;

// Each row names a control's kind, its index within that kind, the object name the window finds it
// by, four pixel numbers (x, y, width, height) and an optional label. The counts here are 25 keys
// (0 to 24), 4 knobs, 4 sliders, 8 pads and 5 function buttons. Numbered names run from 0 in the
// same order as their indices. The function buttons PLAY, REC, >, STOP, SHIFT sit at indices 0 to
// 4, the same order as the pictures in ButtonSkin. Keys come in two sizes: 33 by 55 at y 500 and
// 17 or 18 by 90 at y 401.
inline constexpr ControlRect kControls[] = {
    {K::Key, 0, "btnKey0", 54, 500, 33, 55, nullptr},
    {K::Key, 1, "btnKey1", 77, 401, 18, 90, nullptr},
    {K::Key, 2, "btnKey2", 93, 500, 33, 55, nullptr},
    {K::Key, 3, "btnKey3", 123, 401, 17, 90, nullptr},
    {K::Key, 4, "btnKey4", 132, 500, 33, 55, nullptr},
    {K::Key, 5, "btnKey5", 170, 500, 33, 55, nullptr},
    {K::Key, 6, "btnKey6", 193, 401, 17, 90, nullptr},
    {K::Key, 7, "btnKey7", 209, 500, 33, 55, nullptr},
    {K::Key, 8, "btnKey8", 236, 401, 18, 90, nullptr},
    {K::Key, 9, "btnKey9", 248, 500, 33, 55, nullptr},
    {K::Key, 10, "btnKey10", 279, 401, 18, 90, nullptr},
    {K::Key, 11, "btnKey11", 287, 500, 32, 55, nullptr},
    {K::Key, 12, "btnKey12", 326, 500, 32, 55, nullptr},
    {K::Key, 13, "btnKey13", 349, 401, 18, 90, nullptr},
    {K::Key, 14, "btnKey14", 364, 500, 33, 55, nullptr},
    {K::Key, 15, "btnKey15", 394, 401, 18, 90, nullptr},
    {K::Key, 16, "btnKey16", 403, 500, 32, 55, nullptr},
    {K::Key, 17, "btnKey17", 441, 500, 33, 55, nullptr},
    {K::Key, 18, "btnKey18", 464, 401, 18, 90, nullptr},
    {K::Key, 19, "btnKey19", 481, 500, 32, 55, nullptr},
    {K::Key, 20, "btnKey20", 508, 401, 17, 90, nullptr},
    {K::Key, 21, "btnKey21", 519, 500, 33, 55, nullptr},
    {K::Key, 22, "btnKey22", 552, 401, 17, 90, nullptr},
    {K::Key, 23, "btnKey23", 557, 500, 33, 55, nullptr},
    {K::Key, 24, "btnKey24", 596, 500, 33, 55, nullptr},
    {K::Knob, 0, "btnKnob0", 241, 217, 32, 32, "K1"},
    {K::Knob, 1, "btnKnob1", 293, 217, 32, 32, "K2"},
    {K::Knob, 2, "btnKnob2", 345, 217, 32, 32, "K3"},
    {K::Knob, 3, "btnKnob3", 397, 217, 32, 32, "K4"},
    {K::Slider, 0, "btnSlider0", 246, 284, 21, 74, "S1"},
    {K::Slider, 1, "btnSlider1", 298, 284, 21, 74, "S2"},
    {K::Slider, 2, "btnSlider2", 351, 284, 21, 74, "S3"},
    {K::Slider, 3, "btnSlider3", 404, 284, 21, 74, "S4"},
    {K::Pad, 0, "btnPad0", 449, 212, 42, 42, nullptr},
    {K::Pad, 1, "btnPad1", 499, 212, 42, 42, nullptr},
    {K::Pad, 2, "btnPad2", 549, 212, 42, 42, nullptr},
    {K::Pad, 3, "btnPad3", 599, 212, 42, 42, nullptr},
    {K::Pad, 4, "btnPad4", 449, 261, 42, 43, nullptr},
    {K::Pad, 5, "btnPad5", 498, 262, 42, 42, nullptr},
    {K::Pad, 6, "btnPad6", 549, 262, 42, 42, nullptr},
    {K::Pad, 7, "btnPad7", 599, 262, 42, 42, nullptr},
    {K::Button, 0, "btnButton0", 554, 317, 32, 23, "PLAY"},
    {K::Button, 1, "btnButton1", 604, 317, 33, 23, "REC"},
    {K::Button, 2, "btnButton2", 529, 347, 32, 23, ">"},
    {K::Button, 3, "btnButton3", 579, 347, 32, 23, "STOP"},
    {K::Button, 4, "btnButton4", 195, 329, 30, 21, "SHIFT"},
    {K::Pitch, 0, "btnPitch", 47, 227, 36, 127, "PITCH"},
    {K::Mod, 0, "btnMod", 95, 227, 36, 127, "MOD"},
    {K::SustainPedal, 0, "btnSustainPedal", 77, 366, 30, 18, "SUST"},
    {K::Calibration, 0, "btnCalibration", 122, 366, 30, 18, "CAL"},
    {K::Panel, 0, "winView", 23, 9, 638, 167, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 63, 572, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 225, 575, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 410, 572, 111, 22, "GLOBAL"},
};

// Model key and display name, then the window size, then the central area at 0, 0, sized 684 by
// 625 − 21 = 604, which the background fills. Last come the control table and its row count, which
// std::size keeps in step with the rows.
inline constexpr ModelLayout kLayout{
    "fennix", "Fennix", kWindowWidth, kWindowHeight,
    0, 0, kWindowWidth, kWindowHeight - kMenuBarHeight,
    kControls, std::size(kControls)};

} // namespace pe_layout::fennix
