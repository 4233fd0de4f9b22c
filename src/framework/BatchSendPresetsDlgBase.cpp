/*
 * Holds the shared machinery of a batch send: a fixed-size list of per-slot row widgets that the
 * subclass fills through InitList on the first show, a spreader that hands dropped files to
 * consecutive rows, and a loop that runs one modal per-slot send dialog per filled row. Rows live
 * in the list as item widgets and are found again through RowAt, which both spreading and sending
 * use. Send and Close are wired in the constructor, and Send dispatches to the subclass.
 */
#include "BatchSendPresetsDlgBase.h"

#include "AutoSendPersetDlgBase.h"
#include "PresetWidgetItemBase.h"
#include "ui_BatchSendPresetsDlgBase.h"

#include <QListWidget>

CBatchSendPresetsDlgBase::CBatchSendPresetsDlgBase(int deviceIndex, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CBatchSendPresetsDlgBase)
    , m_nDeviceIndex(deviceIndex)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(491, 504);
    m_listPreset = ui->listwidget_perset;
    m_btnSend = ui->btn_send2;
    m_btnClose = ui->btn_close2;
    m_listPreset->setMovement(QListView::Static);
    connect(m_btnSend, &QPushButton::pressed, this, &CBatchSendPresetsDlgBase::OnClickBtn_Send);
    connect(m_btnClose, &QPushButton::pressed, this, &CBatchSendPresetsDlgBase::OnClickBtn_Close);
}

CBatchSendPresetsDlgBase::~CBatchSendPresetsDlgBase()
{
    delete ui;
}

void CBatchSendPresetsDlgBase::showEvent(QShowEvent* event)
{
    // The base show event runs first; the list is then filled only on the first show.
    QDialog::showEvent(event);
    // The rows are built once: showing the dialog again (after minimising) must
    // not append a second set.
    if (!m_bListBuilt) {
        m_bListBuilt = true;
        InitList();
    }
}

void CBatchSendPresetsDlgBase::OnClickBtn_Close()
{
    close();
}

CPresetWidgetItemBase* CBatchSendPresetsDlgBase::RowAt(int index) const
{
    QListWidgetItem* item = m_listPreset->item(index);
    // Returns null for an index outside the list or for an item whose widget is not a preset row.
    return item ? qobject_cast<CPresetWidgetItemBase*>(m_listPreset->itemWidget(item)) : nullptr;
}

int CBatchSendPresetsDlgBase::RowCount() const
{
    return m_listPreset->count();
}

CPresetWidgetItemBase* CBatchSendPresetsDlgBase::AddPresetRow(int slot, const QString& ext,
                                                              ProtocolHelperBase* helper, int fileTag)
{
    auto* row = new CPresetWidgetItemBase(slot, m_listPreset);
    row->m_strExt = ext;
    row->m_lpProtocolHelper = helper;
    row->m_nFileTag = fileTag;
    auto* item = new QListWidgetItem;
    // The item is styled with the row's height before it is added, so the list lays it out at that
    // size.
    StyleSlotItem(m_listPreset, item, slot, row->height());
    m_listPreset->addItem(item);
    m_listPreset->setItemWidget(item, row);
    connect(row, &CPresetWidgetItemBase::_OnDropFiles, this, &CBatchSendPresetsDlgBase::OnDropFiles);
    return row;
}

void CBatchSendPresetsDlgBase::StyleSlotItem(QListWidget* list, QListWidgetItem* item, int slot, int rowHeight)
{
    list->setResizeMode(QListView::Adjust);
    list->setViewMode(QListView::IconMode);
    // A list narrower than 4 pixels would give a negative width, so no size hint is set in that
    // case.
    if (list->width() >= 4 && rowHeight >= 0)
        item->setSizeHint(QSize(list->width() - 4, rowHeight));
    // Even slots get the lighter grey (242), odd slots the darker one (217).
    item->setBackground(QBrush(slot % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217)));
    item->setTextAlignment(Qt::AlignHCenter);
}

void CBatchSendPresetsDlgBase::DistributeFiles(int startRow, int rowCount, const std::vector<std::string>& fileList,
                                               const FileOffer& offer)
{
    int rowIndex = startRow;
    size_t fileIndex = 0;
    // The loop ends when the files run out or the row leaves 0..rowCount-1, so a negative start
    // row offers nothing.
    while (fileIndex < fileList.size() && rowIndex >= 0 && rowIndex < rowCount) {
        const int code = offer(rowIndex, fileList[fileIndex].c_str());
        // A missing row stops the spread at once; later files are dropped.
        if (code == kRowMissing)
            return;
        // The file index always advances, but the row advances only on acceptance. With start row
        // 2 and files A, B, C: row 2 takes A, row 3 refuses B, and C is offered to row 3 again.
        if (code == 0)
            ++rowIndex;
        ++fileIndex;
    }
}

void CBatchSendPresetsDlgBase::DistributeDroppedFiles(int iListIndex, const std::vector<std::string>& fileList)
{
    DistributeFiles(iListIndex, RowCount(), fileList, [this](int rowIndex, const char* path) {
        CPresetWidgetItemBase* row = RowAt(rowIndex);
        // A list item without a preset row widget yields kRowMissing, which ends the spread.
        return row ? row->OnDropFile(path) : kRowMissing;
    });
}

int CBatchSendPresetsDlgBase::SendFilledRows(const SlotDialogFactory& makeDialog)
{
    int accepted = 0;
    const int count = RowCount();
    for (int index = 0; index < count; ++index) {
        CPresetWidgetItemBase* row = RowAt(index);
        // A row that cannot be read ends the whole send loop, not just that row.
        if (!row)
            break;
        // Rows without a file are skipped, and the loop goes on.
        if (!row->HoldsFile())
            continue;
        std::unique_ptr<CAutoSendPersetDlgBase> dialog =
            makeDialog(m_nDeviceIndex, row->GetSlotIndex(), row->m_lpProtocolHelper, this);
        // exec() blocks until the per-slot dialog ends. A null dialog or any result other than
        // Accepted stops the loop, so later rows are not sent.
        if (!dialog || dialog->exec() != QDialog::Accepted)
            break;
        ++accepted;
    }
    // The count covers only accepted dialogs; the one that stopped the loop is not included.
    return accepted;
}
