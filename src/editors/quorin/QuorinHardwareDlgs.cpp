#include "QuorinHardwareDlgs.h"

#include "HardwareSteps.h"
#include "LogHelper.h"
#include "MainWindow.h"

#include <QComboBox>

namespace {

const HardwareSteps::HardwareModel& Model()
{
    static const HardwareSteps::HardwareModel model{quorin::kProductCode, quorin::kDeviceType,
                                                    HardwareSteps::ConnectionKind::ProductChecked, {}};
    return model;
}

bool IsSlot(int slot) { return slot >= 0 && slot < quorin::kPresetSlots; }

// The slot the preset list has selected, or -1 when it has none.
int ChosenSlot(const QComboBox* presets)
{
    bool ok = false;
    const int slot = presets->currentIndex() < 0 ? -1 : presets->currentData().toInt(&ok);
    return ok && IsSlot(slot) ? slot : -1;
}

} // namespace

CLoadPresetDlg::CLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, quorin::kPresetSlots, parent)
{
}

int CLoadPresetDlg::Load()
{
    const int slot = ChosenSlot(m_cmbPreset);
    if (slot < 0)
        return HardwareSteps::kTransferFailed;
    return HardwareSteps::LoadPreset(Model(), m_nDeviceIndex, slot, &ProtocolHelper::GetInstance(), m_pProgressBar);
}

int CLoadPresetDlg::GetBankIndex()
{
    int result = HardwareSteps::kHidLayerFailed;
    int slot = -1;
    {
        HardwareSteps::ConnectionPtr connection = HardwareSteps::MakeConnection(Model());
        if (connection->Init() == 0)
            result = connection->GetBankIndex(m_nDeviceIndex, slot);
    }
    if (result != 0) {
        HardwareSteps::ShowDeviceNotFound(this);
        return result;
    }
    // A slot outside the list leaves the current selection in place.
    if (IsSlot(slot))
        m_cmbPreset->setCurrentIndex(slot);
    return 0;
}

CSendPresetDlg::CSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex, QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CSendPresetDlg::Send()
{
    const int slot = ChosenSlot(m_cmbPreset);
    // No slot chosen: refuse instead of falling back to the first one.
    if (slot < 0)
        return HardwareSteps::kTransferFailed;
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    helper.m_preset.Preset = static_cast<unsigned char>(slot);
    return HardwareSteps::SendPreset(Model(), m_nDeviceIndex, slot, &helper, ProtocolHelper::kSerializedLength,
                                     m_pProgressBar);
}

CMIDISetupDlg::CMIDISetupDlg(int currentDeviceIndex, QWidget* parent)
    : CMIDISetupBaseDlg(currentDeviceIndex, parent)
{
}

void CMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(Model()); }
int CMIDISetupDlg::OnClickBtn_OK() { return OKWith(Model()); }
int CMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(Model()); }

void MainWindow::OnMenu_Load()
{
    CLoadPresetDlg dlg(m_strIconPath, m_nDeviceIndex, this);
    dlg.exec();
    ResetInitUI();
}

void MainWindow::OnMenu_Send()
{
    // A slot byte outside 0..15 (read from a file) would leave the list with
    // no selection; start on the first slot, visibly, instead.
    int current = ProtocolHelper::GetInstance().m_preset.Preset;
    if (!IsSlot(current))
        current = 0;
    CSendPresetDlg dlg(m_strIconPath, quorin::kPresetSlots, current, m_nDeviceIndex, this);
    dlg.exec();
}

void MainWindow::OnMenu_MIDISetup()
{
    CMIDISetupDlg dlg(m_nDeviceIndex, this);
    dlg.exec();
    const int index = dlg.GetCurrentDeviceIndex();
    g_LogHelper.OutputLogInfo(4, "Current Device Change: %d -> %d", m_nDeviceIndex, index);
    m_nDeviceIndex = index;
}
