// Velnic editor window (titled Sorbel): 25 keys, 4 knobs, 4 sliders, 8 pads and the scene button.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::velnic {

using K = ControlKind;

// The whole window measures 737 by 625 pixels.
inline constexpr int kWindowWidth = 737;
inline constexpr int kWindowHeight = 625;
// The background height comes from this value: 625 - 21 - 2 = 602.
inline constexpr int kMenuBarHeight = 21;

// Each row gives the kind, the index, the object name, x, y, width, height and the caption. InitUI
// and NumberedChildren look controls up by these names, so a renamed row is not found. The 39 by
// 66 keys sit at y 524 and the 20 by 103 keys at y 415.
inline constexpr ControlRect kControls[] = {
    {K::Pad, 0, "btnPad0", 378, 196, 62, 62, "PAD 1"},
    {K::Pad, 1, "btnPad1", 462, 196, 62, 62, "PAD 2"},
    {K::Pad, 2, "btnPad2", 545, 196, 62, 62, "PAD 3"},
    {K::Pad, 3, "btnPad3", 629, 196, 62, 62, "PAD 4"},
    {K::Pad, 4, "btnPad4", 378, 280, 62, 62, "PAD 5"},
    {K::Pad, 5, "btnPad5", 462, 280, 62, 62, "PAD 6"},
    {K::Pad, 6, "btnPad6", 545, 280, 62, 62, "PAD 7"},
    {K::Pad, 7, "btnPad7", 629, 280, 62, 62, "PAD 8"},
    {K::Key, 0, "btnKey0", 45, 524, 39, 66, nullptr},
    {K::Key, 1, "btnKey1", 72, 415, 20, 103, nullptr},
    {K::Key, 2, "btnKey2", 88, 524, 39, 66, nullptr},
    {K::Key, 3, "btnKey3", 122, 415, 20, 103, nullptr},
    {K::Key, 4, "btnKey4", 132, 524, 39, 66, nullptr},
    {K::Key, 5, "btnKey5", 175, 524, 39, 66, nullptr},
    {K::Key, 6, "btnKey6", 200, 415, 20, 103, nullptr},
    {K::Key, 7, "btnKey7", 219, 524, 39, 66, nullptr},
    {K::Key, 8, "btnKey8", 249, 415, 20, 103, nullptr},
    {K::Key, 9, "btnKey9", 262, 524, 39, 66, nullptr},
    {K::Key, 10, "btnKey10", 298, 415, 20, 103, nullptr},
    {K::Key, 11, "btnKey11", 305, 524, 39, 66, nullptr},
    {K::Key, 12, "btnKey12", 349, 524, 39, 66, nullptr},
    {K::Key, 13, "btnKey13", 376, 415, 20, 103, nullptr},
    {K::Key, 14, "btnKey14", 392, 524, 39, 66, nullptr},
    {K::Key, 15, "btnKey15", 427, 415, 20, 103, nullptr},
    {K::Key, 16, "btnKey16", 436, 524, 39, 66, nullptr},
    {K::Key, 17, "btnKey17", 479, 524, 39, 66, nullptr},
    {K::Key, 18, "btnKey18", 505, 415, 20, 103, nullptr},
    {K::Key, 19, "btnKey19", 522, 524, 39, 66, nullptr},
    {K::Key, 20, "btnKey20", 554, 415, 20, 103, nullptr},
    {K::Key, 21, "btnKey21", 566, 524, 39, 66, nullptr},
    {K::Key, 22, "btnKey22", 602, 415, 20, 103, nullptr},
    {K::Key, 23, "btnKey23", 609, 524, 39, 66, nullptr},
    {K::Key, 24, "btnKey24", 652, 524, 39, 66, nullptr},
    {K::Knob, 0, "btnKnob0", 153, 202, 30, 30, "K1"},
    {K::Knob, 1, "btnKnob1", 210, 202, 30, 30, "K2"},
    {K::Knob, 2, "btnKnob2", 267, 202, 30, 30, "K3"},
    {K::Knob, 3, "btnKnob3", 324, 202, 30, 30, "K4"},
    {K::Slider, 0, "btnSlider0", 150, 290, 31, 21, "S1"},
    {K::Slider, 1, "btnSlider1", 210, 290, 31, 21, "S2"},
    {K::Slider, 2, "btnSlider2", 268, 290, 31, 21, "S3"},
    {K::Slider, 3, "btnSlider3", 322, 290, 31, 21, "S4"},
    {K::SceneButton, 0, "btnBank", 38, 260, 30, 20, "SCENE"},
    {K::Panel, 0, "winView", 16, 16, 706, 151, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 450, 390, 101, 22, "GLOBAL"},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 80, 390, 101, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 210, 392, 111, 16, nullptr},
};

// The background rectangle is x 0, y 2, width 737 and height 602.
inline constexpr ModelLayout kLayout{
    "velnic", "Sorbel", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::velnic
