#pragma once

#include <QString>

#include <chrono>
#include <optional>

// What the file system tells of a file without reading it: which file it is
// (device and inode), its size and the times of its last change, to the
// nanosecond where the file system keeps them. Two equal stamps of one path
// mean the same contents, unless the second change fell within the
// timestamp granularity of the first (see settled()).
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // status change (ctime), which every write and every
                         // setting of the modification time moves to now
    bool regular = false;

    bool operator==(const FileStamp &) const = default;

    // The stamp of the file at path (following links), or none when it does
    // not exist or cannot be examined. The last path given and its encoding
    // for the file system are kept from one call to the next (the settings
    // file is stamped at every read of a setting): hidden state, for one
    // thread, the program's main thread, which does all its settings work.
    static std::optional<FileStamp> of(const QString &path);
    // The stamp of an open file.
    static std::optional<FileStamp> ofHandle(int handle);

    // The wall clock in the stamps' unit.
    static qint64 now();

    // Whether a later change of the file is sure to give another stamp: its
    // last change lies at least the settle time before the instant (taken
    // before the contents were read) at which the stamp was taken. File
    // systems keep times from a few milliseconds (ext4, xfs) to two seconds
    // (FAT) apart, so a file changed within that span could change again
    // under the same stamp, with the same size.
    bool settled(qint64 takenAt) const;
};

namespace FileStampSettings {
// Two seconds, the coarsest granularity in common use.
inline constexpr std::chrono::milliseconds kDefaultSettleTime{2000};
// For tests: 0 trusts every stamp at once.
void setSettleTime(std::chrono::milliseconds span);
} // namespace FileStampSettings
