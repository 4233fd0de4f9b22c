#include "SendMultipleBaseDlg.h"

#include "LoadMultipleBaseDlg.h"
#include "ui_SendMultipleBaseDlg.h"

#include <QComboBox>
#include <QIcon>

namespace {
CClickGuard& SendMultipleGuard()
{
    static CClickGuard guard;
    return guard;
}
} // namespace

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
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(iconPath));
    m_cmbPreset = ui->cmb_preset;
    m_pProgressBar = ui->progressBar;
    m_btnSend = ui->btn_send;
    m_btnClose = ui->btn_close;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    FillPresetCombo(m_cmbPreset, presetCount, false);
    // An index outside the list leaves no slot selected.
    m_cmbPreset->setCurrentIndex(currentIndex >= 0 && currentIndex < m_cmbPreset->count() ? currentIndex : -1);
    connect(m_btnSend, &QPushButton::pressed, this, &CSendMultipleBaseDlg::OnClickBtn_Send);
    connect(m_btnClose, &QPushButton::pressed, this, &CSendMultipleBaseDlg::OnClickBtn_Close);
    m_elapsedTimer.start();
}

CSendMultipleBaseDlg::~CSendMultipleBaseDlg()
{
    delete ui;
}

void CSendMultipleBaseDlg::OnClickBtn_Send()
{
    RunGuardedTransfer(SendMultipleGuard(), this, m_pProgressBar, m_btnSend, m_btnClose, [this] { return Send(); });
}

void CSendMultipleBaseDlg::OnClickBtn_Close()
{
    close();
}

int CSendMultipleBaseDlg::SelectedSlot() const
{
    return m_cmbPreset->currentIndex() < 0 ? 0 : m_cmbPreset->currentData().toInt();
}

