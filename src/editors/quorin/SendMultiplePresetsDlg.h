// Batch send of the Quorin editor: one preset file per slot row, each row with
// a preset holder of its own, sent slot after slot in one run.
#pragma once

#include "editors/quorin/QuorinPreset.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// Forward declarations are enough here, because these classes appear only as pointer members.
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// One slot row of the batch list, numbered by m_nSlotIndex, with its own paint and drag-and-drop
// handlers.
class CPresetWidgetItem : public QWidget
{
    Q_OBJECT
public:
    CPresetWidgetItem(int slotIndex, QWidget* parent = nullptr);
    ~CPresetWidgetItem() override = default;

    int Load4PresetFile(const char* path);
    int OnDropFile(const char* path);
    int Browse();
    int Remove();
    void OnClickBtn_Browse();
    void OnClickBtn_Remove();
    void OnSignalsFileList(const std::vector<std::string>& paths);

    QPushButton* m_btnBrowse = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QLabel* m_labelSlot = nullptr;
    QLabel* m_labelPresetName = nullptr;
    int m_nSlotIndex = 0;
    // Held by value, so each row keeps its preset holder apart from every other row's.
    ProtocolHelper m_protocolHelper;
    QString m_strFilePath;
    QString m_strFileName;
    QString m_strFileFolder;
    bool m_bDragOver = false;

signals:
    // Carries a row index and file paths, with the same parameters as
    // SendMultiplePresetsDlg::OnDropFiles, so the two can be connected.
    void _OnDropFiles(int iListIndex, std::vector<std::string> fileList);

protected:
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void InitUI();
    void ShowLoadedName();
};

class CAutoSendPersetDlg : public QDialog
{
    Q_OBJECT
public:
    // Takes a device index, a slot index and a ProtocolHelper pointer. Unlike a row, it keeps only
    // a pointer to the holder, not one of its own.
    CAutoSendPersetDlg(int deviceIndex, int slotIndex, ProtocolHelper* helper, QWidget* parent = nullptr);
    ~CAutoSendPersetDlg() override = default;

    int OnSned();
    int _send();
    void OnClickBtn_Close();

    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nSlotIndex = 0;
    ProtocolHelper* m_lpProtocolHelper = nullptr;
    int m_nDeviceIndex = 0;

protected:
    void showEvent(QShowEvent* e) override;
};

// Holds the slot rows in a QListWidget and reaches each row by index through Row.
class SendMultiplePresetsDlg : public QDialog
{
    Q_OBJECT
public:
    SendMultiplePresetsDlg(int deviceIndex, QWidget* parent = nullptr);
    ~SendMultiplePresetsDlg() override = default;

    int InitUi();
    void OnClickBtn_Send();
    void OnClickBtn_Close();
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList);

    // Looks up the row widget at an index; being const, it does not change the list.
    CPresetWidgetItem* Row(int index) const;

    QListWidget* m_listPreset = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnClose = nullptr;
    int m_nDeviceIndex = 0;
};
