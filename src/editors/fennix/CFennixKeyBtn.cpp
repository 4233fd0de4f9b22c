/*
 * Fennix piano key: a record button bound to the key records and drawn with the kit's piano-key
 * style.
 */
#include "editors/fennix/CFennixKeyBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixKeyBtn::CFennixKeyBtn(QWidget* parent) : CRecordButtonBase(fennix::KeyBinding(), parent)
{
    // The kit's style sheet is a Latin-1 C string.
    setStyleSheet(QString::fromLatin1(kit::kPianoKeyStyleSheet));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixKeyBtn::_OnKeyBtn_Pressed);
}

void CFennixKeyBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
