#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {
int lockFile = -1;
std::optional<bool> answer;
QString lockName;

QString defaultLockPath()
{
    // One lock per installed program (its folder), as a copy started from
    // another folder is another program for the user.
    const QByteArray folder = QCoreApplication::applicationDirPath().toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12));
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/zuzezizu-") + hash + QStringLiteral(".lock");
}

// Takes the system's lock on the file; true when another process holds it.
// The lock lives with the open file, not in what the file holds: the system
// drops it when its owner ends, however it ends (killed included), so a file
// left behind, empty or not, never stops a start. The file is never removed:
// a copy that opened it just before would hold a lock on a name that a third
// copy creates anew. Not inherited by programs the copy starts.
bool lockHeldElsewhere(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    // A lock that cannot be had for another reason than a live owner (no
    // writable folder, a file of another user) must not stop the program.
    if (fd < 0)
        return false;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        lockFile = fd;
        return false;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}
} // namespace

namespace SingleInstance {

bool anotherCopyWasRunning()
{
    if (!answer)
        answer = lockHeldElsewhere(lockName.isEmpty() ? defaultLockPath() : lockName);
    return *answer;
}

void setLockName(const QString &name)
{
    lockName = name;
}

void reset()
{
    if (lockFile >= 0)
        ::close(lockFile);
    lockFile = -1;
    answer.reset();
}

} // namespace SingleInstance
