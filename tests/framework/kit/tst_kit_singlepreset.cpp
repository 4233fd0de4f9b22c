// Kit pieces a single-preset keyboard editor leans on: a list of plain numbers
// that still shows a stored value outside it, a button that only selects, the
// device list naming only the controllers reported, and records read back from
// a panel's working copy.
#include "HardwareSteps.h"
#include "kit/EditPanel.h"
#include "kit/PanelRow.h"
#include "kit/RecordButton.h"

#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A connection that reports `count` controllers but hands over only some names.
class CountingConnection : public midi_ctrl::CConnectHidBase
{
public:
    // The base constructor values are passed through unchanged; the test relies only on the two
    // overridden members.
    CountingConnection(int count, std::vector<std::string> names)
        : midi_ctrl::CConnectHidBase(52, 1, 2), m_count(count), m_names(std::move(names))
    {
    }
    // Appends to the names it is handed instead of replacing them, and returns a count that need
    // not match how many names it gave.
    int GetDeviceCount(std::vector<std::string>& names) override
    {
        names.insert(names.end(), m_names.begin(), m_names.end());
        return m_count;
    }

private:
    int m_count;
    std::vector<std::string> m_names;
};

// A three-byte record for reading from a short working copy.
struct Pair
{
    unsigned char a;
    unsigned char b;
    unsigned char c;
};

} // namespace

class TestKitSinglePreset : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and points PE_APP_DIR at a temporary folder that lives as long as the
    // test object.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }

    void numberList_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in the list") << 3 << "3";
        QTest::newRow("below the list") << 0 << "0";
        QTest::newRow("above the list") << 9 << "9";
    }

    void numberList()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        // A list over byte 1 with the items 1 to 4.
        const kit::PanelRow row = kit::rows::NumberList("Speed:", 1, 1, 4);
        QVERIFY(kit::IsListRow(row));
        QCOMPARE(kit::ListItems(row), (QStringList {"1", "2", "3", "4"}));
        // The neighbours hold 7, so a write that strays past byte 1 would change their sum of 14.
        unsigned char record[3] = {7, static_cast<unsigned char>(stored), 7};
        QCOMPARE(kit::ShowRow(row, record, 3), shown);
        // StoreRow returns the text it stored.
        QCOMPARE(kit::StoreRow(row, "4", record, 3, 12), QStringLiteral("4"));
        QCOMPARE(int(record[1]), 4);
        QCOMPARE(int(record[0]) + int(record[2]), 14);
        // A plain signed list still hides what it cannot show.
        const kit::PanelRow plain = kit::rows::Signed("Shift:", 1, 1, 4, 0);
        record[1] = 9;
        QCOMPARE(kit::ShowRow(plain, record, 3), QString());
    }

    void selectOnlyButton()
    {
        QWidget parent;
        QObject owner;
        CRecordButtonBase button(kit::SelectOnlyBinding(), &parent);
        button.Bind(0, &owner);
        // The select-only binding carries no record and turns drops off.
        QVERIFY(!button.CarriesRecord());
        QVERIFY(!button.acceptDrops());
        std::unique_ptr<QMimeData> payload(button.MakePayload());
        QVERIFY(payload->formats().isEmpty());
        QMimeData mime;
        mime.setText(QString());
        // Even a payload whose text is set but empty is refused.
        QVERIFY(!button.TakeDrop(&mime));

        QSignalSpy selected(&button, &CRecordButtonBase::_OnSelected);
        button.setChecked(true);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().at(0).toInt(), 0);
        // A press and a long move with the button held start no drag.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(1, 1));
        // The move is 39 pixels away with the left button held; since no QDrag child appears, no
        // drag started.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
        QVERIFY(!button.findChild<QDrag*>());
    }

    void deviceListNamesOnlyTheNamesReported_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("names");
        QTest::newRow("three reported, one named") << 3 << 1;
        QTest::newRow("two reported, two named") << 2 << 2;
        QTest::newRow("one reported, three named") << 1 << 3;
    }

    void deviceListNamesOnlyTheNamesReported()
    {
        QFETCH(int, count);
        QFETCH(int, names);
        // The factory ignores its three int arguments and makes a connection with the row's count
        // and names.
        HardwareSteps::HardwareModel model;
        model.factory = [count, names](int, int, int) {
            return HardwareSteps::ConnectionPtr(
                new CountingConnection(count, std::vector<std::string>(static_cast<size_t>(names), "KEYS")));
        };
        QListWidget list;
        int deviceCount = 0;
        int deviceIndex = 0;
        int selected = -1;
        HardwareSteps::RefreshDeviceList(model, &list, deviceCount, deviceIndex, selected);
        QCOMPARE(deviceCount, count);
        // The list always has 16 rows, whatever the reported count.
        QCOMPARE(list.count(), 16);
        for (int i = 0; i < 16; ++i) {
            const bool named = i < count && i < names;
            // A row is named only where both the count and the names reach it; for a count of 3
            // with 1 name only row 0 reads "KEYS 01", with two-digit numbering.
            QCOMPARE(list.item(i)->text(), named ? QString::asprintf("KEYS %.2d", i + 1) : QString());
        }
    }

    void recordFromWorkingCopy()
    {
        const Pair pair = kit::RecordFrom<Pair>(QByteArray("\x01\x02", 2));
        QCOMPARE(int(pair.a), 1);
        QCOMPARE(int(pair.b), 2);
        QCOMPARE(int(pair.c), 0); // missing bytes read as zero
        // BytesOf gives a byte view of the record in field order.
        QCOMPARE(kit::BytesOf(pair)[1], static_cast<unsigned char>(2));
    }

private:
    QTemporaryDir m_appDir;
};

QTEST_MAIN(TestKitSinglePreset)
#include "tst_kit_singlepreset.moc"
