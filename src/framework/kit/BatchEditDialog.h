// The batch-edit dialog every model editor shows: a fixed form of sections of
// CPopulateItem rows built from a BatchForm, rows re-laid by each section's
// selector rows, and APPLY writing the checked rows into the section records.
// The model's named dialog derives from it and forwards its handlers here.
#pragma once

#include "kit/BatchEditTables.h"

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class CKitMainWin;
class CPopulateItem;
class QCheckBox;
class QPushButton;

namespace kit {

// What the dialog asks of the window that owns it; either may be empty.
struct BatchEditHost
{
    // Ends an edit in progress on the editing panel, before APPLY writes, so
    // that the panel's older working copy cannot overwrite the records later.
    std::function<void()> endPanelEdit;
    // Redraws after an APPLY in which some row took part.
    std::function<void()> refresh;
};

// A host that ends the panel edit and redraws through a main window's
// ResetInputStatus() and OnUpdatePopulate(), and does nothing once the window is gone.
template <class Window>
BatchEditHost WindowHost(Window* window)
{
    BatchEditHost host;
    if (!window)
        return host;
    QPointer<Window> guarded(window);
    host.endPanelEdit = [guarded] {
        if (guarded)
            guarded->ResetInputStatus();
    };
    host.refresh = [guarded] {
        if (guarded)
            guarded->OnUpdatePopulate();
    };
    return host;
}

// The named handlers of one section in a model's dialog: what its check box,
// its selector row, its mode row and APPLY run. Each forwards to the kit; an
// empty one leaves the kit's own handling.
struct SectionHandlers
{
    std::function<void(int state)> checkStateChanged;
    std::function<void()> typeChange;
    std::function<void()> modeChange;
    // Takes the chosen scenes; true when a row took part.
    std::function<bool(const std::vector<bool>& scenes)> apply;
};

namespace detail {

template <class Dlg, class... Scenes, std::size_t... I>
bool ApplyWithScenes(Dlg* dlg, bool (Dlg::*apply)(Scenes...), const std::vector<bool>& scenes,
                     std::index_sequence<I...>)
{
    static_cast<void>(scenes); // unread by an apply without scene flags
    return (dlg->*apply)((I < scenes.size() && scenes[I])...);
}

} // namespace detail

// A section's handlers as members of the model's dialog `dlg`: the check
// box's, the selector's and the section's apply, which takes one flag per
// scene (or bank) or none.
template <class Dlg, class TypeResult, class... Scenes>
SectionHandlers NamedSection(Dlg* dlg, void (Dlg::*checkStateChanged)(int), TypeResult (Dlg::*typeChange)(),
                             bool (Dlg::*apply)(Scenes...))
{
    SectionHandlers handlers;
    handlers.checkStateChanged = [dlg, checkStateChanged](int state) { (dlg->*checkStateChanged)(state); };
    handlers.typeChange = [dlg, typeChange] { (dlg->*typeChange)(); };
    handlers.apply = [dlg, apply](const std::vector<bool>& scenes) {
        return detail::ApplyWithScenes(dlg, apply, scenes, std::index_sequence_for<Scenes...>());
    };
    return handlers;
}

// The same for a section with a mode row and its handler.
template <class Dlg, class TypeResult, class ModeResult, class... Scenes>
SectionHandlers NamedSection(Dlg* dlg, void (Dlg::*checkStateChanged)(int), TypeResult (Dlg::*typeChange)(),
                             ModeResult (Dlg::*modeChange)(), bool (Dlg::*apply)(Scenes...))
{
    SectionHandlers handlers = NamedSection(dlg, checkStateChanged, typeChange, apply);
    handlers.modeChange = [dlg, modeChange] { (dlg->*modeChange)(); };
    return handlers;
}

class CBatchEditDlg : public QDialog
{
    Q_OBJECT
public:
    CBatchEditDlg(const BatchForm& form, BatchEditHost host, QWidget* parent);
    ~CBatchEditDlg() override;

    // Deletes the dialog (later, from the event loop) when `owner` goes. A
    // dialog without a Qt parent otherwise outlives its window.
    void FollowOwner(QObject* owner);

    void ResetTitle();

    // APPLY: ends the open edits, then, when some scene is chosen (always, for
    // a dialog without scene toggles), applies every section in order; the
    // host ends its panel edit first and redraws afterwards when a row took part.
    void Apply();
    // The button of own apply `index` (BatchForm::ownApplies): ends the open
    // edits and applies its sections, whatever scenes are chosen.
    void ApplyOwn(int index);
    // Writes the section's taking-part rows into its records; true when a row took part.
    bool ApplySection(int section, const std::vector<bool>& chosenScenes);
    bool ApplySection(int section) { return ApplySection(section, ChosenScenes()); }
    // The scene toggles' states; one chosen scene for a dialog without toggles.
    std::vector<bool> ChosenScenes() const;

    // The handlers every tool names, connected to its form: APPLY's press,
    // the all-scenes check box, a row's list change (by row id: a selector
    // re-lays its section, a mode row its rows, a note list sets its start
    // number), the end of a row's number edit (clamped by its rule) and a
    // press in a row (every row's edit ends).
    void OnClickBtn_Apply() { Apply(); }
    void OnApplyCheckStateChanged(int state);
    void OnComboBobItemChange(int index, int id, CPopulateItem* row);
    void OnEditFinished(int id, CPopulateItem* row);
    void OnEditClearFocus(int id, CPopulateItem* row);

    void OnSectionCheckStateChanged(int section, int state);
    void ClearAllEditFocus();
    // Re-lays the section after its first row's value (its selector).
    void OnSelectorChange(int section);
    // Re-lays the rows under the section's mode row after its value.
    void OnModeChange(int section);

    int SectionCount() const { return static_cast<int>(m_sections.size()); }
    int RowCount(int section) const;
    // Row `row` (1-based) of the section.
    CPopulateItem* Row(int section, int row) const;
    QCheckBox* SectionCheckBox(int section) const;
    QPushButton* ApplyButton() const { return m_apply; }
    QCheckBox* AllScenesCheckBox() const { return m_allScenes; }
    QPushButton* SceneToggle(int scene) const;
    QPushButton* OwnApplyButton(int index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

    // From now on the section's check box, selector, mode row and APPLY run
    // the model's named handlers (NamedSection), which forward to the kit.
    void RouteSection(int section, SectionHandlers handlers);
    // The button of own apply `index` runs `pressed`, the model's named handler.
    void RouteOwnApply(int index, std::function<void()> pressed);

private:
    struct SectionState
    {
        QCheckBox* checkBox = nullptr;
        std::vector<CPopulateItem*> rows;
        std::vector<const BatchRow*> laid; // what each row carries now (null before its first lay-out)
        SectionHandlers named;
    };

    void BuildForm();
    void BuildSection(int section);
    void LayRow(int section, int row, const BatchRow& def);
    void ShowLayout(int section, int fromRow, const std::vector<const BatchLayout*>& layouts);
    void PerformAction(int section, const BatchAction& action, CPopulateItem* row, const RecordSequence& records);
    // The section's start value for a run; false when the action must not run.
    bool StartValue(int section, int startRowId, bool mustBeShown, int& value) const;
    int ReadNumber(CPopulateItem* row) const;
    bool AppliedOnItsOwn(int section) const;
    // Applies `sections`; the host's panel edit ends first when a row is ticked.
    void ApplySections(const std::vector<int>& sections, const std::vector<bool>& scenes);
    // The section's named handler when it has one, else the kit's own.
    void SectionCheckStateChanged(int section, int state);
    void SelectorChanged(int section);
    void ModeChanged(int section);
    bool SectionApplied(int section, const std::vector<bool>& scenes);
    const BatchNumberRule* NumberRule(int id) const;
    QString Text(const char* text) const;

    BatchForm m_form;
    BatchEditHost m_host;
    std::vector<SectionState> m_sections;
    QPushButton* m_apply = nullptr;
    QCheckBox* m_allScenes = nullptr;
    std::vector<QPushButton*> m_sceneToggles;
    std::vector<QPushButton*> m_ownApplies;
    std::vector<std::function<void()>> m_ownApplyHandlers;
};

} // namespace kit
