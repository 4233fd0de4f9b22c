// The kit's fader section (assign type, Continuous mode, NRPN/RPN, Aftertouch)
// and the order run whose start row, and so its target, is whichever start
// row the layout shows.
#include "kit/BatchEditDialog.h"
#include "kit/FaderSection.h"

#include "PopulateItem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cstddef>
#include <cstring>

namespace {

// One fader record as the section sees it: Form hands the section each byte's offsetof, so the
// dialog writes fields of this struct without knowing its layout.
struct Fader
{
    unsigned char assign, mode, cc, low, high, channel;
};

struct Key
{
    // One key record; the order run writes either cc or id depending on which start row is shown.
    unsigned char kind, cc, id;
};

// Records the section callbacks return; init fills every byte with 0xEE so a test can tell written
// fields from untouched ones.
Fader g_faders[5];
Key g_keys[4];

// Section indices for Row, RowCount and ApplySection; they follow the order of form.sections.
enum { kFaders = 0, kKeys = 1 };

// Builds a fresh dialog description for each test: a fader section over g_faders, a key section
// over g_keys, and the fader number rules.
kit::BatchForm Form()
{
    using T = CPopulateItem;
    using kit::BatchList;
    kit::BatchForm form{"FakeFaderDlg", QSize(700, 300), QRect(10, 5, 600, 20), {},
                        {"btn_apply", "APPLY", QRect(300, 250, 100, 30)}, {}, {}, {}, {}};
    // upperCaption and lowerCaption are the captions of the Continuous absolute layout ("High",
    // "Low"); the layouts test expects the aftertouch assign option, index 2, to caption its rows
    // "Max" and "Min".
    kit::FaderShape shape;
    shape.base = 0x60;
    shape.upperCaption = "High";
    shape.lowerCaption = "Low";
    shape.aftertouch = true;
    // Byte offsets into Fader, one per field the section can write.
    kit::FaderFields fields;
    fields.assign = offsetof(Fader, assign);
    fields.mode = offsetof(Fader, mode);
    fields.number = offsetof(Fader, cc);
    fields.lower = offsetof(Fader, low);
    fields.upper = offsetof(Fader, high);
    fields.channel = offsetof(Fader, channel);
    // The records callback ignores the flag vector and always returns all five faders.
    const kit::BatchSection faders = kit::FaderSection(
        shape, fields,
        {"fader_checkBox", "FADERS", QRect(10, 40, 90, 19), "fader_item_", 10, {70, 96, 122, 148, 174, 200, 226}},
        [](const std::vector<bool>&) { return kit::RecordsOf(g_faders, 5); });

    // Keys: "CC" numbers their cc from row 3, "Id" their id from row 4; a
    // hidden row keeps the CC start's id after switching to "Id".
    kit::BatchSection keys{"key_checkBox", "KEYS", QRect(350, 40, 90, 19), "key_item_", 350, {70, 96, 122, 148},
                           {1, "Kind", T::eCheckCombo, BatchList::Items, {{"CC", 1}, {"Id", 2}}}, {}, {}, {}, {}};
    // Layouts keyed by the Kind value: each pairs a row slot with a row definition whose first
    // member is its id, so Order (id 3) sits in slot 2 in both, CC Start (id 4) in slot 4, Id
    // Start (id 5) in slot 3.
    keys.layouts = {
        {1, {{2, {3, "Order", T::eCheckCombo, BatchList::Order, {}}}, {4, {4, "CC Start", T::eEdit, BatchList::None, {}}}}},
        {2, {{2, {3, "Order", T::eCheckCombo, BatchList::Order, {}}}, {3, {5, "Id Start", T::eEdit, BatchList::None, {}}}}},
    };
    // Order row id 3 numbers cc from start row id 4 or id from start row id 5; the order-run test
    // shows the run follows whichever start is shown.
    keys.actions = {kit::OrderRunByStartRowAction(3, 4, offsetof(Key, cc), 5, offsetof(Key, id))};
    keys.records = [](const std::vector<bool>&) { return kit::RecordsOf(g_keys, 4); };
    form.sections = {faders, keys};
    // The rules take the same 0x60 as shape.base.
    for (const kit::BatchNumberRule& rule : kit::FaderNumberRules(0x60))
        form.numbers.push_back(rule);
    return form;
}

// Gives "-" for a hidden row, so Captions lists every slot and a layout can be compared slot by
// slot.
QString Caption(kit::CBatchEditDlg& dlg, int section, int row)
{
    CPopulateItem* item = dlg.Row(section, row);
    return item->isHidden() ? QStringLiteral("-") : item->findChild<QLabel*>(QStringLiteral("text"))->text();
}

QStringList Captions(kit::CBatchEditDlg& dlg, int section)
{
    QStringList out;
    // Rows are numbered from 1 up to RowCount.
    for (int r = 1; r <= dlg.RowCount(section); ++r)
        out << Caption(dlg, section, r);
    return out;
}

// Combo and Edit find the row's child widget by object name.
QComboBox* Combo(CPopulateItem* row) { return row->findChild<QComboBox*>(QStringLiteral("comboBox")); }
QLineEdit* Edit(CPopulateItem* row) { return row->findChild<QLineEdit*>(QStringLiteral("edit")); }

} // namespace

class TestKitFaderSection : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts from freshly filled 0xEE records.
    void init()
    {
        std::memset(g_faders, 0xEE, sizeof g_faders);
        std::memset(g_keys, 0xEE, sizeof g_keys);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("assign"); // list index
        // Worked case: "continuous relative" picks mode index 3, after which High and Low are
        // gone, Midi Channel moves up to slot 3 and the last two slots read "-".
        QTest::addColumn<int>("mode");   // list index of row 2 afterwards; -1: left alone
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("continuous absolute")
            << 0 << -1 << QStringList{"Assign Type", "Mode Option", "High", "Low", "Midi Channel", "Order", "CC Number Start"};
        QTest::newRow("continuous relative")
            << 0 << 3 << QStringList{"Assign Type", "Mode Option", "Midi Channel", "Order", "CC Number Start", "-", "-"};
        QTest::newRow("NRPN/RPN") << 1 << 1 << QStringList{"Assign Type", "Mode Option", "MSB", "LSB", "Midi Channel", "-", "-"};
        QTest::newRow("aftertouch") << 2 << -1 << QStringList{"Assign Type", "Max", "Min", "Midi Channel", "-", "-", "-"};
        QTest::newRow("off") << 3 << -1 << QStringList{"Assign Type", "-", "-", "-", "-", "-", "-"};
    }

    void layouts()
    {
        QFETCH(int, assign);
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        // Each test shows the dialog and waits for it to be exposed before driving its widgets.
        kit::CBatchEditDlg dlg(Form(), {}, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Combo(dlg.Row(kFaders, 1))->setCurrentIndex(assign);
        if (mode >= 0)
            Combo(dlg.Row(kFaders, 2))->setCurrentIndex(mode);
        QCOMPARE(Captions(dlg, kFaders), captions);
    }

    // With assign index 2 (aftertouch), slot 2 (Max) writes high and slot 3 (Min) writes low on
    // all five faders; cc staying 0xEE shows the number field is left alone.
    void aftertouchRangeGoesToItsEnds()
    {
        kit::CBatchEditDlg dlg(Form(), {}, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Combo(dlg.Row(kFaders, 1))->setCurrentIndex(2);
        dlg.Row(kFaders, 2)->SetCheckState(Qt::Checked);
        Edit(dlg.Row(kFaders, 2))->setText(QStringLiteral("100"));
        dlg.Row(kFaders, 3)->SetCheckState(Qt::Checked);
        Edit(dlg.Row(kFaders, 3))->setText(QStringLiteral("20"));
        // ApplySection must report success before the records are checked.
        QVERIFY(dlg.ApplySection(kFaders));
        for (const Fader& f : g_faders) {
            QCOMPARE(int(f.high), 100);
            QCOMPARE(int(f.low), 20);
            QCOMPARE(int(f.cc), 0xEE);
        }
    }

    void orderRunTargetFollowsTheShownStartRow_data()
    {
        QTest::addColumn<bool>("idLayout");
        QTest::addColumn<QVector<int>>("cc");
        QTest::addColumn<QVector<int>>("id");
        // CC layout: start 50 numbers the four keys' cc 50 to 53 and leaves id untouched.
        QTest::newRow("CC start shown: cc runs") << false << QVector<int>{50, 51, 52, 53}
                                                 << QVector<int>{0xEE, 0xEE, 0xEE, 0xEE};
        // Id layout: start 7 numbers id 7 to 10, and the 50 left in the hidden CC start row writes
        // nothing.
        QTest::newRow("hidden CC start ignored: id runs")
            << true << QVector<int>{0xEE, 0xEE, 0xEE, 0xEE} << QVector<int>{7, 8, 9, 10};
    }

    void orderRunTargetFollowsTheShownStartRow()
    {
        QFETCH(bool, idLayout);
        QFETCH(QVector<int>, cc);
        QFETCH(QVector<int>, id);
        kit::CBatchEditDlg dlg(Form(), {}, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The CC start is filled before switching layouts, so in the Id case the hidden row still
        // holds 50 and keeps row id 4, yet must not drive the run.
        Edit(dlg.Row(kKeys, 4))->setText(QStringLiteral("50"));
        if (idLayout) {
            Combo(dlg.Row(kKeys, 1))->setCurrentIndex(1);
            Edit(dlg.Row(kKeys, 3))->setText(QStringLiteral("7"));
            QVERIFY(dlg.Row(kKeys, 4)->isHidden());
            QCOMPARE(dlg.Row(kKeys, 4)->GetRowId(), 4);
        }
        // Checking the Order row in slot 2 turns the run on for both layouts.
        dlg.Row(kKeys, 2)->SetCheckState(Qt::Checked);
        QVERIFY(dlg.ApplySection(kKeys));
        QVector<int> gotCc, gotId;
        for (const Key& k : g_keys) {
            gotCc << k.cc;
            gotId << k.id;
        }
        QCOMPARE(gotCc, cc);
        QCOMPARE(gotId, id);
    }
};

QTEST_MAIN(TestKitFaderSection)
#include "tst_kit_fadersection.moc"
