// Harvin editor window: 10 knobs, 10 sliders, 9 buttons, 4 mod triggers, 6 transport keys and the scene button.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::harvin {

using K = ControlKind;

// The whole window's size in pixels, menu bar included.
inline constexpr int kWindowWidth = 1123;
inline constexpr int kWindowHeight = 618;
// Subtracted from the window height to size the background label in kLayout.
inline constexpr int kMenuBarHeight = 21;

// Each row holds the control's kind, its index, its object name, its position and size in pixels,
// and its label (nullptr for none). The index field, not the row's place in the array, says which
// control a row is: knobs 8, 7, 6 and transport keys 5, 4, 3 appear in reverse, and K10, S10, M3
// and M4 sit out of order. The array holds 44 rows. These are the four untyped rows plus 10 knobs,
// 10 sliders, 9 buttons, 4 mod triggers, 6 transport keys and the scene button.
inline constexpr ControlRect kControls[] = {
    {K::StatusLabel, 0, "textConnectStatus", 210, 385, 111, 16, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 78, 385, 80, 22, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 35, 280, 101, 24, "GLOBAL"},
    {K::Panel, 0, "winView", 20, 25, 1080, 230, nullptr},
    {K::Knob, 0, "btnKnob0", 343, 286, 44, 44, "K1"},
    {K::Knob, 1, "btnKnob1", 430, 286, 44, 44, "K2"},
    {K::Knob, 2, "btnKnob2", 517, 286, 44, 44, "K3"},
    {K::Knob, 3, "btnKnob3", 604, 286, 44, 44, "K4"},
    {K::Knob, 4, "btnKnob4", 691, 286, 44, 44, "K5"},
    {K::Knob, 5, "btnKnob5", 778, 286, 44, 44, "K6"},
    {K::Knob, 8, "btnKnob8", 1039, 286, 44, 44, "K9"},
    {K::Knob, 7, "btnKnob7", 952, 286, 44, 44, "K8"},
    {K::Knob, 6, "btnKnob6", 865, 286, 44, 44, "K7"},
    {K::Transport, 0, "btnKey0", 577, 541, 44, 24, "LOOP"},
    {K::Transport, 1, "btnKey1", 640, 541, 44, 24, "REW"},
    {K::Transport, 2, "btnKey2", 704, 541, 44, 24, "FF"},
    {K::Transport, 5, "btnKey5", 893, 541, 44, 24, "REC"},
    {K::Transport, 4, "btnKey4", 830, 541, 43, 24, "PLAY"},
    {K::Transport, 3, "btnKey3", 767, 541, 43, 24, "STOP"},
    {K::ModTrigger, 0, "btnMod0", 203, 540, 45, 25, "M1"},
    {K::ModTrigger, 1, "btnMod1", 270, 540, 44, 25, "M2"},
    {K::SceneButton, 0, "btnBank", 55, 540, 45, 26, "SCENE"},
    {K::Slider, 0, "btnSlider0", 343, 400, 44, 28, "S1"},
    {K::Knob, 9, "btnKnob9", 150, 310, 61, 61, "K10"},
    {K::Slider, 1, "btnSlider1", 430, 400, 44, 28, "S2"},
    {K::Slider, 2, "btnSlider2", 516, 400, 44, 28, "S3"},
    {K::Slider, 3, "btnSlider3", 604, 400, 44, 28, "S4"},
    {K::Slider, 4, "btnSlider4", 690, 400, 44, 28, "S5"},
    {K::Slider, 5, "btnSlider5", 778, 400, 44, 28, "S6"},
    {K::Slider, 6, "btnSlider6", 864, 400, 46, 28, "S7"},
    {K::Slider, 7, "btnSlider7", 950, 400, 50, 28, "S8"},
    {K::Slider, 8, "btnSlider8", 1038, 400, 50, 28, "S9"},
    {K::Slider, 9, "btnSlider9", 165, 466, 30, 48, "S10"},
    {K::ModTrigger, 2, "btnMod2", 78, 328, 45, 25, "M3"},
    {K::ModTrigger, 3, "btnMod3", 246, 328, 45, 25, "M4"},
    {K::Button, 0, "btnButton0", 343, 494, 45, 28, "B1"},
    {K::Button, 1, "btnButton1", 430, 494, 45, 28, "B2"},
    {K::Button, 2, "btnButton2", 516, 494, 46, 28, "B3"},
    {K::Button, 3, "btnButton3", 603, 494, 46, 28, "B4"},
    {K::Button, 4, "btnButton4", 690, 494, 46, 28, "B5"},
    {K::Button, 5, "btnButton5", 776, 494, 47, 28, "B6"},
    {K::Button, 6, "btnButton6", 863, 494, 46, 28, "B7"},
    {K::Button, 7, "btnButton7", 950, 494, 47, 28, "B8"},
    {K::Button, 8, "btnButton8", 1037, 494, 47, 28, "B9"},
};

// The background rectangle starts at x 0 and y 2, is the full 1123 pixels wide, and is 618 − 21 −
// 2 = 595 pixels high. std::size counts the 44 rows of kControls, so the count cannot drift from
// the table.
inline constexpr ModelLayout kLayout{
    "harvin", "Harvin", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::harvin
