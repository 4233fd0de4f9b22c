#include "editors/quorin/QuorinHardwareDlgs.h"

#include "HardwareSteps.h"
#include "LogHelper.h"
#include "editors/quorin/MainWindow.h"

const HardwareSteps::HardwareModel& QuorinHardware()
{
    static const HardwareSteps::HardwareModel model{quorin::kProductCode, quorin::kDeviceType,
                                                    HardwareSteps::ConnectionKind::ProductChecked, {}};
    return model;
}

CLoadPresetDlg::CLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, quorin::kPresetSlots, parent)
{
}

int CLoadPresetDlg::Load()
{
    return LoadChosenSlotWith(QuorinHardware(), &ProtocolHelper::GetInstance());
}

int CLoadPresetDlg::GetBankIndex()
{
    // A slot outside the list leaves the current selection in place.
    return GetBankIndexWith(QuorinHardware());
}

CSendPresetDlg::CSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex, QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CSendPresetDlg::Send()
{
    // The Quorin helper keeps its slot byte itself (its SetPresetIndex does nothing).
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    return SendToChosenSlotWith(QuorinHardware(), &helper, ProtocolHelper::kSerializedLength,
                                [&helper](int slot) { helper.m_preset.Preset = static_cast<unsigned char>(slot); });
}

CMIDISetupDlg::CMIDISetupDlg(int currentDeviceIndex, QWidget* parent)
    : CMIDISetupBaseDlg(currentDeviceIndex, parent)
{
}

void CMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(QuorinHardware()); }
int CMIDISetupDlg::OnClickBtn_OK() { return OKWith(QuorinHardware()); }
int CMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(QuorinHardware()); }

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
    const int current = HardwareSteps::VisibleSlot(ProtocolHelper::GetInstance().m_preset.Preset, quorin::kPresetSlots);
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
