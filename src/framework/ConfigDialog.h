// The model picker "Select Target Device": one toggle per configured model and
// the picture of the chosen one; OK stores the choice in the configuration.
#pragma once

#include <QDialog>
#include <QString>

class CBtnBase;
class QLabel;

namespace Ui {
class CConfigDialog;
}

class CConfigDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kButtonCount = 14;

    explicit CConfigDialog(QWidget* parent);
    ~CConfigDialog() override;

    void InitUI();
    void OnConfigBtn_Pressed(int id);
    void OnOKBtn_Pressed();
    void OnCancelBtn_Pressed();

    static QString GetDeviceImg(int type);
    void ShowDeviceImg(QString path);

    int GetChosenType() const { return m_nSelectedType; }
    QString GetImagePath() const { return m_strImagePath; }

private:
    Ui::CConfigDialog* ui;
    CBtnBase* m_btnDevice[kButtonCount] = {};
    CBtnBase* m_btnOK = nullptr;
    CBtnBase* m_btnCancel = nullptr;
    QLabel* m_labelImage = nullptr;
    QString m_strImagePath;
    int m_nSelectedType = 0;
};
