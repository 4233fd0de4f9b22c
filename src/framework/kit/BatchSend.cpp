/*
 * Builds a batch-send dialog's rows from a BatchSendModel and sends one slot's preset through
 * HardwareSteps. The dialog's constructor creates one protocol helper per slot, and the dialog
 * owns them.
 */
#include "kit/BatchSend.h"

#include "ProtocolHelperBase.h"

#include <utility>

namespace kit {

BatchSendDlg::BatchSendDlg(BatchSendModel model, int deviceIndex, QWidget* parent)
    : CBatchSendPresetsDlgBase(deviceIndex, parent)
    , m_model(std::move(model))
{
    // With no factory in the model, every slot still gets an entry holding null, so slot indices
    // stay aligned with the vector.
    for (int slot = 0; slot < m_model.slotCount; ++slot)
        m_slotHelpers.push_back(m_model.makeSlotHelper ? m_model.makeSlotHelper() : nullptr);
}

BatchSendDlg::~BatchSendDlg() = default;

ProtocolHelperBase* BatchSendDlg::SlotHelper(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_slotHelpers.size()))
        return nullptr;
    return m_slotHelpers[static_cast<size_t>(slot)].get();
}

int BatchSendDlg::AddSlotRows()
{
    for (int slot = 0; slot < m_model.slotCount; ++slot)
        AddPresetRow(slot, m_model.extension, SlotHelper(slot), m_model.fileTag);
    return -1;
}

int BatchSlotSendDlg::SendSlot(const BatchSendModel& model)
{
    // A slot index outside 0..slotCount-1 sends nothing.
    if (m_nSlotIndex < 0 || m_nSlotIndex >= model.slotCount)
        return -1;
    return HardwareSteps::SendPreset(model.hardware, m_nDeviceIndex, m_nSlotIndex, m_lpProtocolHelper,
                                     model.imageSize, m_pProgressBar,
                                     HardwareSteps::SlotDumpFileName(m_nSlotIndex, model.dumpFilePattern));
}

} // namespace kit
