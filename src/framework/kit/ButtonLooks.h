// A control button whose look follows its state: one look while it is off,
// one while the mouse is over it and it is off, one while it is on.
#pragma once

#include "kit/RecordButton.h"

#include <functional>

class QAbstractButton;

namespace kit {

enum class ButtonLook { Normal, Hover, Toggled };

// Applies `apply(look)` now (the look of the button's state) and at every
// toggle, mouse entry and mouse exit of `button` from then on. Entering a
// button that is on keeps the on look; leaving falls back to the state's look.
void FollowButtonLooks(QAbstractButton* button, std::function<void(ButtonLook)> apply);

// A look for controls drawn over the surface picture: faint while off, clear
// while hovered or on.
void ApplyFadeLook(QWidget* button, ButtonLook look);

} // namespace kit

// A record button whose look follows its state through `applyLook`, with the
// three looks also callable by name.
class CLookedRecordButton : public CRecordButtonBase
{
    Q_OBJECT
public:
    using LookFunction = std::function<void(QWidget* button, kit::ButtonLook look)>;

    CLookedRecordButton(kit::RecordBinding binding, const QString& styleSheet, LookFunction applyLook,
                        QWidget* parent);

    void SetLableNormalColor() { m_applyLook(this, kit::ButtonLook::Normal); }
    void SetLableToggledColor() { m_applyLook(this, kit::ButtonLook::Toggled); }
    void SetLableHoverColor() { m_applyLook(this, kit::ButtonLook::Hover); }

private:
    LookFunction m_applyLook;
};
