// Editing panel of the Gormax window: the global settings, the pad gains, the
// sustain pedal, the pitch and mod wheels or one mod key, key, knob, slider or
// pad as a title and up to nine rows, edited in place. Knobs, sliders and pads
// are numbered through both banks (9 to 16 in the second).
#pragma once

#include "editors/gormax/GormaxPanelTables.h"
#include "editors/gormax/GormaxTypes.h"

#include "kit/EditPanel.h"
#include "kit/RecordBytes.h"

class CGormaxMainWin;

class CGormaxViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CGormaxViewWin(QWidget* parent);
    ~CGormaxViewWin() override = default;

    // The window whose bank the banked titles follow; none: the first bank.
    void SetMainWin(CGormaxMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The pedal, mod, knob and slider pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const GormaxGlobal& rec, bool redrawOnly);
    void UpdateSustainPedal(int index, GormaxSustainPedal& rec, bool redrawOnly);
    // The 8 gains at the end of the Global record.
    void UpdatePadCalibration(int index, const unsigned char* values, bool redrawOnly);
    void UpdatePitch(int index, const GormaxPitch& rec, bool redrawOnly);
    void UpdateMod(int index, GormaxMod& rec, bool redrawOnly);
    void UpdateModKey(int index, GormaxModKey& rec, bool redrawOnly);
    void UpdateKeyInfo(int index, const GormaxKey& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, GormaxKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, GormaxSlider& rec, bool redrawOnly);
    void UpdatePadInfo(int index, const GormaxPad& rec, bool redrawOnly);

    // The working copy of a page, as the last drawing and commits left it.
    template <class Record>
    Record Info(gormax_panel::Kind kind) const
    {
        return kit::RecordFrom<Record>(WorkingCopy(kind));
    }

signals:
    void _OnViewUpdate_Global(int index, const GormaxGlobal& rec);
    void _OnViewUpdate_SustainPedal(int index, const GormaxSustainPedal& rec);
    // Points at the 8 gains, valid during the call.
    void _OnViewUpdate_Calibration(int index, const unsigned char* values);
    void _OnViewUpdate_Pitch(int index, const GormaxPitch& rec);
    void _OnViewUpdate_Mod(int index, const GormaxMod& rec);
    void _OnViewUpdate_ModKey(int index, const GormaxModKey& rec);
    void _OnViewUpdate_KeyInfo(int index, const GormaxKey& rec);
    void _OnViewUpdate_KnobInfo(int index, const GormaxKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const GormaxSlider& rec);
    void _OnViewUpdate_PadInfo(int index, const GormaxPad& rec);

protected:
    QString PageTitle(int kind, int index, const QString& described) const override;

private:
    void ReEmit(int kind, int index, const QByteArray& record);

    CGormaxMainWin* m_pMainWin = nullptr;
};
