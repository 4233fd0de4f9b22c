// Brelva editor window: 48 pads in a grid of 8 x 6, 8 knobs above, 8 sliders below and 6 transport keys at the left.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::brelva {

using K = ControlKind;

// Outer window size in pixels. The background area is this width, and its height is the window
// height less the menu bar and a 2-pixel gap: 619 - 21 - 2 = 596.
inline constexpr int kWindowWidth = 954;
inline constexpr int kWindowHeight = 619;
// The menu bar height is subtracted from the window height for the background area and lifts the
// central widget's origin.
inline constexpr int kMenuBarHeight = 21;

// Each row gives kind, index within the kind, object name, x, y, width, height and an optional
// caption. Object names must match those InitUI looks up. Pads are 44-pixel squares whose index is
// row * 8 + column. They step roughly 55 pixels across, from x 80 to 464, and 55 down, from y 88
// to 363. For example, btnPad13 is row 1, column 5, at (354, 143). Knobs sit in one row at y 42
// and sliders at y 434, 84 pixels tall. Transport keys form a column at x 30. The panel spans x
// 589 to 942.
inline constexpr ControlRect kControls[] = {
    {K::Panel, 0, "winView", 589, 18, 353, 565, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 347, 549, 100, 22, "GLOBAL"},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 30, 548, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 150, 551, 111, 16, nullptr},
    {K::Pad, 0, "btnPad0", 80, 88, 44, 44, nullptr},
    {K::Pad, 1, "btnPad1", 136, 88, 44, 44, nullptr},
    {K::Pad, 2, "btnPad2", 191, 88, 44, 44, nullptr},
    {K::Pad, 3, "btnPad3", 246, 88, 44, 44, nullptr},
    {K::Pad, 4, "btnPad4", 300, 88, 44, 44, nullptr},
    {K::Pad, 5, "btnPad5", 354, 88, 44, 44, nullptr},
    {K::Pad, 6, "btnPad6", 410, 88, 44, 44, nullptr},
    {K::Pad, 7, "btnPad7", 464, 88, 44, 44, nullptr},
    {K::Pad, 8, "btnPad8", 80, 143, 44, 44, nullptr},
    {K::Pad, 9, "btnPad9", 136, 143, 44, 44, nullptr},
    {K::Pad, 10, "btnPad10", 191, 143, 44, 44, nullptr},
    {K::Pad, 11, "btnPad11", 246, 143, 44, 44, nullptr},
    {K::Pad, 12, "btnPad12", 300, 143, 44, 44, nullptr},
    {K::Pad, 13, "btnPad13", 354, 143, 44, 44, nullptr},
    {K::Pad, 14, "btnPad14", 410, 143, 44, 44, nullptr},
    {K::Pad, 15, "btnPad15", 464, 143, 44, 44, nullptr},
    {K::Pad, 16, "btnPad16", 80, 198, 44, 44, nullptr},
    {K::Pad, 17, "btnPad17", 136, 198, 44, 44, nullptr},
    {K::Pad, 18, "btnPad18", 191, 198, 44, 44, nullptr},
    {K::Pad, 19, "btnPad19", 246, 198, 44, 44, nullptr},
    {K::Pad, 20, "btnPad20", 300, 198, 44, 44, nullptr},
    {K::Pad, 21, "btnPad21", 354, 198, 44, 44, nullptr},
    {K::Pad, 22, "btnPad22", 410, 198, 44, 44, nullptr},
    {K::Pad, 23, "btnPad23", 464, 198, 44, 44, nullptr},
    {K::Pad, 24, "btnPad24", 80, 253, 44, 44, nullptr},
    {K::Pad, 25, "btnPad25", 136, 253, 44, 44, nullptr},
    {K::Pad, 26, "btnPad26", 191, 253, 44, 44, nullptr},
    {K::Pad, 27, "btnPad27", 246, 253, 44, 44, nullptr},
    {K::Pad, 28, "btnPad28", 300, 253, 44, 44, nullptr},
    {K::Pad, 29, "btnPad29", 354, 253, 44, 44, nullptr},
    {K::Pad, 30, "btnPad30", 410, 253, 44, 44, nullptr},
    {K::Pad, 31, "btnPad31", 464, 253, 44, 44, nullptr},
    {K::Pad, 32, "btnPad32", 80, 308, 44, 44, nullptr},
    {K::Pad, 33, "btnPad33", 136, 308, 44, 44, nullptr},
    {K::Pad, 34, "btnPad34", 191, 308, 44, 44, nullptr},
    {K::Pad, 35, "btnPad35", 246, 308, 44, 44, nullptr},
    {K::Pad, 36, "btnPad36", 300, 308, 44, 44, nullptr},
    {K::Pad, 37, "btnPad37", 354, 308, 44, 44, nullptr},
    {K::Pad, 38, "btnPad38", 410, 308, 44, 44, nullptr},
    {K::Pad, 39, "btnPad39", 464, 308, 44, 44, nullptr},
    {K::Pad, 40, "btnPad40", 80, 363, 44, 44, nullptr},
    {K::Pad, 41, "btnPad41", 136, 363, 44, 44, nullptr},
    {K::Pad, 42, "btnPad42", 191, 363, 44, 44, nullptr},
    {K::Pad, 43, "btnPad43", 246, 363, 44, 44, nullptr},
    {K::Pad, 44, "btnPad44", 300, 363, 44, 44, nullptr},
    {K::Pad, 45, "btnPad45", 354, 363, 44, 44, nullptr},
    {K::Pad, 46, "btnPad46", 410, 363, 44, 44, nullptr},
    {K::Pad, 47, "btnPad47", 464, 363, 44, 44, nullptr},
    {K::Knob, 0, "btnKnob0", 85, 42, 36, 36, "K1"},
    {K::Knob, 1, "btnKnob1", 140, 42, 36, 36, "K2"},
    {K::Knob, 2, "btnKnob2", 195, 42, 36, 36, "K3"},
    {K::Knob, 3, "btnKnob3", 249, 42, 36, 36, "K4"},
    {K::Knob, 4, "btnKnob4", 304, 42, 36, 36, "K5"},
    {K::Knob, 5, "btnKnob5", 358, 42, 36, 36, "K6"},
    {K::Knob, 6, "btnKnob6", 413, 42, 36, 36, "K7"},
    {K::Knob, 7, "btnKnob7", 468, 42, 36, 36, "K8"},
    {K::Slider, 0, "btnSlider0", 86, 434, 32, 84, "S1"},
    {K::Slider, 1, "btnSlider1", 142, 434, 32, 84, "S2"},
    {K::Slider, 2, "btnSlider2", 195, 434, 32, 84, "S3"},
    {K::Slider, 3, "btnSlider3", 248, 434, 32, 84, "S4"},
    {K::Slider, 4, "btnSlider4", 306, 434, 32, 84, "S5"},
    {K::Slider, 5, "btnSlider5", 360, 434, 32, 84, "S6"},
    {K::Slider, 6, "btnSlider6", 416, 434, 32, 84, "S7"},
    {K::Slider, 7, "btnSlider7", 470, 434, 32, 84, "S8"},
    {K::Transport, 0, "btnTransportKey0", 30, 148, 33, 33, "PLAY"},
    {K::Transport, 1, "btnTransportKey1", 30, 202, 33, 33, "FF"},
    {K::Transport, 2, "btnTransportKey2", 30, 260, 33, 33, "REW"},
    {K::Transport, 3, "btnTransportKey3", 30, 315, 33, 33, "REC"},
    {K::Transport, 4, "btnTransportKey4", 30, 367, 33, 33, "STOP"},
    {K::Transport, 5, "btnTransportKey5", 30, 425, 33, 33, "LOOP"},
};

// Fields: window name, title and size, then the background rectangle (x 0, y 2, 954 by 596), then
// the control table with its row count of 74 (4 fixed widgets, 48 pads, 8 knobs, 8 sliders and 6
// transport keys).
inline constexpr ModelLayout kLayout{
    "brelva", "Brelva", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::brelva
