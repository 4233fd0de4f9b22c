/*
 * Batch-sends Quorin presets. The dialog lists 16 rows, one per preset slot, and each row holds
 * its own ProtocolHelper, filled from a .quorin file by Browse or by a drop. Send walks the rows
 * in order. For each row whose remove button is shown, it runs a modal CAutoSendPersetDlg that
 * starts sending when it appears and accepts after a success. The first send that is not accepted
 * ends the batch. Several files dropped on one row are spread over the rows by DistributeFiles,
 * starting from the row they were dropped on.
 */
#include "editors/quorin/SendMultiplePresetsDlg.h"

#include "AutoCloseMessageBox.h"
#include "HardwareSteps.h"
#include "LogHelper.h"
#include "BatchSendPresetsDlgBase.h"
#include "PresetWidgetItemBase.h"
#include "editors/quorin/QuorinHardwareDlgs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Used both as the file-dialog filter and in the file check of ReadPresetFileInto.
constexpr const char* kExtension = "quorin";

// Creates a child at fixed coordinates; these widgets use no layout, so the geometry is final.
template <typename W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

// ---- CPresetWidgetItem ---------------------------------------------------

CPresetWidgetItem::CPresetWidgetItem(int slotIndex, QWidget* parent)
    : QWidget(parent), m_nSlotIndex(slotIndex)
{
    setObjectName(QStringLiteral("CPresetWidgetItem"));
    resize(450, 26);
    m_labelSlot = Make<QLabel>(this, "text_item", 20, 5, 151, 16);
    m_labelPresetName = Make<QLabel>(this, "text_persername", 140, 5, 191, 20);
    m_labelPresetName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_btnBrowse = Make<QPushButton>(this, "btn_browse", 340, 1, 75, 24);
    m_btnRemove = Make<QPushButton>(this, "btn_remove", 420, 0, 21, 24);
    // Files can be dropped on any single row.
    setAcceptDrops(true);
    InitUI();
}

void CPresetWidgetItem::InitUI()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral(
        "QPushButton{background-color:rgba(255,255,255,200);color:rgb(0,0,0);border-radius:6px;border: 3px outset rgb(128,128,128);}"
        "QPushButton:hover{background-color:rgba(150,150,150,200);color:rgb(255,255,255);}"
        "QPushButton:pressed{background-color:rgba(0,0,0,200);color:rgb(255,255,255);}QLabel{color:#000000;}"));
    // Slots are shown 1-based: index 0 reads "Preset Slot 1".
    m_labelSlot->setText(QStringLiteral("Preset Slot %1").arg(m_nSlotIndex + 1));
    m_labelPresetName->hide();
    m_btnBrowse->setText(QStringLiteral("BROWSE"));
    m_btnRemove->setText(QStringLiteral("X"));
    // The name label and the remove button stay hidden until a file loads. A visible remove button
    // is what OnClickBtn_Send takes as a loaded row.
    m_btnRemove->hide();
    connect(m_btnBrowse, &QPushButton::pressed, this, &CPresetWidgetItem::OnClickBtn_Browse);
    connect(m_btnRemove, &QPushButton::pressed, this, &CPresetWidgetItem::OnClickBtn_Remove);
}

int CPresetWidgetItem::Load4PresetFile(const char* path)
{
    // A null path becomes an empty QString before it is passed on.
    const QString file = path ? QString::fromUtf8(path) : QString();
    // Reads into this row's own helper, checked against the extension and product code 52; 0 means
    // success.
    const int result = CPresetWidgetItemBase::ReadPresetFileInto(file, QLatin1String(kExtension), quorin::kProductCode,
                                                                 &m_protocolHelper);
    // The stored path, name and folder change only when the read succeeds.
    if (result == 0) {
        const QFileInfo info(file);
        m_strFilePath = file;
        m_strFileName = info.fileName();
        m_strFileFolder = info.absolutePath();
    }
    g_LogHelper.OutputLogInfo(4, "invoke Load4PresetFile(%s)=%d", path ? path : "", result);
    return result;
}

void CPresetWidgetItem::ShowLoadedName()
{
    m_labelPresetName->setText(quorin::PresetName(m_protocolHelper));
    m_labelPresetName->show();
    // Showing the remove button marks the row for the next batch send.
    m_btnRemove->show();
}

int CPresetWidgetItem::OnDropFile(const char* path)
{
    g_LogHelper.OutputLogInfo(4, "onMgs OnDropFile(%s)", path ? path : "");
    const int result = Load4PresetFile(path);
    // After a failed drop the display of the row is left as it was.
    if (result == 0)
        ShowLoadedName();
    g_LogHelper.OutputLogInfo(4, "onMsg OnDropFile()=%d", result);
    return result;
}

int CPresetWidgetItem::Browse()
{
    int result = 0;
    // Cancelling the dialog returns an empty string, and the method then returns 0 without loading
    // anything.
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Select Filename to open"), QString(),
                                                        QStringLiteral("*.%1").arg(QLatin1String(kExtension)));
    if (!chosen.isEmpty()) {
        // Converted to UTF-8 because Load4PresetFile reads the path back with fromUtf8.
        const QByteArray path = chosen.toUtf8();
        result = Load4PresetFile(path.constData());
        if (result != 0)
            AutoCloseMessageBox::ShowFailed(this, QStringLiteral("The file is corrupted."));
        else
            ShowLoadedName();
    }
    m_btnBrowse->setFocus();
    g_LogHelper.OutputLogInfo(4, "invoke Browse()=%d", result);
    return result;
}

int CPresetWidgetItem::Remove()
{
    // Only the path fields and the display are cleared; the helper keeps its bytes. Hiding the
    // remove button is what takes the row out of the batch.
    m_strFilePath.clear();
    m_strFileName.clear();
    m_strFileFolder.clear();
    m_labelPresetName->hide();
    m_btnRemove->hide();
    return 0;
}

void CPresetWidgetItem::OnClickBtn_Browse() { Browse(); }
void CPresetWidgetItem::OnClickBtn_Remove() { Remove(); }

void CPresetWidgetItem::OnSignalsFileList(const std::vector<std::string>& paths)
{
    // The base expands the dropped paths. If nothing is left, no signal is emitted, so the dialog
    // only sees non-empty lists.
    const std::vector<std::string> files = CPresetWidgetItemBase::ExpandDroppedPaths(paths);
    if (!files.empty())
        emit _OnDropFiles(m_nSlotIndex, files);
}

void CPresetWidgetItem::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags that carry URLs are accepted. m_bDragOver makes paintEvent draw the drop frame.
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
        m_bDragOver = true;
        update();
    } else {
        e->ignore();
    }
}

void CPresetWidgetItem::dragLeaveEvent(QDragLeaveEvent* e)
{
    m_bDragOver = false;
    update();
    e->accept();
}

void CPresetWidgetItem::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        OnSignalsFileList(CPresetWidgetItemBase::LocalDroppedPaths(e->mimeData()));
        e->acceptProposedAction();
    }
    // The highlight is cleared whether or not the drop carried URLs.
    m_bDragOver = false;
    update();
}

void CPresetWidgetItem::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // The frame is drawn over the normal painting while a drag hovers.
    if (m_bDragOver)
        CPresetWidgetItemBase::PaintDropFrame(this);
}

// ---- CAutoSendPersetDlg --------------------------------------------------

CAutoSendPersetDlg::CAutoSendPersetDlg(int deviceIndex, int slotIndex, ProtocolHelper* helper, QWidget* parent)
    : QDialog(parent), m_nSlotIndex(slotIndex), m_lpProtocolHelper(helper), m_nDeviceIndex(deviceIndex)
{
    setObjectName(QStringLiteral("CAutoSendPersetDlg"));
    resize(400, 128);
    auto* title = Make<QLabel>(this, "text_tile", 10, 10, 381, 16);
    title->setAlignment(Qt::AlignCenter);
    title->setText(QStringLiteral("Preset Slot %1").arg(slotIndex + 1));
    m_pProgressBar = Make<QProgressBar>(this, "progressBar", 10, 50, 391, 23);
    m_btnClose = Make<QPushButton>(this, "btn_close", 170, 90, 61, 26);
    m_btnClose->setText(QStringLiteral("Close"));
    // Close stays disabled while a send is running and is enabled only after a failure.
    m_btnClose->setEnabled(false);
    m_btnClose->setAutoDefault(false);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("SEND TO HARDWARE"));
    connect(m_btnClose, &QPushButton::pressed, this, &CAutoSendPersetDlg::OnClickBtn_Close);
    // The bar starts empty on a 0..100 scale and is handed to SendPreset.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
}

void CAutoSendPersetDlg::showEvent(QShowEvent* e)
{
    // The send is started from the event loop 100 ms after the show, so the dialog is on screen
    // first. With no helper, no send starts.
    if (m_lpProtocolHelper)
        QTimer::singleShot(100, this, &CAutoSendPersetDlg::OnSned);
    QDialog::showEvent(e);
}

int CAutoSendPersetDlg::OnSned()
{
    const int result = _send();
    if (result == 0) {
        // After a success the dialog stays up for one second, then accepts, and the batch moves
        // on.
        QTimer::singleShot(1000, this, &QDialog::accept);
        return 0;
    }
    AutoCloseMessageBox::ShowFailed(this, QStringLiteral("Device is not found."));
    // After a failure the user can only close, which rejects the dialog and ends the batch.
    m_btnClose->setEnabled(true);
    return result;
}

int CAutoSendPersetDlg::_send()
{
    if (!m_lpProtocolHelper)
        return -1;
    // The Quorin helper keeps its slot byte itself (its SetPresetIndex does nothing).
    m_lpProtocolHelper->m_preset.Preset = static_cast<unsigned char>(m_nSlotIndex & 0xFF);
    // Each slot gets its own dump file name from SlotDumpFileName.
    return HardwareSteps::SendPreset(QuorinHardware(), m_nDeviceIndex, m_nSlotIndex, m_lpProtocolHelper,
                                     ProtocolHelper::kSerializedLength, m_pProgressBar,
                                     HardwareSteps::SlotDumpFileName(m_nSlotIndex));
}

void CAutoSendPersetDlg::OnClickBtn_Close() { reject(); }

// ---- SendMultiplePresetsDlg ----------------------------------------------

SendMultiplePresetsDlg::SendMultiplePresetsDlg(int deviceIndex, QWidget* parent)
    : QDialog(parent), m_nDeviceIndex(deviceIndex)
{
    setObjectName(QStringLiteral("SendMultiplePresetsDlg"));
    auto* title = Make<QLabel>(this, "text_title", 10, 10, 471, 20);
    title->setAlignment(Qt::AlignCenter);
    title->setText(QStringLiteral("BATCH SEND PRESETS"));
    title->setStyleSheet(QStringLiteral("QLabel{ font-weight: bold; }"));
    m_btnSend = Make<QPushButton>(this, "btn_send2", 170, 470, 75, 26);
    m_btnClose = Make<QPushButton>(this, "btn_close2", 270, 470, 75, 26);
    m_listPreset = Make<QListWidget>(this, "listwidget_perset", 20, 40, 450, 420);
    setFixedSize(491, 504);
    InitUi();
}

int SendMultiplePresetsDlg::InitUi()
{
    setWindowTitle(QStringLiteral("Batch Send Presets"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_btnSend->setText(QStringLiteral("Send"));
    m_btnClose->setText(QStringLiteral("Close"));
    m_btnSend->setAutoDefault(false);
    m_btnClose->setAutoDefault(false);
    m_listPreset->setMovement(QListView::Static);
    connect(m_btnSend, &QPushButton::pressed, this, &SendMultiplePresetsDlg::OnClickBtn_Send);
    connect(m_btnClose, &QPushButton::pressed, this, &SendMultiplePresetsDlg::OnClickBtn_Close);
    // One row per slot, 16 in all, with list index equal to slot index.
    for (int i = 0; i < quorin::kPresetSlots; ++i) {
        auto* row = new CPresetWidgetItem(i, m_listPreset);
        auto* item = new QListWidgetItem(m_listPreset);
        m_listPreset->setResizeMode(QListView::Adjust);
        m_listPreset->setViewMode(QListView::IconMode);
        // The row is made 4 pixels narrower than the list so that it fits inside the list's width.
        item->setSizeHint(QSize(m_listPreset->width() - 4, row->height()));
        // Rows alternate shades: even indexes light, odd indexes darker.
        item->setBackground(QBrush(i % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217)));
        item->setTextAlignment(Qt::AlignHCenter);
        m_listPreset->setItemWidget(item, row);
        connect(row, &CPresetWidgetItem::_OnDropFiles, this, &SendMultiplePresetsDlg::OnDropFiles);
    }
    return 0;
}

CPresetWidgetItem* SendMultiplePresetsDlg::Row(int index) const
{
    QListWidgetItem* item = m_listPreset->item(index);
    // Null when the index is out of range or the item's widget is not a row.
    return item ? qobject_cast<CPresetWidgetItem*>(m_listPreset->itemWidget(item)) : nullptr;
}

void SendMultiplePresetsDlg::OnClickBtn_Send()
{
    const int count = m_listPreset->count();
    for (int i = 0; i < count; ++i) {
        CPresetWidgetItem* row = Row(i);
        // A missing row ends the whole send.
        if (!row)
            return;
        // isVisibleTo(row) checks the button's own shown state relative to its row, so scrolling
        // or a hidden dialog does not affect it.
        if (!row->m_btnRemove || !row->m_btnRemove->isVisibleTo(row))
            continue;
        // The row's helper is sent directly; exec blocks until that slot's dialog closes.
        CAutoSendPersetDlg dlg(m_nDeviceIndex, row->m_nSlotIndex, &row->m_protocolHelper, this);
        // A reject, from Close after a failure, stops the remaining rows.
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
}

void SendMultiplePresetsDlg::OnClickBtn_Close() { close(); }

void SendMultiplePresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    // The files are handed to rows from iListIndex onward, among the list's count rows. The
    // callback loads one path into a row, or reports kRowMissing when there is no row widget.
    CBatchSendPresetsDlgBase::DistributeFiles(iListIndex, m_listPreset->count(), fileList,
                                              [this](int rowIndex, const char* path) {
                                                  CPresetWidgetItem* row = Row(rowIndex);
                                                  return row ? row->OnDropFile(path)
                                                             : CBatchSendPresetsDlgBase::kRowMissing;
                                              });
}
