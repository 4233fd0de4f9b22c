// Editing panel of the Ombrel window: the global settings, one key or the knob
// as a title and up to six rows, edited in place.
#pragma once

#include "editors/ombrel/OmbrelPanelTables.h"
#include "editors/ombrel/OmbrelTypes.h"

#include "kit/EditPanel.h"

class COmbrelViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit COmbrelViewWin(QWidget* parent);
    ~COmbrelViewWin() override = default;

    // The page of one record; a key index above 24 or a knob index above 0
    // leaves the panel as it is.
    void UpdateGlobal(int index, const OmbrelGlobal& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const OmbrelKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, const OmbrelKnob& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    OmbrelGlobal GlobalInfo() const { return kit::RecordFrom<OmbrelGlobal>(WorkingCopy(ombrel_panel::kGlobal)); }
    OmbrelKey KeyInfo() const { return kit::RecordFrom<OmbrelKey>(WorkingCopy(ombrel_panel::kKey)); }
    OmbrelKnob KnobInfo() const { return kit::RecordFrom<OmbrelKnob>(WorkingCopy(ombrel_panel::kKnob)); }

signals:
    void _OnViewUpdate_Global(int index, const OmbrelGlobal& rec);
    void _OnViewUpdate_KeyInfo(int index, const OmbrelKey& rec);
    void _OnViewUpdate_KnobInfo(int index, const OmbrelKnob& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text);
    void _OnKeyValueChange(const char* text);
    void _OnKnobValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);
};
