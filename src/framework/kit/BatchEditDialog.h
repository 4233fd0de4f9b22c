// The batch-edit dialog every model editor shows: a fixed form of sections of
// CPopulateItem rows built from a BatchForm, rows re-laid by each section's
// selector rows, and APPLY writing the checked rows into the section records.
// The model's named dialog derives from it and forwards its handlers here.
#pragma once

#include "kit/BatchEditTables.h"

#include <QDialog>
#include <QPointer>

#include <functional>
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

    void OnSectionCheckStateChanged(int section, int state);
    void OnRowListChange(int index, int id, CPopulateItem* row);
    void OnRowEditFinished(int id, CPopulateItem* row);
    void ClearAllEditFocus();
    void OnAllScenesStateChanged(int state);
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

private:
    struct SectionState
    {
        QCheckBox* checkBox = nullptr;
        std::vector<CPopulateItem*> rows;
        std::vector<const BatchRow*> laid; // what each row carries now (null before its first lay-out)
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
    const BatchNumberRule* NumberRule(int id) const;
    QString Text(const char* text) const;

    BatchForm m_form;
    BatchEditHost m_host;
    std::vector<SectionState> m_sections;
    QPushButton* m_apply = nullptr;
    QCheckBox* m_allScenes = nullptr;
    std::vector<QPushButton*> m_sceneToggles;
    std::vector<QPushButton*> m_ownApplies;
};

} // namespace kit
