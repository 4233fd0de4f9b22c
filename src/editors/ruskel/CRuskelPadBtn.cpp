/*
 * Ruskel pad button: bound to the pad records for selection and drag and drop, with the "pad"
 * skin. Selection is re-emitted as _OnPadBtn_Pressed.
 */
#include "editors/ruskel/CRuskelPadBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelPadBtn::CRuskelPadBtn(QWidget* parent) : CRecordButtonBase(ruskel::PadBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("pad")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelPadBtn::_OnPadBtn_Pressed);
}

void CRuskelPadBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
