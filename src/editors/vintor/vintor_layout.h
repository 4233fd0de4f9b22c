// Vintor editor window: 24 knobs, 9 sliders and 26 buttons (bank left and right, then mute, solo and record-arm rows).
// Pixels in the central widget below the 21-pixel menu bar; the background
// label is a child of the window two pixels below the menu bar.
#pragma once

#include "kit/ControlLayout.h"

#include <iterator>

namespace pe_layout::vintor {

using K = ControlKind;

// Total window size in pixels, including the menu bar.
inline constexpr int kWindowWidth = 835;
inline constexpr int kWindowHeight = 699;
// Together with the two-pixel offset in kLayout this fixes the background height: 699 - 21 - 2 =
// 676.
inline constexpr int kMenuBarHeight = 21;

// Indices restart at 0 for each kind and must match the binding and skin tables: button 0 and 1
// are the bank keys, 2 to 9 mute, 10 to 17 solo and 18 to 25 record-arm, as in ButtonSkin. Knobs
// form three rows of eight at y 209, 279 and 347, 44 pixels square, with column steps of 76 or 77
// pixels starting at x 173. The mute, solo and record rows sit 29 pixels apart at y 403, 432 and
// 461. The nine sliders share y 515; the first sits at x 90 and the other eight reuse the knob
// columns.
inline constexpr ControlRect kControls[] = {
    {K::Panel, 0, "winView", 41, 10, 756, 172, nullptr},
    {K::Knob, 0, "btnKnob0", 173, 209, 44, 44, nullptr},
    {K::Knob, 1, "btnKnob1", 250, 209, 44, 44, nullptr},
    {K::Knob, 2, "btnKnob2", 326, 209, 44, 44, nullptr},
    {K::Knob, 3, "btnKnob3", 402, 209, 44, 44, nullptr},
    {K::Knob, 4, "btnKnob4", 479, 209, 44, 44, nullptr},
    {K::Knob, 5, "btnKnob5", 555, 209, 44, 44, nullptr},
    {K::Knob, 6, "btnKnob6", 632, 209, 44, 44, nullptr},
    {K::Knob, 7, "btnKnob7", 708, 209, 44, 44, nullptr},
    {K::Knob, 8, "btnKnob8", 173, 279, 44, 44, nullptr},
    {K::Knob, 9, "btnKnob9", 250, 279, 44, 44, nullptr},
    {K::Knob, 10, "btnKnob10", 326, 279, 44, 44, nullptr},
    {K::Knob, 11, "btnKnob11", 402, 279, 44, 44, nullptr},
    {K::Knob, 12, "btnKnob12", 479, 279, 44, 44, nullptr},
    {K::Knob, 13, "btnKnob13", 555, 279, 44, 44, nullptr},
    {K::Knob, 14, "btnKnob14", 632, 279, 44, 44, nullptr},
    {K::Knob, 15, "btnKnob15", 708, 279, 44, 44, nullptr},
    {K::Knob, 16, "btnKnob16", 173, 347, 44, 44, nullptr},
    {K::Knob, 17, "btnKnob17", 250, 347, 44, 44, nullptr},
    {K::Knob, 18, "btnKnob18", 326, 347, 44, 44, nullptr},
    {K::Knob, 19, "btnKnob19", 402, 347, 44, 44, nullptr},
    {K::Knob, 20, "btnKnob20", 479, 347, 44, 44, nullptr},
    {K::Knob, 21, "btnKnob21", 555, 347, 44, 44, nullptr},
    {K::Knob, 22, "btnKnob22", 632, 347, 44, 44, nullptr},
    {K::Knob, 23, "btnKnob23", 708, 347, 44, 44, nullptr},
    {K::Button, 0, "btnBtn0", 92, 289, 41, 20, "BANK <"},
    {K::Button, 1, "btnBtn1", 92, 358, 41, 20, "BANK >"},
    {K::Button, 2, "btnBtn2", 176, 403, 41, 21, "MUTE"},
    {K::Button, 3, "btnBtn3", 252, 403, 41, 21, "MUTE"},
    {K::Button, 4, "btnBtn4", 328, 403, 41, 21, "MUTE"},
    {K::Button, 5, "btnBtn5", 405, 403, 41, 21, "MUTE"},
    {K::Button, 6, "btnBtn6", 481, 403, 41, 21, "MUTE"},
    {K::Button, 7, "btnBtn7", 557, 403, 41, 21, "MUTE"},
    {K::Button, 8, "btnBtn8", 633, 403, 41, 21, "MUTE"},
    {K::Button, 9, "btnBtn9", 710, 403, 41, 21, "MUTE"},
    {K::Button, 10, "btnBtn10", 176, 432, 41, 21, "SOLO"},
    {K::Button, 11, "btnBtn11", 252, 432, 41, 21, "SOLO"},
    {K::Button, 12, "btnBtn12", 328, 432, 41, 21, "SOLO"},
    {K::Button, 13, "btnBtn13", 405, 432, 41, 21, "SOLO"},
    {K::Button, 14, "btnBtn14", 481, 432, 41, 21, "SOLO"},
    {K::Button, 15, "btnBtn15", 557, 432, 41, 21, "SOLO"},
    {K::Button, 16, "btnBtn16", 633, 432, 41, 21, "SOLO"},
    {K::Button, 17, "btnBtn17", 710, 432, 41, 21, "SOLO"},
    {K::Button, 18, "btnBtn18", 176, 461, 41, 21, "REC"},
    {K::Button, 19, "btnBtn19", 252, 461, 41, 21, "REC"},
    {K::Button, 20, "btnBtn20", 328, 461, 41, 21, "REC"},
    {K::Button, 21, "btnBtn21", 405, 461, 41, 21, "REC"},
    {K::Button, 22, "btnBtn22", 481, 461, 41, 21, "REC"},
    {K::Button, 23, "btnBtn23", 557, 461, 41, 21, "REC"},
    {K::Button, 24, "btnBtn24", 633, 461, 41, 21, "REC"},
    {K::Button, 25, "btnBtn25", 710, 461, 41, 21, "REC"},
    {K::Slider, 0, "btnSlider0", 90, 515, 44, 102, "S1"},
    {K::Slider, 1, "btnSlider1", 173, 515, 44, 102, "S2"},
    {K::Slider, 2, "btnSlider2", 250, 515, 44, 102, "S3"},
    {K::Slider, 3, "btnSlider3", 326, 515, 44, 102, "S4"},
    {K::Slider, 4, "btnSlider4", 402, 515, 44, 102, "S5"},
    {K::Slider, 5, "btnSlider5", 479, 515, 44, 102, "S6"},
    {K::Slider, 6, "btnSlider6", 555, 515, 44, 102, "S7"},
    {K::Slider, 7, "btnSlider7", 632, 515, 44, 102, "S8"},
    {K::Slider, 8, "btnSlider8", 708, 515, 44, 102, "S9"},
    {K::ConnectButton, 0, "btnCheckConnectStatus", 70, 637, 111, 22, nullptr},
    {K::StatusLabel, 0, "textConnectStatus", 210, 640, 111, 16, nullptr},
    {K::GlobalButton, 0, "btnGlobal", 410, 637, 111, 22, "GLOBAL"},
};

// The background rectangle starts at x 0, two pixels down, spans the full 835-pixel width and is
// 676 pixels tall, so 2 + 676 = 678 = 699 - 21 and it ends exactly at the bottom below the menu
// bar. The control count comes from std::size, so it follows kControls.
inline constexpr ModelLayout kLayout{
    "vintor", "Vintor", kWindowWidth, kWindowHeight,
    0, 2, kWindowWidth, kWindowHeight - kMenuBarHeight - 2,
    kControls, std::size(kControls)};

} // namespace pe_layout::vintor
