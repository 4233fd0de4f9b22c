#include "CentralCache.h"

#include "LogHelper.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Removes every entry equal to `number` (and every 0) keeping the order;
// returns how many entries remain.
int RemoveFromList(int16_t* list, int number)
{
    int16_t packed[CentralCacheBlock::kListSize] = {};
    int count = 0;
    for (int i = 0; i < CentralCacheBlock::kListSize; ++i) {
        if (list[i] != 0 && list[i] != number)
            packed[count++] = list[i];
    }
    std::memcpy(list, packed, sizeof(packed));
    return count;
}

// Takes a window out of every list, as its own unregistration would.
void RemoveWindow(CentralCacheBlock& block, int number)
{
    RemoveFromList(block.windowIds, number);
    if (RemoveFromList(block.closeQueue, number) == 0)
        block.needClose = 0;
    if (RemoveFromList(block.frontQueue, number) == 0)
        block.needToFront = 0;
}

// The lock files live where QSharedMemory keeps the block's key file, so
// exactly the processes that share a block share its locks. The runtime
// folder would not do: it can differ between processes that share the block
// (one started without a session), and a lock looked for in the wrong place
// would make a live window look ended.
QString LockFolder()
{
    return QDir::tempPath();
}

// Waits for and holds an flock() on the file at `path`, shared by every
// process that uses the same path; -1 when the file cannot be used.
int HoldSharedFileLock(const QByteArray& path)
{
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        int locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR)
            locked = ::flock(fd, LOCK_EX);
        if (locked != 0) {
            ::close(fd);
            return -1;
        }
        // The previous holder removes the file on release: a lock on the
        // removed file excludes nobody, so take the one now at the path.
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
}

void ReleaseSharedFileLock(const QByteArray& path, int fd)
{
    ::unlink(path.constData());
    ::close(fd);
}

void ReadList(const char* bytes, int16_t* list)
{
    for (int i = 0; i < CentralCacheBlock::kListSize; ++i)
        list[i] = qFromLittleEndian<qint16>(bytes + 2 * i);
}

void WriteList(char* bytes, const int16_t* list)
{
    for (int i = 0; i < CentralCacheBlock::kListSize; ++i)
        qToLittleEndian<qint16>(list[i], bytes + 2 * i);
}

} // namespace

void CentralCacheBlock::FromBytes(const char* bytes)
{
    lastWindowId = qFromLittleEndian<quint16>(bytes);
    needClose = static_cast<uint8_t>(bytes[2]);
    needToFront = static_cast<uint8_t>(bytes[3]);
    ReadList(bytes + 4, windowIds);
    ReadList(bytes + 204, closeQueue);
    ReadList(bytes + 404, frontQueue);
}

void CentralCacheBlock::ToBytes(char* bytes) const
{
    qToLittleEndian<quint16>(lastWindowId, bytes);
    bytes[2] = static_cast<char>(needClose);
    bytes[3] = static_cast<char>(needToFront);
    WriteList(bytes + 4, windowIds);
    WriteList(bytes + 204, closeQueue);
    WriteList(bytes + 404, frontQueue);
}

QString CCentralCache::DefaultKey()
{
    const QByteArray overridden = qgetenv("PE_SHM_KEY");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QStringLiteral("_MidiSharedMemoryKey_");
}

CCentralCache& CCentralCache::GetInstance()
{
    static CCentralCache instance;
    return instance;
}

CCentralCache::CCentralCache(const QString& key)
{
    m_sharedMemory.setKey(key);
    m_lockPrefix = QString(key).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    m_lockFolderUsable = ::access(QFile::encodeName(LockFolder()).constData(), W_OK | X_OK) == 0;
    // QSharedMemory::create() resets the block's lock even when the block
    // already exists and another editor holds that lock, which lets two
    // editors into the block at once. Editors join one at a time, so create()
    // only runs while nobody has the block.
    const QByteArray joinPath = QFile::encodeName(QDir(LockFolder()).filePath(m_lockPrefix + QStringLiteral(".join.lock")));
    const int joining = m_lockFolderUsable ? HoldSharedFileLock(joinPath) : -1;
    const bool joined = JoinBlock();
    if (joining >= 0)
        ReleaseSharedFileLock(joinPath, joining);
    if (!joined)
        g_LogHelper.OutputLogInfo(4, "invoke sharedMemory.create() fail.");
}

bool CCentralCache::JoinBlock()
{
    // Two editors starting together can collide inside the system's own key
    // set-up (the semaphore behind the lock is being created by the other
    // process): such a failure is transient, so try again a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            QThread::msleep(static_cast<unsigned long>(10 * attempt));
        if (TryAttachOrCreate())
            return true;
        const QSharedMemory::SharedMemoryError error = m_sharedMemory.error();
        if (error != QSharedMemory::KeyError && error != QSharedMemory::LockError
            && error != QSharedMemory::NotFound && error != QSharedMemory::AlreadyExists)
            break;
    }
    return false;
}

bool CCentralCache::TryAttachOrCreate()
{
    if (m_sharedMemory.attach(QSharedMemory::ReadWrite))
        return true;
    if (m_sharedMemory.create(CentralCacheBlock::kByteSize, QSharedMemory::ReadWrite)) {
        if (!m_sharedMemory.lock()) {
            g_LogHelper.OutputLogInfo(16, "invoke sharedMemory.lock() fail.");
            return true;
        }
        // The system hands out a new segment filled with zeros. Clearing it
        // again here would wipe a window that another editor registered
        // between our create() and this lock, and hand its number out twice.
        m_sharedMemory.unlock();
        g_LogHelper.OutputLogInfo(16, "invoke sharedMemory.create() succeed. ");
        return true;
    }
    // Another editor started at the same moment may have created the block
    // between our attach and our create: join it instead of running without
    // a window number.
    return m_sharedMemory.error() == QSharedMemory::AlreadyExists
        && m_sharedMemory.attach(QSharedMemory::ReadWrite);
}

CCentralCache::~CCentralCache()
{
    while (!m_windowLocks.empty())
        ReleaseWindowLock(m_windowLocks.begin()->first);
    if (m_sharedMemory.isAttached())
        m_sharedMemory.detach();
}

QByteArray CCentralCache::WindowLockPath(int windowNumber) const
{
    return QFile::encodeName(
        QDir(LockFolder()).filePath(QStringLiteral("%1.window%2.lock").arg(m_lockPrefix).arg(windowNumber)));
}

void CCentralCache::HoldWindowLock(int windowNumber)
{
    // flock() rather than a lock file with the owner's process id in it: the
    // system drops the hold with the process, so there is no id to outlive it
    // or be reused, and nothing is synced to disk for each window. Not
    // inherited by the editors this one starts.
    const int fd = ::open(WindowLockPath(windowNumber).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        g_LogHelper.OutputLogInfo(16, "window lock %d not taken (errno %d).", windowNumber, errno);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_windowLocks[windowNumber] = fd;
}

void CCentralCache::ReleaseWindowLock(int windowNumber)
{
    const auto it = m_windowLocks.find(windowNumber);
    if (it == m_windowLocks.end())
        return;
    // Removed while still held, so nobody mistakes the file for a window
    // that ended without leaving the lists.
    ::unlink(WindowLockPath(windowNumber).constData());
    ::close(it->second);
    m_windowLocks.erase(it);
}

bool CCentralCache::HasWindowEnded(int windowNumber)
{
    if (m_windowLocks.count(windowNumber) != 0)
        return false;
    if (!m_lockFolderUsable)
        return false;
    const QByteArray path = WindowLockPath(windowNumber);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No lock at all: the window's registry went away without leaving the
        // lists, or the window came from an editor that keeps no lock.
        return errno == ENOENT;
    }
    const bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ended)
        ::unlink(path.constData());
    ::close(fd);
    return ended;
}

bool CCentralCache::DropEndedWindows(CentralCacheBlock& block)
{
    bool changed = false;
    for (const int16_t* list : {block.windowIds, block.closeQueue, block.frontQueue}) {
        for (int i = 0; i < CentralCacheBlock::kListSize && list[i] != 0;) {
            if (HasWindowEnded(list[i])) {
                // The entries behind move up into this place.
                RemoveWindow(block, list[i]);
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return changed;
}

bool CCentralCache::DropEndedHeads(CentralCacheBlock& block, const int16_t* queue)
{
    bool changed = false;
    while (queue[0] != 0 && HasWindowEnded(queue[0])) {
        RemoveWindow(block, queue[0]);
        changed = true;
    }
    return changed;
}

int CCentralCache::Access(const std::function<bool(CentralCacheBlock&)>& change)
{
    if (!m_sharedMemory.isAttached() || m_sharedMemory.size() < CentralCacheBlock::kByteSize
        || !m_sharedMemory.lock()) {
        g_LogHelper.OutputLogInfo(16, "invoke sharedMemory.lock() fail.");
        return -2;
    }
    QByteArray copy(static_cast<const char*>(m_sharedMemory.constData()), CentralCacheBlock::kByteSize);
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadWrite)) {
        m_sharedMemory.unlock();
        g_LogHelper.OutputLogInfo(16, "invoke buffer.open() fail.");
        return -3;
    }
    CentralCacheBlock block;
    block.FromBytes(copy.constData());
    if (change(block)) {
        block.ToBytes(copy.data());
        if (copy.size() != CentralCacheBlock::kByteSize) {
            m_sharedMemory.unlock();
            g_LogHelper.OutputLogInfo(16, "invoke buffer.open() fail.");
            return -4;
        }
        std::memcpy(m_sharedMemory.data(), copy.constData(), CentralCacheBlock::kByteSize);
    }
    m_sharedMemory.unlock();
    return 0;
}

int CCentralCache::RegisterWindow(int& windowNumber)
{
    int16_t assigned = 0;
    const int result = Access([this, &assigned](CentralCacheBlock& block) {
        // Every listed window ended without leaving: their processes are gone,
        // and the system keeps the block only because none of them detached.
        // Start afresh, as the first editor of a new block does.
        if (DropEndedWindows(block) && block.windowIds[0] == 0)
            block = CentralCacheBlock();
        block.lastWindowId = static_cast<uint16_t>(block.lastWindowId + 1);
        assigned = static_cast<int16_t>(block.lastWindowId);
        // Taken before the number is listed, and under the block's lock, so
        // that no other editor ever sees the new window listed without it.
        if (assigned != 0)
            HoldWindowLock(assigned);
        for (int16_t& entry : block.windowIds) {
            if (entry == 0) {
                entry = assigned;
                break;
            }
        }
        return true;
    });
    if (result == 0)
        windowNumber = assigned;
    else
        ReleaseWindowLock(assigned);
    return result;
}

int CCentralCache::UnRegisterWindow(int windowNumber)
{
    const int result = Access([this, windowNumber](CentralCacheBlock& block) {
        RemoveWindow(block, windowNumber);
        // The next head is what the remaining windows wait for.
        DropEndedHeads(block, block.closeQueue);
        DropEndedHeads(block, block.frontQueue);
        return true;
    });
    // Released once the number has left the lists; a window that failed to
    // leave them keeps it, as it is still running.
    if (result == 0)
        ReleaseWindowLock(windowNumber);
    return result;
}

int CCentralCache::SetNeedClose(bool on)
{
    return Access([on](CentralCacheBlock& block) {
        block.needClose = on ? 1 : 0;
        if (on)
            std::memcpy(block.closeQueue, block.windowIds, sizeof(block.closeQueue));
        else
            std::memset(block.closeQueue, 0, sizeof(block.closeQueue));
        return true;
    });
}

int CCentralCache::SetNeedToFront(bool on)
{
    return Access([on](CentralCacheBlock& block) {
        block.needToFront = on ? 1 : 0;
        if (on)
            std::memcpy(block.frontQueue, block.windowIds, sizeof(block.frontQueue));
        else
            std::memset(block.frontQueue, 0, sizeof(block.frontQueue));
        return true;
    });
}

int CCentralCache::GetNeedClose(bool& pending, int& windowNumber)
{
    return Access([this, &pending, &windowNumber](CentralCacheBlock& block) {
        const bool changed = DropEndedHeads(block, block.closeQueue);
        pending = block.needClose != 0;
        if (pending)
            windowNumber = block.closeQueue[0];
        return changed;
    });
}

int CCentralCache::GetNeedToFront(bool& pending, int& windowNumber)
{
    return Access([this, &pending, &windowNumber](CentralCacheBlock& block) {
        const bool changed = DropEndedHeads(block, block.frontQueue);
        pending = block.needToFront != 0;
        if (pending)
            windowNumber = block.frontQueue[0];
        return changed;
    });
}

int CCentralCache::AlreadyToFront(int windowNumber)
{
    return Access([windowNumber](CentralCacheBlock& block) {
        if (RemoveFromList(block.frontQueue, windowNumber) == 0)
            block.needToFront = 0;
        return true;
    });
}

int CCentralCache::Snapshot(CentralCacheBlock& block)
{
    return Access([&block](CentralCacheBlock& shared) {
        block = shared;
        return false;
    });
}
