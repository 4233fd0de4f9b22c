// Base of the multi-slot load dialogs: the slot combo, the guarded Load button,
// and the query of the controller's current slot shortly after the first show.
#pragma once

#include "ClickGuard.h"
#include "HardwareSteps.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QComboBox;
class QProgressBar;
class QPushButton;
namespace Ui {
class CLoadMultipleBaseDlg;
}

class CLoadMultipleBaseDlg : public QDialog
{
    Q_OBJECT
public:
    CLoadMultipleBaseDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent = nullptr);
    ~CLoadMultipleBaseDlg() override;

    virtual int Load() = 0;
    virtual int GetBankIndex() = 0;

public slots:
    void OnClickBtn_Load();
    void OnClickBtn_Close();

protected:
    void showEvent(QShowEvent* event) override;

    // The slot chosen in the combo (its item data), 0 when none is current.
    int SelectedSlot() const;
    int LoadWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper,
                 int bufferSize = HardwareSteps::kReceiveBufferSize)
    {
        return HardwareSteps::LoadPreset(model, m_nDeviceIndex, SelectedSlot(), helper, m_pProgressBar, bufferSize);
    }
    // Load() for a model that never loads from a slot the user cannot see: with
    // no slot of the model chosen in the list it addresses none (kNoSlotChosen).
    int LoadChosenSlotWith(const HardwareSteps::HardwareModel& model, ProtocolHelperBase* helper,
                           int bufferSize = HardwareSteps::kReceiveBufferSize)
    {
        const int slot = HardwareSteps::ChosenSlot(m_cmbPreset, m_nPresetCount);
        if (slot < 0)
            return HardwareSteps::kNoSlotChosen;
        return HardwareSteps::LoadPreset(model, m_nDeviceIndex, slot, helper, m_pProgressBar, bufferSize);
    }
    int GetBankIndexWith(const HardwareSteps::HardwareModel& model)
    {
        return HardwareSteps::QueryCurrentSlot(model, m_nDeviceIndex, m_cmbPreset, this);
    }

    Ui::CLoadMultipleBaseDlg* ui;
    QComboBox* m_cmbPreset = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnLoad = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nDeviceIndex = 0;
    int m_nPresetCount = 0;
    QString m_strIconPath;
    QElapsedTimer m_elapsedTimer;

private:
    bool m_bShownOnce = false;
};

// Fills a slot combo with "1".."count" carrying the slot indexes 0..count-1.
void FillPresetCombo(QComboBox* combo, int count, bool extraHalfRow);
