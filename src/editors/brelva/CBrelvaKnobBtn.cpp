/*
 * Knob button: the kit's record button bound to the knob records and skinned from the Brelva style
 * sheet; its selection is forwarded as _OnKnobBtn_Pressed, and Init binds the index and owning
 * window.
 */
#include "editors/brelva/CBrelvaKnobBtn.h"

#include "editors/brelva/BrelvaTables.h"

#include "kit/WindowLink.h"

CBrelvaKnobBtn::CBrelvaKnobBtn(QWidget* parent) : CRecordButtonBase(brelva::KnobBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("brelva"), QStringLiteral("knob")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CBrelvaKnobBtn::_OnKnobBtn_Pressed);
}

void CBrelvaKnobBtn::Init(int index, CBrelvaMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
