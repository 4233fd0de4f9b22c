/*
 * Fennix function button: the pad-style record button bound to the button records, with a skin
 * chosen by index.
 */
#include "editors/fennix/CFennixButtonBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixButtonBtn::CFennixButtonBtn(QWidget* parent) : CRecordButtonBase(fennix::ButtonBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixButtonBtn::_OnButtonBtn_Pressed);
}

void CFennixButtonBtn::Init(int index, CFennixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    // The skin depends on the index, so it is only set once Init knows it; update() then repaints.
    setStyleSheet(fennix::ButtonSkin(index));
    update();
}
