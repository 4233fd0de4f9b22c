#include "editors/brelva/CBrelvaPadBtn.h"

#include "editors/brelva/BrelvaTables.h"

#include "kit/WindowLink.h"

CBrelvaPadBtn::CBrelvaPadBtn(QWidget* parent) : CRecordButtonBase(brelva::PadBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("brelva"), QStringLiteral("pad")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CBrelvaPadBtn::_OnPadBtn_Pressed);
}

void CBrelvaPadBtn::Init(int index, CBrelvaMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
