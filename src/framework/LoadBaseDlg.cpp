#include "LoadBaseDlg.h"

#include "ui_LoadBaseDlg.h"

#include <QIcon>

namespace {
// One guard for every load dialog of this kind in the process.
CClickGuard& LoadGuard()
{
    static CClickGuard guard;
    return guard;
}
} // namespace

CLoadBaseDlg::CLoadBaseDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CLoadBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_strIconPath(iconPath)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(iconPath));
    m_pProgressBar = ui->progressBar;
    m_btnLoad = ui->btn_load;
    m_btnClose = ui->btn_close;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    connect(m_btnLoad, &QPushButton::pressed, this, &CLoadBaseDlg::OnClickBtn_Load);
    connect(m_btnClose, &QPushButton::pressed, this, &CLoadBaseDlg::OnClickBtn_Close);
    m_elapsedTimer.start();
}

CLoadBaseDlg::~CLoadBaseDlg()
{
    delete ui;
}

void CLoadBaseDlg::OnClickBtn_Load()
{
    RunGuardedTransfer(LoadGuard(), this, m_pProgressBar, m_btnLoad, m_btnClose, [this] { return Load(); });
}

void CLoadBaseDlg::OnClickBtn_Close()
{
    close();
}

