// The Brelva window: its form and menus, control selection, drag and drop
// between controls, file titles, the connection check, a value still typed
// when a file or hardware operation starts, and the batch-edit tool's lifetime.
#include "HidSim.h"

#include "editors/brelva/BrelvaModel.h"
#include "editors/brelva/CBrelvaAutoPopulateToolDlg.h"
#include "editors/brelva/CBrelvaKnobBtn.h"
#include "editors/brelva/CBrelvaMainWin.h"
#include "editors/brelva/CBrelvaPadBtn.h"
#include "editors/brelva/CBrelvaSliderBtn.h"
#include "editors/brelva/CBrelvaTransportKeyBtn.h"
#include "editors/brelva/CBrelvaViewWin.h"

#include "BtnBase.h"

#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"
#include "../PendingEditSteps.h"
#include "../WindowTestSteps.h"
#include "editors/brelva/brelva_layout.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using editor_test::AppDir;

// Returns the singleton's preset by reference, so a test can write records straight into the data
// the window shows; init() resets the singleton, so these writes do not carry over to the next
// test.
BrelvaPreset& Preset() { return BrelvaProtocolHelper::GetInstance().m_preset; }

// Lists the menu's visible actions in order by object name, with "-" for each separator. Hidden
// actions are skipped, so an entry the window hides is simply missing from the list.
QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return entries;
}

// The Brelva preset as the typed-value steps see it: 16 slots, an upload
// stored in the slot its byte 51 names.
pending_edit_test::Model PendingEditModel()
{
    // Describes the Brelva editor to the shared typed-value steps. Each callback below works on a
    // preset or a simulated device slot, and none of them touches the window.
    pending_edit_test::Model model;
    model.edited = &BrelvaProtocolHelper::GetInstance();
    model.fileTag = brelva::kFileTag;
    model.imageSize = brelva::kImageSize;
    model.extension = QLatin1String(brelva::kFileExtension);
    // The steps use nameRow to find the preset's name field.
    model.nameRow = 1;
    // Builds a separate helper rather than changing the singleton, so a test can make several
    // named presets to place on a device or in a file.
    model.makePreset = [](const char* name) -> std::unique_ptr<ProtocolHelperBase> {
        auto preset = std::make_unique<BrelvaProtocolHelper>();
        editor_test::SetName(preset->m_preset.global.SceneName, name);
        return preset;
    };
    // Registers a simulated controller with the Brelva device type, product code and slot count;
    // the trailing 51 is the byte the header comment describes.
    model.addController = [] {
        return editor_test::AddConfiguredController(brelva::kDeviceType, brelva::kProductCode,
                                                    QStringLiteral("BRELVA"), brelva::kPresetSlots, 51);
    };
    // Serialises the preset to exactly kImageSize bytes and stores them as the simulated device's
    // image for that slot.
    model.fillSlot = [](int id, int slot, ProtocolHelperBase& preset) {
        hidsim::SetSlotImage(id, slot, editor_test::Bytes(editor_test::SerializedImage(preset, brelva::kImageSize)));
    };
    // Parses a slot image back into a new helper. A non-zero Parse result means the image did not
    // parse, and the null return lets the steps tell an unreadable slot from an empty one.
    model.slotPreset = [](int id, int slot) -> std::unique_ptr<ProtocolHelperBase> {
        const QByteArray image = editor_test::Bytes(hidsim::SlotImage(id, slot));
        auto preset = std::make_unique<BrelvaProtocolHelper>();
        if (preset->Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size()) != 0)
            return nullptr;
        return preset;
    };
    return model;
}

// Counts the Connect presses that reach the window's named handler.
class CountingConnectWindow : public CBrelvaMainWin
{
public:
    using CBrelvaMainWin::CBrelvaMainWin;
    // Counts the press, then calls the base handler, so the window behaves as usual and the count
    // only shows that the button's signal reached this virtual method.
    void OnConnectBtn_Pressed() override
    {
        ++presses;
        CBrelvaMainWin::OnConnectBtn_Pressed();
    }
    int presses = 0;
};

} // namespace

class TestBrelvaWindow : public QObject
{
    Q_OBJECT
private slots:
    // The application directory is set up before the configuration loads, and the configuration is
    // loaded once for every test.
    void initTestCase()
    {
        AppDir();
        Config::GetInstance().Load();
    }

    // The simulated HID state and the preset are cleared before the window is built, so each test
    // starts with no devices and a blank preset. The second constructor argument is the hideSelect
    // flag that the menus rows set to true.
    void init()
    {
        hidsim::Reset();
        BrelvaProtocolHelper::GetInstance().Reset();
        m_window = std::make_unique<CBrelvaMainWin>(QString(), false, nullptr);
    }

    // Tests that reset m_window themselves leave it null, and resetting a null pointer does
    // nothing.
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    // Each row gives an object name and the geometry the form must give it; CheckGeometry reads
    // both columns.
    void formGeometry_data()
    {
        editor_test::AddGeometryColumns();
        QTest::newRow("second pad of second row") << "btnPad9" << QRect(136, 143, 44, 44);
        QTest::newRow("last pad") << "btnPad47" << QRect(464, 363, 44, 44);
        QTest::newRow("knob 0") << "btnKnob0" << QRect(85, 42, 36, 36);
        QTest::newRow("slider 7") << "btnSlider7" << QRect(470, 434, 32, 84);
        QTest::newRow("transport key 5") << "btnTransportKey5" << QRect(30, 425, 33, 33);
        QTest::newRow("panel") << "winView" << QRect(589, 18, 353, 565);
        QTest::newRow("global") << "btnGlobal" << QRect(347, 549, 100, 22);
        QTest::newRow("connect") << "btnCheckConnectStatus" << QRect(30, 548, 111, 22);
        QTest::newRow("status") << "textConnectStatus" << QRect(150, 551, 111, 16);
    }

    void formGeometry() { editor_test::CheckGeometry(*m_window); }

    void windowIsFixedWithItsMenuBarInside()
    {
        // Minimum, maximum and current size are all the same, so the window cannot be resized.
        // Because the menu bar is not native, it sits inside these 619 pixels.
        QCOMPARE(m_window->size(), QSize(954, 619));
        QCOMPARE(m_window->minimumSize(), QSize(954, 619));
        QCOMPARE(m_window->maximumSize(), QSize(954, 619));
        QVERIFY(!m_window->menuBar()->isNativeMenuBar());
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("Brelva Editor Untitled %1").arg(m_window->GetWindowNumber()));
        // 48 pads, 8 knobs, 8 sliders and 6 transport keys; a control missing from the form or
        // added twice changes these counts.
        QCOMPARE(m_window->findChildren<CBrelvaPadBtn*>().size(), 48);
        QCOMPARE(m_window->findChildren<CBrelvaKnobBtn*>().size(), 8);
        QCOMPARE(m_window->findChildren<CBrelvaSliderBtn*>().size(), 8);
        QCOMPARE(m_window->findChildren<CBrelvaTransportKeyBtn*>().size(), 6);
        auto* status = m_window->findChild<QLabel*>(QStringLiteral("textConnectStatus"));
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("color:yellow")));
        // The Global button starts checked because the panel opens on the Global page.
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
    }

    void menus_data()
    {
        QTest::addColumn<bool>("hideSelect");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        const QStringList file = {"Menu_New", "Menu_Open", "-", "Menu_CloseWindow", "-", "Menu_Save", "Menu_SaveAs",
                                  "-", "Menu_Load", "Menu_Send", "-", "Menu_MIDISetup", "-", "Menu_Quit"};
        QTest::newRow("file") << false << "menuFILE" << file;
        QTest::newRow("tools") << false << "menuTools"
                               << QStringList {"Menu_AutoPopulateTool", "Menu_SendMultiplePresets"};
        // "menuWindwos" is the object name as the form spells it; findChild needs it exactly.
        QTest::newRow("window") << false << "menuWindwos"
                                << QStringList {"Menu_MinimizeWindow", "Menu_BringAllToFront"};
        QTest::newRow("help") << false << "menuHelp"
                              << QStringList {"Menu_OpenUserGuide", "Menu_About", "Menu_SelectDeviceType"};
        QTest::newRow("help, select hidden") << true << "menuHelp"
                                             << QStringList {"Menu_OpenUserGuide", "Menu_About"};
    }

    void menus()
    {
        QFETCH(bool, hideSelect);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        // Replacing m_window destroys the window made in init() and builds one with the Select
        // Device Type entry hidden.
        if (hideSelect)
            m_window = std::make_unique<CBrelvaMainWin>(QString(), true, nullptr);
        auto* m = m_window->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(MenuEntries(m), entries);
    }

    void menuCaptionsAndSceneActions()
    {
        const QList<QPair<QString, QString>> captions = {
            {"Menu_New", "New Window"}, {"Menu_Open", "Open Preset"}, {"Menu_Save", "Save A Preset"},
            {"Menu_SaveAs", "Save A Preset As"}, {"Menu_Load", "Load Presets From Device"},
            {"Menu_Send", "Send Presets To Device"}, {"Menu_MIDISetup", "Device Setup"},
            {"Menu_AutoPopulateTool", "Batch Edit Tool"}, {"Menu_SendMultiplePresets", "Batch Send Presets"},
            {"Menu_OpenUserGuide", "Read User Manuals"}, {"Menu_SaveAs", "Save A Preset As"}};
        // Each action is looked up by object name and its text compared, so a renamed action fails
        // here with a null dereference rather than a mismatch.
        for (const auto& c : captions)
            QCOMPARE(m_window->findChild<QAction*>(c.first)->text(), c.second);
        QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("Menu_SaveAs"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        // The scene actions exist in the form but in no menu.
        for (const char* name : {"Menu_ReadSceneData", "Menu_SendSceneData"}) {
            auto* action = m_window->findChild<QAction*>(QLatin1String(name));
            QVERIFY(action);
            // An empty list of associated widgets means the action was added to no menu or
            // toolbar.
            QVERIFY(action->associatedWidgets().isEmpty());
        }
    }

    void padDraggedOntoAnotherPadCopiesItsRecord()
    {
        auto* pad3 = m_window->findChild<CBrelvaPadBtn*>(QStringLiteral("btnPad3"));
        auto* pad40 = m_window->findChild<CBrelvaPadBtn*>(QStringLiteral("btnPad40"));
        // A Brelva pad record is 9 bytes, written raw into pad 3 so every byte is known.
        const unsigned char bytes[9] = {3, 61, 4, 1, 5, 120, 200, 100, 50};
        std::memcpy(&Preset().pad[3], bytes, 9);
        // Pad 41 is saved first so the test can prove the drop onto pad 40 wrote no further than
        // its own record.
        const BrelvaPad pad41 = Preset().pad[41];

        std::unique_ptr<QMimeData> payload(pad3->MakePayload());
        QCOMPARE(payload->text(), QStringLiteral("PAD"));
        QCOMPARE(payload->data(QStringLiteral("application/brelva")).size(), 9);
        // The drop must copy the record and leave the dragged-from pad unchanged: a copy, not a
        // move.
        QVERIFY(pad40->TakeDrop(payload.get()));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset().pad[40]), 9),
                 QByteArray(reinterpret_cast<const char*>(bytes), 9));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset().pad[3]), 9),
                 QByteArray(reinterpret_cast<const char*>(bytes), 9));
        QCOMPARE(std::memcmp(&Preset().pad[41], &pad41, 9), 0);
    }

    void payloadOfOneKindIsRefusedByAnother()
    {
        auto* knob = m_window->findChild<CBrelvaKnobBtn*>(QStringLiteral("btnKnob2"));
        auto* slider = m_window->findChild<CBrelvaSliderBtn*>(QStringLiteral("btnSlider2"));
        Preset().knob[2].CCNumber = 99;
        const BrelvaSlider before = Preset().slider[2];
        // Same size (6 bytes), other tag: refused.
        std::unique_ptr<QMimeData> payload(knob->MakePayload());
        QVERIFY(!slider->TakeDrop(payload.get()));
        // The slider record is compared byte for byte, so even a partial write from the refused
        // drop fails the test.
        QCOMPARE(std::memcmp(&Preset().slider[2], &before, sizeof before), 0);
    }

    void typedValueMeetsOperation_data()
    {
        pending_edit_test::AddColumns();
        pending_edit_test::AddRows();
    }

    void typedValueMeetsOperation()
    {
        // The shared steps build and destroy their own CBrelvaMainWin windows, so the one from
        // init() is removed first.
        m_window.reset();
        pending_edit_test::TypedValueMeetsOperation<CBrelvaMainWin>(PendingEditModel());
    }

    void connectButtonRunsItsNamedHandler()
    {
        m_window.reset();
        auto window = std::make_unique<CountingConnectWindow>(QString(), false, nullptr);
        // A configured controller has to exist before the press, or the check would report
        // Disconnected.
        editor_test::AddConfiguredController(brelva::kDeviceType, brelva::kProductCode, QStringLiteral("BRELVA"));
        CBrelvaViewWin* panel = window->View();
        // Opening row 2 starts an edit, so the test can see the handler end it.
        panel->OpenRow(2);
        QCOMPARE(panel->EditRow(), 2);

        // Emitting the button's own signal follows the same path a click does; -1 is the value
        // passed with it.
        emit window->findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus"))->_OnBtn_Pressed(-1);
        QCOMPARE(window->presses, 1);
        // The handler ended the panel's edit, then checked the connection.
        QCOMPARE(panel->EditRow(), -1);
        QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Connected"));
    }

    void connectionCheckResult_data() { editor_test::AddConnectionCheckRows(); }
    void connectionCheckResult()
    {
        editor_test::CheckConnectionResult(*m_window, brelva::kDeviceType, brelva::kProductCode);
    }

    void resetInitUiReturnsToGlobalPage()
    {
        // Pressing pad 5 moves the panel to the pad page, so the reset has something to undo.
        m_window->OnPadBtn_Pressed(5);
        QCOMPARE(m_window->View()->Kind(), int(brelva_panel::kPad));
        QCOMPARE(m_window->ResetInitUI(), 0);
        QCOMPARE(m_window->View()->Kind(), int(brelva_panel::kGlobal));
    }

    void batchToolGoesWithItsWindow()
    {
        // The tool already exists before the menu is used, and the menu shows that same instance;
        // the QPointer becomes null once the object is deleted.
        QPointer<CBrelvaAutoPopulateToolDlg> tool = m_window->BatchEditTool();
        QVERIFY(tool);
        m_window->OnMenu_AutoPopulateTool();
        QVERIFY(tool->isVisible());
        // Destroying the window must also destroy the tool, so a tool left open cannot outlive the
        // window it edits.
        m_window.reset();
        QVERIFY(tool.isNull());
    }

private:
    // Built in init() and destroyed in cleanup() for each test.
    std::unique_ptr<CBrelvaMainWin> m_window;
};

void TestBrelvaWindow::formOrderAndSceneActions()
{
    // Only the first and last control of each group are named, which fixes where each group sits
    // in the form's order without listing all 74 controls.
    editor_test::CheckFormOrder(*m_window, pe_layout::brelva::kLayout,
                                {"winView", "btnGlobal", "btnCheckConnectStatus", "textConnectStatus", "btnPad0",
                                 "btnPad47", "btnKnob0", "btnKnob7", "btnSlider0", "btnSlider7", "btnTransportKey0",
                                 "btnTransportKey5"});
    editor_test::CheckSceneActions(*m_window, true);
}

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(TestBrelvaWindow)
#include "tst_brelva_window.moc"
