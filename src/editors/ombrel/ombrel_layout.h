// Ombrel editor window: 25 keys and one knob.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::ombrel {

using K = ControlKind;

// The window's fixed size in pixels; kLayout builds the background height from the height.
inline constexpr int kWindowWidth = 1123;
inline constexpr int kWindowHeight = 618;
// kLayout takes this and two more pixels from the window height for the background: 618 - 21 - 2 =
// 595.
inline constexpr int kMenuBarHeight = 21;

// Each entry gives a control kind, its index within that kind, its object name, then x, y, width
// and height, and an optional caption. The object names are the names the window looks widgets up
// by. The keys alternate two shapes: 52 by 88 at y 487 and 33 by 147 at y 333. The number in each
// key's name equals its index, 0 to 24.
inline constexpr ControlRect kControls[] = {
    {K::StatusLabel, 0, "textConnectStatus", 320, 295, 111, 16, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 190, 293, 101, 22, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 800, 293, 101, 22, "GLOBAL"},
    {K::Key, 0, "btnKey0", 173, 487, 52, 88, nullptr},
    {K::Key, 1, "btnKey1", 208, 333, 33, 147, nullptr},
    {K::Key, 2, "btnKey2", 234, 487, 52, 88, nullptr},
    {K::Key, 3, "btnKey3", 279, 333, 33, 147, nullptr},
    {K::Key, 4, "btnKey4", 294, 487, 52, 88, nullptr},
    {K::Key, 5, "btnKey5", 356, 487, 52, 88, nullptr},
    {K::Key, 6, "btnKey6", 387, 333, 33, 147, nullptr},
    {K::Key, 7, "btnKey7", 416, 487, 52, 88, nullptr},
    {K::Key, 8, "btnKey8", 455, 333, 33, 147, nullptr},
    {K::Key, 9, "btnKey9", 476, 487, 52, 88, nullptr},
    {K::Key, 10, "btnKey10", 524, 333, 33, 147, nullptr},
    {K::Key, 11, "btnKey11", 536, 487, 52, 88, nullptr},
    {K::Key, 12, "btnKey12", 598, 487, 52, 88, nullptr},
    {K::Key, 13, "btnKey13", 632, 333, 33, 147, nullptr},
    {K::Key, 14, "btnKey14", 658, 487, 52, 88, nullptr},
    {K::Key, 15, "btnKey15", 702, 333, 33, 147, nullptr},
    {K::Key, 16, "btnKey16", 718, 487, 52, 88, nullptr},
    {K::Key, 17, "btnKey17", 779, 487, 52, 88, nullptr},
    {K::Key, 18, "btnKey18", 810, 333, 33, 147, nullptr},
    {K::Key, 19, "btnKey19", 840, 487, 52, 88, nullptr},
    {K::Key, 20, "btnKey20", 877, 333, 33, 147, nullptr},
    {K::Key, 21, "btnKey21", 900, 487, 52, 88, nullptr},
    {K::Key, 22, "btnKey22", 945, 333, 33, 147, nullptr},
    {K::Key, 23, "btnKey23", 960, 487, 52, 88, nullptr},
    {K::Key, 24, "btnKey24", 1020, 487, 52, 88, nullptr},
    {K::Panel, 0, "winView", 20, 25, 1080, 230, nullptr},
    {K::Knob, 0, "btnKnob", 54, 339, 52, 52, "KNOB"},
};

// The background starts at x 0, y 2 and is 1123 by 595 pixels.
inline constexpr ModelLayout kLayout{
    "ombrel", "Ombrel", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::ombrel
