/*
 * Sets up the panel from the Nadrix geometry and page table and registers the record meta types. A
 * slider record is shown as raw bytes, and ReEmitOwn turns panel edits back into typed slider
 * signals; for any other kind it emits nothing.
 */
#include "editors/nadrix/CNadrixViewWin.h"

CNadrixViewWin::CNadrixViewWin(QWidget* parent) : CKeyboardView(nadrix::PanelGeometry(), nadrix::Pages(), parent)
{
    nadrix_types::RegisterMetaTypes();
}

void CNadrixViewWin::UpdateSliderInfo(int index, NadrixSlider& rec, bool redrawOnly)
{
    ShowPage(Pages().slider, index, kit::BytesOf(rec), kit::BytesOf(rec), redrawOnly);
}

void CNadrixViewWin::ReEmitOwn(int kind, int index, const QByteArray& record)
{
    if (kind == Pages().slider)
        emit _OnViewUpdate_SliderInfo(index, kit::RecordFrom<NadrixSlider>(record));
}
