// Base of the single-preset load dialogs: the form, the guarded Load button and
// the failure message; the model supplies Load().
#pragma once

#include "ClickGuard.h"
#include "HardwareSteps.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QProgressBar;
class QPushButton;
namespace Ui {
class CLoadBaseDlg;
}

class CLoadBaseDlg : public QDialog
{
    Q_OBJECT
public:
    CLoadBaseDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CLoadBaseDlg() override;

    virtual int Load() = 0;

public slots:
    void OnClickBtn_Load();
    void OnClickBtn_Close();

protected:
    // Load() for a model: receive into `helper` with the dialog's device index and bar.
    int LoadWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper,
                 int bufferSize = HardwareSteps::kReceiveBufferSize)
    {
        return HardwareSteps::LoadPreset(model, m_nDeviceIndex, 0, helper, m_pProgressBar, bufferSize);
    }

    Ui::CLoadBaseDlg* ui;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnLoad = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nDeviceIndex = 0;
    QString m_strIconPath;
    QElapsedTimer m_elapsedTimer;
};
