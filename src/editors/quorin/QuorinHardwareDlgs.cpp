/*
 * Defines one HardwareModel for the Quorin and routes the actions of the load, send and MIDI-setup
 * dialogs through the shared base helpers with that model. Loads and sends work on the
 * ProtocolHelper singleton. On a send, the slot chosen in the dialog is written into the preset's
 * Preset byte.
 */
#include "editors/quorin/QuorinHardwareDlgs.h"

#include "HardwareSteps.h"

const HardwareSteps::HardwareModel& QuorinHardware()
{
    // A function-local static is built once, so every dialog shares this one model. It uses the
    // ProductChecked connection kind with product code 52 and device type 1.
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
    // The chosen slot is loaded into the singleton helper that the editor window also reads.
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
    // The callback receives the chosen slot and stores it in m_preset.Preset, truncated to a byte.
    // The helper then sends kSerializedLength bytes.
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
