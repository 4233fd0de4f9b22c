/*
 * Base of the single-preset load dialog. The constructor wires the form's bar and buttons, and a
 * Load press runs the model's Load() through the shared click guard, with the bar and both
 * buttons.
 */
#include "LoadBaseDlg.h"

#include "DialogSetup.h"
#include "ui_LoadBaseDlg.h"

CLoadBaseDlg::CLoadBaseDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CLoadBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_strIconPath(iconPath)
{
    ui->setupUi(this);
    m_pProgressBar = ui->progressBar;
    m_btnLoad = ui->btn_load;
    m_btnClose = ui->btn_close;
    // The form's pointers are taken first, because SetUpTransferForm connects the buttons and
    // resets the bar through them.
    DialogSetup::SetUpTransferForm(this, iconPath, m_pProgressBar, m_btnLoad, &CLoadBaseDlg::OnClickBtn_Load,
                                   m_btnClose, &CLoadBaseDlg::OnClickBtn_Close);
    m_elapsedTimer.start();
}

CLoadBaseDlg::~CLoadBaseDlg()
{
    delete ui;
}

void CLoadBaseDlg::OnClickBtn_Load()
{
    // The guard receives both buttons and the bar, together with Load() as the transfer to run.
    RunGuardedTransfer(SharedGuard<CLoadBaseDlg>(), this, m_pProgressBar, m_btnLoad, m_btnClose,
                       [this] { return Load(); });
}

void CLoadBaseDlg::OnClickBtn_Close()
{
    close();
}

