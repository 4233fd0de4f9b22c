// Base of the batch-send dialogs: a list of preset-slot rows, Send and Close.
// The model builds the rows, spreads dropped files and runs the per-slot sends;
// the shared parts of those steps are the protected helpers below.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAutoSendPersetDlgBase;
class CPresetWidgetItemBase;
class ProtocolHelperBase;
class QListWidget;
class QListWidgetItem;
class QPushButton;
namespace Ui {
class CBatchSendPresetsDlgBase;
}

class CBatchSendPresetsDlgBase : public QDialog
{
    Q_OBJECT
public:
    CBatchSendPresetsDlgBase(int deviceIndex, QWidget* parent = nullptr);
    ~CBatchSendPresetsDlgBase() override;

    virtual int InitList() = 0;
    virtual void OnClickBtn_Send() = 0;
    virtual void OnDropFiles(int iListIndex, std::vector<std::string> fileList) = 0;

    CPresetWidgetItemBase* RowAt(int index) const;
    int RowCount() const;

    // The spreading of dropped files, for any kind of row: `offer` hands one file
    // to row `rowIndex` and returns 0 when the row took it, another code when it
    // refused it, or kRowMissing to stop.
    static constexpr int kRowMissing = -0x7fffffff;
    using FileOffer = std::function<int(int rowIndex, const char* path)>;
    static void DistributeFiles(int startRow, int rowCount, const std::vector<std::string>& fileList,
                                const FileOffer& offer);
    // The look of a slot's list item: alternating grey, centred, the list's width.
    static void StyleSlotItem(QListWidget* list, QListWidgetItem* item, int slot, int rowHeight);

public slots:
    void OnClickBtn_Close();

protected:
    void showEvent(QShowEvent* event) override;

    // Appends the row of `slot`, configured for the model's files, to the list.
    CPresetWidgetItemBase* AddPresetRow(int slot, const QString& ext, ProtocolHelperBase* helper, int fileTag);
    // Offers the files in order to the rows from `iListIndex` on: a row that takes
    // a file passes the next one to the following row, a refused file lets the
    // same row try the next one.
    void DistributeDroppedFiles(int iListIndex, const std::vector<std::string>& fileList);

    using SlotDialogFactory = std::function<std::unique_ptr<CAutoSendPersetDlgBase>(
        int deviceIndex, int slotIndex, ProtocolHelperBase* helper, QWidget* parent)>;
    // Runs one per-slot dialog per row that holds a file, in list order, and
    // stops at the first that does not end accepted. Returns the number accepted.
    int SendFilledRows(const SlotDialogFactory& makeDialog);
    template <class TSlotDialog>
    int SendFilledRows()
    {
        return SendFilledRows([](int deviceIndex, int slotIndex, ProtocolHelperBase* helper, QWidget* parent) {
            return std::unique_ptr<CAutoSendPersetDlgBase>(new TSlotDialog(deviceIndex, slotIndex, helper, parent));
        });
    }

    Ui::CBatchSendPresetsDlgBase* ui;
    QListWidget* m_listPreset = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nDeviceIndex = 0;

private:
    bool m_bListBuilt = false;
};
