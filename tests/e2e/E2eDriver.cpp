// Test driver preloaded into the real application: it polls a command file in
// E2E_DRIVER_DIR and drives the widgets by object name from inside the
// process (clicks, keys, slots, menu actions, drops, screenshots), writing each
// answer back to a file. Nothing of it is linked into the shipped program.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <memory>

#include <unistd.h>

namespace {

// The directory comes from the environment. With it empty StartDriver creates no driver, so the
// helpers below only run with it set.
QString DriverDir() { return QString::fromLocal8Bit(qgetenv("E2E_DRIVER_DIR")); }

QString FilePath(const char* kind)
{
    // The pid in the name lets several editors started by one harness share one directory. For
    // example, kind "cmd" in process 4242 gives cmd_4242.txt. The harness builds the same name
    // from the child's pid.
    return QDir(DriverDir()).filePath(QStringLiteral("%1_%2.txt").arg(QLatin1String(kind)).arg(getpid()));
}

void WriteAtomically(const QString& path, const QByteArray& text)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a reader polling for the
    // file never sees half an answer. If the open fails, the text is dropped and the harness ends
    // up timing out.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

// Every widget with the object name, the active modal dialog's first. A name
// "outer/inner" means the widgets named inner inside those named outer (rows
// of a batch-edit tool all name their parts alike).
QList<QWidget*> FindAll(const QString& name)
{
    // "a/b/c" splits into "a/b" and "c", and the outer part recurses again, so any depth works.
    // findChildren searches at every depth below each outer match, and results keep the order of
    // the outer matches.
    if (name.contains('/')) {
        QList<QWidget*> found;
        for (QWidget* outer : FindAll(name.section('/', 0, -2)))
            found << outer->findChildren<QWidget*>(name.section('/', -1));
        return found;
    }
    // The modal dialog goes first so Find prefers its widget over a same-named one in the main
    // window. The contains check keeps the modal from being searched twice when it is also a
    // visible top level. Hidden top levels are skipped.
    QList<QWidget*> roots;
    if (QWidget* modal = QApplication::activeModalWidget())
        roots << modal;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !roots.contains(w))
            roots << w;
    }
    QList<QWidget*> found;
    for (QWidget* root : roots) {
        // The root is tested separately because findChildren only looks at descendants, e.g. when
        // the name asked is a dialog's own object name.
        if (root->objectName() == name)
            found << root;
        found << root->findChildren<QWidget*>(name);
    }
    return found;
}

QWidget* Find(const QString& name)
{
    const QList<QWidget*> all = FindAll(name);
    return all.isEmpty() ? nullptr : all.first();
}

// Returns the first QMainWindow among the top levels, whether or not it is visible.
QMainWindow* MainWindowOf()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(w))
            return main;
    }
    return nullptr;
}

// The widget keys go to: the application's focus widget, or, with no window
// manager to activate windows, the focus child of the dialog or main window.
QWidget* FocusTarget()
{
    if (QWidget* w = QApplication::focusWidget())
        return w;
    QWidget* root = QApplication::activeModalWidget();
    if (!root)
        root = MainWindowOf();
    return root ? root->focusWidget() : nullptr;
}

// The casts are tried in order. Checkable buttons get " [checked]" only when checked. List rows
// are joined with '|', so an empty list gives an empty string. Any other widget answers with its
// window title.
QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text() + (button->isChecked() ? QStringLiteral(" [checked]") : QString());
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows.join(QLatin1Char('|'));
    }
    return w->windowTitle();
}

class Driver : public QObject
{
public:
    // Parenting to qApp keeps the driver alive as long as the application. m_clock starts here, so
    // the ready file holds the milliseconds from driver creation until the main window is visible.
    Driver() : QObject(qApp)
    {
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
        m_clock.start();
    }

private:
    void Poll()
    {
        // The ready file is written once, on the first tick that finds a visible main window.
        // WaitReady returns the number it holds.
        if (!m_ready) {
            QMainWindow* main = MainWindowOf();
            if (main && main->isVisible()) {
                m_ready = true;
                main->activateWindow();
                WriteAtomically(FilePath("ready"), QByteArray::number(m_clock.elapsed()));
            }
        }
        // Answering runs every tick before any command is read, so a question box opened by an
        // earlier command gets its answer on a later tick.
        AnswerQuestions();
        QFile cmd(FilePath("cmd"));
        if (!cmd.exists() || !cmd.open(QIODevice::ReadOnly))
            return;
        const QString line = QString::fromUtf8(cmd.readAll()).trimmed();
        cmd.close();
        // The command file is removed before it is run, so a command never runs twice. The old
        // answer file was already removed by the harness, so the new one is the only answer.
        cmd.remove();
        WriteAtomically(FilePath("out"), Run(line).toUtf8());
    }

    // A question box (Save Document) gets the chosen answer once it shows.
    void AnswerQuestions()
    {
        // Once set, the answer stays and applies to every later question box, not just the next
        // one.
        if (m_answer.isEmpty())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box->buttons().isEmpty())
                continue;
            for (QAbstractButton* b : box->buttons()) {
                // Mnemonic markers are stripped before comparing, so "&No" matches "No". The click
                // is queued so it runs from the event loop after Poll returns.
                if (b->text().remove('&') == m_answer) {
                    QTimer::singleShot(0, b, &QAbstractButton::click);
                    return;
                }
            }
        }
    }

    QString Run(const QString& line)
    {
        // Words are split on single spaces and empty parts are dropped. The first word is the
        // operation, and most operations take a widget name as the second word.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return QStringLiteral("error empty");
        const QString op = words[0];
        const QString rest = line.section(' ', 2);
        if (op == "ping")
            return "ok";
        if (op == "answer") {
            m_answer = words.value(1);
            return "ok";
        }
        if (op == "title") {
            QMainWindow* main = MainWindowOf();
            return main ? "ok " + main->windowTitle() : "error no window";
        }
        if (op == "ontop") {
            QMainWindow* main = MainWindowOf();
            if (!main)
                return "error no window";
            return main->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? "ok 1" : "ok 0";
        }
        if (op == "windows") {
            QStringList titles;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    titles << w->objectName() + ":" + w->windowTitle();
            }
            return "ok " + titles.join('|');
        }
        if (op == "trigger") {
            auto* main = MainWindowOf();
            QAction* action = main ? main->findChild<QAction*>(words.value(1)) : nullptr;
            if (!action)
                return "error no action";
            // Deferred: the action may run a modal dialog.
            QTimer::singleShot(0, action, &QAction::trigger);
            return "ok";
        }
        if (op == "keys" || op == "key" || op == "keysto" || op == "keyto") {
            // keys/key go to the focus widget; keysto/keyto name their target,
            // which does not depend on when a new dialog takes the focus.
            const bool named = op.endsWith("to");
            QWidget* target = named ? Find(words.value(1)) : FocusTarget();
            if (!target)
                return named ? "error no widget " + words.value(1) : "error no focus";
            // The argument is the rest of the line, so typed text may contain spaces. For example,
            // "keysto fileNameEdit a b" types "a b".
            const QString arg = line.section(' ', named ? 2 : 1);
            if (op.startsWith("keys")) {
                QTest::keyClicks(target, arg);
            } else {
                const QKeySequence seq(arg);
                // Only the first combination of the parsed sequence is used. Masking splits it
                // into the key and the modifier bits, so "Ctrl+A" gives Key_A with
                // ControlModifier.
                QTest::keyClick(target, Qt::Key(seq[0] & ~Qt::KeyboardModifierMask),
                                Qt::KeyboardModifiers(seq[0] & Qt::KeyboardModifierMask));
            }
            return "ok";
        }
        if (op == "grab") {
            // The second word is the output path, so it cannot contain spaces. An optional third
            // word names the widget to grab, and the main window is used without it.
            QWidget* w = words.size() > 2 ? Find(words[2]) : MainWindowOf();
            if (!w)
                return "error no window";
            return w->grab().save(words.value(1), "PNG") ? "ok" : "error save";
        }
        // Every operation below needs a widget named by the second word. An unknown operation with
        // an unknown name therefore reports "error no widget", not "error unknown".
        QWidget* w = Find(words.value(1));
        if (!w)
            return "error no widget " + words.value(1);
        if (op == "text")
            return "ok " + TextOf(w);
        if (op == "geometry") {
            const QRect g = w->geometry();
            return QStringLiteral("ok %1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
        if (op == "visible")
            return w->isVisible() ? "ok 1" : "ok 0";
        if (op == "click") {
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            return "ok";
        }
        if (op == "press") {
            // Buttons that act on `pressed` and may open a modal dialog.
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (!button)
                return "error not a button";
            // Only pressed and released are emitted, not clicked. Queuing them lets the answer be
            // written before a modal dialog starts its own loop.
            QTimer::singleShot(0, button, [button] { emit button->pressed(); emit button->released(); });
            return "ok";
        }
        if (op == "invoke")
            return QMetaObject::invokeMethod(w, words.value(2).toLatin1().constData()) ? "ok" : "error invoke";
        if (op == "focus") {
            w->activateWindow();
            w->setFocus();
            return "ok";
        }
        if (op == "combo" || op == "pick") {
            auto* combo = qobject_cast<QComboBox*>(w);
            if (!combo)
                return "error not a combo";
            // A missing or non-numeric index becomes 0. setCurrentIndex alone does not emit
            // activated, so only pick reports a user choice, even when the index is unchanged.
            combo->setCurrentIndex(words.value(2).toInt());
            // pick: as a user's choice in the open list, which also reports activation.
            if (op == "pick") {
                combo->hidePopup();
                emit combo->activated(combo->currentIndex());
            }
            return "ok";
        }
        if (op == "drop") {
            const QList<QWidget*> all = FindAll(words[1]);
            // The name may be "outer/inner", and the index picks one of the matches, such as one
            // of several rows named alike. The paths start at the fourth word and are separated by
            // '|', so they may contain spaces.
            const int index = words.value(2).toInt();
            if (index < 0 || index >= all.size())
                return "error no such row";
            QList<QUrl> urls;
            for (const QString& p : line.section(' ', 3).split('|', Qt::SkipEmptyParts))
                urls << QUrl::fromLocalFile(p);
            QMimeData mime;
            mime.setUrls(urls);
            QWidget* target = all[index];
            // The enter event goes first, as for a real drag, but only the drop's acceptance is
            // reported. Position (5, 5) is in the target's own coordinates.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            return drop.isAccepted() ? "ok" : "error refused";
        }
        if (op == "dragto") {
            // The payload the source's own drag would carry, dropped on the target.
            QMimeData* payload = nullptr;
            // The source widget must have an invocable MakePayload that returns a new QMimeData.
            // The unique_ptr owns it from here, so it is freed on every return below.
            if (!QMetaObject::invokeMethod(w, "MakePayload", Q_RETURN_ARG(QMimeData*, payload)) || !payload)
                return "error no payload";
            std::unique_ptr<QMimeData> mime(payload);
            QWidget* target = Find(words.value(2));
            if (!target)
                return "error no such target";
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            // A target that refuses the enter event never gets the drop.
            if (!enter.isAccepted())
                return "error refused on enter";
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            return drop.isAccepted() ? "ok" : "error refused";
        }
        Q_UNUSED(rest);
        return "error unknown " + op;
    }

    // Fires Poll every 30 ms.
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Set once the main window is first seen visible.
    bool m_ready = false;
    // The button text to click in question boxes. It is empty until an "answer" command sets it.
    QString m_answer;
};

void StartDriver()
{
    // The driver starts only with the directory variable set and in a widget application. Other
    // processes that load the library are left alone.
    if (DriverDir().isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    new Driver;
}

} // namespace

// Runs StartDriver when the application object is constructed, so the preloaded library needs no
// call from the program.
Q_COREAPP_STARTUP_FUNCTION(StartDriver)
