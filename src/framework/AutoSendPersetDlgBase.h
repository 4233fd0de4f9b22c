// Base of the per-slot send dialogs of a batch send: sends one slot shortly
// after the first show, closes itself after a success and waits for "Close"
// after a failure.
#pragma once

#include "HardwareSteps.h"

#include <QDialog>

class ProtocolHelperBase;
class QProgressBar;
class QPushButton;
namespace Ui {
class CAutoSendPersetDlgBase;
}

class CAutoSendPersetDlgBase : public QDialog
{
    Q_OBJECT
public:
    CAutoSendPersetDlgBase(int deviceIndex, int slotIndex, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CAutoSendPersetDlgBase() override;

    virtual int _send() = 0;

    int OnSned();

public slots:
    void OnClickBtn_Close();

protected:
    void showEvent(QShowEvent* event) override;

    // _send() for a model: the slot goes into the helper's preset, then serialise
    // into `imageSize` bytes, dump to "send_preset_slot_<n>.log" and send.
    int SendSlotWith(const HardwareSteps::HardwareModel& model, int imageSize)
    {
        return HardwareSteps::SendPreset(model, m_nDeviceIndex, m_nSlotIndex, m_lpProtocolHelper, imageSize,
                                         m_pProgressBar, HardwareSteps::SlotDumpFileName(m_nSlotIndex));
    }

    Ui::CAutoSendPersetDlgBase* ui;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nSlotIndex = 0;
    ProtocolHelperBase* m_lpProtocolHelper = nullptr;
    int m_nDeviceIndex = 0;

private:
    bool m_bShownOnce = false;
};
