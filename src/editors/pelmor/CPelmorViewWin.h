// Editing panel of the Pelmor window: a scene's global settings or one mod
// trigger, transport key, pad or the slider of the current scene, as a title
// and up to nine rows edited in place.
#pragma once

#include "editors/pelmor/PelmorPanelTables.h"
#include "editors/pelmor/PelmorTables.h"

#include "kit/EditPanel.h"

class CPelmorViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CPelmorViewWin(QWidget* parent);
    ~CPelmorViewWin() override = default;

    // The page of one record; redraw keeps the index and the working copy.
    // An index outside its kind changes nothing.
    void UpdateGlobal(int scene, const PelmorGlobal& rec, bool redraw);
    void UpdatePadInfo(int index, const PelmorPad& rec, bool redraw);
    void UpdateModkeyInfo(int index, const PelmorModkey& rec, bool redraw);
    void UpdateTransportkeyInfo(int index, const PelmorTransportkey& rec, bool redraw);
    void UpdateSliderInfo(int index, const PelmorSlider& rec, bool redraw);

signals:
    void _OnViewUpdate_Global(int scene, const PelmorGlobal& rec);
    void _OnViewUpdate_PadInfo(int index, const PelmorPad& rec);
    void _OnViewUpdate_ModkeyInfo(int index, const PelmorModkey& rec);
    void _OnViewUpdate_TransportkeyInfo(int index, const PelmorTransportkey& rec);
    void _OnViewUpdate_Slider(int index, const PelmorSlider& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text);
    void _OnModkeyValueChange(const char* text);
    void _OnTransportkeyValueChange(const char* text);
    void _OnPadValueChange(const char* text);
    void _OnSliderValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);
};
