/*
 * Builds a key button on the key record binding with a fixed style sheet for its normal, hover and
 * checked states. It re-sends selection as _OnKeyBtn_Pressed, and Init ties its index to the
 * window.
 */
#include "editors/ombrel/COmbrelKeyBtn.h"

#include "editors/ombrel/OmbrelTables.h"

#include "kit/WindowLink.h"

COmbrelKeyBtn::COmbrelKeyBtn(QWidget* parent) : CRecordButtonBase(ombrel::KeyBinding(), parent)
{
    setStyleSheet(QStringLiteral("QPushButton { background-color:#C9C9C9 }"
                                 "QPushButton:hover { background-color:#AAC7E9}"
                                 "QPushButton:checked { background-color:#225E92; border:none}"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &COmbrelKeyBtn::_OnKeyBtn_Pressed);
}

void COmbrelKeyBtn::Init(int index, OmbrelMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
