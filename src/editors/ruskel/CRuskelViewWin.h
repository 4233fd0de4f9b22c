// Editing panel of the Ruskel window: the global settings, the 16 pad gains or
// one control's record as a title and caption/value rows, edited in place.
#pragma once

#include "editors/ruskel/RuskelTables.h"
#include "editors/ruskel/RuskelTypes.h"

#include "kit/KeyboardView.h"

class CRuskelMainWin;

class CRuskelViewWin : public kit::keyboard::CKeyboardView<CRuskelViewWin, RuskelPreset>
{
    Q_OBJECT
public:
    explicit CRuskelViewWin(QWidget* parent);
    ~CRuskelViewWin() override = default;

    void SetMainWin(CRuskelMainWin* mainWin) { m_pMainWin = mainWin; }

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
    CRuskelMainWin* m_pMainWin = nullptr;
};
