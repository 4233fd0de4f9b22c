// Shrinks windows and controls on screens below 1920 x 1080 and chooses the
// font sizes that go with the screen.
#pragma once

#include <QPair>
#include <QSize>

class QMainWindow;
class QWidget;

class CScaleHelper
{
public:
    static CScaleHelper& GetInstance();

    // Measures the primary screen.
    CScaleHelper();
    // Takes the given screen size instead of measuring one.
    explicit CScaleHelper(const QSize& screenSize);

    QPair<double, double> GetScaleRatio();
    int ScaleMainWindow(QMainWindow* window);
    int ScaleControl(QWidget* widget);
    int OffsetCalibration(QWidget* widget, double dx, double dy);

    double GetHorizontalRatio() const { return m_dHorizontalRatio; }
    double GetVerticalRatio() const { return m_dVerticalRatio; }
    int GetAppFontSize() const { return m_nAppFontSize; }
    int GetLabelFontSize() const { return m_nLabelFontSize; }

    static bool IsSmallScreen(const QSize& screenSize);
    static QSize PrimaryScreenSize();

private:
    static double RatioFor(const QSize& screenSize);
    void SetFontSizes(const QSize& screenSize);

    double m_dHorizontalRatio = 1.0;
    double m_dVerticalRatio = 1.0;
    int m_nAppFontSize = 14;
    int m_nLabelFontSize = 12;
};
