#include "SendBaseDlg.h"

#include "ui_SendBaseDlg.h"

#include <QIcon>

namespace {
CClickGuard& SendGuard()
{
    static CClickGuard guard;
    return guard;
}
} // namespace

CSendBaseDlg::CSendBaseDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CSendBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_strIconPath(iconPath)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(iconPath));
    m_pProgressBar = ui->progressBar;
    m_btnSend = ui->btn_send;
    m_btnClose = ui->btn_close;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    connect(m_btnSend, &QPushButton::pressed, this, &CSendBaseDlg::OnClickBtn_Send);
    connect(m_btnClose, &QPushButton::pressed, this, &CSendBaseDlg::OnClickBtn_Close);
    m_elapsedTimer.start();
}

CSendBaseDlg::~CSendBaseDlg()
{
    delete ui;
}

void CSendBaseDlg::OnClickBtn_Send()
{
    RunGuardedTransfer(SendGuard(), this, m_pProgressBar, m_btnSend, m_btnClose, [this] { return Send(); });
}

void CSendBaseDlg::OnClickBtn_Close()
{
    close();
}

