/*
 * Ruskel key: bound to the key records for selection and drag and drop. It is drawn with the kit's
 * shared piano-key style sheet instead of a Ruskel skin picture.
 */
#include "editors/ruskel/CRuskelKeyBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelKeyBtn::CRuskelKeyBtn(QWidget* parent) : CRecordButtonBase(ruskel::KeyBinding(), parent)
{
    setStyleSheet(QLatin1String(kit::kPianoKeyStyleSheet));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelKeyBtn::_OnKeyBtn_Pressed);
}

void CRuskelKeyBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
