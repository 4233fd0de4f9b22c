#include "LoadMultipleBaseDlg.h"

#include "ui_LoadMultipleBaseDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QTimer>

namespace {
CClickGuard& LoadMultipleGuard()
{
    static CClickGuard guard;
    return guard;
}
} // namespace

void FillPresetCombo(QComboBox* combo, int count, bool extraHalfRow)
{
    for (int slot = 0; slot < count; ++slot)
        combo->addItem(QString::asprintf("%d", slot + 1), slot);
    if (combo->count() == 0)
        return;
    const int rowHeight = combo->view()->sizeHintForRow(0);
    combo->view()->setFixedHeight(combo->count() * rowHeight + (extraHalfRow ? rowHeight / 2 : 0));
}

CLoadMultipleBaseDlg::CLoadMultipleBaseDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CLoadMultipleBaseDlg)
    , m_nDeviceIndex(deviceIndex)
    , m_nPresetCount(presetCount)
    , m_strIconPath(iconPath)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(iconPath));
    m_cmbPreset = ui->cmb_preset;
    m_pProgressBar = ui->progressBar;
    m_btnLoad = ui->btn_load;
    m_btnClose = ui->btn_close;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    FillPresetCombo(m_cmbPreset, presetCount, true);
    if (m_cmbPreset->count() > 0)
        m_cmbPreset->setCurrentIndex(0);
    connect(m_btnLoad, &QPushButton::pressed, this, &CLoadMultipleBaseDlg::OnClickBtn_Load);
    connect(m_btnClose, &QPushButton::pressed, this, &CLoadMultipleBaseDlg::OnClickBtn_Close);
    m_elapsedTimer.start();
}

CLoadMultipleBaseDlg::~CLoadMultipleBaseDlg()
{
    delete ui;
}

void CLoadMultipleBaseDlg::showEvent(QShowEvent* event)
{
    // Only the first show asks the controller: restoring a minimised dialog
    // must not query it again.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        QTimer::singleShot(100, this, [this] {
            // Closed (Escape) before the timer fired: nothing to ask.
            if (isVisible())
                GetBankIndex();
        });
    }
    QDialog::showEvent(event);
}

void CLoadMultipleBaseDlg::OnClickBtn_Load()
{
    RunGuardedTransfer(LoadMultipleGuard(), this, m_pProgressBar, m_btnLoad, m_btnClose, [this] { return Load(); });
}

void CLoadMultipleBaseDlg::OnClickBtn_Close()
{
    close();
}

int CLoadMultipleBaseDlg::SelectedSlot() const
{
    return m_cmbPreset->currentIndex() < 0 ? 0 : m_cmbPreset->currentData().toInt();
}


