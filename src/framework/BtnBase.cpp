/*
 * A push button whose look comes from style sheets, with a centred label as its caption. Init,
 * SetBtnStyle and SetFontStyle only store values. The real set-up (label, layout, style sheet,
 * opacity effect and signal connections) runs once, from the first showEvent through InitUI, so
 * the style setters must be called before the button is first shown. After that, enter and leave
 * events and the toggled, pressed and released slots recolour the label. Both modes end by
 * emitting _OnBtn_Pressed with the id: a toggle button emits when it becomes checked, a push
 * button emits on release.
 */
#include "BtnBase.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

CBtnBase::CBtnBase(QWidget* parent)
    : QPushButton(parent)
    , m_colorNormal(201, 201, 201)
    , m_colorHover(170, 199, 233)
    , m_colorChecked(34, 94, 146)
    , m_colorTextNormal(0, 0, 0)
    , m_colorTextHover(255, 255, 255)
    , m_colorTextChecked(255, 255, 255)
{
    // Every button starts checkable; InitUI turns this off again for buttons that Init marked as
    // not toggling.
    setCheckable(true);
}

void CBtnBase::Init(QString text, bool bToggle, int id, void* userData)
{
    m_strText = text;
    m_bToggle = bToggle;
    m_nId = id;
    m_pUserData = userData;
    // Before InitUI the label does not exist yet, so the text is only stored and InitUI applies it
    // later. An empty text leaves the current caption unchanged.
    if (!text.isEmpty() && m_label)
        m_label->setText(text);
}

// The stored colours, radius and opacity are applied only when InitUI builds the style sheet.
void CBtnBase::SetBtnStyle(QColor normal, QColor hover, QColor checked, int radius, float opacity)
{
    m_colorNormal = normal;
    m_colorHover = hover;
    m_colorChecked = checked;
    m_nRadius = radius;
    m_fOpacity = opacity;
}

void CBtnBase::SetFontStyle(QColor normal, QColor hover, QColor checked, int weight, int size)
{
    m_colorTextNormal = normal;
    m_colorTextHover = hover;
    m_colorTextChecked = checked;
    m_nFontWeight = weight;
    m_nFontSize = size;
}

void CBtnBase::InitUI()
{
    // With auto-exclusivity, checkable siblings under the same parent act as one radio group, so
    // checking one button unchecks the others.
    setAutoExclusive(true);
    if (!m_bToggle)
        setCheckable(false);

    if (!m_strText.isEmpty()) {
        if (!m_label)
            m_label = new QLabel(this);
        m_label->setText(m_strText);
        m_label->setAlignment(Qt::AlignCenter);
        // A layout set earlier by the owner is kept; the label is only added to it.
        auto* box = qobject_cast<QVBoxLayout*>(layout());
        // A layout the owner set that is not a QVBoxLayout leaves box null, and then the label is
        // not placed in any layout.
        if (!box && !layout())
            box = new QVBoxLayout(this);
        if (box) {
            box->setContentsMargins(1, 1, 1, 1);
            box->setAlignment(Qt::AlignCenter);
            box->addWidget(m_label);
        }
    }

    // Colours go in as #rrggbb names. The radius goes in as a bare number: with the default radius
    // of 3 the rule reads "border-radius: 3".
    setStyleSheet(QStringLiteral("QPushButton { border-radius: %1; background-color:%2 }"
                                 "QPushButton:hover { background-color:%3}"
                                 "QPushButton:checked { background-color:%4; border:none}")
                      .arg(m_nRadius)
                      .arg(m_colorNormal.name(), m_colorHover.name(), m_colorChecked.name()));

    // At the default opacity of 1.0 no effect is installed.
    if (m_fOpacity < 1.0f) {
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(m_fOpacity);
        setGraphicsEffect(effect);
    }

    // The slots are connected only here, so a setChecked call made before the first show recolours
    // nothing; the branch below sets the starting colour instead.
    connect(this, &QPushButton::toggled, this, &CBtnBase::OnToggled);
    connect(this, &QPushButton::pressed, this, &CBtnBase::OnPressed);
    connect(this, &QPushButton::released, this, &CBtnBase::OnReleased);

    if (m_bToggle && isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
}

void CBtnBase::SetLableColor(const QColor& color)
{
    if (!m_label)
        return;
    // The font family is fixed. With the default weight and size the rule reads "font-weight: 450;
    // font-size: 12pt".
    m_label->setStyleSheet(
        QStringLiteral("QLabel{ color:%1; font-family:'Arial'; font-weight: %2; font-size: %3pt;}")
            .arg(color.name())
            .arg(m_nFontWeight)
            .arg(m_nFontSize));
}

void CBtnBase::SetLableNormalColor() { SetLableColor(m_colorTextNormal); }
void CBtnBase::SetLableHoverColor() { SetLableColor(m_colorTextHover); }
void CBtnBase::SetLableToggledColor() { SetLableColor(m_colorTextChecked); }

void CBtnBase::enterEvent(QEvent* event)
{
    // A checked button keeps its checked caption colour while hovered.
    if (!isChecked())
        SetLableHoverColor();
    QPushButton::enterEvent(event);
}

void CBtnBase::leaveEvent(QEvent* event)
{
    if (isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
    QPushButton::leaveEvent(event);
}

void CBtnBase::showEvent(QShowEvent* event)
{
    // InitUI runs before the base showEvent, so the button is styled by the time it first paints.
    if (!m_bUIInited) {
        InitUI();
        m_bUIInited = true;
    }
    QPushButton::showEvent(event);
}

void CBtnBase::OnToggled(bool bToggled)
{
    // Push buttons get their colour changes and their signal from OnPressed and OnReleased
    // instead.
    if (!m_bToggle)
        return;
    if (bToggled) {
        SetLableToggledColor();
        // Only becoming checked emits; a button unchecked by its exclusive group just turns back
        // to the normal colour.
        emit _OnBtn_Pressed(m_nId);
    } else {
        SetLableNormalColor();
    }
}

void CBtnBase::OnPressed()
{
    if (m_bToggle)
        return;
    SetLableToggledColor();
}

void CBtnBase::OnReleased()
{
    if (m_bToggle)
        return;
    SetLableNormalColor();
    // The push-mode signal comes after the label is reset to the normal colour.
    emit _OnBtn_Pressed(m_nId);
}
