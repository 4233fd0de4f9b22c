// The Ombrel batch-edit tool: its rows by assign type, the KEYS tick, the
// number fields, and what APPLY writes into the 25 keys.
#include "editors/ombrel/COmbrelAutoPopulateToolDlg.h"
#include "editors/ombrel/COmbrelKeyBtn.h"
#include "editors/ombrel/COmbrelViewWin.h"
#include "editors/ombrel/OmbrelBatchTables.h"
#include "editors/ombrel/OmbrelMainWin.h"
#include "editors/ombrel/OmbrelModel.h"

#include "LableEx.h"
#include "PopulateItem.h"

#include "../BatchToolSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>

namespace {

using ombrel::Preset;
using ombrel_batch::kKeys;

// Every helper below dereferences what these return, so each row must own a combo box named
// "comboBox" and a line edit named "edit", even while they are hidden.
QComboBox* Combo(CPopulateItem* row) { return row->findChild<QComboBox*>(QStringLiteral("comboBox")); }
QLineEdit* Edit(CPopulateItem* row) { return row->findChild<QLineEdit*>(QStringLiteral("edit")); }

// Each shown row as "caption" plus ":number" and "=item"; "-" for a hidden row.
QStringList Shown(COmbrelAutoPopulateToolDlg& dlg)
{
    // Produces one entry per row, from row 1 to RowCount(kKeys) inclusive, so list positions line
    // up with row numbers. For example, the default Note page gives seven entries, the last two
    // "-".
    QStringList out;
    for (int r = 1; r <= dlg.RowCount(kKeys); ++r) {
        CPopulateItem* row = dlg.Row(kKeys, r);
        if (row->isHidden()) {
            out << QStringLiteral("-");
            continue;
        }
        // The caption comes from the row's "text" label. The number is appended after ':' and the
        // item after '=', each only while its widget is visible, so a row showing both reads like
        // "Note Start:0=C-1".
        QString text = row->findChild<QLabel*>(QStringLiteral("text"))->text();
        if (!Edit(row)->isHidden())
            text += QLatin1Char(':') + Edit(row)->text();
        if (!Combo(row)->isHidden())
            text += QLatin1Char('=') + Combo(row)->currentText();
        // " [x]" marks the row's own tick, not the KEYS section box.
        if (row->GetCheckState())
            text += QStringLiteral(" [x]");
        out << text;
    }
    return out;
}

// findText here uses Qt's default exact, case-sensitive match. A failed QVERIFY2 returns only from
// this helper, but the failure is still recorded against the running test.
void Pick(CPopulateItem* row, const QString& text)
{
    const int i = Combo(row)->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    Combo(row)->setCurrentIndex(i);
}

// A user's step: "row=Item" picks, "row:number" types (not yet ended), "row+"
// ticks, "keys+" ticks the KEYS box.
void Perform(COmbrelAutoPopulateToolDlg& dlg, const QStringList& steps)
{
    // A step's first character is the row digit, so only rows 1 to 9 can be addressed. The second
    // character is the operator, and the rest starts at index 2. For example, "5:60" sets row 5's
    // text to "60" without pressing Return.
    for (const QString& step : steps) {
        // "keys+" is tested before parsing because its first character is not a digit.
        if (step == QLatin1String("keys+")) {
            dlg.SectionCheckBox(kKeys)->setChecked(true);
            continue;
        }
        const int row = step.left(1).toInt();
        const QString rest = step.mid(2);
        if (step.at(1) == QLatin1Char('='))
            Pick(dlg.Row(kKeys, row), rest);
        else if (step.at(1) == QLatin1Char(':'))
            Edit(dlg.Row(kKeys, row))->setText(rest);
        else
            dlg.Row(kKeys, row)->SetCheckState(Qt::Checked);
    }
}

// Reads the CC number of each key of the shared preset, in key order, so it can be compared with
// the tables' expected vectors.
QVector<int> Numbers()
{
    QVector<int> out;
    for (const OmbrelKey& key : Preset().key)
        out << key.CCNumber;
    return out;
}

// The given numbers, then the keys' defaults (12 + k).
QVector<int> RunThenDefaults(QVector<int> head)
{
    for (int k = head.size(); k < 25; ++k)
        head << 12 + k;
    return head;
}

// Builds an arithmetic run. For example, Counting(5, 6, -1) gives 5, 4, 3, 2, 1, 0, and
// Counting(120, 8, 1) gives 120..127.
QVector<int> Counting(int first, int count, int step)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i)
        v << first + i * step;
    return v;
}

} // namespace

class TestOmbrelBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // The temporary directory is a member, so the path handed to PE_APP_DIR stays valid for every
    // test in the run.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void init()
    {
        // The singleton preset is reset before a new window is built, so every test starts from
        // the default key values that RunThenDefaults assumes.
        OmbrelProtocolHelper::GetInstance().Reset();
        m_window = std::make_unique<OmbrelMainWin>(QString(), false, nullptr);
        // The tool is reached through the window, so it is rebuilt in every init and is only used
        // between init and cleanup.
        m_tool = m_window->BatchEditTool();
        // Ticks take only on shown rows.
        m_window->OnMenu_AutoPopulateTool();
    }
    void cleanup() { m_window.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // The section wiring checks are shared with other editors' batch tools.
        batch_test::CheckSectionsReachTheirHandlers(*m_tool);
    }

    // The size equals the maximum size, so the dialog cannot be enlarged. Rows step 26 pixels from
    // a top of 78, so row 7 sits at 78 + 26 * 6 = 234.
    void form()
    {
        QCOMPARE(m_tool->objectName(), QStringLiteral("COmbrelAutoPopulateToolDlg"));
        QCOMPARE(m_tool->size(), QSize(365, 313));
        QCOMPARE(m_tool->maximumSize(), QSize(365, 313));
        QCOMPARE(m_tool->windowTitle(), QStringLiteral("Batch Edit Tool"));
        QCOMPARE(m_tool->SectionCheckBox(kKeys)->text(), QStringLiteral("KEYS"));
        QCOMPARE(m_tool->ApplyButton()->geometry(), QRect(280, 280, 75, 26));
        QCOMPARE(m_tool->RowCount(kKeys), 7);
        QCOMPARE(m_tool->Row(kKeys, 7)->geometry(), QRect(40, 78 + 26 * 6, 300, 22));
        // Rows 6 and 7 were never laid out: they carry no id.
        QCOMPARE(m_tool->Row(kKeys, 6)->GetRowId(), 0);
    }

    // Each case lists the steps a user takes and the whole Shown() list expected afterwards.
    void rows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        // The default Note page shows five rows, and rows 6 and 7 are hidden.
        const QStringList note = {"Assign Type=Note", "Key Behavior=Momentary", "Midi Channel=1", "Scale=Chromatic",
                                  "Note Start:0=C-1", "-", "-"};
        QTest::newRow("first show") << QStringList() << note;
        QTest::newRow("control change")
            << QStringList {"1=Control Change"}
            << QStringList {"Assign Type=Control Change", "Key Behavior=Momentary", "Midi Channel=1", "On Value:127",
                            "Off Value:0", "Order=Ascending", "CC Number Start:0"};
        QTest::newRow("no assign") << QStringList {"1=No Assign"}
                                   << QStringList {"Assign Type=No Assign", "-", "-", "-", "-", "-", "-"};
        // The KEYS box ticks rows 1 to 4, which have boxes. Row 5, the note start, gets no tick.
        QTest::newRow("KEYS ticks the rows with a box, not the start")
            << QStringList {"keys+"}
            << QStringList {"Assign Type=Note [x]", "Key Behavior=Momentary [x]", "Midi Channel=1 [x]",
                            "Scale=Chromatic [x]", "Note Start:0=C-1", "-", "-"};
        // Rows 2 to 5 were changed and ticked. Switching to Control Change and back to Note
        // restores their default values and clears their ticks, while row 1 keeps its tick.
        QTest::newRow("back to Note starts afresh")
            << QStringList {"1+", "2=Toggle", "2+", "3=7", "4=Major", "5:60", "1=Control Change", "1=Note"}
            << QStringList {"Assign Type=Note [x]", "Key Behavior=Momentary", "Midi Channel=1", "Scale=Chromatic",
                            "Note Start:0=C-1", "-", "-"};
    }

    void rows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        Perform(*m_tool, steps);
        QCOMPARE(Shown(*m_tool), shown);
    }

    // The start field and its note-name combo follow each other: a committed 60 selects C4, and
    // picking G9 writes 127 back into the field. On the Control Change page, a typed On Value of
    // 300 is clamped to 127 when Return is pressed.
    void numbersFollowTheirRules()
    {
        CPopulateItem* start = m_tool->Row(kKeys, 5);
        // The field already holds "0", and keyClicks appends, so it is cleared first.
        Edit(start)->clear();
        QTest::keyClicks(Edit(start), QStringLiteral("60"));
        QTest::keyClick(Edit(start), Qt::Key_Return);
        QCOMPARE(Combo(start)->currentText(), QStringLiteral("C4"));
        Pick(start, QStringLiteral("G9"));
        QCOMPARE(Edit(start)->text(), QStringLiteral("127"));

        Perform(*m_tool, {"1=Control Change"});
        CPopulateItem* on = m_tool->Row(kKeys, 4);
        Edit(on)->clear();
        QTest::keyClicks(Edit(on), QStringLiteral("300"));
        QTest::keyClick(Edit(on), Qt::Key_Return);
        QCOMPARE(Edit(on)->text(), QStringLiteral("127"));
    }

    // Each case gives the steps, the 25 CC numbers expected after APPLY, and optionally one byte
    // field that must hold the given value in every key.
    void apply_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVector<int>>("numbers");
        QTest::addColumn<QString>("field"); // one more field to check in all keys, "" for none
        QTest::addColumn<int>("value");

        // A Major scale from 60 follows the steps 2,2,1,2,2,2,1: 60, 62, 64, 65, 67, 69, 71, 72,
        // and so on up to 101 at the 25th key.
        QTest::newRow("Major from C4") << QStringList {"4=Major", "4+", "5:60"}
                                       << QVector<int> {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81,
                                                        83, 84, 86, 88, 89, 91, 93, 95, 96, 98, 100, 101}
                                       << "" << 0;
        // Only 120..127 fit, so the first 8 keys are written and keys 8 to 24 keep their defaults.
        // For example, key 8 stays at 20.
        QTest::newRow("Chromatic from 120 stops at 127") << QStringList {"4+", "5:120"}
                                                         << RunThenDefaults(Counting(120, 8, 1)) << "" << 0;
        QTest::newRow("start typed as 300 is read as 127") << QStringList {"4+", "5:300"}
                                                           << RunThenDefaults({127}) << "" << 0;
        // Ascending from 110 reaches 127 after 18 keys (110..127), and the remaining 7 keys keep
        // their defaults.
        QTest::newRow("Ascending from 110") << QStringList {"1=Control Change", "6+", "7:110"}
                                            << RunThenDefaults(Counting(110, 18, 1)) << "" << 0;
        // Descending from 5 stops at 0 after six keys. From 30 it reaches 6 at the 25th key, so no
        // default remains.
        QTest::newRow("Descending from 5") << QStringList {"1=Control Change", "6=Descending", "6+", "7:5"}
                                           << RunThenDefaults(Counting(5, 6, -1)) << "" << 0;
        QTest::newRow("Descending from 30") << QStringList {"1=Control Change", "6=Descending", "6+", "7:30"}
                                            << Counting(30, 25, -1) << "" << 0;
        // Ticking No Assign alone writes AssignType 0 into every key and leaves every CC number at
        // its default.
        QTest::newRow("No Assign alone") << QStringList {"1=No Assign", "1+"} << RunThenDefaults({})
                                         << "AssignType" << 0;
        // The Global channel is written as 16, and an Off Value typed as 300 lands as 127.
        QTest::newRow("channel Global") << QStringList {"3=Global", "3+"} << RunThenDefaults({})
                                        << "MidiChannel" << 16;
        QTest::newRow("off value 300 ends as 127") << QStringList {"1=Control Change", "5:300", "5+"}
                                                   << RunThenDefaults({}) << "OffValue" << 127;
        QTest::newRow("behaviour Momentary") << QStringList {"2=Momentary", "2+"} << RunThenDefaults({})
                                             << "KeyBehavior" << 0;
    }

    void apply()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVector<int>, numbers);
        QFETCH(QString, field);
        QFETCH(int, value);

        // Key 1 is selected with an edit open on the panel: APPLY ends it first
        // and redraws the key from the written record.
        m_window->show();
        // Key 1 is selected through the button "btnKey0", and value row 3 is opened for editing so
        // that APPLY has an open edit to end.
        m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey0"))->setChecked(true);
        m_window->View()->OnClicked_VALUE_3();
        QCOMPARE(m_window->View()->EditRow(), 3);

        Perform(*m_tool, steps);
        // Press and release are sent separately to make a full click on the APPLY button.
        QTest::mousePress(m_tool->ApplyButton(), Qt::LeftButton);
        QTest::mouseRelease(m_tool->ApplyButton(), Qt::LeftButton);
        QCOMPARE(Numbers(), numbers);
        // Each field is read as one byte at its offset inside OmbrelKey. The field name picks its
        // offset through the parallel list names, so the two lists must stay in the same order.
        const std::size_t offsets[] = {offsetof(OmbrelKey, AssignType), offsetof(OmbrelKey, KeyBehavior),
                                       offsetof(OmbrelKey, OffValue), offsetof(OmbrelKey, MidiChannel)};
        const QStringList names = {"AssignType", "KeyBehavior", "OffValue", "MidiChannel"};
        if (!field.isEmpty()) {
            for (const OmbrelKey& key : Preset().key)
                QCOMPARE(int(reinterpret_cast<const unsigned char*>(&key)[offsets[names.indexOf(field)]]), value);
        }
        // EditRow -1 shows that the edit was ended. The index stays 0, and the working copy equals
        // key 0's stored bytes, so the panel was redrawn from what APPLY wrote.
        QCOMPARE(m_window->View()->EditRow(), -1);
        COmbrelViewWin* view = m_window->View();
        QCOMPARE(view->Index(), 0);
        QCOMPARE(view->WorkingCopy(ombrel_panel::kKey),
                 QByteArray(reinterpret_cast<const char*>(&Preset().key[0]), sizeof(OmbrelKey)));
        // Pressing APPLY again repeats the same writes.
        QTest::mouseClick(m_tool->ApplyButton(), Qt::LeftButton);
        QCOMPARE(Numbers(), numbers);
    }

    // The steps change row 1 and row 5's text but tick nothing. The apply routine reports false,
    // and the whole preset compares byte for byte with the snapshot.
    void applyWithNothingTickedChangesNothing()
    {
        m_window->show();
        m_window->findChild<COmbrelKeyBtn*>(QStringLiteral("btnKey0"))->setChecked(true);
        m_window->View()->OnClicked_VALUE_3();
        // The snapshot is taken after the editor is opened, so only APPLY's effect is measured.
        const QByteArray before(reinterpret_cast<const char*>(&Preset()), sizeof(OmbrelPreset));
        Perform(*m_tool, {"1=No Assign", "5:60"});
        QVERIFY(!m_tool->_OnModKeyApply());
        m_tool->OnClickBtn_Apply();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset()), sizeof(OmbrelPreset)), before);
        // Nothing took part: the panel's open editor was left alone.
        QCOMPARE(m_window->View()->EditRow(), 3);
    }

private:
    // Declared first, so it is destroyed after the window.
    QTemporaryDir m_appDir;
    std::unique_ptr<OmbrelMainWin> m_window;
    COmbrelAutoPopulateToolDlg* m_tool = nullptr;
};

QTEST_MAIN(TestOmbrelBatchTool)
#include "tst_ombrel_batchtool.moc"
