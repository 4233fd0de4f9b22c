#include "editors/fennix/CFennixButtonBtn.h"

#include "editors/fennix/FennixTables.h"
#include "editors/fennix/CFennixMainWin.h"

CFennixButtonBtn::CFennixButtonBtn(QWidget* parent) : CRecordButtonBase(fennix::ButtonBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixButtonBtn::_OnButtonBtn_Pressed);
}

void CFennixButtonBtn::Init(int index, CFennixMainWin* mainWin)
{
    Bind(index, mainWin);
    setStyleSheet(fennix::ButtonSkin(index));
    update();
}
