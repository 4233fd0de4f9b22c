// The Vintor window: its form and menus, the button pictures, control
// selection, drag and drop between controls, the refresh after a batch edit,
// the mouse presses that end a panel edit and the window's file title.
#include "editors/vintor/CVintorAutoPopulateToolDlg.h"
#include "editors/vintor/CVintorButtonBtn.h"
#include "editors/vintor/CVintorKnobBtn.h"
#include "editors/vintor/CVintorMainWin.h"
#include "editors/vintor/CVintorSendPresetDlg.h"
#include "editors/vintor/CVintorSliderBtn.h"
#include "editors/vintor/CVintorViewWin.h"
#include "editors/vintor/VintorModel.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "LableEx.h"
#include "PopulateItem.h"
#include "PresetFile.h"

#include "../EditorTestDir.h"
#include "../WindowTestSteps.h"
#include "editors/vintor/vintor_layout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using editor_test::AppDir;

// Returns a reference to the preset the window reads, so tests write records through it and then
// read the window's labels to see the effect.
VintorPreset& Preset() { return vintor::Preset(); }

// Builds one entry per visible action, with separators as "-". Hidden actions are skipped, so an
// entry that is only hidden drops out of the list instead of leaving a gap.
QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

// Drops `mime` onto `target`; true when the drop wrote the target's record.
bool Drop(CRecordButtonBase* target, QMimeData* mime)
{
    // Drop owns `mime` from here, so the payload is deleted whether TakeDrop accepts or refuses
    // it. Callers hand over a fresh allocation such as MakePayload's result.
    const std::unique_ptr<QMimeData> owned(mime);
    return target->TakeDrop(owned.get());
}

// Builds a hand-made payload: the text names the record kind and the "application/vintor" data
// carries the record bytes. dropRefused uses it to vary kind and length independently. The caller
// owns the returned object.
QMimeData* Payload(const char* text, const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setText(QString::fromLatin1(text));
    mime->setData(QStringLiteral("application/vintor"), data);
    return mime;
}

} // namespace

// Every test slot runs against a fresh main window built by init() and destroyed by cleanup(). The
// preset singleton is restored before each build, so writes made by one test never leak into the
// next.
class TestVintorWindow : public QObject
{
    Q_OBJECT
private slots:
    // AppDir() is called once before any window is built; the skin tests compare picture paths
    // against midi_ctrl::ApplicationDirPath().
    void initTestCase() { AppDir(); }

    void init()
    {
        // Resetting the shared helper must come before the window is constructed, since the window
        // reads the preset as it builds its panel.
        VintorProtocolHelper::GetInstance().RestoreInitialState();
        // An empty path gives an untitled window (see windowIsFixed). false keeps the "Select
        // Device Type" help entry visible; menus passes true to hide it.
        m_window = std::make_unique<CVintorMainWin>(QString(), false, nullptr);
    }

    // Destroying the window between tests; resetting an already empty pointer, as after
    // batchApplyRedrawsTheCheckedControl, does nothing.
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    // Each row names a child widget and its expected rectangle. Knobs sit in columns 76 to 77
    // pixels apart, and slider 1 shares x 173 with knob column 0 while slider 0 stands alone to
    // its left at x 90.
    void formGeometry_data()
    {
        editor_test::AddGeometryColumns();
        QTest::newRow("knob 0") << "btnKnob0" << QRect(173, 209, 44, 44);
        QTest::newRow("knob 13") << "btnKnob13" << QRect(555, 279, 44, 44);
        QTest::newRow("knob 23") << "btnKnob23" << QRect(708, 347, 44, 44);
        QTest::newRow("bank left") << "btnBtn0" << QRect(92, 289, 41, 20);
        QTest::newRow("bank right") << "btnBtn1" << QRect(92, 358, 41, 20);
        QTest::newRow("first mute") << "btnBtn2" << QRect(176, 403, 41, 21);
        QTest::newRow("solo 11") << "btnBtn11" << QRect(252, 432, 41, 21);
        QTest::newRow("last record-arm") << "btnBtn25" << QRect(710, 461, 41, 21);
        QTest::newRow("slider 0") << "btnSlider0" << QRect(90, 515, 44, 102);
        QTest::newRow("slider 1 under knob column 0") << "btnSlider1" << QRect(173, 515, 44, 102);
        QTest::newRow("slider 8") << "btnSlider8" << QRect(708, 515, 44, 102);
        QTest::newRow("panel") << "winView" << QRect(41, 10, 756, 172);
        QTest::newRow("global") << "btnGlobal" << QRect(410, 637, 111, 22);
        QTest::newRow("connect") << "btnCheckConnectStatus" << QRect(70, 637, 111, 22);
        QTest::newRow("status") << "textConnectStatus" << QRect(210, 640, 111, 16);
    }

    // CheckGeometry reads the current data row's name and rectangle.
    void formGeometry() { editor_test::CheckGeometry(*m_window); }

    // Equal minimum, maximum and current sizes make the window fixed-size. The counts cover
    // buttons 0–25, knobs 0–23 and sliders 0–8, and Global Config starts out checked.
    void windowIsFixed()
    {
        QCOMPARE(m_window->size(), QSize(835, 699));
        QCOMPARE(m_window->minimumSize(), QSize(835, 699));
        QCOMPARE(m_window->maximumSize(), QSize(835, 699));
        QVERIFY(!m_window->menuBar()->isNativeMenuBar());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Vintor Editor Untitled %1").arg(m_window->GetWindowNumber()));
        QCOMPARE(m_window->findChildren<CVintorButtonBtn*>().size(), 26);
        QCOMPARE(m_window->findChildren<CVintorKnobBtn*>().size(), 24);
        QCOMPARE(m_window->findChildren<CVintorSliderBtn*>().size(), 9);
        auto* status = m_window->findChild<QLabel*>(QStringLiteral("textConnectStatus"));
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("color:yellow")));
        QVERIFY(status->styleSheet().contains(QStringLiteral("font-size: 13pt")));
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
    }

    // Menus are found by object name, so the spelling "menuWindwos" must match the form exactly.
    void menus_data()
    {
        QTest::addColumn<bool>("hideSelect");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("file") << false << "menuFILE"
                              << QStringList{"New Window", "Open Preset", "-", "Close Window", "-", "Save A Preset",
                                             "Save A Preset As", "-", "Load Presets From Device",
                                             "Send Presets To Device", "-", "Device Setup", "-", "Quit"};
        QTest::newRow("tools") << false << "menuTools" << QStringList{"Batch Edit Tool", "Batch Send Presets"};
        QTest::newRow("window") << false << "menuWindwos" << QStringList{"Minimize Window", "Bring All To Front"};
        QTest::newRow("help") << false << "menuHelp"
                              << QStringList{"Read User Manuals", "About", "Select Device Type"};
        QTest::newRow("help without device choice") << true << "menuHelp"
                                                    << QStringList{"Read User Manuals", "About"};
    }

    // When hideSelect is set, the window from init() is replaced by one built with the device
    // choice hidden. The Save As shortcut is checked on every row.
    void menus()
    {
        QFETCH(bool, hideSelect);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        if (hideSelect)
            m_window = std::make_unique<CVintorMainWin>(QString(), true, nullptr);
        QCOMPARE(MenuEntries(m_window->findChild<QMenu*>(menu)), entries);
        QCOMPARE(m_window->findChild<QAction*>("Menu_SaveAs")->shortcut(), QKeySequence("Ctrl+Alt+S"));
    }

    // Button indices map to skins by range: 0 and 1 are the bank buttons, 2–9 mute, 10–17 solo,
    // 18–25 record-arm. The rows sit on the edges of each range. Only the slider picture lives in
    // the capitalised "Vintor" folder.
    void buttonSkins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture"); // normal-state picture; empty: no style sheet
        QTest::newRow("0 bank left") << "btnBtn0" << "/image/vintor/BANK_L_normal.png";
        QTest::newRow("1 bank right") << "btnBtn1" << "/image/vintor/BANK_R_normal.png";
        QTest::newRow("2 mute") << "btnBtn2" << "/image/vintor/MUTE_normal.png";
        QTest::newRow("9 mute") << "btnBtn9" << "/image/vintor/MUTE_normal.png";
        QTest::newRow("10 solo") << "btnBtn10" << "/image/vintor/SOLO_normal.png";
        QTest::newRow("17 solo") << "btnBtn17" << "/image/vintor/SOLO_normal.png";
        QTest::newRow("18 record-arm") << "btnBtn18" << "/image/vintor/REC_ARM_normal.png";
        QTest::newRow("25 record-arm") << "btnBtn25" << "/image/vintor/REC_ARM_normal.png";
        QTest::newRow("knob") << "btnKnob5" << "/image/vintor/knob_normal.png";
        QTest::newRow("slider in the capitalised folder") << "btnSlider3" << "/image/Vintor/slider_normal.png";
    }

    // The sheet must begin with the normal-state border image under the application directory, and
    // must also name the pressed picture. That name is built on a copy, so `picture` itself is
    // left unchanged.
    void buttonSkins()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        const QString sheet = m_window->findChild<QWidget*>(name)->styleSheet();
        QVERIFY2(sheet.startsWith(QStringLiteral("QPushButton { border-image:url(%1%2); }")
                                      .arg(midi_ctrl::ApplicationDirPath(), picture)),
                 qPrintable(sheet));
        QVERIFY(sheet.contains(QString(picture).replace("_normal", "_pressed")));
    }

    // Index 26 lies past the last surface button and leaves no style sheet. Calling Init again on
    // the same button with index 2 then gives it the mute skin, hover picture included.
    void buttonOutsideTheSurfaceHasNoSkin()
    {
        CVintorButtonBtn button(nullptr);
        button.Init(26, m_window.get());
        QCOMPARE(button.styleSheet(), QString());
        button.Init(2, m_window.get());
        QVERIFY(button.styleSheet().contains(QStringLiteral("MUTE_hover.png")));
    }

    // Titles count from 1: the control at index 17 is titled "Button 18".
    void controlReportsItsOwnIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("button 17") << "btnBtn17" << "Button 18";
        QTest::newRow("knob 8") << "btnKnob8" << "Knob 9";
        QTest::newRow("slider 0") << "btnSlider0" << "Slider 1";
    }

    // Checking a control replaces Global Config on the panel with that control's title. Pressing
    // Connect afterwards must not uncheck the selected control.
    void controlReportsItsOwnIndex()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* button = m_window->findChild<QPushButton*>(name);
        button->setChecked(true);
        QCOMPARE(m_window->View()->TitleLabel()->text(), title);
        QVERIFY(!m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
        // Connect leaves the selection alone.
        m_window->OnConnectBtn_Pressed();
        QVERIFY(button->isChecked());
    }

    // The third VintorBtn field is the CC number, 61 here, which the later checks read back.
    void dropCopiesTheRecord()
    {
        auto* source = m_window->findChild<CVintorButtonBtn*>("btnBtn3");
        auto* target = m_window->findChild<CVintorButtonBtn*>("btnBtn12");
        Preset().button[3] = VintorBtn{4, 1, 61, 5, 6, 7, 99, 3, 10, 20, 30};
        const VintorBtn before3 = Preset().button[3];
        target->setChecked(true);
        QSignalSpy pressed(target, &CVintorButtonBtn::_OnButtonBtn_Pressed);
        // The drop copies rather than moves: button 12 receives record 3 byte for byte, and record
        // 3 is still intact afterwards.
        QVERIFY(Drop(target, source->MakePayload()));
        QVERIFY(std::memcmp(&Preset().button[12], &before3, sizeof before3) == 0);
        QVERIFY(std::memcmp(&Preset().button[3], &before3, sizeof before3) == 0);
        // A checked target announces itself once with its own index, 12, and the panel then shows
        // the copied CC number.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 12);
        QCOMPARE(m_window->View()->BtnInfo().CCNumber, 61);
        // An unchecked target takes the record silently.
        auto* other = m_window->findChild<CVintorButtonBtn*>("btnBtn13");
        QSignalSpy quiet(other, &CVintorButtonBtn::_OnButtonBtn_Pressed);
        QVERIFY(Drop(other, source->MakePayload()));
        QCOMPARE(int(Preset().button[13].CCNumber), 61);
        QCOMPARE(quiet.count(), 0);
    }

    // `enters` is what AcceptsKind answers from the kind text alone. The button rows with 10 and
    // 12 bytes pass that check but are refused at the drop because of their length. The lower-case
    // kind and the wrong-kind rows are refused already at drag enter.
    void dropRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("enters"); // taken at drag enter, refused at the drop
        QTest::newRow("button payload of 10 bytes") << "btnBtn12" << "BUTTON" << 10 << true;
        QTest::newRow("button payload of 12 bytes") << "btnBtn12" << "BUTTON" << 12 << true;
        QTest::newRow("kind in lower case") << "btnBtn12" << "button" << 11 << false;
        QTest::newRow("knob record on a slider") << "btnSlider2" << "KNOB" << 6 << false;
        QTest::newRow("slider record on a knob") << "btnKnob2" << "SLIDER" << 6 << false;
    }

    // A refused drop must leave the whole preset unchanged byte for byte and emit no _OnSelected,
    // even on a checked target.
    void dropRefused()
    {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(bool, enters);
        const VintorPreset before = Preset();
        auto* button = m_window->findChild<CRecordButtonBase*>(target);
        button->setChecked(true);
        QSignalSpy selected(button, &CRecordButtonBase::_OnSelected);
        // The payload is filled with one repeated byte; only its length and kind text matter here.
        const std::unique_ptr<QMimeData> mime(Payload(qPrintable(text), QByteArray(length, '\x55')));
        QCOMPARE(kit::AcceptsKind(mime.get(), button->Binding()), enters);
        QVERIFY(!button->TakeDrop(mime.get()));
        QVERIFY(std::memcmp(&before, &Preset(), sizeof before) == 0);
        QCOMPARE(selected.count(), 0);
    }

    // Selecting a knob rewrites its stored record as well as drawing it. After the check,
    // ModeOption reads 3 in the preset and value row 3 shows "Relative3".
    void knobPressMendsItsStoredMode()
    {
        Preset().knob[6] = VintorKnob{1, 9, 20, 0, 127, 0};
        m_window->findChild<QPushButton*>("btnKnob6")->setChecked(true);
        QCOMPARE(m_window->View()->ValueLabel(3)->text(), QStringLiteral("Relative3"));
        QCOMPARE(int(Preset().knob[6].ModeOption), 3);
    }

    // Row 1 of the global page is the preset name row (compare startsWithItsFile). A right press
    // on the menu bar keeps the edit open. Only a left press closes it and writes the typed text
    // into the preset name.
    void menuBarPressEndsAnEditOnlyWithTheLeftButton()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->OnGlobalBtn_Pressed();
        CVintorViewWin* view = m_window->View();
        view->OpenRow(1);
        view->LineEdit()->setText(QStringLiteral("Typed"));
        QTest::mousePress(m_window->menuBar(), Qt::RightButton, Qt::NoModifier, QPoint(400, 5));
        QTest::mouseRelease(m_window->menuBar(), Qt::RightButton, Qt::NoModifier, QPoint(400, 5));
        QCOMPARE(view->EditRow(), 1);
        QTest::mousePress(m_window->menuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 5));
        QTest::mouseRelease(m_window->menuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 5));
        QCOMPARE(view->EditRow(), -1);
        QCOMPARE(VintorProtocolHelper::GetInstance().GetPresetName(), QStringLiteral("Typed"));
    }

    // Row(1, 3) is the knob section's "Right Value" line. Applying it writes every targeted knob,
    // and the panel redraws the checked knob 5 with its new value in row 5.
    void batchApplyRedrawsTheCheckedControl()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->findChild<QPushButton*>("btnKnob5")->setChecked(true);
        CVintorAutoPopulateToolDlg* tool = m_window->BatchEditTool();
        m_window->OnMenu_AutoPopulateTool();
        QVERIFY(tool->isVisible());
        CPopulateItem* right = tool->Row(1, 3); // knobs, "Right Value"
        right->SetCheckState(Qt::Checked);
        right->findChild<QLineEdit*>("edit")->setText("55");
        tool->OnClickBtn_Apply();
        QCOMPARE(int(Preset().knob[5].RightValue), 55);
        QCOMPARE(m_window->View()->ValueLabel(5)->text(), QStringLiteral("55"));

        // With Global Config checked the page stays as it was.
        m_window->findChild<CBtnBase*>("btnGlobal")->setChecked(true);
        right->findChild<QLineEdit*>("edit")->setText("66");
        tool->OnClickBtn_Apply();
        QCOMPARE(int(Preset().knob[5].RightValue), 66);
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Global Config"));

        // The tool goes with its window.
        QPointer<CVintorAutoPopulateToolDlg> guard(tool);
        // Posted deferred deletes are flushed after the window is reset, so a teardown that goes
        // through deleteLater has finished before the guard is checked.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void sentSlotSurvivesTheNextGlobalEdit()
    {
        // Send writes the chosen slot into the preset behind the panel's back;
        // the panel's copy follows, so a later name edit keeps that slot.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Preset().global.preset = 0;
        // OnMenu_Send runs a modal dialog with its own event loop, so this timer fires inside it.
        // It picks slot 11, sends and then rejects the dialog, letting OnMenu_Send return.
        QTimer::singleShot(200, m_window.get(), [] {
            auto* dlg = qobject_cast<CVintorSendPresetDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            dlg->findChild<QComboBox*>("cmb_preset")->setCurrentIndex(11);
            dlg->Send(); // no controller: fails, the slot byte is written all the same
            dlg->reject();
        });
        m_window->OnMenu_Send();
        QCOMPARE(int(Preset().global.preset), 11);
        CVintorViewWin* view = m_window->View();
        view->OpenRow(1);
        view->LineEdit()->setText(QStringLiteral("AfterSend"));
        // ResetInputStatus commits the typed name. The check that follows shows the commit did not
        // overwrite the slot byte written by Send with an older copy.
        view->ResetInputStatus();
        QCOMPARE(VintorProtocolHelper::GetInstance().GetPresetName(), QStringLiteral("AfterSend"));
        QCOMPARE(int(Preset().global.preset), 11);
    }

    // The file is written through a local helper, not the singleton, so the name can only reach
    // the window by loading the file.
    void startsWithItsFile()
    {
        VintorProtocolHelper helper;
        std::strcpy(helper.m_preset.global.PresetName, "FromFile");
        const QString path = QDir(AppDir().path()).filePath("x.vintor");
        QCOMPARE(PresetFile::Write(path, vintor::kFileTag, vintor::kImageSize, &helper), PresetFile::kWritten);
        // Replacing the window destroys the one built by init(). The title shows only the file
        // name, not the full path.
        m_window = std::make_unique<CVintorMainWin>(path, false, nullptr);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Vintor Editor x.vintor"));
        QCOMPARE(m_window->View()->ValueLabel(1)->text(), QStringLiteral("FromFile"));
    }

private:
    // Owns the window under test; each slot may replace it, and cleanup() destroys it.
    std::unique_ptr<CVintorMainWin> m_window;
};

void TestVintorWindow::formOrderAndSceneActions()
{
    // CheckFormOrder checks the listed widget names against the pe_layout vintor layout.
    editor_test::CheckFormOrder(*m_window, pe_layout::vintor::kLayout,
                                {"winView", "btnKnob0", "btnKnob23", "btnBtn0", "btnBtn25", "btnSlider0",
                                 "btnSlider8", "btnCheckConnectStatus", "textConnectStatus", "btnGlobal"});
    editor_test::CheckSceneActions(*m_window, false);
}

// QTEST_MAIN supplies main() and runs each private slot. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestVintorWindow)
#include "tst_vintor_window.moc"
