/*
 * Ruskel editing panel built from its geometry and page table; each construction also registers
 * the record meta types.
 */
#include "editors/ruskel/CRuskelViewWin.h"

CRuskelViewWin::CRuskelViewWin(QWidget* parent) : CKeyboardView(ruskel::PanelGeometry(), ruskel::Pages(), parent)
{
    ruskel_types::RegisterMetaTypes();
}
