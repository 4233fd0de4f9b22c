/*
 * Keeps a button's look in step with its checked state and the mouse. A filter object attached to
 * the button calls the supplied look function on each toggle, mouse entry and mouse exit.
 * CLookedRecordButton routes those calls to its own look function.
 */
#include "kit/ButtonLooks.h"

#include <QAbstractButton>
#include <QEvent>

#include <utility>

namespace kit {

namespace {

// Lives as a child of the button and watches its entries and exits.
class LookFollower : public QObject
{
public:
    // Parented to the button, the follower is destroyed with it, so its filter and connection
    // never outlive the button.
    LookFollower(QAbstractButton* button, std::function<void(ButtonLook)> apply)
        : QObject(button), m_button(button), m_apply(std::move(apply))
    {
        button->installEventFilter(this);
        QObject::connect(button, &QAbstractButton::toggled, this, [this](bool) { m_apply(StateLook()); });
        m_apply(StateLook());
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_button) {
            if (e->type() == QEvent::Enter && !m_button->isChecked())
                m_apply(ButtonLook::Hover);
            else if (e->type() == QEvent::Leave)
                m_apply(StateLook());
        }
        // Returning false lets the button handle every event as usual.
        return false;
    }

private:
    ButtonLook StateLook() const { return m_button->isChecked() ? ButtonLook::Toggled : ButtonLook::Normal; }

    QAbstractButton* m_button;
    std::function<void(ButtonLook)> m_apply;
};

} // namespace

void FollowButtonLooks(QAbstractButton* button, std::function<void(ButtonLook)> apply)
{
    if (button && apply)
        new LookFollower(button, std::move(apply));
}

void ApplyFadeLook(QWidget* button, ButtonLook look)
{
    SetOpacityEffect(button, look == ButtonLook::Normal ? 0.1 : 0.8);
}

} // namespace kit

CLookedRecordButton::CLookedRecordButton(kit::RecordBinding binding, const QString& styleSheet,
                                         LookFunction applyLook, QWidget* parent)
    : CRecordButtonBase(std::move(binding), parent), m_applyLook(std::move(applyLook))
{
    setStyleSheet(styleSheet);
    // m_applyLook is set in the initializer list before this call, because the follower applies
    // the current look at once.
    kit::FollowButtonLooks(this, [this](kit::ButtonLook look) { m_applyLook(this, look); });
}
