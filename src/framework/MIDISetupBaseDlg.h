// Base of the device-setup dialogs: the list of connected controllers, refreshed
// shortly after the first show, where only rows of found controllers stay selected.
#pragma once

#include "HardwareSteps.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
namespace Ui {
class CMIDISetupBaseDlg;
}

class CMIDISetupBaseDlg : public QDialog
{
    Q_OBJECT
public:
    CMIDISetupBaseDlg(int currentDeviceIndex, QWidget* parent = nullptr);
    ~CMIDISetupBaseDlg() override;

    // Implemented by the subclass, which may call RefreshWith, OKWith or ApplyWith with its model.
    // The underscore slots below only forward to these.
    virtual void OnClickBtn_Refresh() = 0;
    virtual int OnClickBtn_OK() = 0;
    virtual int OnClickBtn_Apply() = 0;

    int GetListCurrentSelected();
    int GetCurrentDeviceIndex();

public slots:
    void _OnClickBtn_Refresh();
    void _OnClickBtn_OK();
    void _OnClickBtn_Apply();
    void OnListCtrl_ItemClicked(QListWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

    // The three handlers for a model, on short-lived connections without Init.
    void RefreshWith(const HardwareSteps::HardwareModel& model, int rows = HardwareSteps::kDeviceRows)
    {
        HardwareSteps::RefreshDeviceList(model, m_listDevice, deviceCount, m_nDeviceIndex, m_nLastSelected, rows);
    }
    // Always closes the dialog with accept. With no selection or no found controllers it resets
    // m_nDeviceIndex to 0 and returns 0 without checking the connection. Otherwise it stores the
    // selected row and returns CheckConnect's result.
    int OKWith(const HardwareSteps::HardwareModel& model)
    {
        const int selected = GetListCurrentSelected();
        int result = 0;
        if (selected < 0 || deviceCount == 0) {
            m_nDeviceIndex = 0;
        } else {
            m_nDeviceIndex = selected;
            result = HardwareSteps::CheckConnect(model, m_nDeviceIndex);
        }
        accept();
        return result;
    }
    // Unlike OKWith, this leaves the dialog open. With no selection it keeps m_nDeviceIndex
    // unchanged and returns kNoRowSelected.
    int ApplyWith(const HardwareSteps::HardwareModel& model)
    {
        const int selected = GetListCurrentSelected();
        if (selected < 0)
            return HardwareSteps::kNoRowSelected;
        m_nDeviceIndex = selected;
        return HardwareSteps::CheckConnect(model, m_nDeviceIndex);
    }

    Ui::CMIDISetupBaseDlg* ui;
    QListWidget* m_listDevice = nullptr;
    QPushButton* m_btnRefresh = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnApply = nullptr;
    // Passed to RefreshDeviceList. The click handler compares it with each row's stored index to
    // decide whether the row may stay selected.
    int deviceCount = 0;
    // Starts at the index given to the constructor. OKWith and ApplyWith overwrite it with the
    // selected row.
    int m_nDeviceIndex = 0;
    // -1 until a valid row has been clicked. Until then an invalid click has no row to go back to.
    int m_nLastSelected = -1;

private:
    // Handed to RunAfterFirstShow so that the first-show refresh is not repeated on later shows.
    bool m_bShownOnce = false;
};
