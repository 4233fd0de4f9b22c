// Record buttons: the drag payload, the drop checks (tag, format, exact
// length) and what a drop writes and signals.
#include "kit/RecordButton.h"

#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

namespace {

struct Fixture
{
    std::array<std::array<unsigned char, 5>, 3> records {};
    kit::RecordBinding binding;

    Fixture()
    {
        // The accessor captures this, so the binding points into this Fixture's own records; each
        // test builds its Fixture in place and never copies it.
        binding = kit::MakeBinding<std::array<unsigned char, 5>>("KNOB", "application/test", 3,
                                                                  [this](int i) { return &records[static_cast<size_t>(i)]; });
        for (size_t i = 0; i < records.size(); ++i)
            for (size_t b = 0; b < 5; ++b)
                records[i][b] = static_cast<unsigned char>(10 * i + b);
    }
};

// Builds a drop payload part by part: a null text or a null format leaves that part out, so the
// data rows can drop the tag or the data on their own. An empty but non-null string would still be
// set.
std::unique_ptr<QMimeData> Payload(const QString& text, const QString& format, const QByteArray& data)
{
    auto mime = std::make_unique<QMimeData>();
    if (!text.isNull())
        mime->setText(text);
    if (!format.isNull())
        mime->setData(format, data);
    return mime;
}

} // namespace

class TestKitRecordButton : public QObject
{
    Q_OBJECT
private slots:
    void payloadCarriesTagAndRecordBytes()
    {
        Fixture f;
        std::unique_ptr<QMimeData> mime(kit::BuildPayload(f.binding, 2));
        QCOMPARE(mime->text(), QStringLiteral("KNOB"));
        QCOMPARE(mime->formats().size(), 2); // text and the model format, nothing else
        QCOMPARE(mime->data(QStringLiteral("application/test")), QByteArray("\x14\x15\x16\x17\x18", 5));

        // An index outside the kind reaches no record: the payload stays empty.
        for (int index : {-1, 3}) {
            std::unique_ptr<QMimeData> none(kit::BuildPayload(f.binding, index));
            QVERIFY(none->formats().isEmpty());
        }
    }

    // The enter check looks only at the tag and the format, so the rows with a wrong length are
    // accepted on enter and still write nothing. Only a length of exactly 5 bytes writes.
    void dropChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("entersAccepted");
        QTest::addColumn<bool>("dropWrites");

        QTest::newRow("own kind, exact length") << "KNOB" << "application/test" << 5 << true << true;
        QTest::newRow("own kind, one short") << "KNOB" << "application/test" << 4 << true << false;
        QTest::newRow("own kind, one long") << "KNOB" << "application/test" << 6 << true << false;
        QTest::newRow("own kind, empty data") << "KNOB" << "application/test" << 0 << true << false;
        QTest::newRow("tag of another kind") << "SLIDER" << "application/test" << 5 << false << false;
        // The tag comparison is case-sensitive, so "knob" is refused.
        QTest::newRow("tag in other case") << "knob" << "application/test" << 5 << false << false;
        QTest::newRow("another model's format") << "KNOB" << "application/other" << 5 << false << false;
        QTest::newRow("no text") << QString() << "application/test" << 5 << false << false;
        QTest::newRow("no data") << "KNOB" << QString() << 5 << false << false;
    }

    void dropChecks()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(int, length);
        QFETCH(bool, entersAccepted);
        QFETCH(bool, dropWrites);

        Fixture f;
        QObject owner;
        // A button with no parent, bound to record 1; the QObject owner only has to outlive the
        // button.
        CRecordButtonBase button(f.binding, nullptr);
        button.Bind(1, &owner);
        const auto before = f.records;
        // 0x7f differs from every fixture byte (record 1 holds 10..14), so a write shows up in the
        // comparison.
        const QByteArray data(length, '\x7f');
        auto mime = Payload(text, format, data);

        QCOMPARE(kit::AcceptsKind(mime.get(), f.binding), entersAccepted);
        QCOMPARE(button.TakeDrop(mime.get()), dropWrites);
        // A drop may change record 1 only, and then all five of its bytes; records 0 and 2 must
        // match the copy taken before.
        auto expected = before;
        if (dropWrites)
            expected[1].fill(0x7f);
        QCOMPARE(f.records, expected);
    }

    // The source is bound to record 0 and the target to record 2, both on the same binding.
    void dropCopiesOntoAnotherButtonAndSignalsOnlyWhenChecked()
    {
        Fixture f;
        QObject owner;
        QWidget parent;
        CRecordButtonBase source(f.binding, &parent);
        CRecordButtonBase target(f.binding, &parent);
        source.Bind(0, &owner);
        target.Bind(2, &owner);
        QSignalSpy selected(&target, &CRecordButtonBase::_OnSelected);
        QSignalSpy dropped(&target, &CRecordButtonBase::_OnRecordDropped);

        // One payload is built and used for both drops, so a drop must leave the payload it reads
        // unchanged.
        std::unique_ptr<QMimeData> payload(source.MakePayload());
        QVERIFY(target.TakeDrop(payload.get()));
        QCOMPARE(f.records[2], f.records[0]);
        // 4 is byte 4 of record 0 (10 * 0 + 4).
        QCOMPARE(f.records[0][4], static_cast<unsigned char>(4)); // the source keeps its record
        QCOMPARE(selected.count(), 0);                           // unchecked: nothing on screen changes
        QCOMPARE(dropped.count(), 1);

        // Checking the button emits _OnSelected by itself, before any drop.
        target.setChecked(true);
        QCOMPARE(selected.count(), 1);
        QVERIFY(target.TakeDrop(payload.get()));
        QCOMPARE(selected.count(), 2);
        // The signal carries the target's bound index, 2.
        QCOMPARE(selected.last().at(0).toInt(), 2);
    }

    // Without Bind the index stays -1; such a button builds an empty payload and refuses a
    // well-formed drop.
    void unboundButtonCarriesNothingAndWritesNothing()
    {
        Fixture f;
        CRecordButtonBase button(f.binding, nullptr);
        QCOMPARE(button.GetCurrentIndex(), -1);
        std::unique_ptr<QMimeData> payload(button.MakePayload());
        QVERIFY(payload->formats().isEmpty());

        const auto before = f.records;
        auto mime = Payload(QStringLiteral("KNOB"), QStringLiteral("application/test"), QByteArray(5, '\x01'));
        QVERIFY(!button.TakeDrop(mime.get()));
        QCOMPARE(f.records, before);
    }

    void opacityEffectIsReplaced()
    {
        QWidget widget;
        kit::SetOpacityEffect(&widget, 0.1);
        QPointer<QGraphicsEffect> first = widget.graphicsEffect();
        kit::SetOpacityEffect(&widget, 0.8);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.8);
        QVERIFY(first.isNull()); // the widget deleted the one it had
    }

    // The sheet holds three rules, normal, hover and checked, and the checked rule uses the
    // pressed picture. The spacing differs from rule to rule, so the checks pin the exact text.
    void skinStyleSheetNamesTheThreePictures()
    {
        const QString sheet = kit::SkinStyleSheet(QStringLiteral("model"), QStringLiteral("pad"));
        QVERIFY(sheet.startsWith(QStringLiteral("QPushButton { border-image:url(")));
        QVERIFY(sheet.contains(QStringLiteral("/image/model/pad_normal.png); }QPushButton:hover { border-image: url(")));
        QVERIFY(sheet.contains(QStringLiteral("/image/model/pad_hover.png);}QPushButton:checked{ border-image: url(")));
        QVERIFY(sheet.endsWith(QStringLiteral("/image/model/pad_pressed.png);}")));
    }
};

QTEST_MAIN(TestKitRecordButton)
#include "tst_kit_recordbutton.moc"
