#include "editors/vintor/CVintorKnobBtn.h"

#include "editors/vintor/CVintorMainWin.h"
#include "editors/vintor/VintorTables.h"

CVintorKnobBtn::CVintorKnobBtn(QWidget* parent) : CRecordButtonBase(vintor::KnobBinding(), parent)
{
    setStyleSheet(vintor::KnobSkin());
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVintorKnobBtn::_OnKnobBtn_Pressed);
}

void CVintorKnobBtn::Init(int index, CVintorMainWin* mainWin) { Bind(index, mainWin); }
