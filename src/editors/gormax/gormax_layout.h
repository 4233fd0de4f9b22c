// Gormax editor window: 25 keys, 8 knobs, 8 sliders, 8 pads (two banks each), 2 mod keys, the bank button, pitch, mod, sustain pedal and calibration.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::gormax {

using K = ControlKind;

// Fixed window size in pixels; kLayout derives the background's height from it.
inline constexpr int kWindowWidth = 737;
inline constexpr int kWindowHeight = 625;
inline constexpr int kMenuBarHeight = 21;

// Each entry gives kind, index, object name, x, y, width, height and a caption, which is null for
// pads and keys. Knobs sit about 54 pixels apart in one row, and sliders dip toward S5 at y 336.
// The fifteen white keys come first, 37 pixels apart at y 499. The ten black keys, 22 by 92, start
// at y 406 and end at 498, just above the white keys. Key indices follow the keyboard, so the
// white keys skip 1, 3, 6 and so on.
inline constexpr ControlRect kControls[] = {
    {K::Knob, 0, "btnKnob0", 266, 216, 44, 44, "K1"},
    {K::Knob, 1, "btnKnob1", 321, 216, 44, 44, "K2"},
    {K::Knob, 2, "btnKnob2", 375, 216, 44, 44, "K3"},
    {K::Knob, 3, "btnKnob3", 430, 216, 44, 44, "K4"},
    {K::Knob, 4, "btnKnob4", 485, 216, 44, 44, "K5"},
    {K::Knob, 5, "btnKnob5", 539, 216, 44, 44, "K6"},
    {K::Knob, 6, "btnKnob6", 593, 216, 44, 44, "K7"},
    {K::Knob, 7, "btnKnob7", 649, 216, 44, 44, "K8"},
    {K::Slider, 0, "btnSlider0", 271, 291, 36, 20, "S1"},
    {K::Slider, 1, "btnSlider1", 325, 301, 36, 20, "S2"},
    {K::Slider, 2, "btnSlider2", 379, 311, 36, 20, "S3"},
    {K::Slider, 3, "btnSlider3", 434, 321, 36, 20, "S4"},
    {K::Slider, 4, "btnSlider4", 488, 336, 36, 20, "S5"},
    {K::Slider, 5, "btnSlider5", 542, 321, 36, 20, "S6"},
    {K::Slider, 6, "btnSlider6", 598, 310, 36, 20, "S7"},
    {K::Slider, 7, "btnSlider7", 652, 301, 37, 20, "S8"},
    {K::Pad, 0, "btnPad0", 55, 275, 43, 43, nullptr},
    {K::Pad, 1, "btnPad1", 107, 275, 43, 43, nullptr},
    {K::Pad, 2, "btnPad2", 159, 275, 43, 43, nullptr},
    {K::Pad, 3, "btnPad3", 211, 275, 43, 43, nullptr},
    {K::Pad, 4, "btnPad4", 55, 326, 43, 43, nullptr},
    {K::Pad, 5, "btnPad5", 107, 326, 43, 43, nullptr},
    {K::Pad, 6, "btnPad6", 159, 326, 43, 43, nullptr},
    {K::Pad, 7, "btnPad7", 211, 326, 43, 43, nullptr},
    {K::Key, 0, "btnKey0", 136, 499, 33, 56, nullptr},
    {K::Key, 2, "btnKey2", 173, 499, 33, 56, nullptr},
    {K::Key, 4, "btnKey4", 210, 499, 33, 56, nullptr},
    {K::Key, 5, "btnKey5", 247, 499, 33, 56, nullptr},
    {K::Key, 7, "btnKey7", 284, 499, 33, 56, nullptr},
    {K::Key, 9, "btnKey9", 321, 499, 33, 56, nullptr},
    {K::Key, 11, "btnKey11", 358, 499, 33, 56, nullptr},
    {K::Key, 12, "btnKey12", 395, 499, 33, 56, nullptr},
    {K::Key, 14, "btnKey14", 432, 499, 33, 56, nullptr},
    {K::Key, 16, "btnKey16", 469, 499, 33, 56, nullptr},
    {K::Key, 17, "btnKey17", 506, 499, 33, 56, nullptr},
    {K::Key, 19, "btnKey19", 543, 499, 33, 56, nullptr},
    {K::Key, 21, "btnKey21", 580, 499, 33, 56, nullptr},
    {K::Key, 23, "btnKey23", 617, 499, 33, 56, nullptr},
    {K::Key, 24, "btnKey24", 654, 499, 33, 56, nullptr},
    {K::Key, 1, "btnKey1", 158, 406, 22, 92, nullptr},
    {K::Key, 3, "btnKey3", 201, 406, 22, 92, nullptr},
    {K::Key, 6, "btnKey6", 267, 406, 22, 92, nullptr},
    {K::Key, 8, "btnKey8", 309, 406, 22, 92, nullptr},
    {K::Key, 10, "btnKey10", 350, 406, 22, 92, nullptr},
    {K::Key, 13, "btnKey13", 417, 406, 22, 92, nullptr},
    {K::Key, 15, "btnKey15", 460, 406, 22, 92, nullptr},
    {K::Key, 18, "btnKey18", 526, 406, 22, 92, nullptr},
    {K::Key, 20, "btnKey20", 568, 406, 22, 92, nullptr},
    {K::Key, 22, "btnKey22", 608, 406, 22, 92, nullptr},
    {K::Pitch, 0, "btnPitch", 42, 404, 32, 115, "PITCH"},
    {K::Mod, 0, "btnMod", 88, 404, 32, 115, "MOD"},
    {K::SustainPedal, 0, "btnSustainPedal", 42, 375, 30, 20, "SUST"},
    {K::Calibration, 0, "btnCalibration", 89, 375, 30, 20, "CAL"},
    {K::ModKey, 0, "btnModkey0", 165, 251, 30, 20, "OCT-"},
    {K::ModKey, 1, "btnModkey1", 218, 251, 30, 20, "OCT+"},
    {K::SceneButton, 0, "btnBank", 218, 221, 32, 22, "BANK"},
    {K::Panel, 0, "winView", 14, 16, 710, 160, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 30, 571, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 170, 574, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 380, 571, 111, 22, "GLOBAL"},
};

// Background rectangle: x 0, y 2, the full width of 737 and a height of 625 - 21 - 2 = 602,
// followed by the control table and its entry count.
inline constexpr ModelLayout kLayout{
    "gormax", "Gormax", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::gormax
