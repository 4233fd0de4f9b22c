/*
 * Hands the Vintor dialog model, icon and device index to the kit's slot-load dialog.
 */
#include "editors/vintor/CVintorLoadPresetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorLoadPresetDlg::CVintorLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : kit::CSlotLoadDlg(vintor::Dialogs(), iconPath, deviceIndex, parent)
{
}
