// Shared steps of the batch-edit tool tests: user actions on a section's rows,
// the expected fields of its records and the rows as they are shown.
#pragma once

#include "kit/BatchEditDialog.h"

#include "PopulateItem.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstddef>

namespace batch_test {

// One user action on a section: row 0 is the section's check box.
struct Step
{
    enum What { Check, List, Number, Color } what;
    int row;
    int value = 0;            // List: item index; Check: 2 or 0
    QString text = QString(); // Number
};

// A field's expected values in every record of the section; -1 leaves the
// record's field as it was.
struct FieldValues
{
    std::size_t offset;
    QVector<int> values;
};

using Steps = QVector<Step>;
using Fields = QVector<FieldValues>;

inline QVector<int> Same(int count, int value) { return QVector<int>(count, value); }

// `count` values from `first` by `step`, then `rest` records left alone.
inline QVector<int> Run(int first, int count, int step, int rest)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i)
        v << first + i * step;
    return v + QVector<int>(rest, -1);
}

inline QComboBox* Combo(CPopulateItem* row) { return row->findChild<QComboBox*>(QStringLiteral("comboBox")); }
inline QLineEdit* Edit(CPopulateItem* row) { return row->findChild<QLineEdit*>(QStringLiteral("edit")); }

// Each shown row as "caption" plus ":value" for a number or "=item" for a
// list; "-" for a hidden row.
inline QStringList Shown(kit::CBatchEditDlg& dlg, int section)
{
    QStringList out;
    for (int r = 1; r <= dlg.RowCount(section); ++r) {
        CPopulateItem* row = dlg.Row(section, r);
        if (row->isHidden()) {
            out << QStringLiteral("-");
            continue;
        }
        QString text = row->findChild<QLabel*>(QStringLiteral("text"))->text();
        if (!Edit(row)->isHidden())
            text += QLatin1Char(':') + Edit(row)->text();
        if (!Combo(row)->isHidden())
            text += QLatin1Char('=') + Combo(row)->currentText();
        out << text;
    }
    return out;
}

inline int CheckedRows(kit::CBatchEditDlg& dlg, int section)
{
    int checked = 0;
    for (int r = 1; r <= dlg.RowCount(section); ++r)
        checked += dlg.Row(section, r)->GetCheckState() ? 1 : 0;
    return checked;
}

// Each row as its caption, or "-" when hidden: what a lay-out decides.
inline QStringList Layout(kit::CBatchEditDlg& dlg, int section)
{
    QStringList out;
    for (int r = 1; r <= dlg.RowCount(section); ++r) {
        CPopulateItem* row = dlg.Row(section, r);
        out << (row->isHidden() ? QStringLiteral("-") : row->findChild<QLabel*>(QStringLiteral("text"))->text());
    }
    return out;
}

// The form's signals reach the handlers of their own section: each section's
// check box ticks that section's rows and no other's; each choice in its
// selector, and then in each list row it shows (a mode row among them),
// leaves the section laid out as the kit lays it out for those choices.
// Failures are recorded on the running test.
inline void CheckSectionsReachTheirHandlers(kit::CBatchEditDlg& dlg)
{
    constexpr int kItemsTried = 4; // enough for every mode list
    dlg.show(); // only shown rows take a section's check
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (int s = 0; s < dlg.SectionCount(); ++s) {
        const QByteArray where = QByteArray("section ") + QByteArray::number(s);
        dlg.SectionCheckBox(s)->setCheckState(Qt::Checked);
        for (int t = 0; t < dlg.SectionCount(); ++t)
            QVERIFY2((CheckedRows(dlg, t) > 0) == (t == s), where.constData());
        dlg.SectionCheckBox(s)->setCheckState(Qt::Unchecked);
        QVERIFY2(CheckedRows(dlg, s) == 0, where.constData());

        QComboBox* selector = Combo(dlg.Row(s, 1));
        for (int item = selector->count() - 1; item >= 0; --item) {
            selector->setCurrentIndex(item);
            QStringList laid = Layout(dlg, s);
            dlg.OnSelectorChange(s);
            QVERIFY2(Layout(dlg, s) == laid, (where + " selector item " + QByteArray::number(item)).constData());
            for (int r = 2; r <= dlg.RowCount(s); ++r) {
                QComboBox* list = Combo(dlg.Row(s, r));
                if (dlg.Row(s, r)->isHidden() || list->isHidden())
                    continue;
                for (int i = std::min(list->count(), kItemsTried) - 1; i >= 0; --i) {
                    list->setCurrentIndex(i);
                    laid = Layout(dlg, s);
                    dlg.OnModeChange(s);
                    QVERIFY2(Layout(dlg, s) == laid, (where + " row " + QByteArray::number(r)).constData());
                }
            }
        }
    }
}

inline void Perform(kit::CBatchEditDlg& dlg, int section, const Steps& steps)
{
    for (const Step& step : steps) {
        CPopulateItem* row = step.row > 0 ? dlg.Row(section, step.row) : nullptr;
        switch (step.what) {
        case Step::Check:
            if (row)
                row->SetCheckState(step.value);
            else
                dlg.SectionCheckBox(section)->setCheckState(static_cast<Qt::CheckState>(step.value));
            break;
        case Step::List:
            Combo(row)->setCurrentIndex(step.value);
            break;
        case Step::Number:
            Edit(row)->setText(step.text);
            break;
        case Step::Color:
            row->SetColrButton(QColor(255, 0, 0));
            break;
        }
    }
}

} // namespace batch_test

Q_DECLARE_METATYPE(batch_test::Steps)
Q_DECLARE_METATYPE(batch_test::Fields)
