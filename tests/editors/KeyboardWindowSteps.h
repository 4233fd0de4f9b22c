// Steps of the keyboard editors' window tests, written once for the models
// that share the kit's keyboard window: the start, the menus, the panel's
// rows and editors, the Global page's name and shifts, the pad-gain page, the
// panel's frame, drag and drop between controls, the function-button faces and
// which pages a batch edit redraws. A test class derives from
// WindowSteps<its window, its protocol helper> and calls these from its slots.
#pragma once

#include "LableEx.h"
#include "kit/EditPanel.h"
#include "kit/RecordButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace keyboard_test {

inline QByteArray Raw(const void* data, int size) { return QByteArray(static_cast<const char*>(data), size); }
template <class Record>
QByteArray Raw(const Record& r)
{
    return Raw(&r, static_cast<int>(sizeof r));
}

// Numbers the first `pads` pad gains 1, 2, ...; the preset's name as it is then.
template <class Preset>
QByteArray NumberGains(Preset& preset, int pads)
{
    for (int i = 0; i < pads; ++i)
        preset.global.padCalibration[i] = static_cast<unsigned char>(i + 1);
    return Raw(preset.global.SceneName, 51);
}

// After gain row `row` took an entry: `stored` landed in that gain alone and is
// shown; the other gains NumberGains set and the name `nameBefore` are kept.
template <class Panel, class Preset>
void GainLandsAlone(Panel* panel, Preset& preset, int pads, int row, int stored, const QByteArray& nameBefore)
{
    QCOMPARE(int(preset.global.padCalibration[row - 1]), stored);
    QCOMPARE(panel->ValueLabel(row)->text(), QString::number(stored));
    for (int i = 0; i < pads; ++i)
        if (i != row - 1)
            QCOMPARE(int(preset.global.padCalibration[i]), i + 1);
    QCOMPARE(Raw(preset.global.SceneName, 51), nameBefore);
}

// The buttons of the single controls of `window`: those named in `takingDrops`
// take drops, the others none; every one refuses a record dragged over it.
inline void SingleControlDrops(QWidget* window, const QStringList& takingDrops)
{
    auto* key = window->findChild<CRecordButtonBase*>(QStringLiteral("btnKey0"));
    QVERIFY(key);
    std::unique_ptr<QMimeData> keyRecord(key->MakePayload());
    QVERIFY(!keyRecord->text().isEmpty());
    const QMimeData empty;
    // Text and format as empty as a button without a record has them.
    QMimeData unnamed;
    unnamed.setText(QString());
    unnamed.setData(QString(), QByteArray());
    for (const char* name : {"btnPitch", "btnMod", "btnSustainPedal", "btnCalibration"}) {
        auto* button = window->findChild<CRecordButtonBase*>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->acceptDrops(), takingDrops.contains(QLatin1String(name)));
        for (const QMimeData* payload : {static_cast<const QMimeData*>(keyRecord.get()), &empty,
                                         static_cast<const QMimeData*>(&unnamed)}) {
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(button, &enter);
            QVERIFY2(!enter.isAccepted(), name);
        }
    }
}

// The page `panel` shows: its title, `visibleRows` rows shown, and their captions and values.
template <class Panel>
void ShowsPage(Panel* panel, int visibleRows, const QString& title, const QStringList& captions,
               const QStringList& values)
{
    QCOMPARE(panel->TitleLabel()->text(), title);
    QCOMPARE(visibleRows, captions.size());
    for (int n = 1; n <= captions.size(); ++n) {
        QCOMPARE(panel->CaptionLabel(n)->text(), captions[n - 1]);
        QCOMPARE(panel->ValueLabel(n)->text(), values[n - 1]);
    }
}

// Columns: button, assign, mode, modeByte, modeRow (0: no mode row checked),
// shown, kept. A record holding `assign` and an out-of-range `mode` is shown by
// `press(button)`: the page shows the repaired mode and the repair lands in the
// record `recordOf(button)` without counting as a user's edit.
template <class Panel, class PressFn, class RecordFn>
void ModeRepairLandsInPreset(Panel* panel, PressFn press, RecordFn recordOf)
{
    QFETCH(QString, button);
    QFETCH(int, assign);
    QFETCH(int, mode);
    QFETCH(int, modeByte);
    QFETCH(int, modeRow);
    QFETCH(QString, shown);
    QFETCH(int, kept);

    unsigned char* record = recordOf(button);
    record[0] = static_cast<unsigned char>(assign);
    record[modeByte] = static_cast<unsigned char>(mode);
    QSignalSpy edits(panel, &kit::CEditPanelBase::_OnRecordEdited);
    press(button);
    if (modeRow > 0)
        QCOMPARE(panel->ValueLabel(modeRow)->text(), shown);
    QCOMPARE(int(record[modeByte]), kept);
    QCOMPARE(edits.count(), 0);
}

template <class Window, class Helper>
class WindowSteps
{
protected:
    static auto& Records() { return Helper::GetInstance().m_preset; }
    auto* View() const { return m_window->View(); }
    QString Value(int row) const { return View()->ValueLabel(row)->text(); }

    void OpenWindow()
    {
        Helper::GetInstance().RestoreInitialState();
        m_window.reset(new Window(QString(), false, nullptr));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    int VisibleRows() const
    {
        int rows = 0;
        for (int n = 1; n <= 16; ++n)
            rows += View()->CaptionLabel(n)->isVisible() && View()->ValueLabel(n)->isVisible();
        return rows;
    }

    void Press(const QString& button)
    {
        auto* b = m_window->template findChild<QAbstractButton*>(button);
        QVERIFY2(b, qPrintable(button));
        b->click();
    }

    // Opens row `row`'s editor as a click on its value does, and commits `text`.
    void Commit(int row, bool typed, const QString& text)
    {
        QVERIFY(QMetaObject::invokeMethod(View(), qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(row))));
        if (typed) {
            QLineEdit* edit = View()->LineEdit();
            QVERIFY(edit->isVisible());
            edit->clear();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QComboBox* combo = View()->ComboBox();
            QVERIFY(combo->isVisible());
            const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY2(i >= 0, qPrintable(text));
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        }
    }

    // The bytes behind `button`: pitch, mod and pedal are single records of
    // the preset, the other controls the record their binding shows.
    std::pair<unsigned char*, int> RecordOf(CRecordButtonBase* b, const QString& button) const
    {
        auto bytes = [](auto& r) { return std::make_pair(reinterpret_cast<unsigned char*>(&r), int(sizeof r)); };
        if (button == "btnPitch")
            return bytes(Records().pitch);
        if (button == "btnMod")
            return bytes(Records().mod);
        if (button == "btnSustainPedal")
            return bytes(Records().sustainPedal);
        return {b->Binding().record(b->GetCurrentIndex()), b->Binding().recordSize};
    }

    // Columns: name (the name field's first bytes), transpose, octave (the
    // stored bytes), shownName, shownTranspose, shownOctave.
    static void GlobalPageShowsColumns()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("transpose");
        QTest::addColumn<int>("octave");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownTranspose");
        QTest::addColumn<QString>("shownOctave");
    }

    // The Global page shows the preset's record as stored, and the Key
    // Transpose and Octave lists open on the item the row shows.
    void GlobalPageShows()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, transpose);
        QFETCH(int, octave);
        QFETCH(QString, shownName);
        QFETCH(QString, shownTranspose);
        QFETCH(QString, shownOctave);

        auto& global = Records().global;
        std::memcpy(global.SceneName, name.constData(), static_cast<size_t>(name.size()));
        global.KeyTranspose = static_cast<unsigned char>(transpose);
        global.octave = static_cast<unsigned char>(octave);
        m_window->ResetInitUI();
        QCOMPARE(Value(1), shownName);
        const std::pair<int, QString> lists[] = {{2, shownTranspose}, {3, shownOctave}};
        for (const auto& [row, shown] : lists) {
            QCOMPARE(Value(row), shown);
            QVERIFY(QMetaObject::invokeMethod(View(), qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(row))));
            QVERIFY(View()->ComboBox()->currentIndex() >= 0);
            QCOMPARE(View()->ComboBox()->currentText(), shown);
            View()->ResetInputStatus();
        }
    }

    // A committed name is written with its terminator over the old one; the
    // bytes behind the terminator keep their contents.
    template <class Signal>
    void NameKeepsFieldTail(Signal globalUpdate)
    {
        char* name = Records().global.SceneName;
        std::memset(name, '#', sizeof Records().global.SceneName);
        const QByteArray tail = Raw(name + 24, 51 - 24);
        QSignalSpy globals(View(), globalUpdate);
        m_window->ResetInitUI(); // the Global page takes its copy of the changed record
        Commit(1, true, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX")); // 24 characters: the last is swallowed
        QCOMPARE(globals.count(), 1);
        QCOMPARE(Value(1), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
        QCOMPARE(QByteArray(name, 23), QByteArray("ABCDEFGHIJKLMNOPQRSTUVW"));
        QCOMPARE(int(name[23]), 0);
        QCOMPARE(Raw(name + 24, 51 - 24), tail);
    }

    // Columns: button, record (written into the control first; empty: defaults), title, captions, values.
    void Pages()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, values);

        auto* b = m_window->template findChild<CRecordButtonBase*>(button);
        QVERIFY(b);
        if (!record.isEmpty())
            std::memcpy(RecordOf(b, button).first, record.constData(), static_cast<size_t>(record.size()));
        b->click();
        QVERIFY(b->isChecked());
        QVERIFY(!m_window->template findChild<QAbstractButton*>("btnGlobal")->isChecked());
        ShowsPage(View(), VisibleRows(), title, captions, values);
    }

    // Columns: button, row, typed, text, shown, field (byte of the record checked
    // afterwards), stored, rowsAfter. `updates`: the view's per-control update
    // signals, of which exactly one must fire.
    template <class... Signals>
    void Edits(Signals... updates)
    {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(int, rowsAfter);

        auto* b = m_window->template findChild<CRecordButtonBase*>(button);
        b->click();
        const auto [record, size] = RecordOf(b, button);
        const QByteArray before = Raw(record, size);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        (spies.emplace_back(new QSignalSpy(View(), updates)), ...);
        Commit(row, typed, text);

        int fired = 0;
        for (const auto& spy : spies)
            fired += spy->count();
        QCOMPARE(fired, 1);
        QCOMPARE(Value(row), shown);
        QCOMPARE(int(record[field]), stored);
        // Only the edited field changed in the preset.
        QByteArray expected = before;
        expected[field] = static_cast<char>(stored);
        QCOMPARE(Raw(record, size), expected);
        QCOMPARE(VisibleRows(), rowsAfter);
        QCOMPARE(View()->EditRow(), -1);
    }

    // See keyboard_test::ModeRepairLandsInPreset.
    void ModeRepairLandsInPreset()
    {
        keyboard_test::ModeRepairLandsInPreset(
            View(), [this](const QString& button) { Press(button); },
            [this](const QString& button) {
                return RecordOf(m_window->template findChild<CRecordButtonBase*>(button), button).first;
            });
    }

    // `title`: the model's title; `size`: its window's.
        void StartsOnGlobalPage(const QString& title, const QSize& size)
    {
        QVERIFY(m_window->windowTitle().startsWith(title + QStringLiteral(" Editor Untitled ")));
        QCOMPARE(m_window->size(), size);
        QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Global Config"));
        QCOMPARE(VisibleRows(), 7);
        QCOMPARE(View()->CaptionLabel(1)->text(), QStringLiteral("Bank Name:"));
        QCOMPARE(Value(2), QStringLiteral("0"));  // transpose stored 12
        QCOMPARE(Value(3), QStringLiteral("0"));  // octave stored 4
        QCOMPARE(Value(7), QStringLiteral("Key Transpose"));
        QVERIFY(m_window->template findChild<QAbstractButton*>("btnGlobal")->isChecked());
        QCOMPARE(m_window->template findChild<QLabel*>("textConnectStatus")->text(), QStringLiteral("Disconnected"));
    }

    void Menus()
    {
        QStringList file;
        for (QAction* a : m_window->template findChild<QMenu*>("menuFILE")->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, QStringList({"New Window", "Open Preset", "-", "Close Window", "-", "Save A Preset",
                                    "Save A Preset As", "-", "Load Presets From Device", "Send Presets To Device", "-",
                                    "Device Setup", "-", "Quit"}));
        QStringList tools;
        for (QAction* a : m_window->template findChild<QMenu*>("menuTools")->actions())
            tools << a->text();
        QCOMPARE(tools, QStringList({"Batch Edit Tool", "Batch Send Presets"}));
        // Whether the form has the scene actions is the model's: editor_test::CheckSceneActions.
    }

    // `captionWidth`: the panel's caption labels.
        void ButtonAssignListOrder(int captionWidth)
    {
        Press("btnButton1");
        QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_1"));
        QStringList items;
        for (int i = 0; i < View()->ComboBox()->count(); ++i)
            items << View()->ComboBox()->itemText(i);
        QCOMPARE(items, QStringList({"Off-Disabled", "MMC", "Switched"}));
        // Row 1's list is as wide as a caption; the pad page's row 3 list wider.
        QCOMPARE(View()->ComboBox()->width(), captionWidth);
        View()->ResetInputStatus();
        Press("btnPad1");
        QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_3"));
        QCOMPARE(View()->ComboBox()->width(), captionWidth + 35);
    }

    static void GainPageData()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");

        QTest::newRow("300 saturates") << 2 << "300" << 255;
        QTest::newRow("-7 stores 0") << 8 << "-7" << 0;
        QTest::newRow("letters in row 12 store 0") << 12 << "abc" << 0;
        QTest::newRow("digits then letters") << 16 << "77x" << 77;
        QTest::newRow("over-long number saturates") << 9 << "99999999999999999999" << 255;
    }

    void GainPage()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, stored);

        const QByteArray nameBefore = NumberGains(Records(), 16);
        Press("btnCalibration");
        QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Pad Gain Calibration"));
        QCOMPARE(VisibleRows(), 16);
        QCOMPARE(View()->CaptionLabel(9)->text(), QStringLiteral("Pad #9:"));
        // Pads 9-16 stand in a second column beside pads 1-8.
        QVERIFY(View()->ValueLabel(9)->x() > View()->ValueLabel(1)->x());
        QCOMPARE(View()->ValueLabel(9)->y(), View()->ValueLabel(1)->y());

        QSignalSpy gains(View(), &std::remove_pointer_t<decltype(View())>::_OnViewUpdate_Calibration);
        QVERIFY(QMetaObject::invokeMethod(View(), qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(row))));
        QLineEdit* edit = View()->LineEdit();
        edit->clear();
        // Rows 9-16 take name characters, rows 1-8 whole numbers only.
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(gains.count(), 1);
        GainLandsAlone(View(), Records(), 16, row, stored, nameBefore);
    }

    // The panel's grid margins on the Global and pad-gain pages, and whether
    // it paints its top corners rounded (the bottom ones never are).
    void PanelFrame(const QMargins& gainMargins, bool roundedTop)
    {
        QCOMPARE(View()->layout()->contentsMargins(), QMargins(10, 10, 20, 20));
        Press("btnCalibration");
        QCOMPARE(View()->layout()->contentsMargins(), gainMargins);

        QImage image(View()->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        View()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRgb blue = QColor(46, 127, 238).rgb();
        const int w = View()->width();
        const int h = View()->height();
        QCOMPARE(image.pixel(0, 0) == blue, !roundedTop);
        QCOMPARE(image.pixel(w - 2, 0) == blue, !roundedTop);
        QCOMPARE(image.pixel(w / 2, 1), blue);
        QCOMPARE(image.pixel(1, h - 2), blue);
        QCOMPARE(image.pixel(w - 2, h - 2), blue);
    }

    static void DragAndDropData()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("taken");

        QTest::newRow("pad 4 onto pad 8") << "btnPad3" << "btnPad7" << true;
        QTest::newRow("key onto key") << "btnKey2" << "btnKey20" << true;
        QTest::newRow("knob onto key refused") << "btnKnob0" << "btnKey1" << false;
        QTest::newRow("pad onto button refused") << "btnPad0" << "btnButton0" << false;
        QTest::newRow("button onto pad refused") << "btnButton0" << "btnPad0" << false;
    }

    // `format`: the model's drag format.
    void DragAndDrop(const char* format)
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, taken);

        auto* source = m_window->template findChild<CRecordButtonBase*>(from);
        auto* target = m_window->template findChild<CRecordButtonBase*>(to);
        unsigned char* src = source->Binding().record(source->GetCurrentIndex());
        unsigned char* dst = target->Binding().record(target->GetCurrentIndex());
        std::memset(src + 1, 99, 2);
        const QByteArray sourceBefore = Raw(src, source->Binding().recordSize);
        const QByteArray targetBefore = Raw(dst, target->Binding().recordSize);
        target->click(); // the target's page is shown: a drop redraws it
        std::unique_ptr<QMimeData> payload(source->MakePayload());
        QCOMPARE(payload->text(), QString::fromLatin1(source->Binding().tag));
        QCOMPARE(payload->data(format).size(), source->Binding().recordSize);

        QCOMPARE(target->TakeDrop(payload.get()), taken);
        QCOMPARE(Raw(dst, target->Binding().recordSize), taken ? sourceBefore : targetBefore);
        QCOMPARE(Raw(src, source->Binding().recordSize), sourceBefore);
        // A drop on the shown control redraws its page from the copied record.
        if (taken)
            QCOMPARE(View()->WorkingCopy(View()->Kind()), sourceBefore);
        // The select-only buttons take no drop at all.
        for (const char* name : {"btnPitch", "btnMod", "btnSustainPedal", "btnCalibration"})
            QVERIFY(!m_window->template findChild<CRecordButtonBase*>(name)->TakeDrop(payload.get()));
    }

    template <class FunctionButton>
    void FunctionButtonFaces()
    {
        const auto buttons = m_window->template findChildren<FunctionButton*>();
        QCOMPARE(buttons.size(), 5);
        auto* b4 = m_window->template findChild<FunctionButton*>("btnButton4");
        QVERIFY(b4->styleSheet().contains("shifp_normal.png"));
        b4->Init(5, m_window.get());
        QVERIFY(b4->styleSheet().isEmpty());
        b4->Init(-1, m_window.get());
        QVERIFY(b4->styleSheet().isEmpty());
    }

    void BatchEditRedrawsOnlyControlPages()
    {
        // A pad page is redrawn from the changed record ...
        Press("btnPad5");
        Records().pad[5].R = 201;
        m_window->OnUpdatePopulate();
        QCOMPARE(Value(5), QStringLiteral("201"));
        // ... the pedal and gain pages are not.
        Press("btnSustainPedal");
        const QString pedalCc = Value(2);
        Records().sustainPedal.CCNumber = 3;
        m_window->OnUpdatePopulate();
        QCOMPARE(Value(2), pedalCc);
        Press("btnCalibration");
        Records().global.padCalibration[0] = 9;
        m_window->OnUpdatePopulate();
        QCOMPARE(Value(1), QStringLiteral("64"));
        // The tool goes with its window.
        QPointer<QObject> tool(m_window->BatchEditTool());
        m_window.reset();
        QVERIFY(!tool);
    }

    std::unique_ptr<Window> m_window;
};

} // namespace keyboard_test
