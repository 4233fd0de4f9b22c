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
    m_listPreset->setResizeMode(QListView::Adjust);
    m_listPreset->setViewMode(QListView::IconMode);
    if (m_listPreset->width() >= 4 && row->height() >= 0)
        item->setSizeHint(QSize(m_listPreset->width() - 4, row->height()));
    item->setBackground(QBrush(slot % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217)));
    item->setTextAlignment(Qt::AlignHCenter);
    m_listPreset->addItem(item);
    m_listPreset->setItemWidget(item, row);
    connect(row, &CPresetWidgetItemBase::_OnDropFiles, this, &CBatchSendPresetsDlgBase::OnDropFiles);
    return row;
}

void CBatchSendPresetsDlgBase::DistributeDroppedFiles(int iListIndex, const std::vector<std::string>& fileList)
{
    int rowIndex = iListIndex;
    size_t fileIndex = 0;
    while (fileIndex < fileList.size() && rowIndex >= 0 && rowIndex < RowCount()) {
        CPresetWidgetItemBase* row = RowAt(rowIndex);
        if (!row)
            return;
        if (row->OnDropFile(fileList[fileIndex].c_str()) == 0)
            ++rowIndex;
        ++fileIndex;
    }
}

int CBatchSendPresetsDlgBase::SendFilledRows(const SlotDialogFactory& makeDialog)
{
    int accepted = 0;
    const int count = RowCount();
    for (int index = 0; index < count; ++index) {
        CPresetWidgetItemBase* row = RowAt(index);
        if (!row)
            break;
        if (!row->HoldsFile())
            continue;
        std::unique_ptr<CAutoSendPersetDlgBase> dialog =
            makeDialog(m_nDeviceIndex, row->GetSlotIndex(), row->m_lpProtocolHelper, this);
        if (!dialog || dialog->exec() != QDialog::Accepted)
            break;
        ++accepted;
    }
    return accepted;
}
