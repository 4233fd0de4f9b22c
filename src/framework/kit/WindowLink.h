// What a model's control buttons and batch-edit tool take from the main
// window they are given, reached without the window's header: they declare
// the window class and include this file, so that the window's .cpp can
// include their headers without the two including each other.
//
// These are declared only. WindowLinkDefs.h defines them; the window's own
// .cpp includes it and makes them for its class with KIT_LINK_WINDOW.
#pragma once

class QObject;

namespace kit {

struct BatchEditHost;

// `window` as the QObject owner of a record button (CRecordButtonBase::Bind)
// or of a batch-edit tool (CBatchEditDlg::FollowOwner); null for null.
template <class Window>
QObject* OwnerObject(Window* window);

// kit::WindowHost(window): the batch-edit host that ends the window's panel
// edit and redraws it; empty for a null window.
template <class Window>
BatchEditHost WindowHostOf(Window* window);

} // namespace kit
