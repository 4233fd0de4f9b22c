// The Nadrix editor end to end: the real program in an X window with a
// simulated Nadrix controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "NadrixProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Byte length of one serialized Nadrix image. Slot files are 1024 bytes, so only the first kImage
// bytes are compared.
constexpr int kImage = 612;
// Offset of the preset index within the image. It is used to find that index in a saved file.
constexpr int kPresetByte = 50;

QByteArray Image(NadrixProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

// Zeroes the whole field first, so a shorter name leaves no old bytes. It then copies at most
// size-1 characters, so the last byte stays zero.
void SetName(NadrixProtocolHelper& helper, const char* name)
{
    std::memset(helper.m_preset.global.SceneName, 0, sizeof helper.m_preset.global.SceneName);
    std::strncpy(helper.m_preset.global.SceneName, name, sizeof helper.m_preset.global.SceneName - 1);
}

} // namespace

class TestE2eNadrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadEditSendSaveAndReopen();
    void batchEditSlidersAndButtons();
    void batchSendTwoFiles();
    void screenshotWithPadSelected();

private:
    // The simulator's storage file for the numbered slot. Slot 1 is seeded for the load and slot 6
    // receives the send.
    QString Slot(int slot) const { return m_h.SlotFile(QStringLiteral("nadrix"), slot); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eNadrix::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // The 54 given here is the number later expected by CheckPresetFile and BatchSendPresetFiles.
    const QString sim = E2eHarness::SlotStoreConfig({{"nadrix", 0x0b12, 54, "NADRIX", 8, 4, 50}});
    QVERIFY(m_h.PrepareAppDir(11, sim));
}

void TestE2eNadrix::cleanup() { m_h.CloseAll(); }

void TestE2eNadrix::loadEditSendSaveAndReopen()
{
    // The seeded preset carries index 1, matching the slot it is written to.
    NadrixProtocolHelper preset;
    SetName(preset, "E2eLoad");
    preset.SetPresetIndex(1);
    preset.m_preset.key[12].AssignType = 1; // Switched
    preset.m_preset.key[12].OnValue = 30;
    const NadrixSlider slider{1, 7, 100, 5, 0, 0}; // Continuous, Absolute
    preset.m_preset.slider[2] = slider;
    QDir().mkpath(m_h.AppFile("slots/nadrix"));
    {
        QFile f(Slot(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // A fresh editor is Untitled. startsWith is used because the title goes on after that word.
    QVERIFY(m_h.Command(pid, "title").startsWith("ok Nadrix Editor Untitled "));

    // The dialog opens on the controller's current slot (entry 5); load entry 2.
    m_h.LoadThroughDialog(pid, "5", 1);
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad"));

    // Key 13 (Switched): ON Value on row 3. Slider 3: Lower Value on row 4,
    // clamped. Pad gain 2 saturates.
    Ok(pid, "click btnKey12");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 13"));
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 30"));
    // 90 is inside the range, so it is kept as typed.
    Type(pid, 3, "90");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 90"));
    Ok(pid, "click btnSlider2");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Slider 3"));
    QCOMPARE(m_h.Command(pid, "text value_4"), QString("ok 5"));
    Type(pid, 4, "300");
    // Slider values stop at 127, while the pad gain below stops at 255.
    QCOMPARE(m_h.Command(pid, "text value_4"), QString("ok 127"));
    Ok(pid, "click btnCalibration");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Pad Gain Calibration"));
    Type(pid, 2, "300");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 255"));

    // Send to the seventh slot.
    m_h.SendThroughDialog(pid, 6, Slot(6), "2");

    NadrixProtocolHelper expected;
    // Expected parses the seeded image instead of starting from defaults, so the name, key 13 and
    // slider 3 carry over before the three edits are applied.
    expected.Parse(reinterpret_cast<const unsigned char*>(Image(preset).constData()), kImage);
    expected.m_preset.key[12].OnValue = 90;
    expected.m_preset.slider[2].LLValue = 127;
    expected.m_preset.global.padCalibration[1] = 255;
    // The send writes the target slot into the image, so the expected image takes index 6.
    expected.SetPresetIndex(6);
    const QByteArray stored = E2eHarness::ReadFile(Slot(6));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(kImage), Image(expected));
    // The send log names the target as preset 06.
    QVERIFY(E2eHarness::ReadFile(m_h.AppFile("send.log")).contains("preset:06"));

    // A name edited after the send keeps the slot the send wrote.
    Ok(pid, "click btnGlobal");
    // Row 1 of the Global page is the scene name.
    Type(pid, 1, "Live_1");
    std::memcpy(expected.m_preset.global.SceneName, "Live_1", 7); // the rest of the field is kept
    const QString file = m_h.AppFile("live.nadrix");
    m_h.SaveThroughDialog(pid, file);
    // Saving retitles the window after the file name.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Nadrix Editor live.nadrix"));
    const QByteArray saved = E2eHarness::ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 54, Image(expected));
    // The saved copy must still hold index 6 from the send. The name edit made after it must not
    // reset the index.
    QCOMPARE(int(uchar(saved[86 + kPresetByte])), 6);
    m_h.CloseEditor(pid);

    // Reopening the file must restore the name and all three edited values.
    const qint64 again = m_h.StartReady({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Nadrix Editor live.nadrix"));
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok Live_1"));
    Ok(again, "click btnKey12");
    QCOMPARE(m_h.Command(again, "text value_3"), QString("ok 90"));
    Ok(again, "click btnSlider2");
    QCOMPARE(m_h.Command(again, "text value_4"), QString("ok 127"));
    Ok(again, "click btnCalibration");
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 255"));
    m_h.CloseEditor(again);
}

void TestE2eNadrix::batchEditSlidersAndButtons()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // Slider 4 is selected before the tool opens, so its page can show the written number after
    // the apply.
    Ok(pid, "click btnSlider3");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    QVERIFY(m_h.WaitFor(pid, "visible btn_apply", "ok 1"));
    // SLIDERS, Continuous Absolute: Order (row 6) from CC Number Start (row 7).
    Ok(pid, "click slider_item_6/checkBox");
    m_h.TypeIntoBatchRow(pid, "slider_item_7", "60");
    // BUTTONS, MMC: the assign type and the command of row 2 into every button.
    Ok(pid, "click button_item_1/checkBox");
    Ok(pid, "combo button_item_2/comboBox 11"); // "Command Error Reset"
    Ok(pid, "click button_item_2/checkBox");
    // The apply writes every ticked row into every slider and button, then returns to the selected
    // control's page.
    Ok(pid, "press btn_apply");
    // The selected slider's page shows its new number: 60 + 3.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 63"));
    // Slider index 0 gets the start value itself: 60 + 0.
    Ok(pid, "click btnSlider0");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 60"));
    // Buttons 1 and 5 are sampled as evidence that every button was written.
    for (const char* button : {"btnButton0", "btnButton4"}) {
        Ok(pid, QStringLiteral("click %1").arg(QLatin1String(button)));
        QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok MMC"));
        QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok Command Error Reset"));
    }
    m_h.CloseEditor(pid);
}

void TestE2eNadrix::batchSendTwoFiles()
{
    // Two presets, sent to slots 1 and 4.
    const QList<int> targets{1, 4};
    QList<QByteArray> sent, stored;
    for (int i = 0; i < targets.size(); ++i) {
        NadrixProtocolHelper preset;
        // Each file gets its own name and its own CC on key 37, so presets landing in the wrong
        // slots would show.
        SetName(preset, qPrintable(QStringLiteral("Batch%1").arg(i)));
        preset.m_preset.key[36].CCNumber = static_cast<unsigned char>(100 + i);
        // sent is the image as the editor file holds it. stored is the same image after
        // SetPresetIndex, since the slot keeps its own index in the image.
        sent << Image(preset);
        preset.SetPresetIndex(targets[i]);
        stored << Image(preset);
    }
    m_h.BatchSendPresetFiles(QStringLiteral("nadrix"), QStringLiteral("nadrix"), 54, targets, sent, stored);
}

void TestE2eNadrix::screenshotWithPadSelected()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad9");
    QVERIFY(m_h.Command(pid, "text btnPad9").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 10"));
    // Screenshot grabs the window into a named picture file and returns its path.
    const QString shot = m_h.Screenshot(pid, QStringLiteral("nadrix_pad_selected.png"));
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The fixed window size keeps the sampled coordinates valid.
    QCOMPARE(image.size(), QSize(880, 625));
    // The selected pad shows another picture than its unselected neighbour.
    const int top = m_h.MenuBarHeight(pid);
    // Both points sit at the same height, one in pad 10 and one in the pad 47 pixels to its left.
    QVERIFY(image.pixelColor(514 + 19, top + 359 + 19) != image.pixelColor(467 + 19, top + 359 + 19));
    Ok(pid, "click btnCalibration");
    // The calibration page is only checked to produce a loadable picture.
    QVERIFY(!QImage(m_h.Screenshot(pid, QStringLiteral("nadrix_calibration.png"))).isNull());
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2eNadrix)
#include "tst_e2e_nadrix.moc"
