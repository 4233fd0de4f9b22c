// Calvex editor window: 64 pads in an 8 x 8 grid, 8 buttons above them and 6 transport keys at the left.
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::calvex {

using K = ControlKind;

// Whole window width. The view panel at x 589 with width 353 ends at 942, so it stays inside the
// window.
inline constexpr int kWindowWidth = 954;
// Whole window height including the menu bar, so the central widget is 619 - 21 = 598 pixels tall.
inline constexpr int kWindowHeight = 619;
// Subtracted in kLayout together with the two-pixel offset, so changing it moves the background
// rect's height with it.
inline constexpr int kMenuBarHeight = 21;

// One row per widget: kind, index within its kind, object name, then x, y, width, height, and a
// trailing text that is nullptr on the pads, the view panel, the connect button and the status
// label. Pad n sits in row n / 8 and column n % 8, with columns at x 78 to 466 and rows at y 85 to
// 476, in steps of 55 or 56. Pad 10, for example, is row 1, column 2 at (189, 141). The buttons at
// y 34 end at 70, above the pads, and the transport keys at x 30 end at 63, left of them.
inline constexpr ControlRect kControls[] = {
    {K::Pad, 0, "btnPad0", 78, 85, 44, 44, nullptr},
    {K::Pad, 1, "btnPad1", 134, 85, 44, 44, nullptr},
    {K::Pad, 2, "btnPad2", 189, 85, 44, 44, nullptr},
    {K::Pad, 3, "btnPad3", 244, 85, 44, 44, nullptr},
    {K::Pad, 4, "btnPad4", 300, 85, 44, 44, nullptr},
    {K::Pad, 5, "btnPad5", 355, 85, 44, 44, nullptr},
    {K::Pad, 6, "btnPad6", 410, 85, 44, 44, nullptr},
    {K::Pad, 7, "btnPad7", 466, 85, 44, 44, nullptr},
    {K::Pad, 8, "btnPad8", 78, 141, 44, 44, nullptr},
    {K::Pad, 9, "btnPad9", 134, 141, 44, 44, nullptr},
    {K::Pad, 10, "btnPad10", 189, 141, 44, 44, nullptr},
    {K::Pad, 11, "btnPad11", 244, 141, 44, 44, nullptr},
    {K::Pad, 12, "btnPad12", 300, 141, 44, 44, nullptr},
    {K::Pad, 13, "btnPad13", 355, 141, 44, 44, nullptr},
    {K::Pad, 14, "btnPad14", 410, 141, 44, 44, nullptr},
    {K::Pad, 15, "btnPad15", 466, 141, 44, 44, nullptr},
    {K::Pad, 16, "btnPad16", 78, 197, 44, 44, nullptr},
    {K::Pad, 17, "btnPad17", 134, 197, 44, 44, nullptr},
    {K::Pad, 18, "btnPad18", 189, 197, 44, 44, nullptr},
    {K::Pad, 19, "btnPad19", 244, 197, 44, 44, nullptr},
    {K::Pad, 20, "btnPad20", 300, 197, 44, 44, nullptr},
    {K::Pad, 21, "btnPad21", 355, 197, 44, 44, nullptr},
    {K::Pad, 22, "btnPad22", 410, 197, 44, 44, nullptr},
    {K::Pad, 23, "btnPad23", 466, 197, 44, 44, nullptr},
    {K::Pad, 24, "btnPad24", 78, 253, 44, 44, nullptr},
    {K::Pad, 25, "btnPad25", 134, 253, 44, 44, nullptr},
    {K::Pad, 26, "btnPad26", 189, 253, 44, 44, nullptr},
    {K::Pad, 27, "btnPad27", 244, 253, 44, 44, nullptr},
    {K::Pad, 28, "btnPad28", 300, 253, 44, 44, nullptr},
    {K::Pad, 29, "btnPad29", 355, 253, 44, 44, nullptr},
    {K::Pad, 30, "btnPad30", 410, 253, 44, 44, nullptr},
    {K::Pad, 31, "btnPad31", 466, 253, 44, 44, nullptr},
    {K::Pad, 32, "btnPad32", 78, 308, 44, 44, nullptr},
    {K::Pad, 33, "btnPad33", 134, 308, 44, 44, nullptr},
    {K::Pad, 34, "btnPad34", 189, 308, 44, 44, nullptr},
    {K::Pad, 35, "btnPad35", 244, 308, 44, 44, nullptr},
    {K::Pad, 36, "btnPad36", 300, 308, 44, 44, nullptr},
    {K::Pad, 37, "btnPad37", 355, 308, 44, 44, nullptr},
    {K::Pad, 38, "btnPad38", 410, 308, 44, 44, nullptr},
    {K::Pad, 39, "btnPad39", 466, 308, 44, 44, nullptr},
    {K::Pad, 40, "btnPad40", 78, 364, 44, 44, nullptr},
    {K::Pad, 41, "btnPad41", 134, 364, 44, 44, nullptr},
    {K::Pad, 42, "btnPad42", 189, 364, 44, 44, nullptr},
    {K::Pad, 43, "btnPad43", 244, 364, 44, 44, nullptr},
    {K::Pad, 44, "btnPad44", 300, 364, 44, 44, nullptr},
    {K::Pad, 45, "btnPad45", 355, 364, 44, 44, nullptr},
    {K::Pad, 46, "btnPad46", 410, 364, 44, 44, nullptr},
    {K::Pad, 47, "btnPad47", 466, 364, 44, 44, nullptr},
    {K::Pad, 48, "btnPad48", 78, 420, 44, 44, nullptr},
    {K::Pad, 49, "btnPad49", 134, 420, 44, 44, nullptr},
    {K::Pad, 50, "btnPad50", 189, 420, 44, 44, nullptr},
    {K::Pad, 51, "btnPad51", 244, 420, 44, 44, nullptr},
    {K::Pad, 52, "btnPad52", 300, 420, 44, 44, nullptr},
    {K::Pad, 53, "btnPad53", 355, 420, 44, 44, nullptr},
    {K::Pad, 54, "btnPad54", 410, 420, 44, 44, nullptr},
    {K::Pad, 55, "btnPad55", 466, 420, 44, 44, nullptr},
    {K::Pad, 56, "btnPad56", 78, 476, 44, 44, nullptr},
    {K::Pad, 57, "btnPad57", 134, 476, 44, 44, nullptr},
    {K::Pad, 58, "btnPad58", 189, 476, 44, 44, nullptr},
    {K::Pad, 59, "btnPad59", 244, 476, 44, 44, nullptr},
    {K::Pad, 60, "btnPad60", 300, 476, 44, 44, nullptr},
    {K::Pad, 61, "btnPad61", 355, 476, 44, 44, nullptr},
    {K::Pad, 62, "btnPad62", 410, 476, 44, 44, nullptr},
    {K::Pad, 63, "btnPad63", 466, 476, 44, 44, nullptr},
    {K::Button, 0, "btnButton0", 85, 34, 36, 36, "B1"},
    {K::Button, 1, "btnButton1", 140, 34, 36, 36, "B2"},
    {K::Button, 2, "btnButton2", 195, 34, 36, 36, "B3"},
    {K::Button, 3, "btnButton3", 249, 34, 36, 36, "B4"},
    {K::Button, 4, "btnButton4", 304, 34, 36, 36, "B5"},
    {K::Button, 5, "btnButton5", 358, 34, 36, 36, "B6"},
    {K::Button, 6, "btnButton6", 413, 34, 36, 36, "B7"},
    {K::Button, 7, "btnButton7", 468, 34, 36, 36, "B8"},
    {K::Transport, 0, "btnTransportKey0", 30, 148, 33, 33, "PLAY"},
    {K::Transport, 1, "btnTransportKey1", 30, 202, 33, 33, "FF"},
    {K::Transport, 2, "btnTransportKey2", 30, 260, 33, 33, "REW"},
    {K::Transport, 3, "btnTransportKey3", 30, 315, 33, 33, "REC"},
    {K::Transport, 4, "btnTransportKey4", 30, 369, 33, 33, "STOP"},
    {K::Transport, 5, "btnTransportKey5", 30, 425, 33, 33, "LOOP"},
    {K::Panel, 0, "winView", 589, 18, 353, 565, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 30, 555, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 150, 558, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 337, 555, 100, 22, "GLOBAL"},
};

// After the two identifiers and the window size comes a rect at (0, 2) of 954 by 619 - 21 - 2 =
// 596 pixels. This covers the window below the menu bar and its two-pixel gap. Then come the 82
// rows: 64 pads, 8 buttons, 6 transport keys and 4 others.
inline constexpr ModelLayout kLayout{
    "calvex", "Calvex", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::calvex
