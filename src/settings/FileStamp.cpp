/*
 * Turns the results of stat and fstat into comparable FileStamp values and judges whether a stamp
 * is old enough to rely on. Stamps taken by path and by handle go through one conversion, so they
 * can be compared with each other. settled() reads a process-wide span that setSettleTime()
 * replaces for all later calls.
 */
#include "settings/FileStamp.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace {

std::chrono::milliseconds &settleTime()
{
    static std::chrono::milliseconds span = FileStampSettings::kDefaultSettleTime;
    return span;
}

qint64 nanoseconds(const timespec &t)
{
    // The cast comes first so that the product is computed in 64 bits.
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp fromStat(const struct stat &s)
{
    FileStamp stamp;
    stamp.device = qint64(s.st_dev);
    stamp.inode = qint64(s.st_ino);
    stamp.size = qint64(s.st_size);
    stamp.modified = nanoseconds(s.st_mtim);
    stamp.changed = nanoseconds(s.st_ctim);
    stamp.regular = S_ISREG(s.st_mode);
    return stamp;
}

} // namespace

std::optional<FileStamp> FileStamp::of(const QString &path)
{
    // The settings are stamped on every read of them, always under one path:
    // its encoding for the file system is kept rather than made each time.
    static QString lastPath;
    static QByteArray lastEncoded;
    if (path != lastPath || lastEncoded.isEmpty()) {
        lastPath = path;
        lastEncoded = QFile::encodeName(path);
    }
    struct stat s {};
    if (::stat(lastEncoded.constData(), &s) != 0)
        return std::nullopt;
    return fromStat(s);
}

std::optional<FileStamp> FileStamp::ofHandle(int handle)
{
    struct stat s {};
    if (::fstat(handle, &s) != 0)
        return std::nullopt;
    return fromStat(s);
}

qint64 FileStamp::now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

bool FileStamp::settled(qint64 takenAt) const
{
    const qint64 span = std::chrono::nanoseconds(settleTime()).count();
    // With the default span, a change at 10 s counts as settled from 12 s on, that instant
    // included. A zero span accepts even a change time later than takenAt.
    return span == 0 || changed + span <= takenAt;
}

namespace FileStampSettings {
void setSettleTime(std::chrono::milliseconds span)
{
    settleTime() = span;
}
} // namespace FileStampSettings
