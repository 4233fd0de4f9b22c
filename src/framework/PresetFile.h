// The preset file on disk: an 86-byte header (the model's file tag and the
// image length) followed by the preset image. The one reader and the one writer
// that the main windows and the batch-send rows share.
#pragma once

#include <QString>

class ProtocolHelperBase;

namespace PresetFile {

constexpr int kHeaderSize = 86;
constexpr int kTagOffset = 0;    // signed 32-bit, little-endian
constexpr int kLengthOffset = 49; // 16-bit, little-endian: written unsigned, read signed
// Largest image a file may announce: the read buffer and the writer's work buffer.
constexpr int kDataBufferSize = 2048;

// Result codes of Read.
enum ReadResult : int {
    kRead = 0,
    kNoPathOrHelper = -1,  // empty path, or nothing to parse into (checked before the file is touched)
    kWrongExtension = -2,  // the path does not end in "." + extension (case-sensitive)
    kMissingFile = -3,
    kUnreadable = -4,      // cannot be opened for reading (a folder, no permission)
    kShortHeader = -5,
    kForeignTag = -6,      // the header names another model
    kShortData = -7,       // fewer bytes than announced, or a length outside 0..kDataBufferSize
    kRefusedImage = -8,    // the helper's Parse refused the image
};

// Result codes of Write.
enum WriteResult : int {
    kWritten = 0,
    kNoPath = -1,
    kCannotOpen = -2,
    kNoHelper = -3,   // checked before the file is touched, so an existing file survives
    kWriteFailed = -4, // the bytes did not all reach the disk; the old file is kept
};

// Checks the file at `path` and hands its image to `helper`. Only a 0 result
// changes the helper (every helper refuses a short image before changing anything).
int Read(const QString& path, const QString& extension, int fileTag, ProtocolHelperBase* helper);

// Writes the header and exactly `presetSize` bytes of `helper`'s image to
// `path`: an image longer than that loses its leading bytes (upload markers), a
// shorter one is padded with zeros. Written aside and renamed, so a failed
// write leaves the previous file.
int Write(const QString& path, int fileTag, int presetSize, ProtocolHelperBase* helper);

} // namespace PresetFile
