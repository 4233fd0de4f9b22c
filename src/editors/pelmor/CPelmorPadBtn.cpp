/*
 * Builds the pad button on the pad record binding, with a face of three label lines (CONT, MSB,
 * CH) and margins. Selection goes out as _OnPadBtn_Pressed. The face is redrawn from the pad's
 * current record after Init and after a record is dropped onto it. The face's label colours follow
 * the button's look through ApplyLook, and the three SetLable* methods set one look directly.
 */
#include "editors/pelmor/CPelmorPadBtn.h"

#include "editors/pelmor/PelmorTables.h"

#include "kit/WindowLink.h"

#include "PelmorProtocolHelper.h"

CPelmorPadBtn::CPelmorPadBtn(QWidget* parent)
    : CRecordButtonBase(pelmor::PadBinding(), parent)
    , m_face(this,
             {{QStringLiteral("CONT:"), QStringLiteral("F#-1")},
              {QStringLiteral("MSB:"), QStringLiteral("0")},
              {QStringLiteral("CH:"), QStringLiteral("16")}},
             QMargins(5, 5, 2, 2))
{
    setStyleSheet(QLatin1String(pelmor::kSquareLook));
    // ApplyLook runs for each look kit reports for this button, so the face's text colour tracks
    // hover and checked states.
    kit::FollowButtonLooks(this, [this](kit::ButtonLook look) { ApplyLook(look); });
    connect(this, &CRecordButtonBase::_OnSelected, this, &CPelmorPadBtn::_OnPadBtn_Pressed);
    // A dropped record is drawn at once; other record changes come through the window.
    connect(this, &CRecordButtonBase::_OnRecordDropped, this, &CPelmorPadBtn::UpdatePadInfo);
}

void CPelmorPadBtn::Init(int index, CPelmorMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    // Draws at once so the face shows the bound pad before any later record change arrives.
    UpdatePadInfo();
}

void CPelmorPadBtn::UpdatePadInfo()
{
    // Until Bind has given the button an owner, there is no scene to read, so the face is left
    // untouched.
    if (!m_pOwner)
        return;
    const auto* pad = reinterpret_cast<const PelmorPad*>(CurrentRecord());
    // With no record for the binding, every label is hidden rather than left showing another pad's
    // values.
    if (!pad) {
        m_face.HideAll();
        return;
    }
    kit::ShowSwitchSummary(m_face, {pad->AssignType, pad->CCNumber, pad->Behavior, pad->MidiChannel});
}

void CPelmorPadBtn::ApplyLook(kit::ButtonLook look) { m_face.SetStyle(pelmor::PadLabelSheet(look)); }

void CPelmorPadBtn::SetLableNormalColor() { ApplyLook(kit::ButtonLook::Normal); }
void CPelmorPadBtn::SetLableToggledColor() { ApplyLook(kit::ButtonLook::Toggled); }
void CPelmorPadBtn::SetLableHoverColor() { ApplyLook(kit::ButtonLook::Hover); }
