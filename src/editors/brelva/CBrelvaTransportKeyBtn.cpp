#include "editors/brelva/CBrelvaTransportKeyBtn.h"

#include "editors/brelva/BrelvaTables.h"

#include "kit/WindowLink.h"

CBrelvaTransportKeyBtn::CBrelvaTransportKeyBtn(QWidget* parent) : CRecordButtonBase(brelva::TransportKeyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("brelva"), QStringLiteral("transportkey")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CBrelvaTransportKeyBtn::_OnTransportKeyBtn_Pressed);
}

void CBrelvaTransportKeyBtn::Init(int index, CBrelvaMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
