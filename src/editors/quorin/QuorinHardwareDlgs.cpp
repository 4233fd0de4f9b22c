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

// Whether the preset list has a Quorin slot selected. The shared dialogs fall
// back to the first slot; the Quorin dialogs refuse to run instead.
bool HasChosenSlot(const QComboBox* presets)
{
    bool ok = false;
    const int slot = presets->currentIndex() < 0 ? -1 : presets->currentData().toInt(&ok);
    return ok && IsSlot(slot);
}

} // namespace

CLoadPresetDlg::CLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, quorin::kPresetSlots, parent)
{
}

int CLoadPresetDlg::Load()
{
    if (!HasChosenSlot(m_cmbPreset))
        return HardwareSteps::kTransferFailed;
    return LoadWith(Model(), &ProtocolHelper::GetInstance());
}

int CLoadPresetDlg::GetBankIndex()
{
    // A slot outside the list leaves the current selection in place.
    return GetBankIndexWith(Model());
}

CSendPresetDlg::CSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex, QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CSendPresetDlg::Send()
{
    // No slot chosen: refuse instead of falling back to the first one.
    if (!HasChosenSlot(m_cmbPreset))
        return HardwareSteps::kTransferFailed;
    // The Quorin helper keeps its slot byte itself (its SetPresetIndex does nothing).
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    helper.m_preset.Preset = static_cast<unsigned char>(SelectedSlot());
    return SendWith(Model(), &helper, ProtocolHelper::kSerializedLength);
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
