#include "editors/vintor/CVintorButtonBtn.h"

#include "editors/vintor/VintorTables.h"

#include "kit/WindowLink.h"

CVintorButtonBtn::CVintorButtonBtn(QWidget* parent) : CRecordButtonBase(vintor::ButtonBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVintorButtonBtn::_OnButtonBtn_Pressed);
}

// The picture depends on the place, so it is chosen here rather than at construction.
void CVintorButtonBtn::Init(int index, CVintorMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    setStyleSheet(vintor::ButtonSkin(index));
}
