// Kit pieces for presets whose controls exist once per bank: a batch-edit
// section with an APPLY of its own beside the banked APPLY, the store of a
// record into the bank shown, and panel titles worded by the owner.
#include "kit/BatchEditDialog.h"
#include "kit/EditPanel.h"
#include "kit/Scenes.h"

#include "LableEx.h"
#include "PopulateItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <cstring>

namespace {

// The two one-byte fields are reached by offsetof in the SetFieldAction calls, one for row 1 and
// one for row 4.
struct Rec
{
    unsigned char assign;
    unsigned char channel;
};

// g_banked holds two banks of three records and is reached through SceneRecords for the chosen
// banks; g_keys holds four records that RecordsOf returns whichever banks are chosen.
Rec g_banked[2][3];
Rec g_keys[4];

// "banked" writes the chosen banks through the form's APPLY; "keys" has its own.
kit::BatchForm TwoApplyForm()
{
    using T = CPopulateItem;
    using kit::BatchList;
    kit::BatchForm form{"FakeBankDlg", QSize(700, 300), QRect(10, 5, 600, 20), {},
                        {"btn_apply", "APPLY", QRect(300, 250, 100, 30)}, {}, {}, {}, {}};
    // Both sections share this shape: selector row 1 "Kind" with On = 1 and Off = 0; under On, row
    // 2 is channel row id 4, and under Off nothing shows; row 1 writes assign and row 4 writes
    // channel.
    auto section = [](const char* box, const char* prefix, int x) {
        kit::BatchSection s{box, box, QRect(x, 40, 90, 19), prefix, x, {70, 96},
                            {1, "Kind", T::eCheckCombo, BatchList::Items, {{"On", 1}, {"Off", 0}}}, {}, {}, {}, {}};
        s.layouts = {{1, {{2, {4, "Channel", T::eCheckCombo, BatchList::Channel, {}}}}}, {0, {}}};
        s.actions = {kit::SetFieldAction(1, offsetof(Rec, assign)), kit::SetFieldAction(4, offsetof(Rec, channel))};
        return s;
    };
    kit::BatchSection banked = section("banked_checkBox", "banked_item_", 10);
    // Each chosen bank adds its three g_banked records in bank order.
    banked.records = [](const std::vector<bool>& banks) {
        return kit::SceneRecords(banks, 3, [](int b, int i) { return reinterpret_cast<unsigned char*>(&g_banked[b][i]); });
    };
    kit::BatchSection keys = section("keys_checkBox", "keys_item_", 350);
    keys.records = [](const std::vector<bool>&) { return kit::RecordsOf(g_keys, 4); };
    form.sections = {banked, keys};
    form.scenes = {{"btn_1", "1", QRect(520, 250, 30, 26)}, {"btn_2", "2", QRect(560, 250, 30, 26)}};
    // One own APPLY bound to section 1, the keys section; the cases below show that the form's
    // APPLY then leaves keys alone.
    form.ownApplies = {{{"btn_keys_apply", "APPLY", QRect(100, 250, 100, 30)}, {1}}};
    return form;
}

// Counts records whose channel is 5, the value each section's channel combo is set to; the records
// are zeroed first, so only records this apply wrote are counted.
int Written(const Rec* records, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += records[i].channel == 5 ? 1 : 0;
    return n;
}

// A panel whose owner numbers its pages on from a base.
class NumberedPanel : public kit::CEditPanelBase
{
public:
    // Page titles its page from the index alone, for example "Item 3" for index 2; PageTitle below
    // is what adds the owner's base.
    static kit::PanelPage Page(int index, const unsigned char*)
    {
        static constexpr kit::PanelRow kRows[] = {kit::rows::Redrawing(kit::rows::Value7("Value:", 0))};
        return kit::MakePage(QStringLiteral("Item %1").arg(index + 1), kRows);
    }
    NumberedPanel() : kit::CEditPanelBase(kit::StandardGeometry(), {{1, 7, 1, &Page, nullptr}}, nullptr) {}
    int base = 0;

protected:
    // With base 8 and index 2 the title is "Item 11", not the "Item 3" that Page gives.
    QString PageTitle(int, int index, const QString&) const override
    {
        return QStringLiteral("Item %1").arg(base + index + 1);
    }
};

} // namespace

class TestKitBanks : public QObject
{
    Q_OBJECT
private slots:
    void ownApply_data();
    void ownApply();
    void storeSceneRecord_data();
    void storeSceneRecord();
    void panelTitleWordedByOwner();
};

void TestKitBanks::ownApply_data()
{
    QTest::addColumn<QString>("banks");
    QTest::addColumn<bool>("ownButton");
    QTest::addColumn<int>("bankedWritten"); // of the 6 banked records
    QTest::addColumn<int>("keysWritten");
    QTest::addColumn<int>("refreshes");

    // The banks string holds the chosen bank numbers as digits. The form's APPLY writes only the
    // banked section's records of the chosen banks: "2" gives 3, "12" gives 6, and no bank gives
    // nothing and no refresh. The own APPLY writes all four keys whatever the banks and refreshes
    // once.
    QTest::newRow("APPLY, bank 2: banked only") << "2" << false << 3 << 0 << 1;
    QTest::newRow("APPLY, both banks: keys untouched") << "12" << false << 6 << 0 << 1;
    QTest::newRow("APPLY, no bank: nothing") << "" << false << 0 << 0 << 0;
    QTest::newRow("own APPLY, no bank: keys only") << "" << true << 0 << 4 << 1;
    QTest::newRow("own APPLY, both banks: keys only") << "12" << true << 0 << 4 << 1;
}

void TestKitBanks::ownApply()
{
    QFETCH(QString, banks);
    QFETCH(bool, ownButton);
    QFETCH(int, bankedWritten);
    QFETCH(int, keysWritten);
    QFETCH(int, refreshes);

    // Zeroing both arrays makes Written count only this case's writes.
    std::memset(g_banked, 0, sizeof g_banked);
    std::memset(g_keys, 0, sizeof g_keys);
    int refreshed = 0;
    kit::BatchEditHost host;
    host.refresh = [&refreshed] { ++refreshed; };
    kit::CBatchEditDlg dlg(TwoApplyForm(), host, nullptr);
    dlg.show(); // only shown tick boxes count
    QCOMPARE(dlg.OwnApplyButton(0)->objectName(), QStringLiteral("btn_keys_apply"));
    // The form has only one own APPLY, so index 1 gives null.
    QVERIFY(!dlg.OwnApplyButton(1));
    // In both sections the channel row gets 5 and is ticked, so either APPLY has something to
    // write.
    for (int s = 0; s < 2; ++s) {
        CPopulateItem* channel = dlg.Row(s, 2);
        auto* combo = channel->findChild<QComboBox*>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(combo->findData(5));
        channel->SetCheckState(Qt::Checked);
    }
    // Bank b + 1 is chosen when its digit is in the banks string.
    for (int b = 0; b < 2; ++b)
        dlg.SceneToggle(b)->setChecked(banks.contains(QString::number(b + 1)));
    emit (ownButton ? dlg.OwnApplyButton(0) : dlg.ApplyButton())->pressed();

    QCOMPARE(Written(&g_banked[0][0], 6), bankedWritten);
    // When only bank 2 is chosen, all three written records must lie in g_banked[1].
    if (banks == "2")
        QCOMPARE(Written(&g_banked[1][0], 3), 3);
    QCOMPARE(Written(g_keys, 4), keysWritten);
    QCOMPARE(refreshed, refreshes);
}

void TestKitBanks::storeSceneRecord_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored"); // position in the array, -1: nowhere

    // With 8 records per scene over 16, a record lands at scene * 8 + index, so scene 1 index 7 is
    // slot 15; an index outside 0..7 or a scene outside 0..1 writes nothing.
    QTest::newRow("first of bank 1") << 0 << 0 << 0;
    QTest::newRow("last of bank 2") << 1 << 7 << 15;
    QTest::newRow("index past the bank") << 0 << 8 << -1;
    QTest::newRow("negative index") << 1 << -1 << -1;
    QTest::newRow("bank past the array") << 2 << 0 << -1;
    QTest::newRow("negative bank") << -1 << 3 << -1;
}

void TestKitBanks::storeSceneRecord()
{
    QFETCH(int, scene);
    QFETCH(int, index);
    QFETCH(int, stored);

    Rec records[16] = {};
    kit::StoreSceneRecord(records, scene, 8, index, Rec{9, 9});
    for (int i = 0; i < 16; ++i)
        QCOMPARE(int(records[i].assign), i == stored ? 9 : 0);
}

void TestKitBanks::panelTitleWordedByOwner()
{
    NumberedPanel panel;
    panel.base = 8;
    panel.show();
    unsigned char value = 3;
    // Page 2 of group 1 with base 8 is titled "Item 11".
    QVERIFY(panel.ShowPage(1, 2, &value, nullptr, false));
    QCOMPARE(panel.TitleLabel()->text(), QStringLiteral("Item 11"));
    // A commit that redraws the page keeps the owner's wording.
    panel.OpenRow(1);
    panel.LineEdit()->setText(QStringLiteral("40"));
    QTest::keyClick(panel.LineEdit(), Qt::Key_Return);
    QCOMPARE(panel.ValueLabel(1)->text(), QStringLiteral("40"));
    QCOMPARE(panel.TitleLabel()->text(), QStringLiteral("Item 11"));
}

QTEST_MAIN(TestKitBanks)
#include "tst_kit_banks.moc"
