// The device dialogs of a model that keeps its presets in numbered slots and
// sends one fixed-size image per slot: load one slot, send to one slot, pick
// the controller, and the batch send of preset files to consecutive slots.
// A model describes itself once (SlotDeviceModel); its named dialogs only
// pass that description on.
#pragma once

#include "HardwareSteps.h"
#include "LoadMultipleBaseDlg.h"
#include "MIDISetupBaseDlg.h"
#include "SendMultipleBaseDlg.h"
#include "kit/BatchSend.h"

#include <QString>

#include <functional>
#include <memory>

#include <string>
#include <vector>

class ProtocolHelperBase;

namespace kit {

// Makes the per-slot dialog of one row: (deviceIndex, slot, the row's preset, parent).
using SlotDialogFactory = std::function<std::unique_ptr<CAutoSendPersetDlgBase>(
    int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent)>;

struct SlotDeviceModel
{
    const HardwareSteps::HardwareModel& (*hardware)() = nullptr;
    ProtocolHelperBase* (*helper)() = nullptr; // the edited preset
    int slotCount = 0;
    int imageSize = 0;         // bytes serialised and sent
    int receiveBufferSize = 0; // bytes a load may receive
    // The edited preset's own slot byte (as stored, possibly out of range).
    int (*storedSlot)() = nullptr;
};

// The slot a send dialog opens on: the stored slot when it names one of the
// model's slots, else the first, so an entry is always visibly chosen.
int SlotOfEditedPreset(const SlotDeviceModel& model);

class CSlotLoadDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CSlotLoadDlg(const SlotDeviceModel& model, QString iconPath, int deviceIndex, QWidget* parent);

    int Load() override;
    int GetBankIndex() override;

private:
    const SlotDeviceModel& m_model;
};

class CSlotSendDlg : public CSendMultipleBaseDlg
{
    Q_OBJECT
public:
    CSlotSendDlg(const SlotDeviceModel& model, QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                 QWidget* parent);

    int Send() override;

private:
    const SlotDeviceModel& m_model;
};

class CSlotDeviceSetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CSlotDeviceSetupDlg(const SlotDeviceModel& model, int deviceIndex, QWidget* parent);

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;

private:
    const SlotDeviceModel& m_model;
};

// The batch send with one row per slot: files dropped fill consecutive rows,
// and Send runs one per-slot dialog (from `makeSlotDialog`) per filled row.
class CSlotRowsBatchSendDlg : public BatchSendDlg
{
    Q_OBJECT
public:
    CSlotRowsBatchSendDlg(const BatchSendModel& model, SlotDialogFactory makeSlotDialog, int deviceIndex,
                          QWidget* parent);

    int InitList() override;
    void OnClickBtn_Send() override;
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList) override;

private:
    SlotDialogFactory m_makeSlotDialog;
};

// One slot of such a batch send: sends its row's preset shortly after it shows.
class CModelSlotSendDlg : public BatchSlotSendDlg
{
    Q_OBJECT
public:
    CModelSlotSendDlg(const BatchSendModel& model, int deviceIndex, int slot, ProtocolHelperBase* helper,
                      QWidget* parent);

    int _send() override;

private:
    const BatchSendModel& m_model;
};

// The factory of a per-slot dialog class constructed as (deviceIndex, slot, helper, parent).
template <class SlotDialog>
SlotDialogFactory SlotDialogOf()
{
    return [](int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent) {
        return std::unique_ptr<CAutoSendPersetDlgBase>(new SlotDialog(deviceIndex, slot, helper, parent));
    };
}

} // namespace kit
