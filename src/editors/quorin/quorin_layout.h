// Geometry of the Quorin main window: pads, knobs, the pad-bank button, the
// editing panel and the connect controls, in central-widget pixels before
// screen scaling. The background label is a child of the window placed two
// pixels below the 22-pixel menu bar, i.e. two pixels into the central widget.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::quorin {

using K = ControlKind;

inline constexpr int kWindowWidth = 884;
inline constexpr int kWindowHeight = 912;
inline constexpr int kMenuBarHeight = 22;
inline constexpr int kBackgroundTop = kMenuBarHeight + 2; // in window pixels

inline constexpr ControlRect kControls[] = {
    // Knobs: "tnKnob" + (column * 6 + row), three columns of six.
    {K::Knob, 0, "tnKnob0", 40, 270, 65, 65, nullptr},
    {K::Knob, 1, "tnKnob1", 40, 362, 65, 65, nullptr},
    {K::Knob, 2, "tnKnob2", 40, 454, 65, 65, nullptr},
    {K::Knob, 3, "tnKnob3", 40, 546, 65, 65, nullptr},
    {K::Knob, 4, "tnKnob4", 40, 638, 65, 65, nullptr},
    {K::Knob, 5, "tnKnob5", 40, 730, 65, 65, nullptr},
    {K::Knob, 6, "tnKnob6", 128, 270, 65, 65, nullptr},
    {K::Knob, 7, "tnKnob7", 128, 362, 65, 65, nullptr},
    {K::Knob, 8, "tnKnob8", 128, 454, 65, 65, nullptr},
    {K::Knob, 9, "tnKnob9", 128, 546, 65, 65, nullptr},
    {K::Knob, 10, "tnKnob10", 128, 638, 65, 65, nullptr},
    {K::Knob, 11, "tnKnob11", 128, 730, 65, 65, nullptr},
    {K::Knob, 12, "tnKnob12", 216, 270, 65, 65, nullptr},
    {K::Knob, 13, "tnKnob13", 216, 362, 65, 65, nullptr},
    {K::Knob, 14, "tnKnob14", 216, 454, 65, 65, nullptr},
    {K::Knob, 15, "tnKnob15", 216, 546, 65, 65, nullptr},
    {K::Knob, 16, "tnKnob16", 216, 638, 65, 65, nullptr},
    {K::Knob, 17, "tnKnob17", 216, 730, 65, 65, nullptr},
    // Pads: "btnPad" + (row * 4 + column), one bank of 16 on screen.
    {K::Pad, 0, "btnPad0", 319, 274, 113, 114, nullptr},
    {K::Pad, 1, "btnPad1", 454, 274, 113, 114, nullptr},
    {K::Pad, 2, "btnPad2", 589, 274, 113, 114, nullptr},
    {K::Pad, 3, "btnPad3", 724, 274, 113, 114, nullptr},
    {K::Pad, 4, "btnPad4", 319, 409, 113, 114, nullptr},
    {K::Pad, 5, "btnPad5", 454, 409, 113, 114, nullptr},
    {K::Pad, 6, "btnPad6", 589, 409, 113, 114, nullptr},
    {K::Pad, 7, "btnPad7", 724, 409, 113, 114, nullptr},
    {K::Pad, 8, "btnPad8", 319, 545, 113, 114, nullptr},
    {K::Pad, 9, "btnPad9", 454, 545, 113, 114, nullptr},
    {K::Pad, 10, "btnPad10", 589, 545, 113, 114, nullptr},
    {K::Pad, 11, "btnPad11", 724, 545, 113, 114, nullptr},
    {K::Pad, 12, "btnPad12", 319, 681, 113, 114, nullptr},
    {K::Pad, 13, "btnPad13", 454, 681, 113, 114, nullptr},
    {K::Pad, 14, "btnPad14", 589, 681, 113, 114, nullptr},
    {K::Pad, 15, "btnPad15", 724, 681, 113, 114, nullptr},
    {K::PadBank, 0, "banPadBank", 348, 830, 60, 40, "PAD BANK"},
    {K::Panel, 0, "winView", 48, 63, 790, 176, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 120, 841, 111, 16, nullptr},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 10, 830, 101, 38, nullptr},
};

inline constexpr ModelLayout kLayout{
    "quorin", "Quorin", kWindowWidth, kWindowHeight,
    0, kBackgroundTop - kMenuBarHeight, kWindowWidth, kWindowHeight - kBackgroundTop,
    kControls, std::size(kControls)};

} // namespace pe_layout::quorin
