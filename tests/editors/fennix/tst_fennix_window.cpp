// The Fennix window: its form and menus, the configuration row it reads for
// both device types, drag and drop between controls, the select-only controls,
// and preset files of 397 image bytes (longer data parts still open).
#include "FennixTestSupport.h"
#include "../WindowTestSteps.h"
#include "editors/fennix/CFennixButtonBtn.h"
#include "editors/fennix/CFennixMainWin.h"
#include "editors/fennix/CFennixPadBtn.h"
#include "editors/fennix/CFennixPitchBtn.h"
#include "editors/fennix/CFennixViewWin.h"
#include "editors/fennix/FennixModel.h"

#include "LableEx.h"
#include "editors/fennix/fennix_layout.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

using fennix::Preset;
using fennix_test::AppDir;


// Collects only the visible actions, so an entry the window hides drops out of the comparison,
// while separators become "-" so that their positions are checked as well.
QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

} // namespace

// Each test gets a new window, built in init() after the shared protocol state is reset and
// destroyed in cleanup(), so no test sees another test's window.
class TestFennixWindow : public QObject
{
    Q_OBJECT
private slots:
    // AppDir() is called once before any window exists; the save and load tests later place their
    // files under its path.
    void initTestCase() { AppDir(); }
    void init()
    {
        // Preset() is shared state that the tests change, so it is reset before the window is
        // built; the new window then starts from the same preset in every test.
        FennixProtocolHelper::GetInstance().RestoreInitialState();
        // An empty path gives an untitled window, and false for the hide flag keeps "Select Device
        // Type" in the Help menu, as menusAndHideFlag shows.
        m_window = std::make_unique<CFennixMainWin>(QString(), false, nullptr);
    }
    // Destroying the window here means the next init() builds its window against a freshly reset
    // preset.
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void formGeometry_data();
    void formGeometry();
    void menusAndHideFlag();
    void dragCopiesRecordsOfTheSameKind_data();
    void dragCopiesRecordsOfTheSameKind();
    void wheelsPedalAndCalibrationTakeNoDrop();
    void functionButtonPictures();
    void savedFileHoldsTheImageAndReopens();
    void longerDataPartStillOpens();

private:
    // Owns the window under test; each test reads the window's controls through findChild by
    // object name.
    std::unique_ptr<CFennixMainWin> m_window;
};

// Each row pairs a control's object name with the rectangle it must occupy; AddGeometryColumns
// adds the columns these rows fill.
void TestFennixWindow::formGeometry_data()
{
    editor_test::AddGeometryColumns();
    QTest::newRow("white key 0") << "btnKey0" << QRect(54, 500, 33, 55);
    QTest::newRow("black key 22") << "btnKey22" << QRect(552, 401, 17, 90);
    QTest::newRow("pad 4") << "btnPad4" << QRect(449, 261, 42, 43);
    QTest::newRow("button 4") << "btnButton4" << QRect(195, 329, 30, 21);
    QTest::newRow("calibration") << "btnCalibration" << QRect(122, 366, 30, 18);
    QTest::newRow("panel") << "winView" << QRect(23, 9, 638, 167);
    QTest::newRow("global") << "btnGlobal" << QRect(410, 572, 111, 22);
}

void TestFennixWindow::formGeometry()
{
    // Checks the current data row's control against its rectangle; the fixed window size and the
    // "Untitled" title prefix are checked on every row.
    editor_test::CheckGeometry(*m_window);
    QCOMPARE(m_window->size(), QSize(684, 625));
    QCOMPARE(m_window->objectName(), QString("CFennixMainWin"));
    QVERIFY(m_window->windowTitle().startsWith("Fennix Editor Untitled "));
}

void TestFennixWindow::menusAndHideFlag()
{
    // The File menu is looked up by its object name, and the whole visible entry list must match
    // in order, including each separator.
    auto* file = m_window->findChild<QMenu*>("menuFILE");
    QCOMPARE(MenuEntries(file), QStringList({"New Window", "Open Preset", "-", "Close Window", "-", "Save A Preset",
                                             "Save A Preset As", "-", "Load Presets From Device",
                                             "Send Presets To Device", "-", "Device Setup", "-", "Quit"}));
    QCOMPARE(MenuEntries(m_window->findChild<QMenu*>("menuHelp")),
             QStringList({"Read User Manuals", "About", "Select Device Type"}));
    // Building the window with the hide flag set to true drops only "Select Device Type" from
    // Help; the other two entries stay.
    CFennixMainWin hidden(QString(), true, nullptr);
    QCOMPARE(MenuEntries(hidden.findChild<QMenu*>("menuHelp")), QStringList({"Read User Manuals", "About"}));
    // Both device types of this editor address device type 6's controller.
    QCOMPARE(fennix::Hardware().deviceType, 6);
}

// A drop is taken only between controls of the same kind: pad onto pad or key onto key. Mixed
// kinds such as knob onto slider or key onto pad are refused.
void TestFennixWindow::dragCopiesRecordsOfTheSameKind_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("taken");
    QTest::newRow("pad 2 onto pad 5") << "btnPad2" << "btnPad5" << true;
    QTest::newRow("key onto key") << "btnKey1" << "btnKey20" << true;
    QTest::newRow("knob onto slider") << "btnKnob0" << "btnSlider0" << false;
    QTest::newRow("key onto pad") << "btnKey0" << "btnPad0" << false;
    QTest::newRow("button onto pad") << "btnButton0" << "btnPad1" << false;
}

void TestFennixWindow::dragCopiesRecordsOfTheSameKind()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, taken);
    // Pads 0 to 7 get distinct CC numbers (10 to 17) and MMC ids (40 to 47), so a copy of pad 2
    // onto pad 5 shows up in pad 5's bytes.
    for (int i = 0; i < 8; ++i) {
        Preset().pad[i].CCNumber = static_cast<unsigned char>(10 + i);
        Preset().pad[i].MMCID = static_cast<unsigned char>(40 + i);
    }
    // Key 1 gets a marked OnValue, so a key-onto-key drop can be seen as 11 arriving in key 20.
    Preset().key[1].OnValue = 11;
    // A full copy of the preset taken before the drop; the refused cases compare the whole preset
    // against it byte for byte.
    const FennixPreset before = Preset();
    auto* from = m_window->findChild<CRecordButtonBase*>(source);
    auto* to = m_window->findChild<CRecordButtonBase*>(target);
    // The payload is built from the source control, and the test owns it through unique_ptr.
    std::unique_ptr<QMimeData> payload(from->MakePayload());
    QCOMPARE(to->TakeDrop(payload.get()), taken);
    // Even the controls that refuse a drop report acceptDrops() as true, so a drop of the wrong
    // kind is turned away inside TakeDrop and not by Qt's drop flag.
    QCOMPARE(to->acceptDrops(), true);
    if (source == "btnPad2" && taken) {
        // Only the first 11 bytes of the pad record are compared, and pad 5 must now equal pad 2
        // as it stood before the drop.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset().pad[5]), 11),
                 QByteArray(reinterpret_cast<const char*>(&before.pad[2]), 11));
        QCOMPARE(payload->text(), QString("PAD"));
        QVERIFY(payload->hasFormat("application/fennix"));
    } else if (taken) {
        QCOMPARE(int(Preset().key[20].OnValue), 11);
    } else {
        // A refused drop must leave every byte of the preset as it was.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset()), sizeof(FennixPreset)),
                 QByteArray(reinterpret_cast<const char*>(&before), sizeof(FennixPreset)));
    }
}

void TestFennixWindow::wheelsPedalAndCalibrationTakeNoDrop()
{
    // The pitch wheel, the mod wheel, the sustain pedal and calibration can be selected but carry
    // no record to drag.
    for (const char* name : {"btnPitch", "btnMod", "btnSustainPedal", "btnCalibration"}) {
        auto* button = m_window->findChild<CRecordButtonBase*>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(!button->acceptDrops());
        std::unique_ptr<QMimeData> payload(button->MakePayload());
        // Their payload carries no MIME format at all, so nothing can be dropped from them.
        QVERIFY(payload->formats().isEmpty());
        // Selecting shows its page.
        button->setChecked(true);
        // A checked select-only control reports page index 0.
        QCOMPARE(button->GetCurrentIndex(), 0);
    }
    // The loop checks btnCalibration last, so the view's title comes from that control.
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Pad Gain Calibration"));
}

void TestFennixWindow::functionButtonPictures()
{
    // Buttons inside the window get a picture through their style sheet: button 4 gets its normal
    // image and button 0 its pressed image.
    QVERIFY(m_window->findChild<CFennixButtonBtn*>("btnButton4")->styleSheet().contains("image/fennix/shifp_normal.png"));
    QVERIFY(m_window->findChild<CFennixButtonBtn*>("btnButton0")->styleSheet().contains("image/fennix/play_pressed.png"));
    // A button set up outside the window, with index 5 and no parent, gets no style sheet at all.
    CFennixButtonBtn loose;
    loose.Init(5, nullptr);
    QVERIFY(loose.styleSheet().isEmpty());
}

void TestFennixWindow::savedFileHoldsTheImageAndReopens()
{
    // These three changes are made only in memory; the two that are part of the image come back
    // after the reopen, but the slider's CC number does not.
    Preset().key[7].CCNumber = 93;
    Preset().global.padCalibration[4] = 201;
    Preset().slider[0].CCNumber = 55; // memory only
    const QString path = QDir(AppDir().path()).filePath("saved.fennix");
    // Save2PresetFile returns 0 on success.
    QCOMPARE(m_window->Save2PresetFile(path.toUtf8().constData()), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is an 86-byte header followed by the 397 image bytes; the header holds 54 as a
    // little-endian int32 at offset 0 and the image length, 397, as an int16 at offset 49.
    QCOMPARE(bytes.size(), 86 + 397);
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 54);
    QCOMPARE(int(qFromLittleEndian<qint16>(bytes.constData() + 49)), 397);

    // The preset is reset before the reopen, so any value seen afterwards must have come from the
    // file.
    FennixProtocolHelper::GetInstance().RestoreInitialState();
    CFennixMainWin reopened(path, false, nullptr);
    QCOMPARE(reopened.windowTitle(), QString("Fennix Editor saved.fennix"));
    QCOMPARE(int(Preset().key[7].CCNumber), 93);
    QCOMPARE(int(Preset().global.padCalibration[4]), 201);
    // The slider's 55 was never written to the file, so after the reset it reads back as 0.
    QCOMPARE(int(Preset().slider[0].CCNumber), 0);
}

void TestFennixWindow::longerDataPartStillOpens()
{
    Preset().pad[6].G = 17;
    // Serialize writes the current preset, with pad 6's G set to 17, into a zeroed buffer of
    // kSendBufferSize bytes.
    QByteArray image(fennix::kSendBufferSize, '\0');
    int length = image.size();
    QCOMPARE(FennixProtocolHelper::GetInstance().Serialize(reinterpret_cast<unsigned char*>(image.data()), length), 0);
    // The header mimics a saved file, but its length field says 517, which is more than the 397
    // image bytes the loader has to read.
    QByteArray bytes(86, '\0');
    qToLittleEndian<qint32>(54, bytes.data());
    qToLittleEndian<qint16>(517, bytes.data() + 49);
    bytes.append(image); // 397 image bytes and 120 zeros
    const QString path = QDir(AppDir().path()).filePath("long.fennix");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    FennixProtocolHelper::GetInstance().RestoreInitialState();
    // The load succeeds and pad 6 comes back with G = 17, so the image is read from the start of
    // the data part even though the length field is longer.
    QCOMPARE(m_window->Load4PresetFile(path.toUtf8().constData()), 0);
    QCOMPARE(int(Preset().pad[6].G), 17);
}

void TestFennixWindow::formOrderAndSceneActions()
{
    // Checks the controls against the layout table, with the named controls in this order.
    editor_test::CheckFormOrder(*m_window, pe_layout::fennix::kLayout,
                                {"btnKey0", "btnKey24", "btnKnob0", "btnKnob3", "btnSlider0", "btnSlider3", "btnPad0",
                                 "btnPad7", "btnButton0", "btnButton4", "btnPitch", "btnMod", "btnSustainPedal",
                                 "btnCalibration", "winView", "btnCheckConnectStatus", "textConnectStatus",
                                 "btnGlobal"});
    // Checks the window's scene actions, with false passed as the flag.
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestFennixWindow)
#include "tst_fennix_window.moc"
