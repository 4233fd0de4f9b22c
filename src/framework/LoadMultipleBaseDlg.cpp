/*
 * Base of the multi-slot load dialog. The constructor fills the slot combo and selects its first
 * entry. The first show schedules the model's GetBankIndex, which can move that selection to the
 * controller's current slot. A Load press runs the model's Load() through the shared click guard,
 * and SelectedSlot gives the slot it reads.
 */
#include "LoadMultipleBaseDlg.h"

#include "DialogSetup.h"
#include "ui_LoadMultipleBaseDlg.h"

#include <QAbstractItemView>
#include <QComboBox>

void FillPresetCombo(QComboBox* combo, int count, bool extraHalfRow)
{
    // Each entry shows slot + 1 and carries the 0-based slot as item data, which SelectedSlot and
    // ChosenSlot read back.
    for (int slot = 0; slot < count; ++slot)
        combo->addItem(QString::asprintf("%d", slot + 1), slot);
    // An empty combo returns before this point, because row 0 has no height to measure.
    if (combo->count() == 0)
        return;
    const int rowHeight = combo->view()->sizeHintForRow(0);
    // The popup is sized to fit every entry without scrolling. With 8 entries of 20 px and the
    // half row, it is 8 * 20 + 10 = 170 px.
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
    m_cmbPreset = ui->cmb_preset;
    m_pProgressBar = ui->progressBar;
    m_btnLoad = ui->btn_load;
    m_btnClose = ui->btn_close;
    DialogSetup::SetUpTransferForm(this, iconPath, m_pProgressBar, m_btnLoad, &CLoadMultipleBaseDlg::OnClickBtn_Load,
                                   m_btnClose, &CLoadMultipleBaseDlg::OnClickBtn_Close);
    FillPresetCombo(m_cmbPreset, presetCount, true);
    // The first entry is selected, so even when the controller query fails an entry is chosen.
    if (m_cmbPreset->count() > 0)
        m_cmbPreset->setCurrentIndex(0);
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
    // A dialog closed (Escape) before the timer fired asks nothing.
    DialogSetup::RunAfterFirstShow(this, m_bShownOnce, [this] { GetBankIndex(); });
    QDialog::showEvent(event);
}

void CLoadMultipleBaseDlg::OnClickBtn_Load()
{
    RunGuardedTransfer(SharedGuard<CLoadMultipleBaseDlg>(), this, m_pProgressBar, m_btnLoad, m_btnClose,
                       [this] { return Load(); });
}

void CLoadMultipleBaseDlg::OnClickBtn_Close()
{
    close();
}

int CLoadMultipleBaseDlg::SelectedSlot() const
{
    // Slot 0 is also returned when nothing is current.
    return DialogSetup::SelectedSlot(m_cmbPreset);
}

