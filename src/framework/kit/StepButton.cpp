#include "kit/StepButton.h"

#include "AppDir.h"

#include <QPainter>
#include <QPixmap>

CStepButtonBase::CStepButtonBase(QStringList pictures, QWidget* parent)
    : QPushButton(parent), m_pictures(std::move(pictures))
{
    // The step happens once per press, before the release.
    connect(this, &QPushButton::pressed, this, &CStepButtonBase::Step);
}

void CStepButtonBase::Step()
{
    if (m_pictures.isEmpty())
        return;
    m_nCurrent = (m_nCurrent + 1) % Count();
    update();
    emit _OnStepChanged(m_nCurrent);
}

void CStepButtonBase::Reset(bool repaint)
{
    m_nCurrent = 0;
    if (repaint)
        update();
}

void CStepButtonBase::paintEvent(QPaintEvent*)
{
    if (m_pictures.isEmpty())
        return;
    // Read at every paint, so a picture replaced on disk shows at once; a
    // missing one paints nothing.
    const QPixmap picture(QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), m_pictures.at(m_nCurrent)));
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
