// Editing panel of the Nadrix window: the global settings, the 16 pad gains or
// one control's record as a title and caption/value rows, edited in place.
#pragma once

#include "editors/nadrix/NadrixTables.h"
#include "editors/nadrix/NadrixTypes.h"

#include "kit/EditPanel.h"
#include "kit/RecordBytes.h"

class CNadrixMainWin;

class CNadrixViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CNadrixViewWin(QWidget* parent);
    ~CNadrixViewWin() override = default;

    void SetMainWin(CNadrixMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The pedal, mod, knob and slider pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const NadrixGlobal& rec, bool redrawOnly);
    // `gains`: the 16 pad gains.
    void UpdatePadCalibration(int index, const unsigned char* gains, bool redrawOnly);
    void UpdateSustainPedal(int index, NadrixSustainPedal& rec, bool redrawOnly);
    void UpdatePitch(int index, const NadrixPitch& rec, bool redrawOnly);
    void UpdateMod(int index, NadrixMod& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const NadrixKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, NadrixKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, NadrixSlider& rec, bool redrawOnly);
    void UpdatePadInfo(int index, const NadrixPad& rec, bool redrawOnly);
    void UpdateButtonInfo(int index, const NadrixButton& rec, bool redrawOnly);

    // The working copy of a page, as the last drawing and commits left it.
    template <class Record>
    Record Info(nadrix::Page page) const
    {
        return kit::RecordFrom<Record>(WorkingCopy(page));
    }
    const QString& PresetName() const { return NameText(); }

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
    void ReEmit(int kind, int index, const QByteArray& record);

    CNadrixMainWin* m_pMainWin = nullptr;
};
