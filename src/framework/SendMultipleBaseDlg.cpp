/*
 * Builds the multi-slot send form. The slot combo is filled by FillPresetCombo from presetCount
 * and preselects currentIndex when that index is in range. Pressing Send runs the model's Send()
 * through RunGuardedTransfer, and the helpers Send() can use read the target slot from the combo.
 */
#include "SendMultipleBaseDlg.h"

#include "LoadMultipleBaseDlg.h"
#include "DialogSetup.h"
#include "ui_SendMultipleBaseDlg.h"

#include <QComboBox>

CSendMultipleBaseDlg::CSendMultipleBaseDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                                           QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CSendMultipleBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_strIconPath(iconPath)
    , m_nPresetCount(presetCount)
    , m_nCurrentIndex(currentIndex)
{
    ui->setupUi(this);
    m_cmbPreset = ui->cmb_preset;
    m_pProgressBar = ui->progressBar;
    m_btnSend = ui->btn_send;
    m_btnClose = ui->btn_close;
    DialogSetup::SetUpTransferForm(this, iconPath, m_pProgressBar, m_btnSend, &CSendMultipleBaseDlg::OnClickBtn_Send,
                                   m_btnClose, &CSendMultipleBaseDlg::OnClickBtn_Close);
    FillPresetCombo(m_cmbPreset, presetCount, false);
    // An index outside the list leaves no slot selected.
    m_cmbPreset->setCurrentIndex(currentIndex >= 0 && currentIndex < m_cmbPreset->count() ? currentIndex : -1);
    m_elapsedTimer.start();
}

CSendMultipleBaseDlg::~CSendMultipleBaseDlg()
{
    delete ui;
}

void CSendMultipleBaseDlg::OnClickBtn_Send()
{
    RunGuardedTransfer(SharedGuard<CSendMultipleBaseDlg>(), this, m_pProgressBar, m_btnSend, m_btnClose,
                       [this] { return Send(); });
}

void CSendMultipleBaseDlg::OnClickBtn_Close()
{
    close();
}

int CSendMultipleBaseDlg::SelectedSlot() const
{
    // Delegates to DialogSetup, so every dialog reads the combo's item data the same way.
    return DialogSetup::SelectedSlot(m_cmbPreset);
}

