// A scene or bank selector: each press steps to the next of its states, in a
// ring, reports the new one and shows that state's picture.
#pragma once

#include <QPushButton>
#include <QStringList>

class CStepButtonBase : public QPushButton
{
    Q_OBJECT
public:
    // `pictures`: one file per state, relative to the application directory.
    CStepButtonBase(QStringList pictures, QWidget* parent);

    // The current state, 0 to count - 1.
    int Current() const { return m_nCurrent; }
    int Count() const { return static_cast<int>(m_pictures.size()); }
    // Back to the first state, without a report; repaints when asked.
    void Reset(bool repaint);

signals:
    void _OnStepChanged(int state);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Step();

    QStringList m_pictures;
    int m_nCurrent = 0;
};
