// Scene facilities of the kit: bindings that follow the owner's current scene,
// button faces, and the panel rows that keep a place empty or show stored values.
#include "kit/BatchEditTables.h"
#include "kit/ButtonFace.h"
#include "kit/PanelRow.h"
#include "kit/Scenes.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

namespace {

// Two scenes of three two-byte records.
struct Preset
{
    // Indexed as scenes[scene][record][byte].
    std::array<std::array<std::array<unsigned char, 2>, 3>, 2> scenes {};
};

// Gives the binding its scene through SceneHost. Tests set scene directly, and the binding reads
// it at each call, not at Bind.
class Host : public QObject, public kit::SceneHost
{
public:
    int scene = 0;
    int CurrentScene() const override { return scene; }
};

} // namespace

class TestKitScenes : public QObject
{
    Q_OBJECT
private slots:
    void bindingFollowsOwnersScene()
    {
        Preset p;
        p.scenes[0][1] = {1, 2};
        p.scenes[1][1] = {7, 8};
        // The binding spans 2 scenes of 3 records, and its accessor takes the scene first, then
        // the index.
        const kit::RecordBinding binding = kit::MakeSceneBinding<std::array<unsigned char, 2>>(
            "REC", "application/test", 2, 3, [&p](int s, int i) { return &p.scenes[s][i]; });
        Host host;
        CRecordButtonBase source(binding, nullptr);
        CRecordButtonBase target(binding, nullptr);
        source.Bind(1, &host);
        target.Bind(2, &host);

        // Set after Bind, so the payload comes from scene 1, record 1, which is {7, 8}.
        host.scene = 1;
        std::unique_ptr<QMimeData> payload(source.MakePayload());
        QCOMPARE(payload->data("application/test"), QByteArray("\x07\x08", 2));
        // The drop writes record 2 of the same scene 1.
        QVERIFY(target.TakeDrop(payload.get()));
        QCOMPARE(int(p.scenes[1][2][0]), 7);
        QCOMPARE(int(p.scenes[0][2][0]), 0); // the other scene is untouched

        // A scene outside the preset, or an owner that names none, reaches no record / scene 0.
        host.scene = 2;
        // Scene 2 is past the preset's two scenes, so no record is reached and a drop is refused.
        QVERIFY(!source.CurrentRecord());
        QVERIFY(!target.TakeDrop(payload.get()));
        QObject plain;
        // A plain QObject is no SceneHost, so the binding falls back to scene 0.
        source.Bind(1, &plain);
        QCOMPARE(source.CurrentRecord(), p.scenes[0][1].data());
        QCOMPARE(kit::CurrentSceneOf(nullptr), 0);
    }

    // Only chosen scenes contribute: with {false, true} and 3 records each, the sequence holds
    // scene 1's three records, starting at scenes[1][0].
    void sceneRecordsRunOnAcrossChosenScenes()
    {
        Preset p;
        const kit::RecordSequence seq = kit::SceneRecords(
            {false, true}, 3, [&p](int s, int i) { return p.scenes[s][i].data(); });
        QCOMPARE(int(seq.size()), 3);
        QCOMPARE(seq.front(), p.scenes[1][0].data());
    }

    void faceLinesShowAndHide()
    {
        QPushButton button;
        // Two lines of left and right labels; Label returns null for any line or side past 1.
        kit::ButtonFace face(&button, {{"A", "1"}, {"B", "2"}}, QMargins(5, 5, 2, 2));
        QCOMPARE(face.LineCount(), 2);
        QVERIFY(!face.Label(2, 0) && !face.Label(0, 2));
        face.HideAll();
        face.Show(1, 1, "x");
        QVERIFY(face.Label(1, 1)->isVisibleTo(&button));
        QVERIFY(!face.Label(0, 0)->isVisibleTo(&button));
        // The labels let mouse events through to the button underneath.
        QVERIFY(face.Label(0, 0)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // 14 lies inside both rows' ranges and 30 lies outside. The signed row shows 14 as "2" and
    // shows 30 with its given text "0".
    void outsideValuesOfListRows_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("numberList");
        QTest::addColumn<QString>("signedOr");
        QTest::newRow("inside") << 14 << "14" << "2";
        QTest::newRow("outside") << 30 << "30" << "0";
    }

    void outsideValuesOfListRows()
    {
        QFETCH(int, stored);
        QFETCH(QString, numberList);
        QFETCH(QString, signedOr);
        unsigned char record[1] = {static_cast<unsigned char>(stored)};
        // A number list shows its stored number even when it is not in the list, e.g. 30 for a
        // list of 1..20.
        QCOMPARE(kit::ShowRow(kit::rows::NumberList("N", 0, 1, 20), record, 1), numberList);
        QCOMPARE(kit::ShowRow(kit::rows::SignedOr("S", 0, -12, 12, 12, "0"), record, 1), signedOr);
        // A gap row neither shows nor stores.
        QCOMPARE(kit::ShowRow(kit::rows::Gap(), record, 1), QString());
        // Storing through a gap row leaves the record's byte as it was.
        kit::StoreRow(kit::rows::Gap(), "99", record, 1, 23);
        QCOMPARE(int(record[0]), stored);
    }
};

QTEST_MAIN(TestKitScenes)
#include "tst_kit_scenes.moc"
