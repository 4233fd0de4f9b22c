// The Calvex window: its form and menus, control selection, drag and drop
// between controls, file titles and the batch-edit tool's lifetime.
#include "editors/calvex/CCalvexAutoPopulateToolDlg.h"
#include "editors/calvex/CCalvexButton.h"
#include "editors/calvex/CCalvexMainWin.h"
#include "editors/calvex/CCalvexPadBtn.h"
#include "editors/calvex/CCalvexTransportKeyBtn.h"
#include "editors/calvex/CCalvexViewWin.h"

#include "BrelvaProtocolHelper.h"
#include "BtnBase.h"
#include "LableEx.h"
#include "PresetFile.h"

#include "../EditorTestDir.h"
#include "../WindowTestSteps.h"
#include "editors/calvex/calvex_layout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using editor_test::AppDir;

// The shared preset the window's controls are bound to.
CalvexPreset& Preset() { return CalvexProtocolHelper::GetInstance().m_preset; }

template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Lists visible actions by object name, with separators as "-", and leaves hidden actions out, so
// the list can be compared with an expected menu layout.
QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return entries;
}

// The caller owns the result. The tag goes in the text and the record bytes under the
// application/brelva type, the same form MakePayload produces.
QMimeData* Payload(const char* tag, const QByteArray& bytes)
{
    auto* mime = new QMimeData;
    mime->setText(QLatin1String(tag));
    mime->setData(QStringLiteral("application/brelva"), bytes);
    return mime;
}

} // namespace

class TestCalvexWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppDir(); }

    void init()
    {
        // Each test gets a fresh window built over the initial preset.
        CalvexProtocolHelper::GetInstance().RestoreInitialState();
        m_window = std::make_unique<CCalvexMainWin>(QString(), false, nullptr);
    }

    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void formGeometry_data()
    {
        editor_test::AddGeometryColumns();
        // Pad 9 sits one column and one row on from pad 0, 56 pixels each way.
        QTest::newRow("first pad") << "btnPad0" << QRect(78, 85, 44, 44);
        QTest::newRow("second pad of second row") << "btnPad9" << QRect(134, 141, 44, 44);
        QTest::newRow("last pad") << "btnPad63" << QRect(466, 476, 44, 44);
        QTest::newRow("button 7") << "btnButton7" << QRect(468, 34, 36, 36);
        QTest::newRow("transport key 5") << "btnTransportKey5" << QRect(30, 425, 33, 33);
        QTest::newRow("panel") << "winView" << QRect(589, 18, 353, 565);
        QTest::newRow("global") << "btnGlobal" << QRect(337, 555, 100, 22);
        QTest::newRow("connect") << "btnCheckConnectStatus" << QRect(30, 555, 111, 22);
        QTest::newRow("status") << "textConnectStatus" << QRect(150, 558, 111, 16);
    }

    void formGeometry() { editor_test::CheckGeometry(*m_window); }

    void windowIsFixedWithItsMenuBarInside()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("CCalvexMainWin"));
        // A maximum size equal to the size keeps the window from growing.
        QCOMPARE(m_window->size(), QSize(954, 619));
        QCOMPARE(m_window->maximumSize(), QSize(954, 619));
        // A non-native menu bar lies inside the window's 954 by 619.
        QVERIFY(!m_window->menuBar()->isNativeMenuBar());
        // An untitled window's title carries its window number.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Calvex Editor Untitled %1").arg(m_window->GetWindowNumber()));
        QCOMPARE(m_window->findChildren<CCalvexPadBtn*>().size(), 64);
        QCOMPARE(m_window->findChildren<CCalvexButton*>().size(), 8);
        QCOMPARE(m_window->findChildren<CCalvexTransportKeyBtn*>().size(), 6);
        QCOMPARE(m_window->findChild<CCalvexPadBtn*>(QStringLiteral("btnPad41"))->GetCurrentIndex(), 41);
        auto* status = m_window->findChild<QLabel*>(QStringLiteral("textConnectStatus"));
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("color:yellow")));
        QVERIFY(status->styleSheet().contains(QStringLiteral("font-size: 13pt")));
        // The global page is the checked one when the window opens.
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
        // Button images are loaded from the application directory.
        QVERIFY(m_window->findChild<CCalvexButton*>(QStringLiteral("btnButton0"))
                    ->styleSheet()
                    .contains(AppDir().path() + "/image/calvex/button_pressed.png"));
    }

    void menus_data()
    {
        QTest::addColumn<bool>("hideSelect");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // The entries in order, with separators as "-".
        const QStringList file = {"Menu_New", "Menu_Open", "-", "Menu_CloseWindow", "-", "Menu_Save", "Menu_SaveAs",
                                  "-", "Menu_Load", "Menu_Send", "-", "Menu_MIDISetup", "-", "Menu_Quit"};
        QTest::newRow("file") << false << "menuFILE" << file;
        QTest::newRow("tools") << false << "menuTools"
                               << QStringList {"Menu_AutoPopulateTool", "Menu_SendMultiplePresets"};
        QTest::newRow("window") << false << "menuWindwos"
                                << QStringList {"Menu_MinimizeWindow", "Menu_BringAllToFront"};
        QTest::newRow("help, select hidden") << true << "menuHelp"
                                             << QStringList {"Menu_OpenUserGuide", "Menu_About"};
    }

    void menus()
    {
        QFETCH(bool, hideSelect);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        // The help menu is checked on a window built with true as the second argument, replacing
        // the one made in init.
        if (hideSelect)
            m_window = std::make_unique<CCalvexMainWin>(QString(), true, nullptr);
        auto* m = m_window->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(MenuEntries(m), entries);
    }

    void menuCaptions()
    {
        const QList<QPair<QString, QString>> captions = {
            {"Menu_New", "New Window"}, {"Menu_Save", "Save A Preset"}, {"Menu_SaveAs", "Save A Preset As"},
            {"Menu_Load", "Load Presets From Device"}, {"Menu_Send", "Send Presets To Device"},
            {"Menu_MIDISetup", "Device Setup"}, {"Menu_AutoPopulateTool", "Batch Edit Tool"},
            {"Menu_SendMultiplePresets", "Batch Send Presets"}, {"Menu_OpenUserGuide", "Read User Manuals"}};
        for (const auto& c : captions)
            QCOMPARE(m_window->findChild<QAction*>(c.first)->text(), c.second);
        // Save As has its own shortcut.
        QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("Menu_SaveAs"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    }

    void pressingAControlShowsItsPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("pad 9") << "btnPad9" << "Pad 10";
        QTest::newRow("button 7") << "btnButton7" << "Button 8";
        QTest::newRow("transport key 3") << "btnTransportKey3" << "Transport-REC";
        QTest::newRow("transport key 1") << "btnTransportKey1" << "Transport-FF";
    }

    void pressingAControlShowsItsPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // The Global button joins the control buttons' exclusive group when first shown.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* title_ = m_window->View()->findChild<CLableEx*>(QStringLiteral("text_title"));
        // Before any control is pressed the panel shows the global page.
        QCOMPARE(title_->text(), QStringLiteral("Global Config"));
        m_window->findChild<QAbstractButton*>(name)->click();
        QCOMPARE(title_->text(), title);
        auto* global = m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"));
        // Pressing a control unchecks Global, and pressing Global unchecks the control again, as
        // members of one exclusive group.
        QVERIFY(!global->isChecked());
        global->click();
        QCOMPARE(title_->text(), QStringLiteral("Global Config"));
        QVERIFY(!m_window->findChild<QAbstractButton*>(name)->isChecked());
    }

    void drops_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        // A drop is taken only when the tag matches the target's kind exactly, case included, and
        // the payload has that record's size: 9 bytes for pads and buttons, 11 for transport keys.
        QTest::newRow("pad payload on a pad") << "btnPad40" << "PAD" << 9 << true;
        QTest::newRow("8-byte pad payload") << "btnPad40" << "PAD" << 8 << false;
        QTest::newRow("10-byte pad payload") << "btnPad40" << "PAD" << 10 << false;
        QTest::newRow("pad payload on a button") << "btnButton2" << "PAD" << 9 << false;
        QTest::newRow("button payload on a button") << "btnButton2" << "BUTTON" << 9 << true;
        QTest::newRow("button payload on a transport key") << "btnTransportKey2" << "BUTTON" << 9 << false;
        QTest::newRow("transport payload on a transport key") << "btnTransportKey2" << "TRANSPORT" << 11 << true;
        QTest::newRow("lower-case tag") << "btnPad40" << "pad" << 9 << false;
    }

    void drops()
    {
        QFETCH(QString, target);
        QFETCH(QString, tag);
        QFETCH(int, size);
        QFETCH(bool, taken);
        auto* button = m_window->findChild<CRecordButtonBase*>(target);
        // The bound record at the button's own index is read directly, so the check does not
        // depend on the panel.
        const unsigned char* record = button->Binding().record(button->GetCurrentIndex());
        const QByteArray before(reinterpret_cast<const char*>(record), button->Binding().recordSize);
        QByteArray bytes(size, '\0');
        // Values 1 upward, so a taken drop shows in every byte.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i + 1);
        std::unique_ptr<QMimeData> mime(Payload(tag.toLatin1().constData(), bytes));
        QCOMPARE(button->TakeDrop(mime.get()), taken);
        const QByteArray after(reinterpret_cast<const char*>(record), button->Binding().recordSize);
        // A refused drop leaves every byte of the record as it was.
        QCOMPARE(after, taken ? bytes : before);
    }

    void padDraggedOntoAnotherPadCopiesItsRecord()
    {
        auto* pad5 = m_window->findChild<CCalvexPadBtn*>(QStringLiteral("btnPad5"));
        auto* pad40 = m_window->findChild<CCalvexPadBtn*>(QStringLiteral("btnPad40"));
        Preset().pad[5] = CalvexPad {};
        // Type 2 with number 61 and colour R 200, the values checked on the panel below.
        const unsigned char bytes[9] = {2, 61, 4, 1, 5, 120, 200, 100, 50};
        std::memcpy(&Preset().pad[5], bytes, 9);
        std::unique_ptr<QMimeData> payload(pad5->MakePayload());
        QCOMPARE(payload->text(), QStringLiteral("PAD"));
        QCOMPARE(payload->data(QStringLiteral("application/brelva")), QByteArray(reinterpret_cast<const char*>(bytes), 9));

        // Dropped on the checked pad: the panel shows the new record at once.
        pad40->click();
        // Pad 40 was just clicked, so it is the control the panel shows and the drop must redraw
        // the panel.
        QVERIFY(pad40->TakeDrop(payload.get()));
        QCOMPARE(Raw(Preset().pad[40]), Raw(Preset().pad[5]));
        // On a type 2 pad page, value_2 is the number row and value_7 is the R colour row.
        QCOMPARE(m_window->View()->findChild<CLableEx*>(QStringLiteral("value_2"))->text(), QStringLiteral("61"));
        QCOMPARE(m_window->View()->findChild<CLableEx*>(QStringLiteral("value_7"))->text(), QStringLiteral("200"));

        // A Brelva transport key's payload has the same tag, format and size.
        BrelvaProtocolHelper brelva;
        brelva.m_preset.transportKey[0].MMCID = 99;
        // Only the tag and the size decide, so the other editor's transport record is taken.
        std::unique_ptr<QMimeData> foreign(Payload("TRANSPORT", Raw(brelva.m_preset.transportKey[0])));
        QVERIFY(m_window->findChild<CCalvexTransportKeyBtn*>(QStringLiteral("btnTransportKey4"))->TakeDrop(foreign.get()));
        QCOMPARE(int(Preset().transportKey[4].MMCID), 99);
    }

    void savedFileReopensWithItsTitle()
    {
        Preset().button[6].Max = 77;
        std::strcpy(Preset().global.SceneName, "Saved_1");
        const QString file = AppDir().filePath(QStringLiteral("saved.calvex"));
        // File tag 50 and a 766-byte image.
        QCOMPARE(PresetFile::Write(file, 50, 766, &CalvexProtocolHelper::GetInstance()), PresetFile::kWritten);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is 86 bytes longer than the image.
        QCOMPARE(f.size(), qint64(86 + 766));
        f.close();

        // Reset so the values seen next can only come from the file.
        CalvexProtocolHelper::GetInstance().RestoreInitialState();
        CCalvexMainWin reopened(file, false, nullptr);
        // A named file's title is its file name.
        QCOMPARE(reopened.windowTitle(), QStringLiteral("Calvex Editor saved.calvex"));
        QCOMPARE(int(Preset().button[6].Max), 77);
        QCOMPARE(reopened.View()->findChild<CLableEx*>(QStringLiteral("value_1"))->text(), QStringLiteral("Saved_1"));

        // A file of another extension leaves the window untitled.
        CCalvexMainWin other(AppDir().filePath(QStringLiteral("saved.brelva")), false, nullptr);
        QVERIFY(other.windowTitle().startsWith(QStringLiteral("Calvex Editor Untitled ")));
    }

    void batchToolGoesWithItsWindow()
    {
        // The tool exists before its menu entry is used. QPointer clears itself when the tool is
        // deleted.
        QPointer<CCalvexAutoPopulateToolDlg> tool = m_window->BatchEditTool();
        QVERIFY(tool);
        m_window->OnMenu_AutoPopulateTool();
        QVERIFY(tool->isVisible());
        m_window.reset();
        // Destroying the window deletes the tool with it.
        QVERIFY(tool.isNull());
    }

private:
    std::unique_ptr<CCalvexMainWin> m_window;
};

void TestCalvexWindow::formOrderAndSceneActions()
{
    // Checks the form's widgets against the shared calvex layout at the listed names.
    editor_test::CheckFormOrder(*m_window, pe_layout::calvex::kLayout,
                                {"btnPad0", "btnPad63", "btnButton0", "btnButton7", "btnTransportKey0",
                                 "btnTransportKey5", "winView", "btnCheckConnectStatus", "textConnectStatus",
                                 "btnGlobal"});
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestCalvexWindow)
#include "tst_calvex_window.moc"
