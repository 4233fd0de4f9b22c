#include "editors/gormax/CGormaxPadBtn.h"

#include "editors/gormax/CGormaxMainWin.h"
#include "editors/gormax/GormaxTables.h"

CGormaxPadBtn::CGormaxPadBtn(QWidget* parent) : CRecordButtonBase(gormax::PadBinding(), parent)
{
    setStyleSheet(gormax::Skin("pad"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxPadBtn::_OnPadBtn_Pressed);
}

void CGormaxPadBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, mainWin); }
