// Editing panel of the Harvin window: a scene's global settings or one mod
// trigger, knob, slider, button or transport key of the current scene, as a
// title and up to nine rows edited in place.
#pragma once

#include "editors/harvin/HarvinPanelTables.h"
#include "editors/harvin/HarvinTypes.h"

#include "kit/EditPanel.h"

class CHarvinViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CHarvinViewWin(QWidget* parent);
    ~CHarvinViewWin() override = default;

    // The page of one record; redrawOnly keeps the index and the working copy.
    // An index outside its kind changes nothing.
    void UpdateGlobal(int scene, const HarvinGlobal& rec, bool redrawOnly);
    void UpdateModInfo(int index, const HarvinModkey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, const HarvinKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, const HarvinSlider& rec, bool redrawOnly);
    void UpdateButtonInfo(int index, const HarvinBtn& rec, bool redrawOnly);
    void UpdateTransportkeyInfo(int index, const HarvinTransportkey& rec, bool redrawOnly);

    const QString& SceneName() const { return NameText(); }

signals:
    void _OnViewUpdate_Global(int scene, const HarvinGlobal& rec);
    void _OnViewUpdate_ModInfo(int index, const HarvinModkey& rec);
    void _OnViewUpdate_KnobInfo(int index, const HarvinKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const HarvinSlider& rec);
    void _OnViewUpdate_ButtonInfo(int index, const HarvinBtn& rec);
    void _OnViewUpdate_TransportkeyInfo(int index, const HarvinTransportkey& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text);
    void _OnModValueChange(const char* text);
    void _OnKnobValueChange(const char* text);
    void _OnSliderValueChange(const char* text);
    void _OnButtonValueChange(const char* text);
    void _OnTransportkeyValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);
};
