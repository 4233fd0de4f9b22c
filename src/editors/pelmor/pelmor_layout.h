// Pelmor editor window: 12 pads, one slider, 2 mod triggers, 6 transport keys and the scene button.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::pelmor {

using K = ControlKind;

inline constexpr int kWindowWidth = 1123;
inline constexpr int kWindowHeight = 618;
inline constexpr int kMenuBarHeight = 21;

inline constexpr ControlRect kControls[] = {
    {K::StatusLabel, 0, "textConnectStatus", 160, 380, 111, 16, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 54, 380, 91, 22, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 340, 540, 101, 24, "GLOBAL"},
    {K::Panel, 0, "winView", 20, 25, 1080, 230, nullptr},
    {K::Pad, 0, "btnPad0", 367, 305, 90, 90, "PAD 1"},
    {K::Pad, 1, "btnPad1", 487, 305, 90, 90, "PAD 2"},
    {K::Pad, 2, "btnPad2", 605, 305, 91, 90, "PAD 3"},
    {K::Pad, 3, "btnPad3", 729, 305, 90, 90, "PAD 4"},
    {K::Pad, 4, "btnPad4", 850, 304, 90, 90, "PAD 5"},
    {K::Pad, 5, "btnPad5", 969, 303, 90, 90, "PAD 6"},
    {K::Pad, 11, "btnPad11", 969, 424, 90, 90, "PAD 12"},
    {K::Pad, 10, "btnPad10", 850, 424, 90, 90, "PAD 11"},
    {K::Pad, 8, "btnPad8", 607, 425, 91, 90, "PAD 9"},
    {K::Pad, 7, "btnPad7", 487, 425, 90, 90, "PAD 8"},
    {K::Pad, 6, "btnPad6", 367, 426, 90, 90, "PAD 7"},
    {K::Pad, 9, "btnPad9", 729, 424, 90, 90, "PAD 10"},
    {K::Transport, 0, "btnKey0", 53, 436, 44, 23, "LOOP"},
    {K::Transport, 1, "btnKey1", 124, 436, 44, 23, "REW"},
    {K::Transport, 2, "btnKey2", 194, 436, 44, 23, "FF"},
    {K::Transport, 5, "btnKey5", 194, 485, 44, 24, "PLAY"},
    {K::Transport, 4, "btnKey4", 124, 485, 44, 24, "STOP"},
    {K::Transport, 3, "btnKey3", 53, 485, 44, 24, "REC"},
    {K::ModTrigger, 0, "btnMod0", 204, 540, 43, 25, "M1"},
    {K::ModTrigger, 1, "btnMod1", 271, 541, 43, 25, "M2"},
    {K::SceneButton, 0, "btnBank", 53, 540, 45, 26, "SCENE"},
    {K::Slider, 0, "btnSlider", 275, 395, 41, 25, "SLIDER"},
};

inline constexpr ModelLayout kLayout{
    "pelmor", "Pelmor", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::pelmor
