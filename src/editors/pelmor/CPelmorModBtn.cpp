/*
 * Sets up a mod trigger on the mod-trigger record binding with the square look and fade styling,
 * forwards its selection as _OnModBtn_Pressed, and lets Init bind it to its index and window.
 */
#include "editors/pelmor/CPelmorModBtn.h"

#include "editors/pelmor/PelmorTables.h"

#include "kit/WindowLink.h"

CPelmorModBtn::CPelmorModBtn(QWidget* parent)
    : CLookedRecordButton(pelmor::ModTriggerBinding(), QLatin1String(pelmor::kSquareLook), &kit::ApplyFadeLook, parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CPelmorModBtn::_OnModBtn_Pressed);
}

void CPelmorModBtn::Init(int index, CPelmorMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
