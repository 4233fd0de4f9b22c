/*
 * Ruskel knob button: bound to the knob records for selection and drag and drop, with the "knob"
 * skin. Init supplies its index and owner window.
 */
#include "editors/ruskel/CRuskelKnobBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelKnobBtn::CRuskelKnobBtn(QWidget* parent) : CRecordButtonBase(ruskel::KnobBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("knob")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelKnobBtn::_OnKnobBtn_Pressed);
}

void CRuskelKnobBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
