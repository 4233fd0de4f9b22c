// Editing panel of the Vintor window: the global settings or one button, knob
// or slider as a title and up to nine rows, edited in place.
#pragma once

#include "editors/vintor/VintorPanelTables.h"
#include "editors/vintor/VintorTypes.h"

#include "kit/EditPanel.h"

class CVintorMainWin;

class CVintorViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CVintorViewWin(QWidget* parent);
    ~CVintorViewWin() override = default;

    void SetMainWin(CVintorMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The knob and slider pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const VintorGlobal& rec, bool redrawOnly);
    void UpdateBtnInfo(int index, const VintorBtn& rec, bool redrawOnly);
    void UpdateKnobInfo(int index, VintorKnob& rec, bool redrawOnly);
    void UpdateSliderInfo(int index, VintorSlider& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    VintorGlobal GlobalInfo() const { return kit::RecordFrom<VintorGlobal>(WorkingCopy(vintor_panel::kGlobal)); }
    VintorBtn BtnInfo() const { return kit::RecordFrom<VintorBtn>(WorkingCopy(vintor_panel::kButton)); }
    VintorKnob KnobInfo() const { return kit::RecordFrom<VintorKnob>(WorkingCopy(vintor_panel::kKnob)); }
    VintorSlider SliderInfo() const { return kit::RecordFrom<VintorSlider>(WorkingCopy(vintor_panel::kSlider)); }
    const QString& PresetName() const { return NameText(); }

signals:
    void _OnViewUpdate_Global(int index, const VintorGlobal& rec);
    void _OnViewUpdate_BtnInfo(int index, const VintorBtn& rec);
    void _OnViewUpdate_KnobInfo(int index, const VintorKnob& rec);
    void _OnViewUpdate_SliderInfo(int index, const VintorSlider& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text);
    void _OnBtnValueChange(const char* text);
    void _OnKnobValueChange(const char* text);
    void _OnSliderValueChange(const char* text);
    void ReEmit(int kind, int index, const QByteArray& record);

    CVintorMainWin* m_pMainWin = nullptr;
};
