/*
 * Builds the device-setup dialog from its form and sends the three buttons to handlers that a
 * subclass supplies. It also keeps the list's selection on rows of found controllers. On the first
 * show it asks the subclass to refresh the list. The click handler compares each row's index,
 * stored in Qt::UserRole, with deviceCount. When a row is not a found controller, it moves the
 * selection back to the last valid row. GetListCurrentSelected gives -1 when nothing is selected,
 * and the OK and Apply helpers in the header depend on that.
 */
#include "MIDISetupBaseDlg.h"

#include "DialogSetup.h"
#include "ui_MIDISetupBaseDlg.h"

#include <QListWidget>

CMIDISetupBaseDlg::CMIDISetupBaseDlg(int currentDeviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CMIDISetupBaseDlg)
    , m_nDeviceIndex(currentDeviceIndex)
{
    ui->setupUi(this);
    DialogSetup::FixFrame(this);
    m_listDevice = ui->listwidget_device;
    m_btnRefresh = ui->btn_refresh;
    m_btnOK = ui->btn_ok;
    m_btnApply = ui->btn_apply;
    // The buttons use pressed, so each handler runs on mouse-down rather than on release.
    connect(m_btnRefresh, &QPushButton::pressed, this, &CMIDISetupBaseDlg::_OnClickBtn_Refresh);
    connect(m_btnOK, &QPushButton::pressed, this, &CMIDISetupBaseDlg::_OnClickBtn_OK);
    connect(m_btnApply, &QPushButton::pressed, this, &CMIDISetupBaseDlg::_OnClickBtn_Apply);
    connect(m_listDevice, &QListWidget::itemClicked, this, &CMIDISetupBaseDlg::OnListCtrl_ItemClicked);
}

CMIDISetupBaseDlg::~CMIDISetupBaseDlg()
{
    delete ui;
}

void CMIDISetupBaseDlg::showEvent(QShowEvent* event)
{
    // Listing the controllers once is enough; restoring a minimised dialog keeps the list.
    DialogSetup::RunAfterFirstShow(this, m_bShownOnce, [this] { OnClickBtn_Refresh(); });
    QDialog::showEvent(event);
}

void CMIDISetupBaseDlg::_OnClickBtn_Refresh()
{
    OnClickBtn_Refresh();
}

void CMIDISetupBaseDlg::_OnClickBtn_OK()
{
    OnClickBtn_OK();
}

void CMIDISetupBaseDlg::_OnClickBtn_Apply()
{
    OnClickBtn_Apply();
}

void CMIDISetupBaseDlg::OnListCtrl_ItemClicked(QListWidgetItem* item)
{
    // A click that leaves the row unselected, such as a ctrl-click that toggles it off, changes
    // nothing.
    if (!item || !item->isSelected())
        return;
    const int index = item->data(Qt::UserRole).toInt();
    // An index at or above deviceCount is not a found controller. For example, with deviceCount 2,
    // a row that holds 3 is deselected and the current row goes back to m_nLastSelected.
    if (index < deviceCount) {
        m_nLastSelected = index;
        return;
    }
    item->setSelected(false);
    // While m_nLastSelected is still -1 the invalid row is only deselected.
    if (m_nLastSelected >= 0)
        m_listDevice->setCurrentRow(m_nLastSelected);
}

int CMIDISetupBaseDlg::GetListCurrentSelected()
{
    // -1 means no list or no selection. Otherwise the result is the current row number.
    if (!m_listDevice || m_listDevice->selectedItems().isEmpty())
        return -1;
    return m_listDevice->currentRow();
}

int CMIDISetupBaseDlg::GetCurrentDeviceIndex()
{
    return m_nDeviceIndex;
}



