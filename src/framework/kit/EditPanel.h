// The editing panel every model shares: a title and caption/value rows drawn
// from the model's page tables, one drop-down list and one text field opened
// in place over a clicked value, and one signal per committed edit.
#pragma once

#include "kit/PanelRow.h"
#include "kit/RecordBytes.h"

#include <QByteArray>
#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

class CLableEx;
class QComboBox;
class QGridLayout;
class QIntValidator;
class QLabel;
class QLineEdit;
class QValidator;

namespace kit {

// Where a row stands: caption at (row, column), value at (row, column + 1);
// a negative row leaves the row out of the grid.
struct PanelCell
{
    int row = -1;
    int column = 0;
};

// One arrangement of the rows in the grid.
struct PanelForm
{
    QMargins margins {10, 10, 20, 20};
    std::vector<PanelCell> cells; // cells[n - 1] for row n
};

// `rowCount` rows placed down one column pair, wrapping to the next pair after
// `perColumn` rows.
std::vector<PanelCell> ColumnCells(int rowCount, int perColumn);

// A list width that holds for one row of one page kind only.
struct KindComboWidth
{
    int kind = 0;
    int row = 0;
    int width = 0;
};

// The shape of a model's panel.
struct PanelGeometry
{
    int rowCount = 9;
    int spacing = 20;
    std::vector<PanelForm> forms; // forms[0] is laid out at construction
    QSize titleSize {180, 16};
    QSize captionSize {130, 16};
    QSize valueSize {170, 16};
    int lineEditWidth = 170;
    int comboWidth = 100;
    std::vector<int> lineEditWidths; // per row; 0 or missing: lineEditWidth
    std::vector<int> comboWidths;    // per row; 0 or missing: comboWidth
    int maxInputLength = 23;         // typing limit, also the longest name
    // Rows whose text field takes name characters on every page (a name row
    // always does); the others take whole numbers.
    std::vector<int> textRows;
    // Ahead of comboWidths and of a row's own width.
    std::vector<KindComboWidth> kindComboWidths;
    QString titleText = QStringLiteral("Pad 1");
    std::vector<std::pair<QString, QString>> rowTexts; // initial caption and value texts
    QColor background {46, 127, 238};
    // Top corners rounded with this radius (antialiased); 0 paints a plain rectangle.
    int topCornerRadius = 0;
    // The editors' right edge stands this many pixels left of the label's.
    int editorRightInset = 0;
    QString labelStyle = QStringLiteral("QLabel{color:rgb(255,255,255);}");
    QString comboStyle; // %1 is the application directory
};

// The list style every panel uses, with the arrow picture of the first model.
extern const char* const kPanelComboStyle;

// Nine rows in one column pair, as most panels have them, with the shared
// texts, sizes and styles.
PanelGeometry StandardGeometry();
// The same with other grid margins and the first row's list `firstListWidth` wide.
PanelGeometry StandardGeometry(const QMargins& margins, int firstListWidth);

// One page: its title and its rows, row n being rows[n - 1].
struct PanelPage
{
    QString title;
    const PanelRow* rows = nullptr;
    int rowCount = 0;
    int form = 0;
};

// A page of a static row table, or of its first `count` rows.
inline PanelPage MakePage(const QString& title, const PanelRow* rows, int count)
{
    PanelPage page;
    page.title = title;
    page.rows = rows;
    page.rowCount = count;
    return page;
}
template <std::size_t N>
PanelPage MakePage(const QString& title, const PanelRow (&rows)[N])
{
    return MakePage(title, rows, static_cast<int>(N));
}

// Gives the page a record shows; its rows may depend on the record's fields.
using PageDescriber = PanelPage (*)(int index, const unsigned char* record);
// Mends a record before it is drawn (out-of-range options); applied to the
// caller's record and to the working copy.
using PageCorrection = void (*)(unsigned char* record);

struct PageKind
{
    int kind = 0;       // the model's page number, 1 and up
    int lastIndex = 0;  // highest index the kind accepts
    int recordSize = 0;
    PageDescriber describe = nullptr;
    PageCorrection correct = nullptr;
    // A redraw draws the working copy, whatever record it is given.
    bool drawsFromCopy = false;
};

class CEditPanelBase : public QWidget
{
    Q_OBJECT
public:
    CEditPanelBase(PanelGeometry geometry, std::vector<PageKind> kinds, QWidget* parent);
    ~CEditPanelBase() override;

    // Shows the page of `kind` for control `index`. Unless redrawOnly, the
    // index, the kind and the kind's working copy are taken first; a redraw of
    // a kind that draws from its copy does not read `record`. A non-null
    // `callerRecord` receives the kind's correction. False, with nothing
    // changed, for an unknown kind or an index outside 0..lastIndex.
    bool ShowPage(int kind, int index, const unsigned char* record, unsigned char* callerRecord, bool redrawOnly);

    // Takes a new copy of a record the owner changed behind the panel's back,
    // when it is the one shown; an open editor is left as it is.
    void RefreshWorkingCopy(int kind, int index, const unsigned char* record);

    // Ends an edit: a typed value that its field accepts is committed, an open
    // list closes without a change.
    void ResetInputStatus();

    // Opens the editor of row n over its value (what a click on the value does).
    void OpenRow(int row);

    void HideCtrl();
    void ShowWindow(QWidget* w, bool show);
    CLableEx* GetCurrentEeditValueCtrl() const;
    int _OnClicked_ValueCtrl(CLableEx* label);
    void SetLineEditNumberMode();
    void SetLineEditStringMode();
    // Commits a text for the open row.
    void OnValueChange(const char* text);

    int Index() const { return m_nIndex; }
    int Kind() const { return m_nType; }
    int EditRow() const { return m_nEditRow; }
    bool ComboMode() const { return m_bComboMode; }
    int MaxInputLength() const { return m_geometry.maxInputLength; }
    // The name the shown page carries, as last drawn or typed.
    const QString& NameText() const { return m_strName; }
    const QByteArray& WorkingCopy(int kind) const;
    // The working copy of `kind` read as its record type.
    template <class Record>
    const Record& WorkingRecord(int kind) const
    {
        return *reinterpret_cast<const Record*>(WorkingCopy(kind).constData());
    }

    CLableEx* TitleLabel() const { return m_pTitle; }
    CLableEx* CaptionLabel(int row) const;
    CLableEx* ValueLabel(int row) const;
    QLineEdit* LineEdit() const { return m_pLineEdit; }
    QComboBox* ComboBox() const { return m_pComboBox; }

public slots:
    // The panel's named slots, connected to its widgets: a click on value n,
    // a pick in the list, the end of typing.
    void OnClicked_VALUE_1() { OpenRow(1); }
    void OnClicked_VALUE_2() { OpenRow(2); }
    void OnClicked_VALUE_3() { OpenRow(3); }
    void OnClicked_VALUE_4() { OpenRow(4); }
    void OnClicked_VALUE_5() { OpenRow(5); }
    void OnClicked_VALUE_6() { OpenRow(6); }
    void OnClicked_VALUE_7() { OpenRow(7); }
    void OnClicked_VALUE_8() { OpenRow(8); }
    void OnClicked_VALUE_9() { OpenRow(9); }
    void OnClicked_VALUE_10() { OpenRow(10); }
    void OnClicked_VALUE_11() { OpenRow(11); }
    void OnClicked_VALUE_12() { OpenRow(12); }
    void OnClicked_VALUE_13() { OpenRow(13); }
    void OnClicked_VALUE_14() { OpenRow(14); }
    void OnClicked_VALUE_15() { OpenRow(15); }
    void OnClicked_VALUE_16() { OpenRow(16); }
    void OnActivated(int) { CommitListText(); }
    void OnEditingFinished() { CommitLineText(); }

signals:
    // Every commit: the kind, the control's index and its whole working copy.
    void _OnRecordEdited(int kind, int index, const QByteArray& record);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // The commit of one page kind; a model may route it through handlers of
    // its own, which end in ApplyRowEdit.
    virtual void ApplyKindEdit(int kind, const char* text);
    // The title a page shows; a model whose titles depend on more than the
    // index and the record (a bank shown) words it here.
    virtual QString PageTitle(int kind, int index, const QString& described) const;
    // Stores a committed text in the working copy of the shown kind, shows it
    // and emits the signal.
    void ApplyRowEdit(const char* text);

    // Picks a list item (what the user's pick does) and commits it.
    void CommitListText();
    void CommitLineText();

private:
    const PageKind* FindKind(int kind) const;
    QByteArray& CopyOf(int kind);
    PanelPage CurrentPage() const;
    const PanelRow* CurrentRow(int row) const;
    void ApplyForm(int form);
    void CommitPendingText();
    void CloseEditors();
    int LineEditWidth(int row) const;
    int ComboWidth(int row, const PanelRow* pageRow) const;
    void PlaceOver(QWidget* editor, QLabel* label);
    void FillList(const PanelRow& row);

    PanelGeometry m_geometry;
    std::vector<PageKind> m_kinds;
    std::vector<QByteArray> m_copies; // by position in m_kinds

    int m_nIndex = -1;
    int m_nType = 0;
    QString m_strName = QStringLiteral("Preset00");
    int m_nEditRow = -1;
    bool m_bComboMode = false;
    int m_nForm = -1;

    QGridLayout* m_pGridLayout = nullptr;
    QLineEdit* m_pLineEdit = nullptr;
    QComboBox* m_pComboBox = nullptr;
    CLableEx* m_pTitle = nullptr;
    std::vector<CLableEx*> m_captions;
    std::vector<CLableEx*> m_values;
    QIntValidator* m_pNumberValidator = nullptr;
    QValidator* m_pNameValidator = nullptr;
};

} // namespace kit
