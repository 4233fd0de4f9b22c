// The Ruskel hardware dialogs against a simulated controller: load and send of
// one slot, whose number the preset byte carries, and the batch send of preset
// files from presets of their own (the steps every keyboard model shares).
#include "../KeyboardHardwareSteps.h"

#include "editors/ruskel/CRuskelAutoSendPersetDlg.h"
#include "editors/ruskel/CRuskelBatchSendPresetsDlg.h"
#include "editors/ruskel/CRuskelLoadPresetDlg.h"
#include "editors/ruskel/CRuskelSendPresetDlg.h"
#include "editors/ruskel/RuskelModel.h"

namespace {

KEYBOARD_TEST_MODEL(Ruskel, ruskel, "RUSKEL");

namespace kt = keyboard_test;

} // namespace

class TestRuskelHardware : public QObject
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

QTEST_MAIN(TestRuskelHardware)
#include "tst_ruskel_hardware.moc"
