// Editing panel of the Brelva window: the global settings or one pad, knob,
// slider or transport key as a title and up to nine rows, edited in place.
#pragma once

#include "editors/brelva/BrelvaPanelTables.h"
#include "editors/brelva/BrelvaTypes.h"

#include "kit/EditPanel.h"

class CBrelvaMainWin;

class CBrelvaViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CBrelvaViewWin(QWidget* parent);
    ~CBrelvaViewWin() override = default;

    void SetMainWin(CBrelvaMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The control pages may mend an out-of-range mode
    // option in the record they are given.
    void UpdateGlobal(int index, const BrelvaGlobal& rec, bool redrawOnly);
    void UpdatePadInfo(int index, BrelvaPad& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, BrelvaKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, BrelvaSlider& rec, bool redrawOnly);
    void UpdateTransportKeyInfo(int index, BrelvaTransportKey& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    const BrelvaGlobal& GlobalInfo() const { return WorkingRecord<BrelvaGlobal>(brelva_panel::kGlobal); }
    const BrelvaPad& PadInfo() const { return WorkingRecord<BrelvaPad>(brelva_panel::kPad); }
    const BrelvaKnob& KnobInfo() const { return WorkingRecord<BrelvaKnob>(brelva_panel::kKnob); }
    const BrelvaSlider& SliderInfo() const { return WorkingRecord<BrelvaSlider>(brelva_panel::kSlider); }
    const BrelvaTransportKey& TransportKeyInfo() const
    {
        return WorkingRecord<BrelvaTransportKey>(brelva_panel::kTransportKey);
    }
    const QString& SceneName() const { return NameText(); }

signals:
    void _OnViewUpdate_Global(int index, const BrelvaGlobal& rec);
    void _OnViewUpdate_PadInfo(int index, const BrelvaPad& rec);
    void _OnViewUpdate_KnobInfo(int index, const BrelvaKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const BrelvaSlider& rec);
    void _OnViewUpdate_TransportKeytInfo(int index, const BrelvaTransportKey& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text);
    void _OnPadValueChange(const char* text);
    void _OnKnobValueChange(const char* text);
    void _OnSliderValueChange(const char* text);
    void _OnTransportKeyValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);

    CBrelvaMainWin* m_pMainWin = nullptr;
};
