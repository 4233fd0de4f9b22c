/*
 * Builds the single-preset send form and wires Send and Close through
 * DialogSetup::SetUpTransferForm. Pressing Send runs the model's Send() through
 * RunGuardedTransfer.
 */
#include "SendBaseDlg.h"

#include "DialogSetup.h"
#include "ui_SendBaseDlg.h"

CSendBaseDlg::CSendBaseDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CSendBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_strIconPath(iconPath)
{
    ui->setupUi(this);
    m_pProgressBar = ui->progressBar;
    m_btnSend = ui->btn_send;
    m_btnClose = ui->btn_close;
    DialogSetup::SetUpTransferForm(this, iconPath, m_pProgressBar, m_btnSend, &CSendBaseDlg::OnClickBtn_Send,
                                   m_btnClose, &CSendBaseDlg::OnClickBtn_Close);
    // Started in the constructor, so it measures from the moment the dialog was built.
    m_elapsedTimer.start();
}

CSendBaseDlg::~CSendBaseDlg()
{
    delete ui;
}

void CSendBaseDlg::OnClickBtn_Send()
{
    RunGuardedTransfer(SharedGuard<CSendBaseDlg>(), this, m_pProgressBar, m_btnSend, m_btnClose,
                       [this] { return Send(); });
}

void CSendBaseDlg::OnClickBtn_Close()
{
    close();
}

