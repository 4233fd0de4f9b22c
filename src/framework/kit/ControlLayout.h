// Control geometry of one controller model: the rectangles of its control
// buttons in the coordinates of the window's central widget (the parent of
// the control buttons) and where the background picture sits. The
// editor forms place their buttons from these tables and the artwork generator
// draws the controller from the same rows, so the picture lines up with the
// buttons by construction.
#pragma once

#include <cstddef>

namespace pe_layout {

enum class ControlKind {
    Pad,
    Knob,
    Slider,
    Key,            // one piano key button (white keys are the lower, wider part)
    Button,         // assignable or function button; its caption names its print
    Transport,      // transport key; its caption names the symbol (PLAY, STOP, ...)
    PadBank,        // bank selector that steps through pad banks
    SceneButton,    // scene or bank selector drawn from coloured pictures
    ModTrigger,
    ModKey,
    Pitch,          // pitch-bend wheel
    Mod,            // modulation wheel
    SustainPedal,
    Calibration,
    Panel,          // the editing panel that sits over the controller's screen area
    GlobalButton,
    ConnectButton,
    StatusLabel,
};

struct ControlRect {
    ControlKind kind;
    int index;              // index of the control among those of its kind
    const char *objectName; // object name of the form's widget, or nullptr
    int x;
    int y;
    int w;
    int h;
    const char *caption;    // printed label next to the control, or nullptr
};

struct ModelLayout {
    const char *key;        // lower-case model word
    const char *displayName;
    int windowWidth;
    int windowHeight;
    // Background picture placement in central-widget coordinates (negative
    // when the picture starts above the central widget); a row sits at
    // (x - backgroundX, y - backgroundY) in the picture.
    int backgroundX;
    int backgroundY;
    int backgroundWidth;
    int backgroundHeight;
    const ControlRect *controls;
    std::size_t controlCount;

    constexpr const ControlRect *begin() const { return controls; }
    constexpr const ControlRect *end() const { return controls + controlCount; }

    constexpr int count(ControlKind kind) const
    {
        int n = 0;
        for (std::size_t i = 0; i < controlCount; ++i)
            if (controls[i].kind == kind)
                ++n;
        return n;
    }

    // The row of control `index` of `kind`, or nullptr when the model has none.
    constexpr const ControlRect *find(ControlKind kind, int index) const
    {
        for (std::size_t i = 0; i < controlCount; ++i)
            if (controls[i].kind == kind && controls[i].index == index)
                return &controls[i];
        return nullptr;
    }
};

} // namespace pe_layout
