// Steps of the keyboard editors' batch-tool tests: opening the tool, the
// titles of a section's shown rows, the user's picks, ticks and numbers on a
// row, the rows an assign type shows and the clamp of a typed number.
#pragma once

#include "kit/BatchEditDialog.h"

#include "PopulateItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace keyboard_test {

inline QStringList Titles(kit::CBatchEditDlg& dlg, int section)
{
    QStringList titles;
    for (int r = 1; r <= dlg.RowCount(section); ++r) {
        CPopulateItem* row = dlg.Row(section, r);
        if (!row->isHidden())
            titles << row->findChild<QLabel*>("text")->text();
    }
    return titles;
}

// Chooses the list entry that stores `value`.
inline void Pick(CPopulateItem* row, int value)
{
    auto* combo = row->findChild<QComboBox*>();
    combo->setCurrentIndex(combo->findData(value));
}

inline void Tick(CPopulateItem* row) { row->SetCheckState(Qt::Checked); }

inline void Type(CPopulateItem* row, int value) { row->SetEditIntValue(value); }

// Opens the model's tool, with no window behind it, on a fresh preset.
template <class Dialog, class Helper>
void OpenTool(std::unique_ptr<Dialog>& dlg)
{
    Helper::GetInstance().RestoreInitialState();
    dlg.reset(new Dialog(nullptr, nullptr));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
}

// Columns: section, type (the assign type picked on row 1), titles (of the rows shown then).
inline void RowsByType(kit::CBatchEditDlg& dlg)
{
    QFETCH(int, section);
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    Pick(dlg.Row(section, 1), type);
    QCOMPARE(Titles(dlg, section), titles);
}

// Clears the buttons' assign types and presses APPLY (the buttons section ticked).
template <class Preset>
void ApplyButtonsSection(kit::CBatchEditDlg& dlg, Preset& preset)
{
    for (auto& b : preset.button)
        b.AssignType = 0;
    emit dlg.ApplyButton()->pressed();
}

// A typed 300 in a 0-127 number row is clamped when its edit ends.
inline void TypedNumberClamps(CPopulateItem* row)
{
    auto* edit = row->findChild<QLineEdit*>();
    edit->setFocus();
    edit->setText("300");
    emit edit->editingFinished();
    QCOMPARE(row->GetEditIntValue(), 127);
}

} // namespace keyboard_test
