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

struct Model
{
    using Helper = NadrixProtocolHelper;
    using LoadDialog = CNadrixLoadPresetDlg;
    using SendDialog = CNadrixSendPresetDlg;
    using BatchSendDialog = CNadrixBatchSendPresetsDlg;
    using AutoSendDialog = CNadrixAutoSendPersetDlg;
    static constexpr int kDeviceType = nadrix::kDeviceType;
    static constexpr int kProductCode = nadrix::kProductCode;
    static constexpr int kPresetSlots = nadrix::kPresetSlots;
    static constexpr int kImageSize = nadrix::kImageSize;
    static constexpr int kFileTag = nadrix::kFileTag;
    static constexpr const char* kFileExtension = nadrix::kFileExtension;
    static constexpr const char* kProduct = "NADRIX";
};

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
