/*
 * Runs one slot's send to hardware inside a small dialog. The constructor sets the progress bar to
 * 0 of 100 and disables Close. The first show calls OnSned, which runs the subclass's _send. On
 * success it accepts the dialog a second later; on failure it reports the device missing and
 * enables Close, whose press rejects. A caller of exec() therefore sees Accepted only after _send
 * returned 0.
 */
#include "AutoSendPersetDlgBase.h"

#include "DialogSetup.h"

#include "ui_AutoSendPersetDlgBase.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

CAutoSendPersetDlgBase::CAutoSendPersetDlgBase(int deviceIndex, int slotIndex, ProtocolHelperBase* helper,
                                               QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CAutoSendPersetDlgBase)
    , m_nSlotIndex(slotIndex)
    , m_lpProtocolHelper(helper)
    , m_nDeviceIndex(deviceIndex)
{
    ui->setupUi(this);
    // The customize hint alone turns off the title bar's buttons.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("SEND TO HARDWARE"));
    // The slot index is zero-based and shown one-based: slot 0 reads "Preset Slot 1".
    ui->text_tile->setText(QStringLiteral("Preset Slot %1").arg(slotIndex + 1));
    m_pProgressBar = ui->progressBar;
    m_btnClose = ui->btn_close;
    // Close stays disabled while the send runs and is enabled only after a failure.
    m_btnClose->setEnabled(false);
    connect(m_btnClose, &QPushButton::pressed, this, &CAutoSendPersetDlgBase::OnClickBtn_Close);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
}

CAutoSendPersetDlgBase::~CAutoSendPersetDlgBase()
{
    delete ui;
}

void CAutoSendPersetDlgBase::showEvent(QShowEvent* event)
{
    // A helper is required before the send can start.
    Q_ASSERT_X(m_lpProtocolHelper != nullptr, "CAutoSendPersetDlgBase::showEvent", "m_lpProtocolHelper");
    // One send per dialog: a second show (restore from minimised) must not send again.
    DialogSetup::RunAfterFirstShow(this, m_bShownOnce, [this] { OnSned(); });
    QDialog::showEvent(event);
}

int CAutoSendPersetDlgBase::OnSned()
{
    const int result = _send();
    if (result == 0) {
        // A result of 0 is success; the dialog stays open one more second and then accepts.
        QTimer::singleShot(1000, this, [this] { accept(); });
        return 0;
    }
    // Every nonzero result is reported the same way, as a device that was not found.
    HardwareSteps::ShowDeviceNotFound(this);
    m_btnClose->setEnabled(true);
    return result;
}

void CAutoSendPersetDlgBase::OnClickBtn_Close()
{
    reject();
}

