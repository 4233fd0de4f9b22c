/*
 * The kit's slot-load dialog, fed with the Gormax dialog tables.
 */
#include "editors/gormax/CGormaxLoadPresetDlg.h"

#include "editors/gormax/GormaxModel.h"

CGormaxLoadPresetDlg::CGormaxLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : kit::CSlotLoadDlg(gormax::Dialogs(), iconPath, deviceIndex, parent)
{
}
