// A push button drawn by style sheets with a centred caption label; works as an
// exclusive toggle or as a plain push button and reports itself by an id.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

class QLabel;

// A style-sheet button that reports clicks by an integer id.
class CBtnBase : public QPushButton
{
    Q_OBJECT
public:
    explicit CBtnBase(QWidget* parent = nullptr);

    // id is the value _OnBtn_Pressed carries; userData is only stored and returned by GetUserData.
    void Init(QString text, bool bToggle, int id, void* userData = nullptr);
    void SetBtnStyle(QColor normal, QColor hover, QColor checked, int radius, float opacity);
    void SetFontStyle(QColor normal, QColor hover, QColor checked, int weight, int size);

    void SetLableNormalColor();
    void SetLableHoverColor();
    void SetLableToggledColor();

    int GetId() const { return m_nId; }
    void* GetUserData() const { return m_pUserData; }
    bool IsToggle() const { return m_bToggle; }
    QString GetText() const { return m_strText; }
    QLabel* GetLabel() const { return m_label; }
    bool IsUIInited() const { return m_bUIInited; }

signals:
    // Carries m_nId, whatever the parameter is called.
    void _OnBtn_Pressed(int iFlags);

public slots:
    void OnToggled(bool bToggled);
    void OnPressed();
    void OnReleased();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // Called once by the first showEvent; an override replaces the whole set-up unless it calls
    // this version.
    virtual void InitUI();

private:
    void SetLableColor(const QColor& color);

    // Set by showEvent right after InitUI runs, so later shows skip the set-up.
    bool m_bUIInited = false;
    QLabel* m_label = nullptr;
    QString m_strText;
    // True by default, so a button not configured through Init behaves as an exclusive toggle.
    bool m_bToggle = true;
    int m_nId = 0;
    void* m_pUserData = nullptr;
    QColor m_colorNormal;
    QColor m_colorHover;
    QColor m_colorChecked;
    int m_nRadius = 3;
    // Any value below 1.0 makes InitUI install a QGraphicsOpacityEffect.
    float m_fOpacity = 1.0f;
    QColor m_colorTextNormal;
    QColor m_colorTextHover;
    QColor m_colorTextChecked;
    int m_nFontWeight = 450;
    int m_nFontSize = 12;
};
