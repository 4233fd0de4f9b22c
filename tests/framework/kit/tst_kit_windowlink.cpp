// The window links that control buttons and batch-edit tools use in place of
// their window's header: the owner object and the batch-edit host they give.
#include "kit/BatchEditDialog.h"
#include "kit/Scenes.h"
#include "kit/WindowLink.h"
#include "kit/WindowLinkDefs.h"

#include <QtTest>

#include <memory>

namespace {

// QObject is not the first base, so the owner is not at the window's address.
class FakeWindow : public kit::SceneHost, public QObject
{
public:
    int CurrentScene() const override { return scene; }
    void ResetInputStatus() { ++panelEditsEnded; }
    void OnUpdatePopulate() { ++redraws; }

    int scene = 0;
    int panelEditsEnded = 0;
    int redraws = 0;
};

} // namespace

KIT_LINK_WINDOW(FakeWindow);

class TestKitWindowLink : public QObject
{
    Q_OBJECT
private slots:
    void ownerIsTheWindowsObject();
    void hostEndsTheEditAndRedrawsWhileTheWindowLives();
    void nullWindowGivesNoOwnerAndAnEmptyHost();
};

void TestKitWindowLink::ownerIsTheWindowsObject()
{
    FakeWindow window;
    window.scene = 2;
    QObject* owner = kit::OwnerObject(&window);
    QCOMPARE(owner, static_cast<QObject*>(&window));
    // A binding asks the owner for its scene; it must reach the same window.
    QCOMPARE(kit::CurrentSceneOf(owner), 2);
}

void TestKitWindowLink::hostEndsTheEditAndRedrawsWhileTheWindowLives()
{
    auto window = std::make_unique<FakeWindow>();
    const kit::BatchEditHost host = kit::WindowHostOf(window.get());
    QVERIFY(host.endPanelEdit);
    QVERIFY(host.refresh);

    host.endPanelEdit();
    QCOMPARE(window->panelEditsEnded, 1);
    QCOMPARE(window->redraws, 0);
    host.refresh();
    host.refresh();
    QCOMPARE(window->panelEditsEnded, 1);
    QCOMPARE(window->redraws, 2);

    // A tool can outlive its window for a moment; the host then does nothing.
    window.reset();
    host.endPanelEdit();
    host.refresh();
}

void TestKitWindowLink::nullWindowGivesNoOwnerAndAnEmptyHost()
{
    FakeWindow* none = nullptr;
    QCOMPARE(kit::OwnerObject(none), static_cast<QObject*>(nullptr));
    const kit::BatchEditHost host = kit::WindowHostOf(none);
    QVERIFY(!host.endPanelEdit);
    QVERIFY(!host.refresh);
}

QTEST_MAIN(TestKitWindowLink)
#include "tst_kit_windowlink.moc"
