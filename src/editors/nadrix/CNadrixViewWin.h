// Editing panel of the Nadrix window: the global settings, the 16 pad gains or
// one control's record as a title and caption/value rows, edited in place.
#pragma once

#include "editors/nadrix/NadrixTables.h"
#include "editors/nadrix/NadrixTypes.h"

#include "kit/KeyboardView.h"

class CNadrixMainWin;

class CNadrixViewWin : public kit::keyboard::CKeyboardView<CNadrixViewWin, NadrixPreset>
{
    Q_OBJECT
public:
    explicit CNadrixViewWin(QWidget* parent);
    ~CNadrixViewWin() override = default;

    void SetMainWin(CNadrixMainWin* mainWin) { m_pMainWin = mainWin; }

    // The slider page may mend an out-of-range mode option in the record.
    void UpdateSliderInfo(int index, NadrixSlider& rec, bool redrawOnly);

signals:
    void _OnViewUpdate_Global(int index, const NadrixGlobal& rec);
    void _OnViewUpdate_SustainPedal(int index, const NadrixSustainPedal& rec);
    // Points at all 16 gains, valid during the call.
    void _OnViewUpdate_Calibration(int index, const unsigned char* gains);
    void _OnViewUpdate_Pitch(int index, const NadrixPitch& rec);
    void _OnViewUpdate_Mod(int index, const NadrixMod& rec);
    void _OnViewUpdate_KeyInfo(int index, const NadrixKey& rec);
    void _OnViewUpdate_KnobInfo(int index, const NadrixKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const NadrixSlider& rec);
    void _OnViewUpdate_PadInfo(int index, const NadrixPad& rec);
    void _OnViewUpdate_ButtonInfo(int index, const NadrixButton& rec);

private:
    void ReEmitOwn(int kind, int index, const QByteArray& record) override;

    CNadrixMainWin* m_pMainWin = nullptr;
};
