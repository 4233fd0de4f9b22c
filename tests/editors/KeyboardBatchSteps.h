// Small steps of the keyboard editors' batch-tool tests: the titles of a
// section's shown rows and the user's picks, ticks and numbers on a row.
#pragma once

#include "kit/BatchEditDialog.h"

#include "PopulateItem.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>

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

} // namespace keyboard_test
