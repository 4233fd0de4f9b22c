#include "PresetFile.h"

#include "ProtocolHelperBase.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace PresetFile {

int Read(const QString& path, const QString& extension, int fileTag, ProtocolHelperBase* helper)
{
    if (path.isEmpty() || !helper)
        return kNoPathOrHelper;
    if (!path.endsWith(QLatin1Char('.') + extension, Qt::CaseSensitive))
        return kWrongExtension;
    if (!QFileInfo::exists(path))
        return kMissingFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kUnreadable;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        return kShortHeader;
    if (qFromLittleEndian<qint32>(header.constData() + kTagOffset) != fileTag)
        return kForeignTag;
    // A length the buffer cannot hold is refused like a short file, before any read.
    const int length = qFromLittleEndian<qint16>(header.constData() + kLengthOffset);
    if (length < 0 || length > kDataBufferSize)
        return kShortData;
    std::vector<unsigned char> data(kDataBufferSize, 0);
    if (file.read(reinterpret_cast<char*>(data.data()), length) != length)
        return kShortData;
    if (helper->Parse(data.data(), length) != 0)
        return kRefusedImage;
    return kRead;
}

int Write(const QString& path, int fileTag, int presetSize, ProtocolHelperBase* helper)
{
    if (path.isEmpty())
        return kNoPath;
    if (!helper)
        return kNoHelper;

    std::vector<unsigned char> image(kDataBufferSize, 0);
    int length = kDataBufferSize;
    // Whatever Serialize answers, the file gets the preset size: the zero-filled
    // buffer stands in for what it did not write.
    helper->Serialize(image.data(), length);
    length = std::max(0, std::min(length, kDataBufferSize));
    const int dataSize = std::max(0, std::min(presetSize, kDataBufferSize));
    const int skip = length > dataSize ? length - dataSize : 0;

    QByteArray bytes(kHeaderSize, '\0');
    qToLittleEndian<qint32>(fileTag, bytes.data() + kTagOffset);
    qToLittleEndian<quint16>(static_cast<quint16>(dataSize), bytes.data() + kLengthOffset);
    bytes.append(reinterpret_cast<const char*>(image.data()) + skip, dataSize);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return kCannotOpen;
    // commit() alone does not see a failed flush of the last buffered bytes.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError
        || !file.commit()) {
        file.cancelWriting();
        return kWriteFailed;
    }
    return kWritten;
}

} // namespace PresetFile
