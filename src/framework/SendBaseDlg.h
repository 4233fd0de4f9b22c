// Base of the single-preset send dialogs: the form, the guarded Send button and
// the failure message; the model supplies Send().
#pragma once

#include "ClickGuard.h"
#include "HardwareSteps.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QProgressBar;
class QPushButton;
namespace Ui {
class CSendBaseDlg;
}

class CSendBaseDlg : public QDialog
{
    Q_OBJECT
public:
    CSendBaseDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CSendBaseDlg() override;

    virtual int Send() = 0;

public slots:
    void OnClickBtn_Send();
    void OnClickBtn_Close();

protected:
    // Send() for a model: serialise `helper` into `imageSize` bytes, dump, send.
    int SendWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper, int imageSize)
    {
        return HardwareSteps::SendPreset(model, m_nDeviceIndex, -1, helper, imageSize, m_pProgressBar);
    }

    Ui::CSendBaseDlg* ui;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnClose = nullptr;
    QElapsedTimer m_elapsedTimer;
    int m_nDeviceIndex = 0;
    QString m_strIconPath;
};
