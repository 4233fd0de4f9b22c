// The Nadrix hardware dialogs against a simulated controller: load and send of
// one slot, whose number the preset byte carries, and the batch send of preset
// files from presets of their own (the steps every keyboard model shares).
#include "../KeyboardHardwareSteps.h"

#include "editors/nadrix/CNadrixAutoSendPersetDlg.h"
#include "editors/nadrix/CNadrixBatchSendPresetsDlg.h"
#include "editors/nadrix/CNadrixLoadPresetDlg.h"
#include "editors/nadrix/CNadrixSendPresetDlg.h"
#include "editors/nadrix/NadrixModel.h"

namespace {

KEYBOARD_TEST_MODEL(Nadrix, nadrix, "NADRIX");

namespace kt = keyboard_test;

} // namespace

class TestNadrixHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kt::InitTestCase<Model>(); }
    void init() { kt::Init<Model>(); }

    void load_data() { kt::LoadData(); }
    void load() { kt::Load<Model>(); }
    void sendStoresSlotInPresetByte_data() { kt::SendData(); }
    void sendStoresSlotInPresetByte() { kt::SendStoresSlotInPresetByte<Model>(); }
    void batchSendSkipsRemovedFiles() { kt::BatchSendSkipsRemovedFiles<Model>(); }
};

QTEST_MAIN(TestNadrixHardware)
#include "tst_nadrix_hardware.moc"
