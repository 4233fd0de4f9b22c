// The batch-edit row: layout and defaults per kind, combo and edit helpers,
// check-box handling, signals carrying the row id, and the colour button.
#include "LableEx.h"
#include "PopulateItem.h"
#include "tst_dialogs_fakes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Child widgets of one row, looked up by object name; a member is null when no child of that name
// and type exists, which initialForm checks before any other test dereferences them.
struct RowParts
{
    QCheckBox* check;
    CLableEx* caption;
    QComboBox* combo;
    QLineEdit* edit;
    QPushButton* color;
};

// findChild searches recursively, so the lookup also succeeds if a child sits deeper than directly
// under the row; each call searches again rather than caching.
RowParts Parts(CPopulateItem* row)
{
    return {row->findChild<QCheckBox*>(QStringLiteral("checkBox")), row->findChild<CLableEx*>(QStringLiteral("text")),
            row->findChild<QComboBox*>(QStringLiteral("comboBox")), row->findChild<QLineEdit*>(QStringLiteral("edit")),
            row->findChild<QPushButton*>(QStringLiteral("btn"))};
}

// The press point (5, 5) lies inside the caption's 111x20 rectangle, so the click is delivered to
// the label and not to the row behind it.
void ClickCaption(CLableEx* caption)
{
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

class TestWidgetsPopulate : public QObject
{
    Q_OBJECT
private slots:
    void initialForm();
    void setType_data();
    void setType();
    void setTypeResetsPreviousValues();
    void correctionEditScope_data();
    void correctionEditScope();
    void comboByText_data();
    void comboByText();
    void dropDownHeight_data();
    void dropDownHeight();
    void comboSignalsCarryId();
    void captionTogglesCheckBox_data();
    void captionTogglesCheckBox();
    void hiddenRowReadsUnchecked();
    void editSignals();
    void colourButton_data();
    void colourButton();
};

// A row that has never had SetType called still lays out every child, left to right: caption at x
// 10, edit at 140, combo at 220, colour button at 290, inside a fixed 315x22 row with id 0.
void TestWidgetsPopulate::initialForm()
{
    CPopulateItem row;
    const RowParts parts = Parts(&row);
    QVERIFY(parts.check && parts.caption && parts.combo && parts.edit && parts.color);
    QCOMPARE(row.size(), QSize(315, 22));
    QCOMPARE(parts.caption->text(), QStringLiteral("MIDI CHANNEL"));
    QCOMPARE(parts.caption->geometry(), QRect(10, 1, 111, 20));
    QCOMPARE(parts.edit->geometry(), QRect(140, 1, 71, 20));
    QCOMPARE(parts.combo->geometry(), QRect(220, 1, 61, 20));
    QCOMPARE(parts.color->geometry(), QRect(290, 1, 20, 20));
    QCOMPARE(row.GetRowId(), 0);
    // The edit carries an integer validator whose lower bound is 0, and input methods are switched
    // off, so only typed digits reach it.
    auto* validator = qobject_cast<const QIntValidator*>(parts.edit->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0);
    QVERIFY(!parts.edit->testAttribute(Qt::WA_InputMethodEnabled));
    // validate takes the text and cursor position by non-const reference, hence the named locals;
    // "-5" falls below the bottom of 0 and cannot be Acceptable.
    QString negative = QStringLiteral("-5");
    int pos = 0;
    QVERIFY(validator->validate(negative, pos) != QValidator::Acceptable);
}

// Each row gives the kind and id passed to SetType, the expected visibility of check box, combo,
// edit and colour button, the geometries of combo and edit, and the edit text that SetType leaves
// behind.
void TestWidgetsPopulate::setType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("combo");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("color");
    QTest::addColumn<QRect>("comboGeometry");
    QTest::addColumn<QRect>("editGeometry");
    QTest::addColumn<QString>("editText");
    // A null rectangle fills the geometry columns of hidden children; setType compares geometry
    // only when the matching visibility flag is true, so its value is never checked.
    const QRect none;
    QTest::newRow("check combo") << int(CPopulateItem::eCheckCombo) << 1 << true << true << false << false
                                 << QRect(131, 1, 160, 20) << none << "0";
    // The same kind gives edit text "127" for id 100 and "0" for id 99, so the default edit value
    // depends on the id alone.
    QTest::newRow("check edit, knob right value") << int(CPopulateItem::eCheckEdit) << 100 << true << false << true
                                                  << false << none << QRect(131, 1, 160, 20) << "127";
    QTest::newRow("check edit, knob left value") << int(CPopulateItem::eCheckEdit) << 99 << true << false << true
                                                 << false << none << QRect(131, 1, 160, 20) << "0";
    QTest::newRow("edit combo, note start") << int(CPopulateItem::eEditCombo) << 2 << false << true << true << false
                                            << QRect(217, 1, 76, 20) << QRect(131, 1, 76, 20) << "0";
    QTest::newRow("check colour") << int(CPopulateItem::eCheckColor) << 5 << true << false << false << true << none
                                  << none << "0";
    QTest::newRow("edit only") << int(CPopulateItem::eEdit) << 102 << false << false << true << false << none
                               << QRect(131, 1, 160, 20) << "0";
    // Kind 7 hides every child, including the caption, yet id 6 still sets the edit text to "127".
    QTest::newRow("out of range kind") << 7 << 6 << false << false << false << false << none << none << "127";
    // Each of these ids gives the eCheckEdit row the default "127", like id 100.
    for (int id : {6, 37, 69, 132, 165, 197})
        QTest::addRow("on value %d", id) << int(CPopulateItem::eCheckEdit) << id << true << false << true << false
                                         << none << QRect(131, 1, 160, 20) << "127";
}

// The row is parented to a dialog that is then shown, because isVisible is false for every widget
// whose window is not shown; only then do the visibility flags reflect what SetType hid or showed.
void TestWidgetsPopulate::setType()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(bool, check);
    QFETCH(bool, combo);
    QFETCH(bool, edit);
    QFETCH(bool, color);
    QFETCH(QRect, comboGeometry);
    QFETCH(QRect, editGeometry);
    QFETCH(QString, editText);
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    // The title is set before SetType and must survive it, as the caption check further down
    // expects.
    row->SetTitle("Caption");
    row->SetType(static_cast<CPopulateItem::eCtrlType>(type), id);
    dialog.show();
    const RowParts parts = Parts(row);
    QCOMPARE(row->GetRowId(), id);
    QCOMPARE(parts.check->isVisible(), check);
    // The caption is expected to be visible exactly for kinds 0 to 4, so the out-of-range kind 7
    // hides it.
    QCOMPARE(parts.caption->isVisible(), type >= 0 && type <= 4);
    QCOMPARE(parts.combo->isVisible(), combo);
    QCOMPARE(parts.edit->isVisible(), edit);
    QCOMPARE(parts.color->isVisible(), color);
    if (combo)
        QCOMPARE(parts.combo->geometry(), comboGeometry);
    if (edit)
        QCOMPARE(parts.edit->geometry(), editGeometry);
    if (color)
        QCOMPARE(parts.color->geometry(), QRect(131, 1, 20, 20));
    // GetEditIntValue reads the edit's text as a number, so "127" gives 127 and "0" gives 0.
    QCOMPARE(parts.edit->text(), editText);
    QCOMPARE(row->GetEditIntValue(), editText.toInt());
    // Every kind starts with the colour (46, 127, 238); in hex 46 is 2e, 127 is 7f and 238 is ee,
    // which is the #2e7fee in the button's style sheet.
    unsigned char r = 0, g = 0, b = 0;
    row->GetColor(r, g, b);
    QCOMPARE(QColor(r, g, b), QColor(46, 127, 238));
    QCOMPARE(parts.color->styleSheet(), QStringLiteral("border: 2px solid #ffffff; background-color: #2e7fee;"));
    QCOMPARE(parts.caption->text(), QStringLiteral("Caption"));
    // Without a check box a caption click cannot make the row read as checked.
    ClickCaption(parts.caption);
    QCOMPARE(row->GetCheckState(), check);
}

// Calling SetType a second time on the same row wipes the state left by the first call: combo
// items, check state, edit value and colour.
void TestWidgetsPopulate::setTypeResetsPreviousValues()
{
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    dialog.show();
    row->SetType(CPopulateItem::eCheckCombo, 4);
    for (int i = 0; i < 3; ++i)
        row->ComboboxAddItem(QString::number(i), i);
    row->SetCheckState(Qt::Checked);
    row->SetEditIntValue(55);
    row->SetColrButton(Qt::red);
    // The spy is created after the first setup, so it counts only signals raised by the second
    // SetType.
    QSignalSpy spy(row, &CPopulateItem::_OnComboBobItemChange);
    row->SetType(CPopulateItem::eCheckEdit, 37);
    // Clearing the three combo items moves the current index to -1, and the signal already carries
    // the new id 37, so the row stores its id before it clears the combo.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(0).at(1).toInt(), 37); // the new id already
    QCOMPARE(Parts(row).combo->count(), 0);
    QVERIFY(!row->GetCheckState());
    // 127 is the edit default for eCheckEdit with id 37, matching the "on value 37" row of
    // setType_data.
    QCOMPARE(row->GetEditIntValue(), 127);
    unsigned char r = 0, g = 0, b = 0;
    row->GetColor(r, g, b);
    QCOMPARE(QColor(r, g, b), QColor(46, 127, 238));
    // With an empty combo there is no current item, and the data reads as 0.
    QCOMPARE(row->GetComboBoxDataInt(), 0);
}

// CorrectionEditScope clamps the edit's number into [min, max] and writes it back as text.
void TestWidgetsPopulate::correctionEditScope_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    QTest::newRow("above max") << "300" << 0 << 127 << "127";
    QTest::newRow("empty") << "" << 0 << 127 << "0";
    QTest::newRow("below min") << "0" << 1 << 16 << "1";
    QTest::newRow("inside") << "64" << 0 << 127 << "64";
    // Text that is empty or not a number reads as 0 and is then raised to min: "abc" with min 5
    // becomes "5", while "" with min 0 stays "0". Leading zeros vanish because the number is
    // written back, so "007" becomes "7".
    QTest::newRow("not a number") << "abc" << 5 << 10 << "5";
    QTest::newRow("leading zeros") << "007" << 0 << 127 << "7";
}

void TestWidgetsPopulate::correctionEditScope()
{
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, expected);
    // The row is never shown here, so the correction runs on a hidden row.
    CPopulateItem row;
    row.SetType(CPopulateItem::eCheckEdit, 99);
    Parts(&row).edit->setText(text);
    row.CorrectionEditScope(min, max);
    QCOMPARE(Parts(&row).edit->text(), expected);
    QCOMPARE(row.GetEditIntValue(), expected.toInt());
}

// Matching is on the whole text and is case-sensitive; "global" and the prefix "Glob" find
// nothing, which gives index -1 and data 0.
void TestWidgetsPopulate::comboByText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedData");
    QTest::newRow("Global") << QByteArray("Global") << 16 << 16;
    QTest::newRow("lower case") << QByteArray("global") << -1 << 0;
    // Items are labelled channel + 1, so the text "10" is item index 9, whose data is also 9.
    QTest::newRow("channel 10") << QByteArray("10") << 9 << 9;
    QTest::newRow("part of a text") << QByteArray("Glob") << -1 << 0;
}

// The combo holds 17 items: "1" to "16" with data 0 to 15, then "Global" with data 16.
void TestWidgetsPopulate::comboByText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedData);
    CPopulateItem row;
    row.SetType(CPopulateItem::eCheckCombo, 4);
    for (int channel = 0; channel < 16; ++channel)
        row.ComboboxAddItem(QString::number(channel + 1), channel);
    row.ComboboxAddItem(QStringLiteral("Global"), 16);
    // Selecting index 3 first shows that a failed text lookup moves the selection to -1 instead of
    // leaving index 3 in place.
    row.SetCommboBoxIndex(3);
    QCOMPARE(row.GetComboBoxDataInt(), 3);
    row.SetCommboBoxIndex(text.constData());
    QCOMPARE(Parts(&row).combo->currentIndex(), expectedIndex);
    QCOMPARE(row.GetComboBoxDataInt(), expectedData);
}

// The drop-down shows at most 38 rows: 50 items still show 38, while 3 items show 3.
void TestWidgetsPopulate::dropDownHeight_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("rowsShown");
    QTest::newRow("50 items") << 50 << 38;
    QTest::newRow("38 items") << 38 << 38;
    QTest::newRow("3 items") << 3 << 3;
}

// After ComboboxItemEnd the popup view gets a fixed height of the shown rows plus half a row; with
// a row height of 18 and 38 rows that is 38 * 18 + 9 = 693.
void TestWidgetsPopulate::dropDownHeight()
{
    QFETCH(int, items);
    QFETCH(int, rowsShown);
    CPopulateItem row;
    row.SetType(CPopulateItem::eCheckCombo, 8);
    for (int i = 0; i < items; ++i)
        row.ComboboxAddItem(QStringLiteral("item %1").arg(i), i);
    row.ComboboxItemEnd();
    QAbstractItemView* view = Parts(&row).combo->view();
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    // rowHeight / 2 is integer division, so an odd row height of 19 adds 9, not 9.5.
    QCOMPARE(view->maximumHeight(), rowsShown * rowHeight + rowHeight / 2);
    QCOMPARE(view->minimumHeight(), view->maximumHeight());
}

// _OnComboBobItemChange carries the new index, the row id and the row itself, so one slot can
// serve many rows.
void TestWidgetsPopulate::comboSignalsCarryId()
{
    CPopulateItem row;
    row.SetType(CPopulateItem::eCheckCombo, 97);
    QSignalSpy spy(&row, &CPopulateItem::_OnComboBobItemChange);
    row.ComboboxAddItem(QStringLiteral("Off"), 0);
    row.ComboboxAddItem(QStringLiteral("On"), 1);
    // Adding the first item to an empty combo moves the current index from -1 to 0; the second
    // item leaves it at 0.
    QCOMPARE(spy.count(), 1); // only the first item changes the current index
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 97);
    QCOMPARE(spy.at(0).at(2).value<CPopulateItem*>(), &row);
    row.SetCommboBoxIndex(1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(row.GetComboBoxDataInt(), 1);
}

// A caption click toggles only between Checked and Unchecked; a PartiallyChecked box is left as it
// is.
void TestWidgetsPopulate::captionTogglesCheckBox_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("afterClick");
    QTest::newRow("unchecked") << int(Qt::Unchecked) << int(Qt::Checked);
    QTest::newRow("checked") << int(Qt::Checked) << int(Qt::Unchecked);
    QTest::newRow("partially checked stays") << int(Qt::PartiallyChecked) << int(Qt::PartiallyChecked);
}

// eCheckColor has a check box; the dialog is shown before SetCheckState because a row that is not
// visible ignores it, as hiddenRowReadsUnchecked checks.
void TestWidgetsPopulate::captionTogglesCheckBox()
{
    QFETCH(int, start);
    QFETCH(int, afterClick);
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    row->SetType(CPopulateItem::eCheckColor, 41);
    dialog.show();
    row->SetCheckState(start);
    QCOMPARE(int(Parts(row).check->checkState()), start);
    ClickCaption(Parts(row).caption);
    QCOMPARE(int(Parts(row).check->checkState()), afterClick);
    // GetCheckState is true only for Qt::Checked, so the partially checked row reads false.
    QCOMPARE(row->GetCheckState(), afterClick == Qt::Checked);
    // A right click is no click.
    QTest::mouseClick(Parts(row).caption, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(int(Parts(row).check->checkState()), afterClick);
}

// While the dialog is not shown, SetCheckState leaves the box unchecked, and after hiding
// GetCheckState reads false although the test never unchecked it.
void TestWidgetsPopulate::hiddenRowReadsUnchecked()
{
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    row->SetType(CPopulateItem::eCheckCombo, 1);
    row->SetCheckState(Qt::Checked); // dialog not shown: ignored
    QCOMPARE(int(Parts(row).check->checkState()), int(Qt::Unchecked));
    dialog.show();
    row->SetCheckState(Qt::Checked);
    QVERIFY(row->GetCheckState());
    dialog.hide();
    QVERIFY(!row->GetCheckState());
}

// An eCheckEdit row with id 6 starts with "127", as setType_data expects for that id.
void TestWidgetsPopulate::editSignals()
{
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    row->SetType(CPopulateItem::eCheckEdit, 6);
    dialog.show();
    // The window must be active before the edit can take focus; QTRY_VERIFY keeps processing
    // events until the focus change has arrived.
    QApplication::setActiveWindow(&dialog);
    QSignalSpy finished(row, &CPopulateItem::_OnEditFinished);
    QSignalSpy cleared(row, &CPopulateItem::_OnEditClearFocus);
    QLineEdit* edit = Parts(row).edit;
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Backspace removes the final 7, leaving "12", and typing 5 gives "125", which Return then
    // reports through _OnEditFinished with the row id 6.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 6);
    QCOMPARE(row->GetEditIntValue(), 125);
    // A press on the row itself (not a child) takes the focus from the edit.
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(312, 11));
    // x = 312 lies beyond the edit's right edge at 131 + 160 = 291, and the colour button is
    // hidden for this kind, so no child takes the press; _OnEditClearFocus then carries id 6 and
    // the row.
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toInt(), 6);
    QCOMPARE(cleared.at(0).at(1).value<CPopulateItem*>(), row);
    QVERIFY(!edit->hasFocus());
}

// Accepting the picker stores the colour that was chosen; rejecting it keeps the default (46, 127,
// 238).
void TestWidgetsPopulate::colourButton_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("chosen") << true << QColor(10, 20, 30);
    QTest::newRow("cancelled") << false << QColor(46, 127, 238);
}

void TestWidgetsPopulate::colourButton()
{
    QFETCH(bool, choose);
    QFETCH(QColor, expected);
    QWidget dialog;
    auto* row = new CPopulateItem(&dialog);
    row->SetType(CPopulateItem::eCheckColor, 73);
    dialog.show();
    QString title;
    QColor initial;
    // The callback runs on the colour picker once it opens, records its title and starting colour,
    // then either picks (10, 20, 30) and accepts or rejects.
    OnNextModal<QColorDialog>(&dialog, [&](QColorDialog* picker) {
        title = picker->windowTitle();
        initial = picker->currentColor();
        if (choose) {
            picker->setCurrentColor(QColor(10, 20, 30));
            picker->accept();
        } else {
            picker->reject();
        }
    });
    // A mouse press, not a full click, is enough to open the picker; the captured values are read
    // only after the modal dialog has closed.
    QTest::mousePress(Parts(row).color, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select Color"));
    QCOMPARE(initial, QColor(46, 127, 238));
    unsigned char r = 0, g = 0, b = 0;
    row->GetColor(r, g, b);
    QCOMPARE(QColor(r, g, b), expected);
    // The owner is lifted on top for a moment, then the hint goes again.
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    // In Qt, changing a widget's window flags hides it, so this checks that the dialog was shown
    // again after the stays-on-top hint was dropped.
    QVERIFY(dialog.isVisible());
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output for it is included here.
QTEST_MAIN(TestWidgetsPopulate)
#include "tst_widgets_populate.moc"
