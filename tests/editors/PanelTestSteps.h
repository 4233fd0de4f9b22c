// Shared steps of the editing-panel tests: counting the rows a page shows and
// committing a value the way a user does, by the value's click.
#pragma once

#include "kit/EditPanel.h"

#include "LableEx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace panel_test {

// Rows whose caption and value are both shown, of rows 1..`rows`.
inline int VisibleRows(const kit::CEditPanelBase* panel, int rows = 9)
{
    int shown = 0;
    for (int n = 1; n <= rows; ++n)
        shown += panel->CaptionLabel(n)->isVisible() && panel->ValueLabel(n)->isVisible();
    return shown;
}

// Opens row `row`'s editor as a click on its value does, and commits `text`:
// typed and confirmed with Return, or picked from the list.
inline bool Commit(kit::CEditPanelBase* panel, int row, bool typed, const QString& text)
{
    if (!QMetaObject::invokeMethod(panel, qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(row))))
        return false;
    if (typed) {
        QLineEdit* edit = panel->LineEdit();
        if (!edit->isVisible())
            return false;
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    }
    QComboBox* combo = panel->ComboBox();
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!combo->isVisible() || i < 0)
        return false;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    return true;
}

} // namespace panel_test
