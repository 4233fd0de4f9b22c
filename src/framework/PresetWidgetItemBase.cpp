/*
 * One preset-slot row. A file chosen with BROWSE, or passed to OnDropFile, goes through
 * PresetFile::Read into the row's protocol helper. Only a 0 result records the path, name and
 * folder and shows the preset name with the "X" button. Remove clears those fields and hides both
 * again, which is why HoldsFile can read the "X" visibility. A drop on the row is turned into
 * local paths, expanded (a single folder becomes its files in name order) and emitted with the
 * slot index as _OnDropFiles. The red frame is drawn while m_bDragOver is set, from drag enter
 * until leave or drop.
 */
#include "PresetWidgetItemBase.h"

#include "HardwareSteps.h"
#include "LogHelper.h"
#include "PresetFile.h"
#include "ProtocolHelperBase.h"
#include "ui_PresetWidgetItemBase.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

// Style sheet for the whole row, applied once in InitUI; it covers the row's buttons and labels.
const char* const kRowStyle =
    "QPushButton{background-color:rgba(255,255,255,200);color:rgb(0,0,0);border-radius:6px;border: 3px outset "
    "rgb(128,128,128);}QPushButton:hover{background-color:rgba(150,150,150,200);color:rgb(255,255,255);}"
    "QPushButton:pressed{background-color:rgba(0,0,0,200);color:rgb(255,255,255);}QLabel{color:#000000;}";

} // namespace

CPresetWidgetItemBase::CPresetWidgetItemBase(int slotIndex, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CPresetWidgetItemBase)
    , m_nSlotIndex(slotIndex)
{
    // Registers std::vector<std::string> as a meta type, which _OnDropFiles needs wherever it is
    // delivered through a queued connection.
    qRegisterMetaType<std::vector<std::string>>();
    ui->setupUi(this);
    m_btnBrowse = ui->btn_browse;
    m_btnRemove = ui->btn_remove;
    m_labelSlot = ui->text_item;
    m_labelPresetName = ui->text_persername;
    m_bDragOver = false;
    setAcceptDrops(true);
    InitUI();
}

CPresetWidgetItemBase::~CPresetWidgetItemBase()
{
    delete ui;
}

void CPresetWidgetItemBase::InitUI()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QString::fromLatin1(kRowStyle));
    // Slot numbers are shown 1-based: index 0 reads "Preset Slot 1".
    m_labelSlot->setText(QStringLiteral("Preset Slot %1").arg(m_nSlotIndex + 1));
    m_labelPresetName->hide();
    m_btnBrowse->setText(QStringLiteral("BROWSE"));
    m_btnRemove->setText(QStringLiteral("X"));
    // The name label and "X" stay hidden until a file loads, and HoldsFile reads the "X"
    // visibility.
    m_btnRemove->hide();
    // Hooked to pressed, so the action starts on mouse down rather than on release.
    connect(m_btnBrowse, &QPushButton::pressed, this, &CPresetWidgetItemBase::OnClickBtn_Browse);
    connect(m_btnRemove, &QPushButton::pressed, this, &CPresetWidgetItemBase::OnClickBtn_Remove);
}

bool CPresetWidgetItemBase::HoldsFile() const
{
    // isHidden reports the explicit hide flag, so the answer stays right even while the row itself
    // is not on screen.
    return !m_btnRemove->isHidden();
}

int CPresetWidgetItemBase::ReadPresetFileInto(const QString& path, const QString& ext, int fileTag,
                                              ProtocolHelperBase* helper)
{
    // Results are the PresetFile::ReadResult codes, 0 on success.
    return PresetFile::Read(path, ext, fileTag, helper);
}

int CPresetWidgetItemBase::Load4PresetFile(const char* path)
{
    // A null path becomes an empty string, which Read refuses with kNoPathOrHelper (-1).
    const QString filePath = path ? QString::fromUtf8(path) : QString();
    const int result = ReadPresetFileInto(filePath, m_strExt, m_nFileTag, m_lpProtocolHelper);
    // The path, name and folder change only on success, so a failed load keeps the previous file's
    // fields.
    if (result == 0) {
        const QFileInfo info(filePath);
        m_strFilePath = filePath;
        m_strFileName = info.fileName();
        m_strFileFolder = info.absolutePath();
    }
    g_LogHelper.OutputLogInfo(midi_ctrl::LOG_LEVEL_INFO, "invoke Load4PresetFile(%s)=%d", path ? path : "", result);
    return result;
}

void CPresetWidgetItemBase::ShowLoadedName()
{
    // Without a helper the label is shown empty.
    m_labelPresetName->setText(m_lpProtocolHelper ? m_lpProtocolHelper->GetPresetName() : QString());
    m_labelPresetName->show();
    m_btnRemove->show();
}

int CPresetWidgetItemBase::OnDropFile(const char* path)
{
    g_LogHelper.OutputLogInfo(midi_ctrl::LOG_LEVEL_INFO, "onMgs OnDropFile(%s)", path ? path : "");
    const int result = Load4PresetFile(path);
    // Unlike Browse, a failed drop shows no message; only the returned code tells.
    if (result == 0)
        ShowLoadedName();
    g_LogHelper.OutputLogInfo(midi_ctrl::LOG_LEVEL_INFO, "onMsg OnDropFile()=%d", result);
    return result;
}

int CPresetWidgetItemBase::Browse()
{
    int result = 0;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Select Filename to open"), QString(),
                                                      QStringLiteral("*.%1").arg(m_strExt));
    // A cancelled dialog gives an empty path: nothing loads and the result stays 0.
    if (!path.isEmpty()) {
        // Passed as UTF-8 because Load4PresetFile decodes its char* with fromUtf8.
        result = Load4PresetFile(path.toUtf8().constData());
        if (result != 0)
            HardwareSteps::ShowFileCorrupted(this);
        else
            ShowLoadedName();
    }
    m_btnBrowse->setFocus();
    g_LogHelper.OutputLogInfo(midi_ctrl::LOG_LEVEL_INFO, "invoke Browse()=%d", result);
    return result;
}

int CPresetWidgetItemBase::Remove()
{
    // Only the file fields are forgotten; the helper keeps whatever image was last parsed into it.
    m_strFilePath.clear();
    m_strFileName.clear();
    m_strFileFolder.clear();
    m_labelPresetName->hide();
    m_btnRemove->hide();
    return 0;
}

void CPresetWidgetItemBase::OnClickBtn_Browse()
{
    Browse();
}

void CPresetWidgetItemBase::OnClickBtn_Remove()
{
    Remove();
}

std::vector<std::string> CPresetWidgetItemBase::ExpandDroppedPaths(const std::vector<std::string>& paths)
{
    std::vector<std::string> files;
    if (paths.empty())
        return files;
    // Only a single dropped folder is expanded; among several paths, folders are skipped rather
    // than opened.
    if (paths.size() == 1 && QFileInfo(QString::fromStdString(paths.front())).isDir()) {
        QDir folder(QString::fromStdString(paths.front()));
        // Only plain files directly in the folder are listed; subfolders are not descended into.
        QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
        // Name order ignoring case, ties broken by the exact name, so which file
        // lands in which slot never depends on the file system's listing order.
        std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
            // Example: "b", "B" and "a" sort as "a", "B", "b", because the names are first
            // compared case-folded and then exactly, which puts uppercase first.
            const int folded = QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : QString::compare(a.fileName(), b.fileName()) < 0;
        });
        for (const QFileInfo& entry : entries)
            if (entry.isFile())
                files.push_back(entry.absoluteFilePath().toStdString());
    } else {
        for (const std::string& path : paths)
            if (!QFileInfo(QString::fromStdString(path)).isDir())
                files.push_back(path);
    }
    return files;
}

void CPresetWidgetItemBase::OnSignalsFileList(const std::vector<std::string>& paths)
{
    const std::vector<std::string> files = ExpandDroppedPaths(paths);
    // An empty result, such as an empty folder or several paths that are all folders, emits
    // nothing.
    if (!files.empty())
        emit _OnDropFiles(m_nSlotIndex, files);
}

std::vector<std::string> CPresetWidgetItemBase::LocalDroppedPaths(const QMimeData* mime)
{
    std::vector<std::string> paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toUtf8().toStdString());
    return paths;
}

void CPresetWidgetItemBase::PaintDropFrame(QWidget* row)
{
    QPainter painter(row);
    painter.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Inset by 1 pixel at the top-left and 3 at the bottom-right, so the 3-pixel pen stays inside
    // the row.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(row->width() - 3, row->height() - 3)));
}

void CPresetWidgetItemBase::paintEvent(QPaintEvent* event)
{
    // The frame is painted after the normal paint, so it sits on top.
    QWidget::paintEvent(event);
    if (m_bDragOver)
        PaintDropFrame(this);
}

void CPresetWidgetItemBase::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted, and only they light the frame.
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_bDragOver = true;
    update();
}

void CPresetWidgetItemBase::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_bDragOver = false;
    update();
    event->accept();
}

void CPresetWidgetItemBase::dropEvent(QDropEvent* event)
{
    // The frame is cleared whether or not the drop carried URLs.
    if (event->mimeData()->hasUrls()) {
        OnSignalsFileList(LocalDroppedPaths(event->mimeData()));
        event->acceptProposedAction();
    }
    m_bDragOver = false;
    update();
}

// The class keeps its own copies of the file-layout constants; these checks fail the build if they
// ever differ from PresetFile's.
static_assert(CPresetWidgetItemBase::kHeaderSize == PresetFile::kHeaderSize, "one file layout");
static_assert(CPresetWidgetItemBase::kDataBufferSize == PresetFile::kDataBufferSize, "one file layout");
