// What the windows of the mini keyboards (KeyboardFamily.h records) share
// beyond CKitMainWin: their control buttons found by name, given their index
// and wired to the window's handler in one step, the panel's counts and
// record sizes read off the model's preset, and the pad gains taken back.
#pragma once

#include "kit/KeyboardPanel.h"
#include "kit/KitMainWindow.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace kit::keyboard {

// Buttons `<prefix>0` .. `<prefix><count - 1>` of `window`: each gets its
// index through its own Init and its pressed signal goes to `handler`.
// Missing buttons stay null in the list and are left alone.
template <class Button, class Window>
std::vector<Button*> WireButtons(Window* window, const char* prefix, int count, void (Button::*pressed)(int),
                                 void (Window::*handler)(int))
{
    std::vector<Button*> buttons = kit::FindNumbered<Button>(window, prefix, count);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->Init(static_cast<int>(i), window);
        QObject::connect(buttons[i], pressed, window, handler);
    }
    return buttons;
}

// A single control (pitch, mod, pedal, gains): index 0.
template <class Button, class Window>
Button* WireButton(Window* window, const char* name, void (Button::*pressed)(int), void (Window::*handler)(int))
{
    auto* button = window->template findChild<Button*>(QString::fromLatin1(name));
    if (button) {
        button->Init(0, window);
        QObject::connect(button, pressed, window, handler);
    }
    return button;
}

namespace detail {

template <class Preset, class = void>
struct SliderCount : std::integral_constant<int, 0>
{
};
template <class Preset>
struct SliderCount<Preset, std::void_t<decltype(std::declval<Preset&>().slider)>>
    : std::integral_constant<int, static_cast<int>(std::extent<decltype(Preset::slider)>::value)>
{
};

template <class Array>
constexpr int CountOf()
{
    return static_cast<int>(std::extent<Array>::value);
}

} // namespace detail

// `pages` (the model's page numbers) with every count and record size taken
// from the preset: keys, knobs, sliders (none when the preset has none), pads,
// buttons, the Global record, the pitch record and the pad gains.
template <class Preset>
PageSpec Counted(PageSpec pages)
{
    pages.keyCount = detail::CountOf<decltype(Preset::key)>();
    pages.knobCount = detail::CountOf<decltype(Preset::knob)>();
    pages.sliderCount = detail::SliderCount<Preset>::value;
    pages.padCount = detail::CountOf<decltype(Preset::pad)>();
    pages.buttonCount = detail::CountOf<decltype(Preset::button)>();
    pages.globalSize = static_cast<int>(sizeof(decltype(Preset::global)));
    pages.pitchSize = static_cast<int>(sizeof(decltype(Preset::pitch)));
    pages.calibrationCount = static_cast<int>(sizeof(std::declval<Preset&>().global.padCalibration));
    return pages;
}

// The panel's gains over the record's, all of them; nothing for a null pointer.
template <size_t N>
void StoreGains(unsigned char (&gains)[N], const unsigned char* from)
{
    if (from)
        std::memcpy(gains, from, N);
}

} // namespace kit::keyboard
