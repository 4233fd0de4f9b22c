/*
 * Draws a trigger pad's three-line face from its record and recolours the face labels to follow
 * the button's state. Init binds the button and draws the face, and a dropped record redraws the
 * face at once. Toggling, entering and leaving switch the label sheet between black and white.
 * UpdatePadInfo first hides every label, then shows only those that the assign type calls for.
 */
#include "editors/velnic/CVelnicPadBtn.h"

#include "editors/velnic/VelnicButtonStyles.h"
#include "editors/velnic/VelnicTables.h"

#include "kit/WindowLink.h"

#include "CommUtils.h"
#include "VelnicProtocolHelper.h"

#include <QLabel>

namespace {

// These index the face's three lines and two sides in the Show and Label calls below.
enum Line { kTop, kMiddle, kBottom };
enum Side { kLeft, kRight };

QString LabelSheet(const char* colour)
{
    // Builds nine-point labels in the given colour; for example, "#FFFFFF" gives QLabel{
    // color:#FFFFFF; font-size: 9pt;}.
    return QStringLiteral("QLabel{ color:%1; font-size: %2pt;}").arg(QLatin1String(colour)).arg(9);
}

} // namespace

CVelnicPadBtn::CVelnicPadBtn(QWidget* parent)
    : CRecordButtonBase(velnic::PadBinding(), parent)
    , m_face(this,
             {{QStringLiteral("CONT:"), QStringLiteral("F#-1")},
              {QStringLiteral("MSB:"), QStringLiteral("0")},
              {QStringLiteral("CH:"), QStringLiteral("16")}},
             QMargins(5, 5, 2, 2))
{
    setStyleSheet(QLatin1String(velnic::kPadStyle));
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            SetLableToggledColor();
        else
            SetLableNormalColor();
    });
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVelnicPadBtn::_OnPadBtn_Pressed);
    // A dropped record is drawn at once; other record changes come through the window.
    connect(this, &CRecordButtonBase::_OnRecordDropped, this, &CVelnicPadBtn::UpdatePadInfo);
    // A new QPushButton starts unchecked, so the labels start black.
    SetLableNormalColor();
}

void CVelnicPadBtn::Init(int index, VelnicMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
    UpdatePadInfo();
}

void CVelnicPadBtn::UpdatePadInfo()
{
    // Without an owner the face is left exactly as it is, not even hidden.
    if (!m_pOwner)
        return;
    m_face.HideAll();
    const auto* pad = reinterpret_cast<const VelnicPad*>(CurrentRecord());
    // A null record leaves every label hidden.
    if (!pad)
        return;
    // Type 0 shows only NO ASSIGN. Types 1 and 2 fill the top line and go on to the behaviour and
    // channel lines. Any other value keeps the blank face.
    switch (pad->AssignType) {
    case 0:
        m_face.Show(kTop, kLeft, QStringLiteral("NO ASSIGN"));
        return;
    case 1:
        m_face.Show(kTop, kLeft, QStringLiteral("CTRL"));
        m_face.Show(kTop, kRight, QString::number(pad->CCNumber));
        break;
    case 2:
        m_face.Show(kTop, kLeft, QStringLiteral("NOTE"));
        // For a note, the same CCNumber field holds the note, which is shown by name.
        m_face.Show(kTop, kRight,
                    QString::fromUtf8(CCommUtils::Note2Name(static_cast<signed char>(pad->CCNumber))));
        break;
    default:
        return; // a blank face
    }
    // An unknown behaviour keeps the line's previous text.
    if (pad->Behavior <= 1)
        m_face.Label(kMiddle, kLeft)->setText(pad->Behavior == 0 ? QStringLiteral("MOM") : QStringLiteral("TOG"));
    m_face.Label(kMiddle, kLeft)->show();
    m_face.Show(kBottom, kLeft, QStringLiteral("CH"));
    // Stored channels 0 to 15 show as 1 to 16; for example, 15 shows 16. A value of 16 or more
    // shows G.
    m_face.Show(kBottom, kRight,
                pad->MidiChannel >= 16 ? QStringLiteral("G") : QString::number(pad->MidiChannel + 1));
}

void CVelnicPadBtn::SetLableNormalColor() { m_face.SetStyle(LabelSheet("#000000")); }
void CVelnicPadBtn::SetLableToggledColor() { m_face.SetStyle(LabelSheet("#FFFFFF")); }
void CVelnicPadBtn::SetLableHoverColor() { m_face.SetStyle(LabelSheet("#FFFFFF")); }

void CVelnicPadBtn::enterEvent(QEvent* e)
{
    // A checked pad keeps its white toggled labels under the mouse.
    if (!isChecked())
        SetLableHoverColor();
    CRecordButtonBase::enterEvent(e);
}

void CVelnicPadBtn::leaveEvent(QEvent* e)
{
    // Leaving restores the colour for the current checked state, because the hover sheet may have
    // replaced it.
    if (isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
    CRecordButtonBase::leaveEvent(e);
}
