// The definitions of WindowLink.h, for the main window's own .cpp only, where
// the window class is complete. That file makes them for its class once:
//
//   KIT_LINK_WINDOW(CXxxMainWin);
#pragma once

#include "kit/BatchEditDialog.h"
#include "kit/WindowLink.h"

#include <QObject>

namespace kit {

template <class Window>
QObject* OwnerObject(Window* window)
{
    return window;
}

template <class Window>
BatchEditHost WindowHostOf(Window* window)
{
    return WindowHost(window);
}

} // namespace kit

// The links of WindowLink.h for `Window`, made in the window's .cpp.
#define KIT_LINK_WINDOW(Window)                                                                                        \
    template QObject* kit::OwnerObject<Window>(Window*);                                                               \
    template kit::BatchEditHost kit::WindowHostOf<Window>(Window*)
