// Editing panel of the Ruskel window: the global settings, the 16 pad gains or
// one control's record as a title and caption/value rows, edited in place.
#pragma once

#include "editors/ruskel/RuskelTables.h"
#include "editors/ruskel/RuskelTypes.h"

#include "kit/EditPanel.h"
#include "kit/RecordBytes.h"

class CRuskelMainWin;

class CRuskelViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CRuskelViewWin(QWidget* parent);
    ~CRuskelViewWin() override = default;

    void SetMainWin(CRuskelMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The pedal, mod and knob pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const RuskelGlobal& rec, bool redrawOnly);
    // `gains`: the 16 pad gains.
    void UpdatePadCalibration(int index, const unsigned char* gains, bool redrawOnly);
    void UpdateSustainPedal(int index, RuskelSustainPedal& rec, bool redrawOnly);
    void UpdatePitch(int index, const RuskelPitch& rec, bool redrawOnly);
    void UpdateMod(int index, RuskelMod& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const RuskelKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, RuskelKnob& rec, bool redrawOnly);
    void UpdatePadInfo(int index, const RuskelPad& rec, bool redrawOnly);
    void UpdateButtonInfo(int index, const RuskelButton& rec, bool redrawOnly);

    // The working copy of a page, as the last drawing and commits left it.
    template <class Record>
    Record Info(ruskel::Page page) const
    {
        return kit::RecordFrom<Record>(WorkingCopy(page));
    }
    const QString& PresetName() const { return NameText(); }

signals:
    void _OnViewUpdate_Global(int index, const RuskelGlobal& rec);
    void _OnViewUpdate_SustainPedal(int index, const RuskelSustainPedal& rec);
    // Points at all 16 gains, valid during the call.
    void _OnViewUpdate_Calibration(int index, const unsigned char* gains);
    void _OnViewUpdate_Pitch(int index, const RuskelPitch& rec);
    void _OnViewUpdate_Mod(int index, const RuskelMod& rec);
    void _OnViewUpdate_KeyInfo(int index, const RuskelKey& rec);
    void _OnViewUpdate_KnobInfo(int index, const RuskelKnob& rec);
    void _OnViewUpdate_PadInfo(int index, const RuskelPad& rec);
    void _OnViewUpdate_ButtonInfo(int index, const RuskelButton& rec);

private:
    void ReEmit(int kind, int index, const QByteArray& record);

    CRuskelMainWin* m_pMainWin = nullptr;
};
