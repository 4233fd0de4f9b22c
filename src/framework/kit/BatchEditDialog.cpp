/*
 * A batch-edit dialog built entirely from a BatchForm description. BuildForm creates the title,
 * lines, section checkboxes with their rows, the scene toggles and the apply buttons; each section
 * is then laid out and connected. A section's selector (row 1) decides which layout's rows are
 * laid and shown, and an optional mode row does the same for the rows from it down. Number fields
 * are clamped by BatchNumberRule, and some follow a note list. Apply ends any edit and gathers the
 * chosen scenes. It calls the host's endPanelEdit, writes each checked row of each section not
 * bound to an own-apply button into that section's records, then calls refresh. RouteSection and
 * RouteOwnApply can replace the default handlers.
 */
#include "kit/BatchEditDialog.h"


#include "AppDir.h"
#include "CommUtils.h"
#include "PopulateItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace kit {

namespace {

// The layout for `value`: the one naming it, else the catch-all, else none.
const BatchLayout* FindLayout(const std::vector<BatchLayout>& layouts, int value)
{
    // An exact match wins wherever it sits; among several catch-alls the last is kept. With
    // layouts {kAnyOtherValue, 3}, value 3 gives the second and value 7 the first.
    const BatchLayout* other = nullptr;
    for (const BatchLayout& layout : layouts) {
        if (layout.value == value)
            return &layout;
        if (layout.value == kAnyOtherValue)
            other = &layout;
    }
    return other;
}

// Only a check-combo row takes its value from the list; rows of other kinds are read from their
// number field.
bool ShowsList(CPopulateItem::eCtrlType kind) { return kind == CPopulateItem::eCheckCombo; }

} // namespace


CBatchEditDlg::CBatchEditDlg(const BatchForm& form, BatchEditHost host, QWidget* parent)
    : QDialog(parent)
    , m_form(form)
    , m_host(std::move(host))
{
    // Owned by its main window; an open tool must never keep the process running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The size is fixed only after BuildForm has resized the dialog to m_form.size.
    BuildForm();
    setMinimumSize(size());
    setMaximumSize(size());
    setWindowIcon(QIcon(QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(m_form.iconFile))));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);

    ResetTitle();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_apply->setDefault(false);
    connect(m_apply, &QPushButton::pressed, this, &CBatchEditDlg::OnClickBtn_Apply);
    // Sized to the buttons so RouteOwnApply can fill any index; an empty handler falls back to
    // ApplyOwn.
    m_ownApplyHandlers.resize(m_ownApplies.size());
    for (std::size_t i = 0; i < m_ownApplies.size(); ++i) {
        m_ownApplies[i]->setDefault(false);
        // The index is captured by value and the handler is looked up at press time, so routing
        // after construction still takes effect.
        connect(m_ownApplies[i], &QPushButton::pressed, this, [this, i] {
            if (m_ownApplyHandlers[i])
                m_ownApplyHandlers[i]();
            else
                ApplyOwn(static_cast<int>(i));
        });
    }
    for (QPushButton* toggle : m_sceneToggles) {
        toggle->setCheckable(true);
        toggle->setDefault(false);
    }
    // The all-scenes box checks or unchecks every scene toggle at once.
    if (m_allScenes)
        connect(m_allScenes, &QCheckBox::stateChanged, this, &CBatchEditDlg::OnApplyCheckStateChanged);
    // Each section's rows are laid out and connected only now, after BuildForm has created every
    // widget.
    for (int s = 0; s < SectionCount(); ++s)
        BuildSection(s);
}

CBatchEditDlg::~CBatchEditDlg()
{
    // The widgets die after this class is gone: a number field that has the
    // focus would still report the end of its edit to the handlers here.
    for (SectionState& state : m_sections) {
        state.checkBox->disconnect(this);
        for (CPopulateItem* row : state.rows)
            row->disconnect(this);
    }
}

void CBatchEditDlg::FollowOwner(QObject* owner)
{
    // The dialog is deleted later once its owner is destroyed; a null owner leaves it unattached.
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
}

QString CBatchEditDlg::Text(const char* text) const
{
    // Every text is translated in the context named by the form's objectName.
    return QCoreApplication::translate(m_form.objectName, text);
}

void CBatchEditDlg::ResetTitle() { setWindowTitle(Text(m_form.title)); }

void CBatchEditDlg::BuildForm()
{
    // An object name set beforehand is kept.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(m_form.objectName));
    resize(m_form.size);

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("text_title"));
    title->setGeometry(m_form.titleRect);
    title->setAlignment(Qt::AlignCenter);
    title->setText(Text(m_form.title));

    for (const BatchLine& line : m_form.lines) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(line.name));
        frame->setGeometry(line.rect);
        frame->setFrameShape(line.vertical ? QFrame::VLine : QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
    }

    // One state per section definition, with indexes matching m_form.sections.
    m_sections.resize(m_form.sections.size());
    for (std::size_t s = 0; s < m_form.sections.size(); ++s) {
        const BatchSection& def = m_form.sections[s];
        SectionState& state = m_sections[s];
        state.checkBox = new QCheckBox(this);
        state.checkBox->setObjectName(QLatin1String(def.checkBoxName));
        state.checkBox->setGeometry(def.checkBoxRect);
        state.checkBox->setText(Text(def.checkBoxText));
        for (std::size_t r = 0; r < def.rowY.size(); ++r) {
            auto* row = new CPopulateItem(this);
            // Row names are 1-based: prefix "row" gives "row1", "row2" and so on.
            row->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(def.rowPrefix)).arg(r + 1));
            row->setGeometry(QRect(QPoint(def.rowX, def.rowY[r]), def.rowSize));
            // Only plain digits: a locale's validator would also let through
            // grouped ("1.000") or native digits, which read back as 0.
            for (QLineEdit* edit : row->findChildren<QLineEdit*>())
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));
            // Each row's laid entry starts as null until LayRow sets it; ApplySection treats an
            // unlaid row as a list row.
            state.rows.push_back(row);
            state.laid.push_back(nullptr);
        }
    }

    // The all-scenes box exists only when the form names it; otherwise m_allScenes stays null.
    if (m_form.allScenes.name) {
        m_allScenes = new QCheckBox(this);
        m_allScenes->setObjectName(QLatin1String(m_form.allScenes.name));
        m_allScenes->setGeometry(m_form.allScenes.rect);
        m_allScenes->setText(Text(m_form.allScenes.text));
    }
    for (const BatchButton& scene : m_form.scenes) {
        auto* toggle = new QPushButton(this);
        toggle->setObjectName(QLatin1String(scene.name));
        toggle->setGeometry(scene.rect);
        toggle->setText(Text(scene.text));
        toggle->setAutoDefault(scene.autoDefault);
        m_sceneToggles.push_back(toggle);
    }

    auto makeApply = [this](const BatchButton& def) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(def.name));
        button->setGeometry(def.rect);
        button->setText(Text(def.text));
        button->setAutoDefault(def.autoDefault);
        QFont font = button->font();
        font.setWeight(50);
        button->setFont(font);
        return button;
    };
    m_apply = makeApply(m_form.apply);
    for (const BatchOwnApply& own : m_form.ownApplies)
        m_ownApplies.push_back(makeApply(own.button));

    // The title set here is replaced by ResetTitle in the constructor.
    setWindowTitle(Text("Dialog"));
}

void CBatchEditDlg::BuildSection(int section)
{
    const BatchSection& def = m_form.sections[static_cast<std::size_t>(section)];
    SectionState& state = m_sections[static_cast<std::size_t>(section)];
    // Laid out before anything is connected, so building runs no handler.
    LayRow(section, 1, def.selector);
    std::vector<int> shown;
    std::vector<BatchItem> selectorItems =
        def.selector.list == BatchList::Items ? def.selector.items : SharedListItems(def.selector.list);
    // An empty selector list shows no layout, so every row from 2 on is hidden.
    const BatchLayout* first = selectorItems.empty() ? nullptr : FindLayout(def.layouts, selectorItems.front().value);
    if (first) {
        for (const BatchPlacement& placement : first->rows) {
            LayRow(section, placement.row, placement.def);
            shown.push_back(placement.row);
        }
    }
    // Rows the first layout does not place are hidden; row 1, the selector, always stays visible.
    for (int r = 2; r <= RowCount(section); ++r)
        Row(section, r)->setVisible(std::find(shown.begin(), shown.end(), r) != shown.end());

    // The checkbox goes through SectionCheckStateChanged, so a routed handler can replace the
    // default.
    connect(state.checkBox, &QCheckBox::stateChanged, this,
            [this, section](int checkState) { SectionCheckStateChanged(section, checkState); });
    for (CPopulateItem* row : state.rows) {
        // The rows of every section share these handlers, which tell the rows apart by id.
        connect(row, &CPopulateItem::_OnComboBobItemChange, this, &CBatchEditDlg::OnComboBobItemChange);
        connect(row, &CPopulateItem::_OnEditFinished, this, &CBatchEditDlg::OnEditFinished);
        connect(row, &CPopulateItem::_OnEditClearFocus, this, &CBatchEditDlg::OnEditClearFocus);
    }
}

int CBatchEditDlg::RowCount(int section) const
{
    // An out-of-range section has no rows, which also makes Row return null for it.
    if (section < 0 || section >= SectionCount())
        return 0;
    return static_cast<int>(m_sections[static_cast<std::size_t>(section)].rows.size());
}

CPopulateItem* CBatchEditDlg::Row(int section, int row) const
{
    // Rows are numbered from 1; 0 or any number past the end gives null.
    if (row < 1 || row > RowCount(section))
        return nullptr;
    return m_sections[static_cast<std::size_t>(section)].rows[static_cast<std::size_t>(row - 1)];
}

QCheckBox* CBatchEditDlg::SectionCheckBox(int section) const
{
    if (section < 0 || section >= SectionCount())
        return nullptr;
    return m_sections[static_cast<std::size_t>(section)].checkBox;
}

QPushButton* CBatchEditDlg::SceneToggle(int scene) const
{
    if (scene < 0 || scene >= static_cast<int>(m_sceneToggles.size()))
        return nullptr;
    return m_sceneToggles[static_cast<std::size_t>(scene)];
}

void CBatchEditDlg::LayRow(int section, int row, const BatchRow& def)
{
    // A placement naming a row the section lacks is ignored.
    CPopulateItem* item = Row(section, row);
    if (!item)
        return;
    // SetType re-ids the row before it empties the list, so the list signals
    // that follow already carry the new id.
    m_sections[static_cast<std::size_t>(section)].laid[static_cast<std::size_t>(row - 1)] = &def;
    item->SetTitle(def.caption);
    item->SetType(def.kind, def.id);
    // A row without a list gets only its title and type.
    if (def.list == BatchList::None)
        return;
    const std::vector<BatchItem> items = def.list == BatchList::Items ? def.items : SharedListItems(def.list);
    for (const BatchItem& entry : items)
        item->ComboboxAddItem(QString::fromUtf8(entry.text), entry.value);
    // Rows marked fixedPopup get ComboboxItemEnd after their last item.
    if (def.fixedPopup)
        item->ComboboxItemEnd();
}

void CBatchEditDlg::ShowLayout(int section, int fromRow, const std::vector<const BatchLayout*>& layouts)
{
    // A row is shown when any of the given layouts places it; rows before fromRow are left as they
    // are.
    for (int r = fromRow; r <= RowCount(section); ++r) {
        bool shown = false;
        for (const BatchLayout* layout : layouts) {
            for (const BatchPlacement& placement : layout->rows)
                shown = shown || placement.row == r;
        }
        Row(section, r)->setVisible(shown);
    }
}

void CBatchEditDlg::OnSelectorChange(int section)
{
    if (section < 0 || section >= SectionCount())
        return;
    const BatchSection& def = m_form.sections[static_cast<std::size_t>(section)];
    // Everything below the selector is hidden first, and only the new layout's rows come back.
    for (int r = 2; r <= RowCount(section); ++r)
        Row(section, r)->hide();
    const int value = Row(section, 1)->GetComboBoxDataInt();
    const BatchLayout* layout = FindLayout(def.layouts, value);
    // In debug builds, a value with neither its own layout nor a catch-all stops here; release
    // builds just leave the rows hidden.
    Q_ASSERT_X(layout, "CBatchEditDlg::OnSelectorChange", "selector value outside its list");
    if (!layout)
        return;
    // Re-laying a row refills its list, whose signals may run other handlers
    // (a mode switch, a note start) before this one goes on; the rows shown
    // at the end are this layout's whatever they did.
    for (const BatchPlacement& placement : layout->rows)
        LayRow(section, placement.row, placement.def);
    ShowLayout(section, 2, {layout});
}

void CBatchEditDlg::OnModeChange(int section)
{
    if (section < 0 || section >= SectionCount())
        return;
    const BatchModeSwitch& mode = m_form.sections[static_cast<std::size_t>(section)].mode;
    // Acts only when the section has a mode row (id 0 means none) and the selector holds the value
    // the mode belongs to.
    if (mode.modeRowId == 0 || Row(section, 1)->GetComboBoxDataInt() != mode.whenSelectorIs)
        return;
    // The mode row itself is hidden too; the modeRowOnly layout below shows it again.
    for (int r = mode.modeRow; r <= RowCount(section); ++r)
        Row(section, r)->hide();
    const BatchLayout* layout = FindLayout(mode.layouts, Row(section, mode.modeRow)->GetComboBoxDataInt());
    // With no layout for the mode value, the mode row and every row below it stay hidden.
    if (!layout)
        return;
    for (const BatchPlacement& placement : layout->rows)
        LayRow(section, placement.row, placement.def);
    // A layout holding only the mode row, passed with the chosen one so ShowLayout keeps the mode
    // row visible.
    const BatchLayout modeRowOnly{0, {{mode.modeRow, BatchRow()}}};
    ShowLayout(section, mode.modeRow, {&modeRowOnly, layout});
}

void CBatchEditDlg::OnSectionCheckStateChanged(int section, int state)
{
    if (section < 0 || section >= SectionCount())
        return;
    // A section's box sets the check state of every row in it, hidden rows included.
    for (CPopulateItem* row : m_sections[static_cast<std::size_t>(section)].rows)
        row->SetCheckState(state);
}

const BatchNumberRule* CBatchEditDlg::NumberRule(int id) const
{
    // The first rule with the id wins; with none, callers fall back to their defaults.
    for (const BatchNumberRule& rule : m_form.numbers) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

void CBatchEditDlg::RouteSection(int section, SectionHandlers handlers)
{
    // An out-of-range section index is silently ignored.
    if (section >= 0 && section < SectionCount())
        m_sections[static_cast<std::size_t>(section)].named = std::move(handlers);
}

void CBatchEditDlg::RouteOwnApply(int index, std::function<void()> pressed)
{
    // An index with no matching own-apply button is ignored.
    if (index >= 0 && index < static_cast<int>(m_ownApplyHandlers.size()))
        m_ownApplyHandlers[static_cast<std::size_t>(index)] = std::move(pressed);
}

void CBatchEditDlg::SectionCheckStateChanged(int section, int state)
{
    const SectionHandlers& named = m_sections[static_cast<std::size_t>(section)].named;
    // A routed handler replaces the default entirely; the two are never both called.
    if (named.checkStateChanged)
        named.checkStateChanged(state);
    else
        OnSectionCheckStateChanged(section, state);
}

void CBatchEditDlg::SelectorChanged(int section)
{
    const SectionHandlers& named = m_sections[static_cast<std::size_t>(section)].named;
    if (named.typeChange)
        named.typeChange();
    else
        OnSelectorChange(section);
}

void CBatchEditDlg::ModeChanged(int section)
{
    const SectionHandlers& named = m_sections[static_cast<std::size_t>(section)].named;
    if (named.modeChange)
        named.modeChange();
    else
        OnModeChange(section);
}

bool CBatchEditDlg::SectionApplied(int section, const std::vector<bool>& scenes)
{
    const SectionHandlers& named = m_sections[static_cast<std::size_t>(section)].named;
    // Returns whether any row took part, which decides the refresh in ApplySections.
    return named.apply ? named.apply(scenes) : ApplySection(section, scenes);
}

void CBatchEditDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    Q_UNUSED(index);
    for (int s = 0; s < SectionCount(); ++s) {
        const BatchSection& def = m_form.sections[static_cast<std::size_t>(s)];
        // Selector ids are matched before mode ids, section by section, and the first hit ends the
        // search.
        if (def.selector.id == id) {
            SelectorChanged(s);
            return;
        }
        // modeRowId 0 means there is no mode row, so id 0 never triggers a mode change.
        if (def.mode.modeRowId != 0 && def.mode.modeRowId == id) {
            ModeChanged(s);
            return;
        }
    }
    const BatchNumberRule* rule = NumberRule(id);
    // For a note-following number, choosing a list entry copies that entry's item value into the
    // edit field.
    if (rule && rule->followsNote && row)
        row->SetEditIntValue(row->GetComboBoxDataInt());
}

void CBatchEditDlg::OnEditFinished(int id, CPopulateItem* row)
{
    const BatchNumberRule* rule = NumberRule(id);
    if (!rule || !row)
        return;
    // The typed value is clamped to the rule's range when editing ends.
    row->CorrectionEditScope(rule->min, rule->max);
    if (rule->followsNote)
        row->SetCommboBoxIndex(CCommUtils::Note2Name(static_cast<signed char>(row->GetEditIntValue())));
}

void CBatchEditDlg::OnEditClearFocus(int id, CPopulateItem* row)
{
    Q_UNUSED(id);
    Q_UNUSED(row);
    ClearAllEditFocus();
}

void CBatchEditDlg::ClearAllEditFocus()
{
    for (SectionState& state : m_sections) {
        for (CPopulateItem* row : state.rows)
            row->ClearEditFocus();
    }
}

void CBatchEditDlg::mousePressEvent(QMouseEvent* event)
{
    // A click on the dialog itself ends any number edit before the normal handling.
    ClearAllEditFocus();
    QDialog::mousePressEvent(event);
}

void CBatchEditDlg::OnApplyCheckStateChanged(int state)
{
    // Partially checked counts as unchecked.
    for (QPushButton* toggle : m_sceneToggles)
        toggle->setChecked(state == Qt::Checked);
}

std::vector<bool> CBatchEditDlg::ChosenScenes() const
{
    // With no scene toggles the form works on one implicit scene, which is always chosen.
    if (m_sceneToggles.empty())
        return {true};
    std::vector<bool> chosen;
    for (QPushButton* toggle : m_sceneToggles)
        chosen.push_back(toggle->isChecked());
    return chosen;
}

void CBatchEditDlg::Apply()
{
    // A number still being typed is ended, and so clamped, before it is read.
    ClearAllEditFocus();
    const std::vector<bool> scenes = ChosenScenes();
    // With no scene chosen nothing happens, and no host hook runs.
    if (std::none_of(scenes.begin(), scenes.end(), [](bool chosen) { return chosen; }))
        return;
    std::vector<int> sections;
    for (int s = 0; s < SectionCount(); ++s) {
        // Sections that belong to an own-apply button are left out of the main APPLY.
        if (!AppliedOnItsOwn(s))
            sections.push_back(s);
    }
    ApplySections(sections, scenes);
}

void CBatchEditDlg::ApplyOwn(int index)
{
    if (index < 0 || index >= static_cast<int>(m_form.ownApplies.size()))
        return;
    ClearAllEditFocus();
    // Own applies ignore the scene toggles and pass a single chosen scene.
    ApplySections(m_form.ownApplies[static_cast<std::size_t>(index)].sections, {true});
}

void CBatchEditDlg::ApplySections(const std::vector<int>& sections, const std::vector<bool>& scenes)
{
    // endPanelEdit runs once, before any write, and only if one of these sections has a checked
    // row.
    bool anyRow = false;
    for (int s : sections) {
        for (int r = 1; r <= RowCount(s); ++r)
            anyRow = anyRow || Row(s, r)->GetCheckState();
    }
    if (anyRow && m_host.endPanelEdit)
        m_host.endPanelEdit();
    bool tookPart = false;
    for (int s : sections)
        tookPart = SectionApplied(s, scenes) || tookPart;
    if (tookPart && m_host.refresh)
        m_host.refresh();
}

bool CBatchEditDlg::AppliedOnItsOwn(int section) const
{
    for (const BatchOwnApply& own : m_form.ownApplies) {
        // A section listed under any own-apply button counts.
        if (std::find(own.sections.begin(), own.sections.end(), section) != own.sections.end())
            return true;
    }
    return false;
}

QPushButton* CBatchEditDlg::OwnApplyButton(int index) const
{
    return index >= 0 && index < static_cast<int>(m_ownApplies.size()) ? m_ownApplies[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

bool CBatchEditDlg::ApplySection(int section, const std::vector<bool>& chosenScenes)
{
    if (section < 0 || section >= SectionCount())
        return false;
    const BatchSection& def = m_form.sections[static_cast<std::size_t>(section)];
    const SectionState& state = m_sections[static_cast<std::size_t>(section)];
    // Without a records function, a default-built RecordSequence is used.
    const RecordSequence records = def.records ? def.records(chosenScenes) : RecordSequence();
    bool tookPart = false;
    for (std::size_t r = 0; r < state.rows.size(); ++r) {
        CPopulateItem* row = state.rows[r];
        // Unchecked rows are skipped. A checked row counts as taking part even when no action
        // matches its id.
        if (!row->GetCheckState())
            continue;
        tookPart = true;
        for (const BatchAction& action : def.actions) {
            if (action.rowId != row->GetRowId())
                continue;
            const BatchRow* laid = state.laid[r];
            if (action.kind == BatchAction::SetField) {
                // A row never laid out counts as a list row.
                const bool fromList = !laid || ShowsList(laid->kind);
                WriteField(records, action.field, fromList ? row->GetComboBoxDataInt() : ReadNumber(row));
            } else {
                PerformAction(section, action, row, records);
            }
        }
    }
    return tookPart;
}

void CBatchEditDlg::PerformAction(int section, const BatchAction& action, CPopulateItem* row,
                                  const RecordSequence& records)
{
    if (action.kind == BatchAction::SetColor) {
        // A colour action writes red, green and blue to three separate fields.
        unsigned char red = 0;
        unsigned char green = 0;
        unsigned char blue = 0;
        row->GetColor(red, green, blue);
        WriteField(records, action.field, red);
        WriteField(records, action.field2, green);
        WriteField(records, action.field3, blue);
        return;
    }
    int start = 0;
    std::size_t target = action.field;
    // When the start row must be shown and is hidden or absent, the alternate start row is tried
    // and the write goes to field2. With neither available, nothing is written.
    if (!StartValue(section, action.startRowId, action.startMustBeShown, start)) {
        if (action.altStartRowId == 0 || !StartValue(section, action.altStartRowId, true, start))
            return;
        target = action.field2;
    }
    const int listValue = row->GetComboBoxDataInt();
    switch (action.kind) {
    case BatchAction::OrderRun: {
        // With a selector row set, its value picks the target: field when it equals selectorValue,
        // field2 otherwise or when no row has that id. This overrides the alternate-start choice.
        if (action.selectorRowId != 0) {
            bool equal = false;
            for (CPopulateItem* other : m_sections[static_cast<std::size_t>(section)].rows) {
                if (other->GetRowId() == action.selectorRowId) {
                    equal = other->GetComboBoxDataInt() == action.selectorValue;
                    break;
                }
            }
            target = equal ? action.field : action.field2;
        }
        // Any non-zero list value counts as on.
        WriteOrderRun(records, target, listValue != 0, start);
        break;
    }
    case BatchAction::ScaleRun:
        WriteScaleRun(records, action.field, listValue, start, action.stepTable);
        break;
    // Any other kind writes nothing here; SetField is handled in ApplySection.
    default:
        break;
    }
}

int CBatchEditDlg::ReadNumber(CPopulateItem* row) const
{
    // Clamped here as well: an edit APPLY could not end is never stored as
    // its low byte (300 would become 44).
    const BatchNumberRule* rule = NumberRule(row->GetRowId());
    // Without a rule the range is 0 to kTop7Bit.
    return ClampNumber(row->GetEditIntValue(), rule ? rule->min : 0, rule ? rule->max : kTop7Bit);
}

bool CBatchEditDlg::StartValue(int section, int startRowId, bool mustBeShown, int& value) const
{
    for (CPopulateItem* row : m_sections[static_cast<std::size_t>(section)].rows) {
        // Only the first matching row is read.
        if (row->GetRowId() != startRowId || (mustBeShown && row->isHidden()))
            continue;
        value = ReadNumber(row);
        return true;
    }
    value = 0;
    // A missing row that need not be shown counts as found, with value 0.
    return !mustBeShown;
}

} // namespace kit
