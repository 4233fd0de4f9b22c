// Editing panel of the Velnic window: the global settings of a scene or one
// key, knob, slider or trigger pad as a title and up to nine rows, edited in
// place. It only reads the records it is given; every commit travels back
// as a signal with the index and the whole record.
#pragma once

#include "editors/velnic/VelnicModel.h"
#include "editors/velnic/VelnicPanelTables.h"

#include "kit/EditPanel.h"

class CVelnicViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CVelnicViewWin(QWidget* parent = nullptr);
    ~CVelnicViewWin() override = default;

    // The Global page carries the scene (0..3) as its index.
    void UpdateGlobal(int scene, const VelnicGlobal& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const VelnicKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, const VelnicKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, const VelnicSlider& rec, bool redrawOnly);
    void UpdatePadInfo(int index, const VelnicPad& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    VelnicGlobal GlobalInfo() const { return Copy<VelnicGlobal>(velnic_panel::kGlobal); }
    VelnicKey KeyInfo() const { return Copy<VelnicKey>(velnic_panel::kKey); }
    VelnicKnob KnobInfo() const { return Copy<VelnicKnob>(velnic_panel::kKnob); }
    VelnicSlider SliderInfo() const { return Copy<VelnicSlider>(velnic_panel::kSlider); }
    VelnicPad PadInfo() const { return Copy<VelnicPad>(velnic_panel::kPad); }
    const QString& SceneName() const { return NameText(); }

signals:
    void _OnViewUpdate_Global(int scene, const VelnicGlobal& rec);
    void _OnViewUpdate_KnobInfo(int index, const VelnicKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const VelnicSlider& rec);
    void _OnViewUpdate_PadInfo(int index, const VelnicPad& rec);
    void _OnViewUpdate_KeyInfo(int index, const VelnicKey& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    template <class Record>
    Record Copy(int kind) const
    {
        return kit::RecordFrom<Record>(WorkingCopy(kind));
    }

    void _OnGlobalValueChange(const char* text);
    void _OnKeyValueChange(const char* text);
    void _OnKnobValueChange(const char* text);
    void _OnSliderValueChange(const char* text);
    void _OnPadValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);
};
