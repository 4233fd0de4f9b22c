// Editing panel of the Fennix window: the global settings, the sustain pedal,
// the pad calibration, the pitch and mod wheels or one key, knob, slider, pad
// or function button as a title and up to nine rows, edited in place.
#pragma once

#include "editors/fennix/FennixPanelTables.h"
#include "editors/fennix/FennixTypes.h"

#include "kit/EditPanel.h"

class CFennixMainWin;

class CFennixViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CFennixViewWin(QWidget* parent);
    ~CFennixViewWin() override = default;

    void SetMainWin(CFennixMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The pedal, mod, knob and slider pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const FennixGlobal& rec, bool redrawOnly);
    void UpdateSustainPedal(int index, FennixSustainPedal& rec, bool redrawOnly);
    // The 8 calibration values at the end of the Global record.
    void UpdatePadCalibration(int index, const unsigned char* values, bool redrawOnly);
    void UpdatePitch(int index, const FennixPitch& rec, bool redrawOnly);
    void UpdateMod(int index, FennixMod& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const FennixKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, FennixKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, FennixSlider& rec, bool redrawOnly);
    void UpdatePadInfo(int index, const FennixPad& rec, bool redrawOnly);
    void UpdateButtonInfo(int index, const FennixButton& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    FennixGlobal GlobalInfo() const { return Copy<FennixGlobal>(fennix_panel::kGlobal); }
    QByteArray CalibrationValues() const { return WorkingCopy(fennix_panel::kPadCalibration); }
    FennixKey KeyInfo() const { return Copy<FennixKey>(fennix_panel::kKey); }
    FennixPad PadInfo() const { return Copy<FennixPad>(fennix_panel::kPad); }

signals:
    void _OnViewUpdate_Global(int index, const FennixGlobal& rec);
    void _OnViewUpdate_SustainPedal(int index, const FennixSustainPedal& rec);
    void _OnViewUpdate_Calibration(int index, const unsigned char* values);
    void _OnViewUpdate_Pitch(int index, const FennixPitch& rec);
    void _OnViewUpdate_Mod(int index, const FennixMod& rec);
    void _OnViewUpdate_KeyInfo(int index, const FennixKey& rec);
    void _OnViewUpdate_KnobInfo(int index, const FennixKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const FennixSlider& rec);
    void _OnViewUpdate_PadInfo(int index, const FennixPad& rec);
    void _OnViewUpdate_ButtonInfo(int index, const FennixButton& rec);

private:
    template <class Record>
    Record Copy(int kind) const
    {
        return kit::RecordFrom<Record>(WorkingCopy(kind));
    }

    void ReEmit(int kind, int index, const QByteArray& record);

    CFennixMainWin* m_pMainWin = nullptr;
};
