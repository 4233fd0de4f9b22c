// "Send Presets To Device" of the Calvex editor: the edited preset into the
// chosen slot, whose number the preset's own slot byte carries.
#pragma once

#include "SendMultipleBaseDlg.h"

#include <QString>

class CCalvexSendPresetDlg : public CSendMultipleBaseDlg
{
    Q_OBJECT
public:
    CCalvexSendPresetDlg(QString iconPath, int slotCount, int currentSlot, int deviceIndex, QWidget* parent = nullptr);
    ~CCalvexSendPresetDlg() override = default;

    // The slot the dialog opens on: the edited preset's slot byte when it names
    // one of the 16 slots, else the first, so an entry is always visibly chosen.
    static int SlotOfEditedPreset();

    int Send() override;
};
