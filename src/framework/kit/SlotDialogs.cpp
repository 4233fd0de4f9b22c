/*
 * Gives a slot-based model its load, send, setup and batch-send dialogs. Each dialog stores the
 * model's description and forwards each override to a base-class helper, passing the hardware
 * model, preset helper and byte sizes the description names. Most dialogs hold only a reference to
 * their model, and hardware() and helper() are called at each use rather than cached.
 */
#include "kit/SlotDialogs.h"

#include <utility>

namespace kit {

int SlotOfEditedPreset(const SlotDeviceModel& model)
{
    // A model without a storedSlot reader counts as slot 0. VisibleSlot then falls back to the
    // first slot for an out-of-range value.
    const int stored = model.storedSlot ? model.storedSlot() : 0;
    return HardwareSteps::VisibleSlot(stored, model.slotCount);
}

CSlotLoadDlg::CSlotLoadDlg(const SlotDeviceModel& model, QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, model.slotCount, parent), m_model(model)
{
}

int CSlotLoadDlg::Load()
{
    // The load may receive up to receiveBufferSize bytes.
    return LoadChosenSlotWith(m_model.hardware(), m_model.helper(), m_model.receiveBufferSize);
}

int CSlotLoadDlg::GetBankIndex() { return GetBankIndexWith(m_model.hardware()); }

CSlotSendDlg::CSlotSendDlg(const SlotDeviceModel& model, QString iconPath, int presetCount, int currentIndex,
                           int deviceIndex, QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentIndex, deviceIndex, parent), m_model(model)
{
}

// Sends imageSize bytes of the edited preset to the chosen slot.
int CSlotSendDlg::Send() { return SendToChosenSlotWith(m_model.hardware(), m_model.helper(), m_model.imageSize); }

CSlotDeviceSetupDlg::CSlotDeviceSetupDlg(const SlotDeviceModel& model, int deviceIndex, QWidget* parent)
    : CMIDISetupBaseDlg(deviceIndex, parent), m_model(model)
{
}

void CSlotDeviceSetupDlg::OnClickBtn_Refresh() { RefreshWith(m_model.hardware()); }
int CSlotDeviceSetupDlg::OnClickBtn_OK() { return OKWith(m_model.hardware()); }
int CSlotDeviceSetupDlg::OnClickBtn_Apply() { return ApplyWith(m_model.hardware()); }

CSlotRowsBatchSendDlg::CSlotRowsBatchSendDlg(const BatchSendModel& model, SlotDialogFactory makeSlotDialog,
                                             int deviceIndex, QWidget* parent)
    : BatchSendDlg(model, deviceIndex, parent), m_makeSlotDialog(std::move(makeSlotDialog))
{
}

int CSlotRowsBatchSendDlg::InitList() { return AddSlotRows(); }

void CSlotRowsBatchSendDlg::OnClickBtn_Send()
{
    // Without a factory, Send does nothing.
    if (m_makeSlotDialog)
        SendFilledRows(m_makeSlotDialog);
}

void CSlotRowsBatchSendDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}

CModelSlotSendDlg::CModelSlotSendDlg(const BatchSendModel& model, int deviceIndex, int slot,
                                     ProtocolHelperBase* helper, QWidget* parent)
    : BatchSlotSendDlg(deviceIndex, slot, helper, parent), m_model(model)
{
}

int CModelSlotSendDlg::_send() { return SendSlot(m_model); }

} // namespace kit
