/*
 * Derives one scale ratio from a screen size: 5/6 when either dimension is below 1920 x 1080, and
 * 1 otherwise. The same ratio is used for both axes to shrink main windows and controls, and the
 * screen size also picks the font sizes. The stored ratios are fixed at construction, from the
 * measured primary screen in GetInstance's case. GetScaleRatio measures again and refreshes the
 * font sizes, but leaves the stored ratios as they were.
 */
#include "ScaleHelper.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace {
constexpr double kSmallScreenRatio = 5.0 / 6.0;
}

CScaleHelper& CScaleHelper::GetInstance()
{
    // Built on first use. With no primary screen the invalid size (-1 x -1) counts as small.
    static CScaleHelper instance;
    return instance;
}

CScaleHelper::CScaleHelper()
    : CScaleHelper(PrimaryScreenSize())
{
}

CScaleHelper::CScaleHelper(const QSize& screenSize)
    : m_dHorizontalRatio(RatioFor(screenSize))
    , m_dVerticalRatio(RatioFor(screenSize))
{
    SetFontSizes(screenSize);
}

QSize CScaleHelper::PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool CScaleHelper::IsSmallScreen(const QSize& screenSize)
{
    // One short dimension is enough: 2560 x 1000 counts as small.
    return screenSize.width() < 1920 || screenSize.height() < 1080;
}

double CScaleHelper::RatioFor(const QSize& screenSize)
{
    return IsSmallScreen(screenSize) ? kSmallScreenRatio : 1.0;
}

void CScaleHelper::SetFontSizes(const QSize& screenSize)
{
    const bool small = IsSmallScreen(screenSize);
    m_nAppFontSize = small ? 12 : 14;
    m_nLabelFontSize = small ? 10 : 12;
}

QPair<double, double> CScaleHelper::GetScaleRatio()
{
    const QSize screenSize = PrimaryScreenSize();
    SetFontSizes(screenSize);
    const double ratio = RatioFor(screenSize);
    return qMakePair(ratio, ratio);
}

int CScaleHelper::ScaleMainWindow(QMainWindow* window)
{
    if (!window)
        return -1;
    if (m_dHorizontalRatio != 1.0) {
        const QRect geometry = window->geometry();
        const int width = static_cast<int>(geometry.width() * m_dHorizontalRatio);
        // At 5/6 an 800 x 600 window becomes 666 x 503; the height gets 3 extra pixels before
        // truncation.
        const int height = static_cast<int>(geometry.height() * m_dVerticalRatio + 3);
        // The window is also moved to the top-left corner.
        window->setGeometry(0, 0, width, height);
    }
    // Runs at ratio 1 as well, so every window passed here ends up fixed at its current size.
    window->setMinimumSize(window->size());
    window->setMaximumSize(window->size());
    return 0;
}

int CScaleHelper::ScaleControl(QWidget* widget)
{
    if (!widget)
        return -1;
    if (m_dHorizontalRatio == 1.0)
        return 0;
    const QRect geometry = widget->geometry();
    // Position and size both scale, and 1 pixel is added to the height before truncation: a
    // 30-high control at 5/6 becomes 26.
    widget->setGeometry(static_cast<int>(geometry.x() * m_dHorizontalRatio),
                        static_cast<int>(geometry.y() * m_dVerticalRatio),
                        static_cast<int>(geometry.width() * m_dHorizontalRatio),
                        static_cast<int>(geometry.height() * m_dVerticalRatio + 1));
    return 0;
}

int CScaleHelper::OffsetCalibration(QWidget* widget, double dx, double dy)
{
    if (!widget)
        return -1;
    // The position is truncated after the offset is added, so at a positive position a dx of 0.9
    // moves nothing.
    widget->move(static_cast<int>(widget->x() + dx), static_cast<int>(widget->y() + dy));
    return 0;
}
