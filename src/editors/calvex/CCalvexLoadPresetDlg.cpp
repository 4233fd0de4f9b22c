/*
 * Loads one of the 16 Calvex slots through the shared helper into a 1024-byte receive buffer. The
 * start slot comes from the same hardware model.
 */
#include "editors/calvex/CCalvexLoadPresetDlg.h"

#include "editors/calvex/CalvexModel.h"

CCalvexLoadPresetDlg::CCalvexLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, calvex::kPresetSlots, parent)
{
}

int CCalvexLoadPresetDlg::Load()
{
    return LoadChosenSlotWith(calvex::Hardware(), &CalvexProtocolHelper::GetInstance(), calvex::kReceiveBufferSize);
}

int CCalvexLoadPresetDlg::GetBankIndex() { return GetBankIndexWith(calvex::Hardware()); }
