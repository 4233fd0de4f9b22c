// Steps of the window tests that check a value still typed in the panel when a
// file or hardware operation starts from the keyboard or the menu: the typed
// value reaches what is saved or sent, and what is opened or loaded arrives
// exactly, with no stale text committed over it afterwards.
#pragma once

#include "HidSim.h"
#include "PresetTestSteps.h"

#include "MainWinBase.h"
#include "PresetFile.h"
#include "ProtocolHelperBase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace pending_edit_test {

// A model's window whose file choices are answered by the test.
template <class Window>
class FileAnsweringWindow : public Window
{
public:
    FileAnsweringWindow() : Window(QString(), false, nullptr) {}
    QString nextOpen;
    QString nextSave;

protected:
    QString AskOpenFileName(const QString&) override { return nextOpen; }
    QString AskSaveFileName(const QString&) override { return nextSave; }
};

// What the steps need to know of one model.
struct Model
{
    ProtocolHelperBase* edited = nullptr;
    int fileTag = 0;
    int imageSize = 0;
    QString extension;
    int nameRow = 1; // the panel row of the preset's name, a typed row
    // A preset of the model named `name`, default otherwise.
    std::function<std::unique_ptr<ProtocolHelperBase>(const char* name)> makePreset;
    // Adds a simulated controller of the model with 16 slots; its id.
    std::function<int()> addController;
    // Stores `preset` in slot `slot` of controller `id` as a send would.
    std::function<void(int id, int slot, ProtocolHelperBase& preset)> fillSlot;
    // The preset the controller holds in slot `slot`, parsed.
    std::function<std::unique_ptr<ProtocolHelperBase>(int id, int slot)> slotPreset;
};

enum Operation { Save, SaveAs, Send, Open, Load };

inline void AddColumns()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("focused");
}

// Every operation started by its shortcut (the menu where it has none) while
// the typed field has the keyboard focus, and from the menu while another
// window is active and the field never had the focus.
inline void AddRows()
{
    const struct
    {
        Operation operation;
        const char* name;
    } operations[] = {{Save, "save"}, {SaveAs, "save as"}, {Send, "send"}, {Open, "open"}, {Load, "load"}};
    for (const auto& o : operations) {
        QTest::addRow("%s, field focused, keyboard", o.name) << int(o.operation) << true;
        QTest::addRow("%s, field without focus, menu", o.name) << int(o.operation) << false;
    }
}

// The bytes a preset file of `preset` holds.
inline QByteArray FileBytes(const Model& model, ProtocolHelperBase& preset, const QString& folder)
{
    const QString path = folder + QStringLiteral("/probe.") + model.extension;
    if (PresetFile::Write(path, model.fileTag, model.imageSize, &preset) != PresetFile::kWritten)
        return QByteArray();
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QFile::remove(path);
    return bytes;
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Presses the action button of the next modal load or send dialog once it has
// settled, on slot `slot`, then closes it.
class DialogDriver : public QObject
{
public:
    DialogDriver(const char* button, int slot) : m_button(QLatin1String(button)), m_slot(slot)
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogDriver::Poll);
        m_poll.start(20);
    }
    bool pressed = false;

private:
    void Poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* action = dialog ? dialog->findChild<QPushButton*>(m_button) : nullptr;
        if (!action || pressed)
            return;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            m_seen.start();
        }
        // Past the dialog's own start-up (its slot query) and the buttons' guard.
        if (m_seen.elapsed() < 250)
            return;
        if (auto* presets = dialog->findChild<QComboBox*>(QStringLiteral("cmb_preset")))
            presets->setCurrentIndex(m_slot);
        pressed = true;
        emit action->pressed();
        dialog->close();
    }

    QString m_button;
    int m_slot;
    QTimer m_poll;
    QPointer<QWidget> m_dialog;
    QElapsedTimer m_seen;
};

// Runs the current row for `Window` over `model`. The typed name must reach a
// saved file or the controller; an opened file or a loaded slot must arrive
// byte for byte and stay so when the field is confirmed afterwards.
template <class Window>
void TypedValueMeetsOperation(const Model& model)
{
    QFETCH(int, operation);
    QFETCH(bool, focused);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto path = [&folder, &model](const char* name) {
        return folder.filePath(QLatin1String(name) + QLatin1Char('.') + model.extension);
    };
    const int slot = 6;
    hidsim::Reset();
    const int controller = model.addController();
    model.edited->Reset();

    FileAnsweringWindow<Window> window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Past the first tick's connection check; the status box it shows would
    // hold the activation.
    auto* status = window.template findChild<QLabel*>(QStringLiteral("textConnectStatus"));
    QVERIFY(status);
    QTRY_COMPARE(status->text(), QStringLiteral("Connected"));
    for (QMessageBox* box : window.template findChildren<QMessageBox*>())
        box->close();
    // Either the window is active, or another one while the field is opened
    // and typed into.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    if (!focused) {
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
    } else {
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
    }

    const QString fileName = path("start");
    if (operation == Save)
        QCOMPARE(window.Save2PresetFile(fileName.toUtf8().constData()), 0); // Save needs no dialog now
    std::unique_ptr<ProtocolHelperBase> incoming = model.makePreset("Arrived");
    const QString openName = path("incoming");
    if (operation == Open) {
        QCOMPARE(PresetFile::Write(openName, model.fileTag, model.imageSize, incoming.get()), PresetFile::kWritten);
        window.nextOpen = openName;
    }
    if (operation == Load)
        model.fillSlot(controller, slot, *incoming);

    // The name is typed and not confirmed.
    QWidget* panel = window.template findChild<QWidget*>(QStringLiteral("winView"));
    QVERIFY(panel);
    QVERIFY(QMetaObject::invokeMethod(panel, qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(model.nameRow))));
    auto* field = panel->findChild<QLineEdit*>();
    QVERIFY(field && field->isVisible());
    QCOMPARE(field->hasFocus(), focused);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("Typed_7"));
    QVERIFY(model.edited->GetPresetName() != QLatin1String("Typed_7"));

    const struct
    {
        const char* action;
        const char* shortcut;
    } starts[] = {{"Menu_Save", "Ctrl+S"}, {"Menu_SaveAs", "Ctrl+Alt+S"}, {"Menu_Send", nullptr},
                  {"Menu_Open", "Ctrl+O"}, {"Menu_Load", nullptr}};
    auto start = [&](int op) {
        QAction* action = window.template findChild<QAction*>(QLatin1String(starts[op].action));
        if (!action && op == Open)
            action = window.template findChild<QAction*>(QStringLiteral("Menu_OpenPreset"));
        QVERIFY(action);
        const QKeySequence keys = starts[op].shortcut ? QKeySequence(QLatin1String(starts[op].shortcut)) : QKeySequence();
        if (focused && !keys.isEmpty() && action->shortcut() == keys)
            QTest::keySequence(field, keys);
        else
            action->trigger();
    };

    std::unique_ptr<DialogDriver> driver;
    if (operation == Send || operation == Load)
        driver = std::make_unique<DialogDriver>(operation == Send ? "btn_send" : "btn_load", slot);
    const QString savedName = path("saved");
    window.nextSave = savedName;
    QCOMPARE(field->hasFocus(), focused);
    start(operation);
    if (QTest::currentTestFailed())
        return;
    if (driver)
        QVERIFY(driver->pressed);
    QVERIFY(!field->isVisible());

    switch (operation) {
    case Save:
    case SaveAs: {
        const QString written = operation == Save ? fileName : savedName;
        const QByteArray bytes = ReadFile(written);
        QCOMPARE(bytes, FileBytes(model, *model.edited, folder.path()));
        QCOMPARE(model.edited->GetPresetName(), QStringLiteral("Typed_7"));
        // Nothing changed since: the same operation writes the same bytes.
        const QString again = path("again");
        window.nextSave = again;
        start(operation);
        QCOMPARE(ReadFile(operation == Save ? fileName : again), bytes);
        break;
    }
    case Send: {
        const std::unique_ptr<ProtocolHelperBase> sent = model.slotPreset(controller, slot);
        QVERIFY(sent);
        QCOMPARE(sent->GetPresetName(), QStringLiteral("Typed_7"));
        QCOMPARE(FileBytes(model, *sent, folder.path()), FileBytes(model, *model.edited, folder.path()));
        break;
    }
    case Open:
    case Load: {
        const QByteArray expected = FileBytes(model, *incoming, folder.path());
        if (operation == Open)
            QCOMPARE(expected, ReadFile(openName));
        QCOMPARE(FileBytes(model, *model.edited, folder.path()), expected);
        // A confirmation reaching the field now finds no edit to commit.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(FileBytes(model, *model.edited, folder.path()), expected);
        break;
    }
    }
}

} // namespace pending_edit_test
