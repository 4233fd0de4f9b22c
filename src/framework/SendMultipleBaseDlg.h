// Base of the multi-slot send dialogs: the target-slot combo, the guarded Send
// button and the failure message; the model supplies Send().
#pragma once

#include "ClickGuard.h"
#include "HardwareSteps.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <functional>

class QComboBox;
class QProgressBar;
class QPushButton;
namespace Ui {
class CSendMultipleBaseDlg;
}

class CSendMultipleBaseDlg : public QDialog
{
    Q_OBJECT
public:
    CSendMultipleBaseDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                         QWidget* parent = nullptr);
    ~CSendMultipleBaseDlg() override;

    virtual int Send() = 0;

public slots:
    void OnClickBtn_Send();
    void OnClickBtn_Close();

protected:
    // The slot chosen in the combo (its item data), 0 when none is current.
    int SelectedSlot() const;
    // Send() for a model: the chosen slot goes into the preset, then serialise,
    // dump and send.
    int SendWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper, int imageSize)
    {
        return HardwareSteps::SendPreset(model, m_nDeviceIndex, SelectedSlot(), helper, imageSize, m_pProgressBar);
    }
    // Send() for a model that never sends to a slot the user cannot see: with no
    // slot of the model chosen in the list nothing is changed or sent
    // (kNoSlotChosen). Otherwise the slot goes into the preset (through
    // `storeSlot` for a helper that keeps its slot byte itself), then as SendWith.
    int SendToChosenSlotWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper, int imageSize,
                             const std::function<void(int slot)>& storeSlot = {})
    {
        const int slot = HardwareSteps::ChosenSlot(m_cmbPreset, m_nPresetCount);
        if (slot < 0)
            return HardwareSteps::kNoSlotChosen;
        if (storeSlot)
            storeSlot(slot);
        return HardwareSteps::SendPreset(model, m_nDeviceIndex, slot, helper, imageSize, m_pProgressBar);
    }

    Ui::CSendMultipleBaseDlg* ui;
    QComboBox* m_cmbPreset = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnClose = nullptr;
    QElapsedTimer m_elapsedTimer;
    int m_nDeviceIndex = 0;
    QString m_strIconPath;
    int m_nPresetCount = 0;
    int m_nCurrentIndex = 0;
};
