#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <optional>

namespace {
std::unique_ptr<QLockFile> lock;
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
} // namespace

namespace SingleInstance {

bool anotherCopyWasRunning()
{
    if (answer)
        return *answer;
    lock = std::make_unique<QLockFile>(lockName.isEmpty() ? defaultLockPath() : lockName);
    lock->setStaleLockTime(0); // held for the whole run: never stale while its owner lives
    const bool locked = lock->tryLock(0);
    // A lock that cannot be taken for another reason than a live owner (no
    // writable folder) must not stop the program from starting.
    answer = !locked && lock->error() == QLockFile::LockFailedError;
    return *answer;
}

void setLockName(const QString &name)
{
    lockName = name;
}

void reset()
{
    lock.reset();
    answer.reset();
}

} // namespace SingleInstance
