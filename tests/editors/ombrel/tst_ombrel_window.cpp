// The Ombrel window: its form and menus, selecting the keys, the knob and
// Global, copying a key by drag and drop, storing edits, redrawing after the
// batch tool, titles from files and the batch tool's lifetime.
#include "editors/ombrel/COmbrelAutoPopulateToolDlg.h"
#include "editors/ombrel/COmbrelKeyBtn.h"
#include "editors/ombrel/COmbrelKnobBtn.h"
#include "editors/ombrel/COmbrelViewWin.h"
#include "editors/ombrel/OmbrelMainWin.h"
#include "editors/ombrel/OmbrelModel.h"

#include "BtnBase.h"
#include "LableEx.h"
#include "PresetFile.h"

#include "../EditorTestDir.h"
#include "../WindowTestSteps.h"
#include "editors/ombrel/ombrel_layout.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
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

using ombrel::Preset;

// Reads the six bytes of key record `key` straight from the shared preset, so a comparison catches
// a change in any field; six is also the stride the edit test uses to find key 7.
QByteArray KeyBytes(int key) { return QByteArray(reinterpret_cast<const char*>(&Preset().key[key]), 6); }
// The whole preset as bytes, taken before and after an action to prove that nothing outside the
// expected record moved.
QByteArray Whole() { return QByteArray(reinterpret_cast<const char*>(&Preset()), sizeof(OmbrelPreset)); }

// Lists a menu's visible actions by object name, with "-" for a separator, so a hidden action
// simply drops out of the list the test compares.
QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return entries;
}

// Delivers a drag enter and a drop of `mime` to `target`; true when the drop was accepted.
bool DropOn(QWidget* target, const QMimeData* mime, bool* enterAccepted = nullptr)
{
    // Both events use the same centre point, so the drop lands where the enter was accepted.
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // Recorded before the drop is sent, so a caller can tell a refusal at enter from a refusal at
    // drop.
    if (enterAccepted)
        *enterAccepted = enter.isAccepted();
    QDropEvent drop(centre, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Starts unaccepted, so the return value reflects only whether the target's own drop handling
    // accepted it.
    drop.setAccepted(false);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class TestOmbrelWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppDir(); }

    void init()
    {
        // Each test starts from the default preset: after Reset, key 0's CC number reads 12, the
        // value the file test expects when a file is refused.
        OmbrelProtocolHelper::GetInstance().Reset();
        // An empty path gives an untitled window; false keeps Menu_SelectDeviceType visible in the
        // Help menu, and true hides it.
        m_window = std::make_unique<OmbrelMainWin>(QString(), false, nullptr);
    }

    // Destroying the window after each test is also what the batch-tool test relies on to see the
    // tool go with it.
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void formGeometry_data()
    {
        // Each row gives an object name and the rectangle that CheckGeometry expects that child to
        // occupy.
        editor_test::AddGeometryColumns();
        QTest::newRow("first white key") << "btnKey0" << QRect(173, 487, 52, 88);
        // Black keys are taller and sit higher than white keys: 333 against 487 at the top, 147
        // against 88 in height.
        QTest::newRow("first black key") << "btnKey1" << QRect(208, 333, 33, 147);
        QTest::newRow("black key 22") << "btnKey22" << QRect(945, 333, 33, 147);
        QTest::newRow("last white key") << "btnKey24" << QRect(1020, 487, 52, 88);
        QTest::newRow("knob") << "btnKnob" << QRect(54, 339, 52, 52);
        QTest::newRow("panel") << "winView" << QRect(20, 25, 1080, 230);
        QTest::newRow("global") << "btnGlobal" << QRect(800, 293, 101, 22);
        QTest::newRow("connect") << "btnCheckConnectStatus" << QRect(190, 293, 101, 22);
        QTest::newRow("status") << "textConnectStatus" << QRect(320, 295, 111, 16);
    }

    void formGeometry() { editor_test::CheckGeometry(*m_window); }

    void windowStartsOnGlobal()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("OmbrelMainWin"));
        // The window is pinned to one size: its maximum equals its starting size.
        QCOMPARE(m_window->size(), QSize(1123, 618));
        QCOMPARE(m_window->maximumSize(), QSize(1123, 618));
        QVERIFY(!m_window->menuBar()->isNativeMenuBar());
        // An untitled window carries its own number in the title, so two untitled windows can be
        // told apart.
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("Ombrel Editor Untitled %1").arg(m_window->GetWindowNumber()));
        // Twenty-five keys, named btnKey0 to btnKey24, and exactly one knob.
        QCOMPARE(m_window->findChildren<COmbrelKeyBtn*>().size(), 25);
        QCOMPARE(m_window->findChildren<COmbrelKnobBtn*>().size(), 1);
        auto* status = m_window->findChild<QLabel*>(QStringLiteral("textConnectStatus"));
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("color:yellow")));
        QVERIFY(status->styleSheet().contains(QStringLiteral("font-size: 13pt")));
        // On opening, Global is checked and the panel shows the Global page, titled "Global Config
        // 1".
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
        QCOMPARE(m_window->View()->Kind(), int(ombrel_panel::kGlobal));
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Global Config 1"));
        QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("Menu_SaveAs"))->text(),
                 QStringLiteral("Save A Preset As"));
    }

    void menus_data()
    {
        QTest::addColumn<bool>("hideSelect");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // The File menu's full order, with separators between its groups of actions.
        const QStringList file = {"Menu_New", "Menu_Open", "-", "Menu_CloseWindow", "-", "Menu_Save", "Menu_SaveAs",
                                  "-", "Menu_Load", "Menu_Send", "-", "Menu_MIDISetup", "-", "Menu_Quit"};
        QTest::newRow("file") << false << "menuFILE" << file;
        QTest::newRow("tools: no batch send") << false << "menuTools" << QStringList {"Menu_AutoPopulateTool"};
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
        // Assigning replaces the window made in init; the unique_ptr destroys the old one first.
        if (hideSelect)
            m_window = std::make_unique<OmbrelMainWin>(QString(), true, nullptr);
        QCOMPARE(MenuEntries(m_window->findChild<QMenu*>(menu)), entries);
    }

    void selectingControls()
    {
        auto* key5 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey5"));
        auto* knob = m_window->findChild<COmbrelKnobBtn*>(QStringLiteral("btnKnob"));
        QSignalSpy keySpy(key5, &COmbrelKeyBtn::_OnKeyBtn_Pressed);
        QSignalSpy knobSpy(knob, &COmbrelKnobBtn::_OnKnobBtn_Pressed);
        // The window is shown first so that mouse clicks reach the buttons.
        m_window->show();
        QTest::mouseClick(key5, Qt::LeftButton);
        QCOMPARE(keySpy.count(), 1);
        // The signal carries the zero-based index 5, while the panel title counts from one, giving
        // "Key 6".
        QCOMPARE(keySpy.last().at(0).toInt(), 5);
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Key 6"));
        QCOMPARE(m_window->View()->Index(), 5);
        // Clicking the checked key again: no toggle, no signal.
        QTest::mouseClick(key5, Qt::LeftButton);
        QCOMPARE(keySpy.count(), 1);
        QVERIFY(key5->isChecked());

        QTest::mouseClick(knob, Qt::LeftButton);
        QCOMPARE(knobSpy.count(), 1);
        // The knob's signal carries 0, and checking it unchecks the key that was checked, so the
        // buttons behave as one exclusive group.
        QCOMPARE(knobSpy.last().at(0).toInt(), 0);
        QVERIFY(!key5->isChecked());
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Knob"));

        // ResetInitUI brings the window back to Global, whichever control was selected before.
        m_window->ResetInitUI();
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
        QCOMPARE(m_window->View()->Kind(), int(ombrel_panel::kGlobal));
    }

    void keyDraggedOntoAnotherKeyCopiesItsRecord()
    {
        auto* key3 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey3"));
        auto* key10 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey10"));
        // Distinct values in every field make it visible if the copy lands on key 10.
        Preset().key[3] = OmbrelKey {1, 0, 77, 100, 5, 9};
        const QByteArray key3Bytes = KeyBytes(3);
        QSignalSpy spy(key10, &COmbrelKeyBtn::_OnKeyBtn_Pressed);

        // MakePayload hands back a new QMimeData that the test owns; the unique_ptr deletes it.
        std::unique_ptr<QMimeData> payload(key3->MakePayload());
        // A key payload is marked by the text "KEY" and carries the six record bytes under
        // "application/ombrel".
        QCOMPARE(payload->text(), QStringLiteral("KEY"));
        QCOMPARE(payload->data(QStringLiteral("application/ombrel")), key3Bytes);
        QVERIFY(DropOn(key10, payload.get()));
        QCOMPARE(KeyBytes(10), key3Bytes);
        // Although the drag uses Qt::MoveAction, the source key keeps its record: the drop copies
        // and does not move.
        QCOMPARE(KeyBytes(3), key3Bytes);
        // An unchecked target changes silently.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_window->View()->Kind(), int(ombrel_panel::kGlobal));
    }

    void dropOnTheCheckedKeyEndsThePanelEditFirst()
    {
        auto* key3 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey3"));
        auto* key10 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey10"));
        Preset().key[3] = OmbrelKey {1, 0, 77, 100, 5, 9};
        Preset().key[10] = OmbrelKey {1, 0, 20, 127, 0, 16};
        m_window->show();
        // Checking key 10 after show makes it the key the panel is showing and editing.
        key10->setChecked(true);
        // A CC number typed on key 10's page but not yet committed.
        COmbrelViewWin* view = m_window->View();
        // This opens row 2 of key 10's page for editing; the next line leaves 55 in the line edit.
        view->OnClicked_VALUE_2();
        view->LineEdit()->setText(QStringLiteral("55"));

        std::unique_ptr<QMimeData> payload(key3->MakePayload());
        QVERIFY(DropOn(key10, payload.get()));
        QCOMPARE(KeyBytes(10), KeyBytes(3));
        // An EditRow of -1 means no row is still open, so the pending 55 was dropped rather than
        // written over the copied record.
        QCOMPARE(view->EditRow(), -1);
        // The page shows the dropped record, and a later panel action keeps it.
        QCOMPARE(view->ValueLabel(2)->text(), QStringLiteral("77"));
        // Key 10 is compared again after ResetInputStatus, so the abandoned 55 cannot reach key 10
        // by this later path either.
        m_window->ResetInputStatus();
        QCOMPARE(KeyBytes(10), KeyBytes(3));
    }

    void payloadsThatAreNotAKeyRecord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("enterAccepted");
        // With the right text and format the enter is accepted, yet a five- or seven-byte body is
        // still refused at the drop.
        QTest::newRow("five bytes") << "KEY" << "application/ombrel" << 5 << true;
        QTest::newRow("seven bytes") << "KEY" << "application/ombrel" << 7 << true;
        // A different format or a lower-case "key" is refused as early as the enter.
        QTest::newRow("another model's key") << "KEY" << "application/velnic" << 6 << false;
        QTest::newRow("lower-case kind") << "key" << "application/ombrel" << 6 << false;
    }

    void payloadsThatAreNotAKeyRecord()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(int, size);
        QFETCH(bool, enterAccepted);
        auto* key10 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey10"));
        const QByteArray before = Whole();
        QMimeData mime;
        mime.setText(text);
        // The body is filled with the byte 3, so only its length and labels differ from a real
        // payload.
        mime.setData(format, QByteArray(size, 3));
        bool entered = false;
        // No case here may be accepted, and the preset must stay byte-for-byte the same.
        QVERIFY(!DropOn(key10, &mime, &entered));
        QCOMPARE(entered, enterAccepted);
        QCOMPARE(Whole(), before);
    }

    void knobTakesNoPartInDragAndDrop()
    {
        auto* knob = m_window->findChild<COmbrelKnobBtn*>(QStringLiteral("btnKnob"));
        auto* key0 = m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey0"));
        // The knob refuses drops while every key accepts them, and the knob's payload carries no
        // formats at all.
        QVERIFY(!knob->acceptDrops());
        QVERIFY(key0->acceptDrops());
        std::unique_ptr<QMimeData> fromKnob(knob->MakePayload());
        QVERIFY(fromKnob->formats().isEmpty());
        std::unique_ptr<QMimeData> fromKey(key0->MakePayload());
        const QByteArray before = Whole();
        // Even a valid key payload passed straight to TakeDrop is refused by the knob and leaves
        // the preset unchanged.
        QVERIFY(!knob->TakeDrop(fromKey.get()));
        QCOMPARE(Whole(), before);
    }

    void editsStoreOnlyTheirRecord()
    {
        const QByteArray before = Whole();
        OmbrelKey key {2, 1, 64, 90, 1, 2};
        m_window->OnViewUpdate_KeyInfo(7, key);
        QByteArray expected = before;
        // Key 7's bytes begin 7 × 6 = 42 bytes past the start of the key array in OmbrelPreset.
        const int keyOffset = static_cast<int>(offsetof(OmbrelPreset, key)) + 7 * 6;
        expected.replace(keyOffset, 6, QByteArray(reinterpret_cast<const char*>(&key), 6));
        QCOMPARE(Whole(), expected);
        // Keys outside 0..24 are not stored anywhere.
        m_window->OnViewUpdate_KeyInfo(25, key);
        // Index 25 is one past the last key and -1 is below the first; neither may write anywhere
        // in the preset.
        m_window->OnViewUpdate_KeyInfo(-1, key);
        QCOMPARE(Whole(), expected);
        // The knob and Global ignore the index they come with.
        m_window->OnViewUpdate_KnobInfo(9, OmbrelKnob {0, 1, 2, 3, 4});
        // The knob record arrives and is stored even though it came with index 9.
        QCOMPARE(Preset().knob.LeftValue, 3);
        m_window->OnViewUpdate_Global(5, OmbrelGlobal {2, 16, 3, 12, 3, 50});
        QCOMPARE(Preset().global.ConstVelocity, 50);
    }

    void batchApplyRedrawsOnlyTheCheckedKey()
    {
        m_window->show(); // the buttons become exclusive on their first show
        m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey4"))->setChecked(true);
        // AssignType 0 should read "No Assign" once the checked key's page is redrawn.
        Preset().key[4].AssignType = 0;
        m_window->OnUpdatePopulate();
        QCOMPARE(m_window->View()->ValueLabel(1)->text(), QStringLiteral("No Assign"));
        QCOMPARE(m_window->View()->Index(), 4);

        m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->setChecked(true);
        // Checking Global switches the panel at once, before any batch apply happens.
        QCOMPARE(m_window->View()->Kind(), int(ombrel_panel::kGlobal));
        Preset().global.MidiChannel = 9;
        m_window->OnUpdatePopulate();
        // With Global current, OnUpdatePopulate leaves the page alone: the label still reads "1"
        // although MidiChannel is now 9.
        QCOMPARE(m_window->View()->ValueLabel(1)->text(), QStringLiteral("1"));
    }

    void titleFromTheOpenedFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("opens");
        // A file opens only when both the .ombrel extension and tag 52 match; failing either one
        // leaves the window untitled.
        QTest::newRow("ombrel file") << "live.ombrel" << 52 << true;
        QTest::newRow("another model's tag") << "other.ombrel" << 50 << false;
        QTest::newRow("another extension") << "live.brelva" << 52 << false;
    }

    void titleFromTheOpenedFile()
    {
        QFETCH(QString, fileName);
        QFETCH(int, tag);
        QFETCH(bool, opens);
        // A separate helper is written to disk with the marker CC number 99 on key 0.
        OmbrelProtocolHelper written;
        written.m_preset.key[0].CCNumber = 99;
        const QString path = QDir(AppDir().path()).filePath(fileName);
        QCOMPARE(PresetFile::Write(path, tag, ombrel::kImageSize, &written), int(PresetFile::kWritten));
        // Resetting the shared helper after writing means a 99 can come only from reading the file
        // back.
        OmbrelProtocolHelper::GetInstance().Reset();
        m_window = std::make_unique<OmbrelMainWin>(path, false, nullptr);
        if (opens) {
            QCOMPARE(m_window->windowTitle(), QStringLiteral("Ombrel Editor %1").arg(fileName));
            QCOMPARE(int(Preset().key[0].CCNumber), 99);
        } else {
            QCOMPARE(m_window->windowTitle(),
                     QStringLiteral("Ombrel Editor Untitled %1").arg(m_window->GetWindowNumber()));
            // A refused file leaves the default value 12 in place.
            QCOMPARE(int(Preset().key[0].CCNumber), 12);
        }
        // Whether or not the file opened, the window starts on Global.
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
    }

    void batchToolGoesWithItsWindow()
    {
        // A QPointer becomes null when the dialog is destroyed, which the last check relies on.
        QPointer<COmbrelAutoPopulateToolDlg> tool = m_window->BatchEditTool();
        QVERIFY(tool);
        m_window->OnMenu_AutoPopulateTool();
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->windowTitle(), QStringLiteral("Batch Edit Tool"));
        // Destroying the window must destroy its batch tool too; the guarded pointer proves it.
        m_window.reset();
        QVERIFY(tool.isNull());
    }

private:
    std::unique_ptr<OmbrelMainWin> m_window;
};

void TestOmbrelWindow::formOrderAndSceneActions()
{
    // Checks the window's children against the shared Ombrel layout table, using the listed names.
    editor_test::CheckFormOrder(*m_window, pe_layout::ombrel::kLayout,
                                {"textConnectStatus", "btnCheckConnectStatus", "btnGlobal", "btnKey0", "btnKey24",
                                 "winView", "btnKnob"});
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestOmbrelWindow)
#include "tst_ombrel_window.moc"
