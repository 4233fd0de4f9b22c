// One preset-slot row of a batch-send list: takes a preset file by browsing or
// by a drop, checks it, hands its image to the row's protocol helper and shows
// the preset's name.
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class ProtocolHelperBase;
class QLabel;
class QPushButton;
class QMimeData;

namespace Ui {
class CPresetWidgetItemBase;
}

class CPresetWidgetItemBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderSize = 86;
    static constexpr int kDataBufferSize = 2048;

    CPresetWidgetItemBase(int slotIndex, QWidget* parent = nullptr);
    ~CPresetWidgetItemBase() override;

    // The checks every batch-send row makes on a preset file, then the image
    // into `helper`. 0 or -1..-8 (see Load4PresetFile). Rows of their own use it too.
    static int ReadPresetFileInto(const QString& path, const QString& ext, int fileTag, ProtocolHelperBase* helper);
    // The files a drop stands for: one folder gives its files in name order,
    // otherwise every path that is not a folder, in the given order.
    static std::vector<std::string> ExpandDroppedPaths(const std::vector<std::string>& paths);
    // The local files of a drop, as UTF-8 paths (other URLs are ignored).
    static std::vector<std::string> LocalDroppedPaths(const QMimeData* mime);
    // The red frame a row shows while files are dragged over it.
    static void PaintDropFrame(QWidget* row);

    int Load4PresetFile(const char* path);
    int OnDropFile(const char* path);
    int Browse();
    int Remove();
    void OnSignalsFileList(const std::vector<std::string>& paths);

    int GetSlotIndex() const { return m_nSlotIndex; }
    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetFileFolder() const { return m_strFileFolder; }
    // A successfully loaded file is shown by the visible "X" button.
    bool HoldsFile() const;
    QPushButton* RemoveButton() const { return m_btnRemove; }

    // Written by the owning dialog right after construction.
    QString m_strExt;
    ProtocolHelperBase* m_lpProtocolHelper = nullptr;
    int m_nFileTag = 0;

signals:
    void _OnDropFiles(int iListIndex, std::vector<std::string> fileList);

public slots:
    void OnClickBtn_Browse();
    void OnClickBtn_Remove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InitUI();
    void ShowLoadedName();

    Ui::CPresetWidgetItemBase* ui;
    QPushButton* m_btnBrowse = nullptr;

public:
    // Read by the owning batch dialog: "X" is shown exactly while the row holds
    // a loaded file, and the slot is where that file is sent.
    QPushButton* m_btnRemove = nullptr;

private:
    QLabel* m_labelSlot = nullptr;
    QLabel* m_labelPresetName = nullptr;

public:
    int m_nSlotIndex = 0;

private:
    QString m_strFilePath;
    QString m_strFileName;
    QString m_strFileFolder;
    bool m_bDragOver = false;
};

Q_DECLARE_METATYPE(std::vector<std::string>)
