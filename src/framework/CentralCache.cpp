#include "CentralCache.h"


#include "LogHelper.h"

#include <QBuffer>
#include <QByteArray>
#include <QThread>
#include <QtEndian>

#include <cstring>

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
    // Two editors starting together can collide inside the system's own key
    // set-up (the semaphore behind the lock is being created by the other
    // process): such a failure is transient, so try again a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0)
            QThread::msleep(static_cast<unsigned long>(10 * attempt));
        if (TryAttachOrCreate())
            return;
        const QSharedMemory::SharedMemoryError error = m_sharedMemory.error();
        if (error != QSharedMemory::KeyError && error != QSharedMemory::LockError
            && error != QSharedMemory::NotFound && error != QSharedMemory::AlreadyExists)
            break;
    }
    g_LogHelper.OutputLogInfo(4, "invoke sharedMemory.create() fail.");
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
    if (m_sharedMemory.isAttached())
        m_sharedMemory.detach();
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
    const int result = Access([&assigned](CentralCacheBlock& block) {
        block.lastWindowId = static_cast<uint16_t>(block.lastWindowId + 1);
        assigned = static_cast<int16_t>(block.lastWindowId);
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
    return result;
}

int CCentralCache::UnRegisterWindow(int windowNumber)
{
    return Access([windowNumber](CentralCacheBlock& block) {
        RemoveFromList(block.windowIds, windowNumber);
        if (RemoveFromList(block.closeQueue, windowNumber) == 0)
            block.needClose = 0;
        if (RemoveFromList(block.frontQueue, windowNumber) == 0)
            block.needToFront = 0;
        return true;
    });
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
    return Access([&pending, &windowNumber](CentralCacheBlock& block) {
        pending = block.needClose != 0;
        if (pending)
            windowNumber = block.closeQueue[0];
        return false;
    });
}

int CCentralCache::GetNeedToFront(bool& pending, int& windowNumber)
{
    return Access([&pending, &windowNumber](CentralCacheBlock& block) {
        pending = block.needToFront != 0;
        if (pending)
            windowNumber = block.frontQueue[0];
        return false;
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
