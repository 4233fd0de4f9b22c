/*
 * Shows one record of a chosen page kind as rows of caption and value labels and lets the user
 * edit a value in place. ShowPage copies the record into that kind's working copy and lays out the
 * rows from the kind's description. Clicking a value label opens a line edit or a list over it
 * through OpenRow. The line edit's end of editing and the list's activation are connected to
 * OnEditingFinished and OnActivated. CommitLineText and CommitListText feed OnValueChange, which
 * stores the text into the working copy through ApplyRowEdit and emits _OnRecordEdited. m_nType,
 * m_nIndex and m_nEditRow track the shown page and the open row; -1 means no row is open.
 */
#include "kit/EditPanel.h"

#include "AppDir.h"
#include "LableEx.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kit {

// %1 is replaced by the application directory when the panel applies this sheet to its list, so
// the arrow image is found under that directory.
const char* const kPanelComboStyle =
    "QComboBox{   background-color: white;   color:#000000;   border: 1px solid gray;}"
    "QComboBox::drop-down{   border:none;}"
    "QComboBox::down-arrow{   image: url(%1/image/quorin/down_arrow.png);    width: 10px; height: 10px;}"
    "QComboBox:disabled{   background: #d8d8d8;}"
    "QComboBox QAbstractItemView{   background-color: #FFFFFF;   color:#000000;   border:1px solid #FFFFFF;   outline:none;}"
    "QComboBox QAbstractItemView::item{   selection-background-color: #00bcd4;   color:#000000;}"
    "QComboBox QAbstractItemView::item:selected{   background-color: #1E90FF;   color:#FFFFFF;}";

namespace {

// A popup never shows more rows than this; longer lists scroll.
constexpr int kMaxListRows = 38;
// What a committed text may hold, as the handlers' 255-byte buffer did.
constexpr int kCommitTextBytes = 254;

} // namespace

// Places rows top to bottom in columns of perColumn. Rows start at grid row 1 because row 0 holds
// the title. Columns step by two because each cell takes a caption column and a value column.
// Example: 5 rows with perColumn 2 give (1,0), (2,0), (1,2), (2,2), (1,4). A perColumn of 0 or
// less keeps every row in one column.
std::vector<PanelCell> ColumnCells(int rowCount, int perColumn)
{
    std::vector<PanelCell> cells;
    for (int i = 0; i < rowCount; ++i) {
        PanelCell cell;
        cell.row = perColumn > 0 ? i % perColumn + 1 : i + 1;
        cell.column = perColumn > 0 ? (i / perColumn) * 2 : 0;
        cells.push_back(cell);
    }
    return cells;
}

// Only row 1 gets its own list width; every other row falls back to the geometry's single combo
// width.
PanelGeometry StandardGeometry(const QMargins& margins, int firstListWidth)
{
    PanelGeometry g = StandardGeometry();
    g.forms[0].margins = margins;
    g.comboWidths = {firstListWidth};
    return g;
}

PanelGeometry StandardGeometry()
{
    PanelGeometry g;
    PanelForm form;
    // One form that puts every row in a single column.
    form.cells = ColumnCells(g.rowCount, g.rowCount);
    g.forms.push_back(form);
    g.rowTexts = {
        {QStringLiteral("TYPE:"), QStringLiteral("NOTE")},
        {QStringLiteral("MIDI CHANNEL:"), QStringLiteral("3")},
        {QStringLiteral("MIDI NOTE:"), QStringLiteral("30")},
        {QStringLiteral("AFTERTOUCH:"), QStringLiteral("CHANNEL")},
        {QStringLiteral("TRIGGER MODE:"), QStringLiteral("MOMENTARY")},
        {QStringLiteral("Color R:"), QStringLiteral("127")},
        {QStringLiteral("Color G:"), QStringLiteral("127")},
        {QStringLiteral("Color B:"), QStringLiteral("127")},
        {QStringLiteral("PRESET:"), QStringLiteral("0")},
    };
    g.comboStyle = QString::fromLatin1(kPanelComboStyle);
    return g;
}

namespace {

// Value label n is connected to the n-th of these.
using ValueSlot = void (CEditPanelBase::*)();
// There are sixteen slots, so the constructor limits rowCount to 16 and kValueSlots[n - 1] stays
// in range.
constexpr ValueSlot kValueSlots[] = {
    &CEditPanelBase::OnClicked_VALUE_1,  &CEditPanelBase::OnClicked_VALUE_2,  &CEditPanelBase::OnClicked_VALUE_3,
    &CEditPanelBase::OnClicked_VALUE_4,  &CEditPanelBase::OnClicked_VALUE_5,  &CEditPanelBase::OnClicked_VALUE_6,
    &CEditPanelBase::OnClicked_VALUE_7,  &CEditPanelBase::OnClicked_VALUE_8,  &CEditPanelBase::OnClicked_VALUE_9,
    &CEditPanelBase::OnClicked_VALUE_10, &CEditPanelBase::OnClicked_VALUE_11, &CEditPanelBase::OnClicked_VALUE_12,
    &CEditPanelBase::OnClicked_VALUE_13, &CEditPanelBase::OnClicked_VALUE_14, &CEditPanelBase::OnClicked_VALUE_15,
    &CEditPanelBase::OnClicked_VALUE_16,
};

} // namespace

CEditPanelBase::CEditPanelBase(PanelGeometry geometry, std::vector<PageKind> kinds, QWidget* parent)
    : QWidget(parent), m_geometry(std::move(geometry)), m_kinds(std::move(kinds))
{
    // A value label per named slot, at most.
    m_geometry.rowCount = std::min(m_geometry.rowCount, static_cast<int>(std::size(kValueSlots)));
    // One zero-filled copy per kind, in the same order as m_kinds. CopyOf and WorkingCopy find a
    // copy by its kind's position in m_kinds, so the two vectors must stay parallel.
    for (const PageKind& k : m_kinds)
        m_copies.push_back(QByteArray(k.recordSize, '\0'));
    // When the geometry brings no form, every row goes in one column, so form 0 always exists for
    // ApplyForm.
    if (m_geometry.forms.empty()) {
        PanelForm form;
        form.cells = ColumnCells(m_geometry.rowCount, m_geometry.rowCount);
        m_geometry.forms.push_back(form);
    }

    auto makeLabel = [this](const QString& text, const QSize& size, const QString& name) {
        auto* label = new CLableEx(text, this);
        label->setFixedSize(size);
        label->setObjectName(name);
        QSizePolicy policy = label->sizePolicy();
        // Hidden labels keep their size, so a hidden row still holds its grid space and the other
        // rows do not move.
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        return label;
    };
    m_pTitle = makeLabel(m_geometry.titleText, m_geometry.titleSize, QStringLiteral("text_title"));
    for (int n = 1; n <= m_geometry.rowCount; ++n) {
        const bool hasText = n <= static_cast<int>(m_geometry.rowTexts.size());
        const auto texts = hasText ? m_geometry.rowTexts[n - 1] : std::pair<QString, QString>();
        m_captions.push_back(makeLabel(texts.first, m_geometry.captionSize, QStringLiteral("caption_%1").arg(n)));
        CLableEx* value = makeLabel(texts.second, m_geometry.valueSize, QStringLiteral("value_%1").arg(n));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values.push_back(value);
        // Value label n calls OnClicked_VALUE_n; after the clamp above, n never passes 16.
        connect(value, &CLableEx::clicked, this, kValueSlots[n - 1]);
    }
    ApplyForm(0);

    m_pLineEdit = new QLineEdit(this);
    m_pLineEdit->setObjectName(QStringLiteral("panel_edit"));
    m_pLineEdit->setFixedWidth(m_geometry.lineEditWidth);
    m_pLineEdit->setAlignment(Qt::AlignRight);
    m_pLineEdit->hide();
    m_pLineEdit->installEventFilter(this);

    m_pComboBox = new QComboBox(this);
    m_pComboBox->setObjectName(QStringLiteral("panel_list"));
    m_pComboBox->setFixedWidth(m_geometry.comboWidth);
    m_pComboBox->hide();
    m_pComboBox->setView(new QListView(m_pComboBox));

    setStyleSheet(m_geometry.labelStyle);
    if (!m_geometry.comboStyle.isEmpty())
        m_pComboBox->setStyleSheet(m_geometry.comboStyle.arg(midi_ctrl::ApplicationDirPath()));

    // Digits only, whatever the desktop's locale: a group separator accepted
    // here would end the number when the commit reads it.
    m_pNumberValidator = new QIntValidator(this);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    m_pNumberValidator->setLocale(plain);
    // Names take only ASCII letters, digits, underscore and hyphen; an empty text also matches the
    // pattern.
    m_pNameValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_-]*")), this);

    connect(m_pComboBox, QOverload<int>::of(&QComboBox::activated), this, &CEditPanelBase::OnActivated);
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &CEditPanelBase::OnEditingFinished);
}

CEditPanelBase::~CEditPanelBase()
{
    // The line edit must not report a last focus loss into a half-destroyed panel.
    m_pLineEdit->removeEventFilter(this);
    disconnect(m_pLineEdit, nullptr, this, nullptr);
}

const PageKind* CEditPanelBase::FindKind(int kind) const
{
    for (const PageKind& k : m_kinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

// The kind must be one of the panel's kinds; the assert checks this in debug builds.
QByteArray& CEditPanelBase::CopyOf(int kind)
{
    const PageKind* k = FindKind(kind);
    Q_ASSERT(k);
    return m_copies[static_cast<size_t>(k - m_kinds.data())];
}

const QByteArray& CEditPanelBase::WorkingCopy(int kind) const
{
    // An unknown kind yields one shared empty array rather than a dangling reference.
    static const QByteArray none;
    const PageKind* k = FindKind(kind);
    return k ? m_copies[static_cast<size_t>(k - m_kinds.data())] : none;
}

// Rows are counted from 1; row 0 or a row past rowCount gives null.
CLableEx* CEditPanelBase::CaptionLabel(int row) const
{
    return row >= 1 && row <= m_geometry.rowCount ? m_captions[static_cast<size_t>(row - 1)] : nullptr;
}

CLableEx* CEditPanelBase::ValueLabel(int row) const
{
    return row >= 1 && row <= m_geometry.rowCount ? m_values[static_cast<size_t>(row - 1)] : nullptr;
}

void CEditPanelBase::ApplyForm(int form)
{
    // An unknown form, or the form already applied, changes nothing.
    if (form < 0 || form >= static_cast<int>(m_geometry.forms.size()) || form == m_nForm)
        return;
    // The labels stay children of the panel; only the grid is made anew.
    delete m_pGridLayout;
    m_pGridLayout = new QGridLayout(this);
    const PanelForm& f = m_geometry.forms[static_cast<size_t>(form)];
    m_pGridLayout->setContentsMargins(f.margins);
    m_pGridLayout->setSpacing(m_geometry.spacing);
    m_pGridLayout->addWidget(m_pTitle, 0, 0, Qt::AlignLeft);
    for (int n = 1; n <= m_geometry.rowCount; ++n) {
        // A row the form leaves out, or places at a negative row, is hidden instead of placed.
        const bool placed = n <= static_cast<int>(f.cells.size()) && f.cells[static_cast<size_t>(n - 1)].row >= 0;
        if (!placed) {
            ShowWindow(CaptionLabel(n), false);
            ShowWindow(ValueLabel(n), false);
            continue;
        }
        const PanelCell& c = f.cells[static_cast<size_t>(n - 1)];
        m_pGridLayout->addWidget(CaptionLabel(n), c.row, c.column, Qt::AlignLeft);
        m_pGridLayout->addWidget(ValueLabel(n), c.row, c.column + 1, Qt::AlignRight);
    }
    m_nForm = form;
}

void CEditPanelBase::ShowWindow(QWidget* w, bool show)
{
    if (!w)
        return;
    // Hidden widgets keep their grid space, so showing or hiding one never shifts the others; a
    // null widget is ignored.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->setVisible(show);
}

// Called before a page is drawn, so rows the new page lacks or marks as gaps stay hidden.
void CEditPanelBase::HideCtrl()
{
    ShowWindow(m_pTitle, false);
    for (int n = 1; n <= m_geometry.rowCount; ++n) {
        ShowWindow(CaptionLabel(n), false);
        ShowWindow(ValueLabel(n), false);
    }
}

bool CEditPanelBase::ShowPage(int kind, int index, const unsigned char* record, unsigned char* callerRecord,
                              bool redrawOnly)
{
    const PageKind* k = FindKind(kind);
    // Refuses an unknown kind, a kind without describe, a null record or an index outside
    // 0..lastIndex, and in that case changes nothing.
    if (!k || !k->describe || !record || index < 0 || index > k->lastIndex)
        return false;

    // Drawn from a copy: the record may be the working copy itself.
    QByteArray shown = redrawOnly && k->drawsFromCopy
                           ? CopyOf(kind)
                           : QByteArray(reinterpret_cast<const char*>(record), k->recordSize);
    // correct is applied to the shown bytes and, when given, to the caller's record, so both end
    // up holding the corrected values.
    if (k->correct) {
        k->correct(reinterpret_cast<unsigned char*>(shown.data()));
        if (callerRecord)
            k->correct(callerRecord);
    }
    // A full show makes this the current page and replaces the working copy. A redraw keeps both
    // and only corrects the working copy in place.
    if (!redrawOnly) {
        m_nIndex = index;
        m_nType = kind;
        CopyOf(kind) = shown;
    } else if (k->correct) {
        QByteArray& copy = CopyOf(kind);
        k->correct(reinterpret_cast<unsigned char*>(copy.data()));
    }

    const auto* bytes = reinterpret_cast<const unsigned char*>(shown.constData());
    const PanelPage page = k->describe(index, bytes);
    // Name rows are read over every row of the page, including those past the panel's rows or
    // marked as gaps, so m_strName follows the page.
    for (int i = 0; i < page.rowCount; ++i) {
        if (page.rows[i].kind == RowKind::Name)
            m_strName = ShowRow(page.rows[i], bytes, k->recordSize);
    }

    ApplyForm(page.form);
    HideCtrl();
    m_pTitle->setText(PageTitle(kind, index, page.title).left(99));
    ShowWindow(m_pTitle, true);
    // Rows past the panel's own rows are not drawn, and gap rows stay hidden from HideCtrl.
    const int rows = std::min(page.rowCount, m_geometry.rowCount);
    for (int n = 1; n <= rows; ++n) {
        const PanelRow& row = page.rows[n - 1];
        if (row.gap)
            continue;
        CaptionLabel(n)->setText(QString::fromUtf8(row.caption));
        ValueLabel(n)->setText(ShowRow(row, bytes, k->recordSize));
        ShowWindow(CaptionLabel(n), true);
        ShowWindow(ValueLabel(n), true);
    }
    return true;
}

void CEditPanelBase::RefreshWorkingCopy(int kind, int index, const unsigned char* record)
{
    const PageKind* k = FindKind(kind);
    // Only the page now shown is refreshed, and its labels are not redrawn; a record for another
    // kind or index is ignored.
    if (!k || !record || kind != m_nType || index != m_nIndex)
        return;
    CopyOf(kind) = QByteArray(reinterpret_cast<const char*>(record), k->recordSize);
}

QString CEditPanelBase::PageTitle(int, int, const QString& described) const { return described; }

// Describes the working copy of the current kind and index; an unknown kind, or one without
// describe, gives an empty page.
PanelPage CEditPanelBase::CurrentPage() const
{
    const PageKind* k = FindKind(m_nType);
    if (!k || !k->describe)
        return PanelPage();
    return k->describe(m_nIndex, reinterpret_cast<const unsigned char*>(WorkingCopy(m_nType).constData()));
}

const PanelRow* CEditPanelBase::CurrentRow(int row) const
{
    const PageKind* k = FindKind(m_nType);
    if (!k || row < 1)
        return nullptr;
    // Pages are built from static tables, so the row outlives the description.
    const PanelPage page = CurrentPage();
    return row <= page.rowCount ? &page.rows[row - 1] : nullptr;
}

CLableEx* CEditPanelBase::GetCurrentEeditValueCtrl() const
{
    return ValueLabel(m_nEditRow);
}

void CEditPanelBase::SetLineEditNumberMode()
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setValidator(m_pNumberValidator);
    m_pLineEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CEditPanelBase::SetLineEditStringMode()
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setValidator(m_pNameValidator);
    m_pLineEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CEditPanelBase::CommitPendingText()
{
    // A typed value belongs to the row it was typed in and is judged by that
    // row's validator, before any other row's validator is installed.
    if (m_nEditRow == -1 || m_bComboMode || m_pLineEdit->isHidden())
        return;
    // Text the validator finds only intermediate is dropped. For example, an emptied number field
    // commits nothing, and the row shows its old value again.
    if (m_pLineEdit->hasAcceptableInput())
        CommitLineText();
}

void CEditPanelBase::CloseEditors()
{
    if (m_pComboBox->view() && m_pComboBox->view()->isVisible())
        m_pComboBox->hidePopup();
    m_pLineEdit->hide();
    m_pComboBox->hide();
}

int CEditPanelBase::LineEditWidth(int row) const
{
    const auto& widths = m_geometry.lineEditWidths;
    // Example: lineEditWidths {0, 80} gives row 2 a width of 80, while row 1 (entry 0) and row 3
    // (no entry) take lineEditWidth.
    const int w = row >= 1 && row <= static_cast<int>(widths.size()) ? widths[static_cast<size_t>(row - 1)] : 0;
    return w > 0 ? w : m_geometry.lineEditWidth;
}

int CEditPanelBase::ComboWidth(int row, const PanelRow* pageRow) const
{
    // Widths are tried in order: an entry for this kind and row, then the page row's own width,
    // then the per-row list, then comboWidth. A zero at any step falls through to the next.
    for (const KindComboWidth& w : m_geometry.kindComboWidths) {
        if (w.kind == m_nType && w.row == row && w.width > 0)
            return w.width;
    }
    if (pageRow && pageRow->comboWidth > 0)
        return pageRow->comboWidth;
    const auto& widths = m_geometry.comboWidths;
    const int w = row >= 1 && row <= static_cast<int>(widths.size()) ? widths[static_cast<size_t>(row - 1)] : 0;
    return w > 0 ? w : m_geometry.comboWidth;
}

void CEditPanelBase::OpenRow(int n)
{
    if (n < 1 || n > m_geometry.rowCount)
        return;
    // The previous row's text is committed before this row's validator is installed, and the
    // previous value label is shown again.
    CommitPendingText();
    m_pLineEdit->clearFocus();
    if (CLableEx* open = GetCurrentEeditValueCtrl())
        ShowWindow(open, true);
    CloseEditors();

    const PanelRow* row = CurrentRow(n);
    // Only a gap row stops here; when the page has no row n, CurrentRow gives null and the row
    // still opens.
    if (row && row->gap) {
        m_nEditRow = -1; // a row the page does not have opens nothing
        return;
    }
    m_nEditRow = n;
    const auto& textRows = m_geometry.textRows;
    // Name rows and rows listed in textRows take the name validator; every other row takes digits
    // only.
    if ((row && row->kind == RowKind::Name) || std::find(textRows.begin(), textRows.end(), n) != textRows.end())
        SetLineEditStringMode();
    else
        SetLineEditNumberMode();
    m_pLineEdit->setFixedWidth(LineEditWidth(n));
    m_pComboBox->setFixedWidth(ComboWidth(n, row));
    _OnClicked_ValueCtrl(ValueLabel(n));
}

void CEditPanelBase::PlaceOver(QWidget* editor, QLabel* label)
{
    // Right edges and tops lined up.
    QPoint global = label->mapToGlobal(QPoint(0, 0));
    // Example: a label 100 wide, an editor 60 wide and an inset of 4 put the editor's left edge 36
    // pixels right of the label's, with its right edge 4 pixels inside the label's.
    global.rx() += label->width() - editor->width() - m_geometry.editorRightInset;
    editor->move(mapFromGlobal(global));
}

int CEditPanelBase::_OnClicked_ValueCtrl(CLableEx* label)
{
    // A null label opens nothing and answers -1.
    if (!label)
        return -1;
    const QString text = label->text();
    // The editor takes the label's place; the label is shown again when the row closes or another
    // row opens.
    ShowWindow(label, false);
    m_pComboBox->clear();

    if (m_nType != 0) {
        if (const PanelRow* row = CurrentRow(m_nEditRow)) {
            m_bComboMode = IsListRow(*row);
            if (m_bComboMode)
                FillList(*row);
        }
    }

    if (m_bComboMode) {
        QAbstractItemView* view = m_pComboBox->view();
        const int h = view->sizeHintForRow(0);
        // The popup shows at most 38 rows plus half a row. Example: 10 items of height 20 give 210
        // pixels; 50 items give 38 * 20 + 10 = 770, and the rest scroll.
        view->setFixedHeight(std::min(m_pComboBox->count(), kMaxListRows) * h + h / 2);
        PlaceOver(m_pComboBox, label);
        // The label's text is matched exactly and case-sensitively; with no match, no item is
        // current.
        m_pComboBox->setCurrentIndex(m_pComboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_pComboBox->show();
        m_pComboBox->showPopup();
        m_pComboBox->setFocus(Qt::OtherFocusReason);
    } else {
        PlaceOver(m_pLineEdit, label);
        m_pLineEdit->setText(text);
        m_pLineEdit->show();
        m_pLineEdit->selectAll();
        m_pLineEdit->setFocus(Qt::OtherFocusReason);
    }
    return 0;
}

void CEditPanelBase::FillList(const PanelRow& row)
{
    const QStringList items = ListItems(row);
    // Only the note list carries data: each name's note number.
    const bool notes = row.kind == RowKind::Note;
    for (int i = 0; i < items.size(); ++i)
        m_pComboBox->addItem(items[i], notes ? QVariant(i) : QVariant());
}

void CEditPanelBase::CommitListText()
{
    // The list's current text takes the same path as typed text, as UTF-8.
    const QByteArray text = m_pComboBox->currentText().toUtf8();
    OnValueChange(text.constData());
}

void CEditPanelBase::CommitLineText()
{
    if (m_nEditRow == -1)
        return;
    const QByteArray text = m_pLineEdit->text().toUtf8();
    OnValueChange(text.constData());
}

void CEditPanelBase::OnValueChange(const char* text)
{
    // Hiding a focused text field reports the end of editing once more; that
    // nested report commits while the row is still open, and this call then
    // finds the row closed.
    CloseEditors();
    if (m_nEditRow == -1)
        return;
    // With no page kind set, nothing is stored: the old value is shown again and the row closes.
    if (m_nType == 0) {
        ShowWindow(GetCurrentEeditValueCtrl(), true);
        m_nEditRow = -1;
        return;
    }
    ApplyKindEdit(m_nType, text);
}

void CEditPanelBase::ApplyKindEdit(int, const char* text)
{
    // Every kind is handled here in the same way, through the open row's description.
    ApplyRowEdit(text);
}

void CEditPanelBase::ApplyRowEdit(const char* text)
{
    const PageKind* k = FindKind(m_nType);
    if (!k || m_nEditRow == -1)
        return;
    // Text is cut to 254 bytes before it is stored.
    const QByteArray buffer = QByteArray(text ? text : "").left(kCommitTextBytes);
    QString shown = QString::fromUtf8(buffer);

    QByteArray& copy = CopyOf(m_nType);
    const PanelRow* row = CurrentRow(m_nEditRow);
    if (row) {
        // StoreRow writes into the working copy and returns the text to show. Without a row
        // description, the raw text is shown and nothing is stored.
        shown = StoreRow(*row, buffer.constData(), reinterpret_cast<unsigned char*>(copy.data()), k->recordSize,
                         m_geometry.maxInputLength);
        if (row->kind == RowKind::Name)
            m_strName = shown;
        if (row->redraws) {
            // The redraw reads a snapshot, because ShowPage corrects the working copy in place and
            // the record it reads must not be that same buffer.
            const QByteArray current = copy;
            ShowPage(m_nType, m_nIndex, reinterpret_cast<const unsigned char*>(current.constData()), nullptr, true);
        }
    }

    CLableEx* label = ValueLabel(m_nEditRow);
    label->setText(shown);
    ShowWindow(label, true);
    // The row closes before the signal, which carries the updated working copy.
    m_nEditRow = -1;
    emit _OnRecordEdited(m_nType, m_nIndex, CopyOf(m_nType));
}

// Commits pending text and closes any open editor as OpenRow does, but leaves no row open.
void CEditPanelBase::ResetInputStatus()
{
    CommitPendingText();
    m_pLineEdit->clearFocus();
    if (CLableEx* open = GetCurrentEeditValueCtrl())
        ShowWindow(open, true);
    CloseEditors();
    m_nEditRow = -1;
}

bool CEditPanelBase::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_pLineEdit && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            break;
        default:
            // Once the text reaches maxInputLength, any key that would insert text is swallowed.
            // Return, Enter, Backspace and Delete always pass, as do keys with no text such as
            // arrows. Example: with a limit of 3 and "127" typed, a further digit is dropped.
            if (!key->text().isEmpty() && m_pLineEdit->text().length() >= m_geometry.maxInputLength)
                return true;
        }
    }
    return QWidget::eventFilter(obj, e);
}

void CEditPanelBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_geometry.background);
    const int r = m_geometry.topCornerRadius;
    if (r <= 0) {
        painter.drawRect(rect());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width() - 1;
    const int h = height() - 1;
    // Only the two top corners are rounded: the path runs up the left edge, arcs over both top
    // corners and closes along a square bottom. Example: radius 6 arcs inside 12 by 12 squares at
    // the top corners.
    QPainterPath path(QPointF(0, h));
    path.lineTo(0, r);
    path.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
    path.lineTo(w - r, 0);
    path.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
    path.lineTo(w, h);
    path.lineTo(0, h);
    painter.drawPath(path);
}

void CEditPanelBase::showEvent(QShowEvent* e)
{
    // The editors take the height of the first value label so they cover a label exactly; with no
    // rows, the geometry's value height is used.
    const int h = ValueLabel(1) ? ValueLabel(1)->height() : m_geometry.valueSize.height();
    m_pLineEdit->setFixedHeight(h);
    m_pComboBox->setFixedHeight(h);
    QWidget::showEvent(e);
}

} // namespace kit
