#include "editors/pelmor/CPelmorSliderBtn.h"

#include "editors/pelmor/PelmorTables.h"

#include "kit/WindowLink.h"

CPelmorSliderBtn::CPelmorSliderBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(QLatin1String(pelmor::kRoundedLook));
    // Drags are announced to it, but it names no kind, so every one is refused.
    setAcceptDrops(true);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CPelmorSliderBtn::_OnSliderBtn_Pressed);
}

void CPelmorSliderBtn::Init(int index, CPelmorMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
