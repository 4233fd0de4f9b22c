// Nadrix editor window: 37 keys, 16 pads, 8 knobs, 4 sliders, 5 function buttons, pitch, mod, sustain pedal and pad-gain calibration.
// Pixels in the central widget below the 21-pixel menu bar; the background
// picture fills the central widget.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::nadrix {

using K = ControlKind;

// The fixed outer size of the editor window in pixels.
inline constexpr int kWindowWidth = 880;
inline constexpr int kWindowHeight = 625;
// This is the menu bar height above the central widget. The control coordinates start below it, so
// the central area is 625 - 21 = 604 pixels high, as kLayout states.
inline constexpr int kMenuBarHeight = 21;

// Each row gives kind, index within its kind, object name, x, y, width, height and an optional
// caption. Each object name ends in the row's index. The table holds 8 knobs, 16 pads in two rows
// of eight (y 309 and 359), 4 sliders, 5 buttons and 37 keys. Keys come in piano order as 31 x 55
// keys at y 514 and 17 x 89 keys at y 420. For example, keys 0, 2 and 4 are the wide ones and 1
// and 3 the narrow ones, then 4 and 5 are both wide.
inline constexpr ControlRect kControls[] = {
    {K::Panel, 0, "winView", 14, 18, 851, 204, nullptr},
    {K::Knob, 0, "btnKnob0", 470, 268, 32, 32, "K1"},
    {K::Knob, 1, "btnKnob1", 517, 268, 32, 32, "K2"},
    {K::Knob, 2, "btnKnob2", 564, 268, 32, 32, "K3"},
    {K::Knob, 3, "btnKnob3", 610, 268, 32, 32, "K4"},
    {K::Knob, 4, "btnKnob4", 657, 268, 32, 32, "K5"},
    {K::Knob, 5, "btnKnob5", 704, 268, 32, 32, "K6"},
    {K::Knob, 6, "btnKnob6", 752, 268, 32, 32, "K7"},
    {K::Knob, 7, "btnKnob7", 798, 268, 32, 32, "K8"},
    {K::Pad, 0, "btnPad0", 467, 309, 39, 39, nullptr},
    {K::Pad, 1, "btnPad1", 514, 309, 39, 39, nullptr},
    {K::Pad, 2, "btnPad2", 561, 309, 39, 39, nullptr},
    {K::Pad, 3, "btnPad3", 608, 309, 39, 39, nullptr},
    {K::Pad, 4, "btnPad4", 655, 309, 39, 39, nullptr},
    {K::Pad, 5, "btnPad5", 702, 309, 39, 39, nullptr},
    {K::Pad, 6, "btnPad6", 748, 309, 39, 39, nullptr},
    {K::Pad, 7, "btnPad7", 795, 309, 39, 39, nullptr},
    {K::Pad, 8, "btnPad8", 467, 359, 39, 39, nullptr},
    {K::Pad, 9, "btnPad9", 514, 359, 39, 39, nullptr},
    {K::Pad, 10, "btnPad10", 561, 359, 39, 39, nullptr},
    {K::Pad, 11, "btnPad11", 608, 359, 39, 39, nullptr},
    {K::Pad, 12, "btnPad12", 655, 359, 39, 39, nullptr},
    {K::Pad, 13, "btnPad13", 702, 359, 39, 39, nullptr},
    {K::Pad, 14, "btnPad14", 748, 359, 39, 39, nullptr},
    {K::Pad, 15, "btnPad15", 795, 359, 39, 39, nullptr},
    {K::Slider, 0, "btnSlider0", 288, 323, 30, 20, "S1"},
    {K::Slider, 1, "btnSlider1", 330, 323, 30, 20, "S2"},
    {K::Slider, 2, "btnSlider2", 373, 323, 30, 20, "S3"},
    {K::Slider, 3, "btnSlider3", 417, 323, 30, 20, "S4"},
    {K::Button, 0, "btnButton0", 238, 315, 30, 19, "PLAY"},
    {K::Button, 1, "btnButton1", 238, 347, 30, 19, "REC"},
    {K::Button, 2, "btnButton2", 155, 378, 30, 19, ">"},
    {K::Button, 3, "btnButton3", 197, 378, 30, 19, "STOP"},
    {K::Button, 4, "btnButton4", 237, 379, 30, 19, "SHIFT"},
    {K::Pitch, 0, "btnPitch", 43, 284, 24, 88, "PITCH"},
    {K::Mod, 0, "btnMod", 97, 284, 24, 88, "MOD"},
    {K::SustainPedal, 0, "btnSustainPedal", 340, 257, 30, 18, "SUST"},
    {K::Calibration, 0, "btnCalibration", 392, 257, 30, 18, "CAL"},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 30, 579, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 170, 580, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 380, 580, 111, 22, "GLOBAL"},
    {K::Key, 0, "btnKey0", 40, 514, 31, 55, nullptr},
    {K::Key, 1, "btnKey1", 62, 420, 17, 89, nullptr},
    {K::Key, 2, "btnKey2", 77, 514, 31, 55, nullptr},
    {K::Key, 3, "btnKey3", 105, 420, 17, 89, nullptr},
    {K::Key, 4, "btnKey4", 113, 514, 31, 55, nullptr},
    {K::Key, 5, "btnKey5", 149, 514, 31, 55, nullptr},
    {K::Key, 6, "btnKey6", 170, 420, 17, 89, nullptr},
    {K::Key, 7, "btnKey7", 185, 514, 31, 55, nullptr},
    {K::Key, 8, "btnKey8", 211, 420, 17, 89, nullptr},
    {K::Key, 9, "btnKey9", 222, 514, 31, 55, nullptr},
    {K::Key, 10, "btnKey10", 252, 420, 17, 89, nullptr},
    {K::Key, 11, "btnKey11", 258, 514, 31, 55, nullptr},
    {K::Key, 12, "btnKey12", 296, 514, 31, 55, nullptr},
    {K::Key, 13, "btnKey13", 318, 420, 17, 89, nullptr},
    {K::Key, 14, "btnKey14", 332, 514, 31, 55, nullptr},
    {K::Key, 15, "btnKey15", 360, 420, 17, 89, nullptr},
    {K::Key, 16, "btnKey16", 368, 514, 31, 55, nullptr},
    {K::Key, 17, "btnKey17", 405, 514, 31, 55, nullptr},
    {K::Key, 18, "btnKey18", 426, 420, 17, 89, nullptr},
    {K::Key, 19, "btnKey19", 441, 514, 31, 55, nullptr},
    {K::Key, 20, "btnKey20", 467, 420, 17, 89, nullptr},
    {K::Key, 21, "btnKey21", 478, 514, 31, 55, nullptr},
    {K::Key, 22, "btnKey22", 508, 420, 17, 89, nullptr},
    {K::Key, 23, "btnKey23", 514, 514, 31, 55, nullptr},
    {K::Key, 24, "btnKey24", 551, 514, 31, 55, nullptr},
    {K::Key, 25, "btnKey25", 573, 420, 17, 89, nullptr},
    {K::Key, 26, "btnKey26", 588, 514, 31, 55, nullptr},
    {K::Key, 27, "btnKey27", 616, 420, 17, 89, nullptr},
    {K::Key, 28, "btnKey28", 624, 514, 31, 55, nullptr},
    {K::Key, 29, "btnKey29", 661, 514, 31, 55, nullptr},
    {K::Key, 30, "btnKey30", 681, 420, 17, 89, nullptr},
    {K::Key, 31, "btnKey31", 697, 514, 31, 55, nullptr},
    {K::Key, 32, "btnKey32", 722, 420, 17, 89, nullptr},
    {K::Key, 33, "btnKey33", 733, 514, 31, 55, nullptr},
    {K::Key, 34, "btnKey34", 763, 420, 17, 89, nullptr},
    {K::Key, 35, "btnKey35", 770, 514, 31, 55, nullptr},
    {K::Key, 36, "btnKey36", 806, 514, 31, 55, nullptr},
};

// The two names and the window size come first, then the central area at 0,0, 880 wide and 625 -
// 21 = 604 high. Last come the table and its row count from std::size, so adding a row needs no
// count change.
inline constexpr ModelLayout kLayout{
    "nadrix", "Nadrix", kWindowWidth, kWindowHeight,
    0, 0, kWindowWidth, kWindowHeight - kMenuBarHeight,
    kControls, std::size(kControls)};

} // namespace pe_layout::nadrix
