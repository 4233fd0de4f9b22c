// "Send Presets To Device" of the Fennix editor: the edited preset into the
// chosen slot, whose number the preset's own slot byte carries.
#pragma once

#include "SendMultipleBaseDlg.h"

#include <QString>

class CFennixSendPresetDlg : public CSendMultipleBaseDlg
{
    Q_OBJECT
public:
    CFennixSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                         QWidget* parent = nullptr);
    ~CFennixSendPresetDlg() override = default;

    // The slot the dialog opens on: the edited preset's slot byte when it names
    // one of the 8 slots, else the first, so an entry is always visibly chosen.
    static int SlotOfEditedPreset();

    int Send() override;
};
