// Batch send of preset files to a model's preset slots, the model given as one
// row of data: its named batch and per-slot dialogs forward their steps here.
#pragma once

#include "AutoSendPersetDlgBase.h"
#include "BatchSendPresetsDlgBase.h"
#include "HardwareSteps.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ProtocolHelperBase;

namespace kit {

// What a batch send needs to know about a model.
struct BatchSendModel
{
    int slotCount = 0;          // rows, one per preset slot 0..slotCount-1
    QString extension;          // preset files the rows take ("brelva")
    int fileTag = 0;            // the product code preset files carry
    int imageSize = 0;          // bytes serialised and sent per slot
    HardwareSteps::HardwareModel hardware;
    QString dumpFilePattern = QLatin1String(HardwareSteps::kSlotDumpPattern); // %1: slot + 1
    // Each row's preset of its own, so a batch send never touches the edited preset.
    std::function<std::unique_ptr<ProtocolHelperBase>()> makeSlotHelper;
};

// The batch send of a model whose rows each hold a new `Helper` (a protocol
// helper in its default state).
template <class Helper>
BatchSendModel SlotBatchSendModel(int slotCount, const char* extension, int fileTag, int imageSize,
                                  const HardwareSteps::HardwareModel& hardware)
{
    BatchSendModel m;
    m.slotCount = slotCount;
    m.extension = QLatin1String(extension);
    m.fileTag = fileTag;
    m.imageSize = imageSize;
    m.hardware = hardware;
    m.makeSlotHelper = [] { return std::unique_ptr<ProtocolHelperBase>(new Helper); };
    return m;
}

// The one batch-send model of the model whose protocol helper is `Helper`,
// made on first use.
template <class Helper>
const BatchSendModel& SlotBatchSendOf(int slotCount, const char* extension, int fileTag, int imageSize,
                                      const HardwareSteps::HardwareModel& hardware)
{
    static const BatchSendModel model = SlotBatchSendModel<Helper>(slotCount, extension, fileTag, imageSize, hardware);
    return model;
}

// The batch dialog of a model: one row per slot, each parsing into and sending
// from a private protocol helper made with the dialog and dropped with it.
class BatchSendDlg : public CBatchSendPresetsDlgBase
{
    Q_OBJECT
public:
    BatchSendDlg(BatchSendModel model, int deviceIndex, QWidget* parent = nullptr);
    ~BatchSendDlg() override;

    // The private preset of `slot`'s row; null outside the model's slots.
    ProtocolHelperBase* SlotHelper(int slot) const;

protected:
    // InitList(): the model's rows, each given the extension, its slot's
    // helper and the file tag. Answers -1, which the base ignores.
    int AddSlotRows();

    const BatchSendModel m_model;

private:
    std::vector<std::unique_ptr<ProtocolHelperBase>> m_slotHelpers;
};

// The per-slot send dialog of a model.
class BatchSlotSendDlg : public CAutoSendPersetDlgBase
{
    Q_OBJECT
public:
    using CAutoSendPersetDlgBase::CAutoSendPersetDlgBase;

protected:
    // _send(): the slot goes into the slot's preset, then serialise, write the
    // slot's dump file and send. 0, -1 (no helper, or a slot the model lacks),
    // -2, 3 or Serialize's own non-zero result.
    int SendSlot(const BatchSendModel& model);
};

} // namespace kit
