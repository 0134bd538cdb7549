#include "platform/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral(".zuzezizu-tmp-");
constexpr int kRandomLength = 8;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The file a write of path replaces: path itself, or the end of the chain of
// links that starts there (which may not exist yet). Empty when the chain
// does not end.
QString target(const QString &path)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == kMaxLinks)
            return QString();
        info = QFileInfo(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

QString randomPart()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(36)]);
    return part;
}

// Creates a temporary file beside the target, open for writing; -1 when none
// could be made. Its name is left in temporary.
int createTemporary(const QFileInfo &target, QByteArray &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = QFile::encodeName(
            target.absoluteDir().filePath(u'.' + target.fileName() + kMarker + randomPart()));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The sync brings back the errors that a file system reports only once the
// data leaves the cache (a full disk on some, a server's on a network one),
// and puts the bytes on the disk before the rename makes them the file's. A
// file system that cannot sync says so with EINVAL, which is no failure of
// the write.
bool synced(int fd)
{
    while (::fdatasync(fd) != 0) {
        if (errno == EINVAL || errno == ENOTSUP || errno == EROFS)
            return true;
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

namespace AtomicWrite {

bool replace(const QString &path, const QByteArray &bytes)
{
    const QString resolved = target(path);
    if (resolved.isEmpty())
        return false;
    const QFileInfo file(resolved);
    const QByteArray encoded = QFile::encodeName(resolved);
    struct stat old {};
    const bool exists = ::stat(encoded.constData(), &old) == 0;
    if (exists && ::access(encoded.constData(), W_OK) != 0)
        return false;

    QByteArray temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0)
        return false;
    bool ok =
        (!exists || ::fchmod(fd, old.st_mode & 0777) == 0) && writeAll(fd, bytes) && synced(fd);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), encoded.constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..+") + QRegularExpression::escape(kMarker) +
        QStringLiteral("[a-z0-9]{%1}").arg(kRandomLength)));
    return pattern.match(name).hasMatch();
}

void removeInterruptedWrites(const QString &folder)
{
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QStringLiteral(".*") + kMarker + u'*'},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        const QFileInfo file(dir.filePath(candidate));
        if (isTemporaryName(candidate) && file.isFile() && !file.isSymLink())
            QFile::remove(file.filePath());
    }
}

} // namespace AtomicWrite
