/*
 * Gives each of the four batch-edit sections this dialog's own handlers, and each handler only
 * passes its section id on to the kit's shared batch-edit logic. The main-window constructor hands
 * off to the host constructor, so every section is routed before FollowOwner ties the dialog to
 * the window's owner object. Form() supplies the layout, rows and writes. Each apply handler turns
 * its four scene flags into one list.
 */
#include "editors/velnic/CVelnicAutoPopulateToolDlg.h"

#include "editors/velnic/VelnicBatchTables.h"

#include "kit/WindowLink.h"

using namespace velnic_batch;

CVelnicAutoPopulateToolDlg::CVelnicAutoPopulateToolDlg(VelnicMainWin* mainWindow, QWidget* parent)
    : CVelnicAutoPopulateToolDlg(kit::WindowHostOf(mainWindow), parent)
{
    // A delegating constructor finishes the target constructor first, so all four sections are
    // already routed when the owner link is made.
    FollowOwner(kit::OwnerObject(mainWindow));
}

CVelnicAutoPopulateToolDlg::CVelnicAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CVelnicAutoPopulateToolDlg;
    // Each NamedSection takes the check-box, selector and apply handlers in that order. The ids
    // kPads to kKeys (0 to 3) match the order in which Form() builds its sections.
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobEnableChange,
                                           &Self::_OnKnobApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderEnableChange,
                                             &Self::_OnSliderApply));
    RouteSection(kKeys, kit::NamedSection(this, &Self::OnKeyCheckStateChanged, &Self::OnKeyTypeChange,
                                          &Self::_OnKeyApply));
}

CVelnicAutoPopulateToolDlg::~CVelnicAutoPopulateToolDlg() = default;

void CVelnicAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

void CVelnicAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CVelnicAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CVelnicAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CVelnicAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

int CVelnicAutoPopulateToolDlg::OnPadTypeChange()
{
    // The selector's result is not used; each of these handlers returns 0.
    OnSelectorChange(kPads);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnKnobEnableChange()
{
    OnSelectorChange(kKnobs);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnSliderEnableChange()
{
    OnSelectorChange(kSliders);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnKeyTypeChange()
{
    OnSelectorChange(kKeys);
    return 0;
}

bool CVelnicAutoPopulateToolDlg::_OnPadApply(bool s1, bool s2, bool s3, bool s4)
{
    // The four flags become the chosen-scenes list, scene 1 first, and ApplySection's answer is
    // returned as it is.
    return ApplySection(kPads, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnKnobApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kKnobs, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnSliderApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kSliders, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnKeyApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kKeys, {s1, s2, s3, s4});
}
