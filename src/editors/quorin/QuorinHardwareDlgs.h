// Load, send and device-setup dialogs of the Quorin editor: the model's steps
// on top of the shared hardware dialog bases.
#pragma once

#include "editors/quorin/QuorinPreset.h"

#include <QString>

#include "HardwareSteps.h"
#include "LoadMultipleBaseDlg.h"
#include "MIDISetupBaseDlg.h"
#include "SendMultipleBaseDlg.h"

// The Quorin connection: product code 52, device type 1's ids, and a controller
// that reports another product code refused.
const HardwareSteps::HardwareModel& QuorinHardware();

class CLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};

class CSendPresetDlg : public CSendMultipleBaseDlg
{
    Q_OBJECT
public:
    CSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex, QWidget* parent = nullptr);
    ~CSendPresetDlg() override = default;

    int Send() override;
};

class CMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CMIDISetupDlg(int currentDeviceIndex, QWidget* parent = nullptr);
    ~CMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
