/*
 * Produces its faults with real mounts, a truly full file system and a real kill, so the code
 * under test meets the kernel's own answers. Both mount factories first go through
 * enterPrivateNamespace(), then hand back an object whose destructor unmounts, or null with the
 * reason in whyNot. fillUntil() and killedWrite() need no mount of their own and act on whatever
 * folder they are given; the first uses up the space of the whole file system, so it suits a small
 * tmpfs.
 */
#include "FileSystemFaults.h"

#include "platform/AtomicWrite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace FileSystemFaults {

namespace {

// 8388608 bytes: the longer a write lasts, the longer killedWrite() has to see its temporary file.
constexpr qint64 kKilledWriteSize = 8 << 20;

// Reads errno, so it must run straight after the call that failed.
QString systemError(const char *call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Moves the process into a mount namespace of its own, once; the reason it
// could not, or an empty text.
QString enterPrivateNamespace()
{
    // The static runs the lambda once and keeps its result, a failure included, so later mounts
    // share one namespace.
    static const QString whyNot = [] {
        if (geteuid() != 0)
            return QStringLiteral("mounting a file system of the test's own needs root");
        if (unshare(CLONE_NEWNS) != 0)
            return systemError("unshare(CLONE_NEWNS)");
        // The new namespace starts as a copy whose mounts may still propagate; without this
        // recursive change, later mounts could appear outside.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError("mount(MS_PRIVATE)");
        return QString();
    }();
    return whyNot;
}

qint64 deviceOf(const QString &path)
{
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? qint64(s.st_dev) : -1;
}

qint64 freeBytes(const QString &folder)
{
    struct statvfs s {};
    if (statvfs(QFile::encodeName(folder).constData(), &s) != 0)
        return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

} // namespace

std::unique_ptr<PrivateMount> PrivateMount::tmpfs(const QString &folder, qint64 size,
                                                  QString &whyNot)
{
    whyNot = enterPrivateNamespace();
    if (!whyNot.isEmpty())
        return nullptr;
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        whyNot = systemError("mount(tmpfs)");
        return nullptr;
    }
    return std::unique_ptr<PrivateMount>(new PrivateMount(folder));
}

std::unique_ptr<PrivateMount> PrivateMount::cachedView(const QString &source, const QString &folder,
                                                       QString &whyNot)
{
    whyNot = enterPrivateNamespace();
    if (!whyNot.isEmpty())
        return nullptr;
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (bindfs.isEmpty()) {
        whyNot = QStringLiteral("bindfs is not installed");
        return nullptr;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        whyNot = QStringLiteral("no /dev/fuse on this machine");
        return nullptr;
    }
    // Built before the daemon starts, so that each return below ends the daemon through the
    // destructor.
    std::unique_ptr<PrivateMount> mounted(new PrivateMount(folder));
    mounted->daemon = std::make_unique<QProcess>();
    mounted->daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -f bindfs stays in the foreground, so this QProcess is the daemon itself and not a
    // parent that exits early.
    mounted->daemon->start(bindfs,
                           {QStringLiteral("-f"), QStringLiteral("-o"),
                            QStringLiteral("attr_timeout=60,entry_timeout=60"), source, folder});
    // The mount shows as a change of folder's device number, so source and folder must start on
    // the same file system.
    const qint64 before = deviceOf(source);
    const QDeadlineTimer deadline(10000);
    while (deviceOf(folder) == before) {
        if (mounted->daemon->state() == QProcess::NotRunning || deadline.hasExpired()) {
            whyNot = QStringLiteral("bindfs did not mount the view");
            mounted->folder.clear(); // nothing to unmount
            return nullptr;
        }
        QThread::msleep(10);
    }
    return mounted;
}

PrivateMount::~PrivateMount()
{
    // Unmounting comes first because it lets bindfs exit by itself; the kill is for one still
    // running after five seconds. MNT_DETACH works even while files are open there.
    if (!folder.isEmpty())
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    if (daemon && !daemon->waitForFinished(5000)) {
        daemon->kill();
        daemon->waitForFinished();
    }
}

bool fillUntil(const QString &folder, qint64 spare)
{
    const QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral("remplissage")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'r');
    qint64 size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, page.constData(), size_t(page.size()));
        if (written <= 0)
            break;
        size += written;
    }
    // errno still belongs to the failed write here, and is tested before freeBytes() can change
    // it.
    const bool full = errno == ENOSPC && freeBytes(folder) == 0;
    // Cutting the tail frees the space: with 65536 bytes written and a spare of 8192, the file
    // shrinks to 57344.
    const bool cut = full && size >= spare && ::ftruncate(fd, size - spare) == 0;
    ::close(fd);
    return cut && freeBytes(folder) == spare;
}

QByteArray killedWriteBytes()
{
    return QByteArray(kKilledWriteSize, 'x');
}

QString killedWrite(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    // A kill can land after the rename, which leaves no temporary file, hence several attempts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess writer;
        writer.start(QStringLiteral(INTERRUPTED_WRITER), {path, QString::number(kKilledWriteSize)});
        if (!writer.waitForStarted())
            return QString();
        QString temporary;
        const QDeadlineTimer deadline(5000);
        // Polls without sleeping, since the file may exist only briefly. One already in the folder
        // would be taken for the writer's.
        while (temporary.isEmpty() && !deadline.hasExpired()) {
            for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
                if (AtomicWrite::isTemporaryName(name))
                    temporary = folder.filePath(name);
        }
        writer.kill();
        writer.waitForFinished();
        // Checked only once the writer has ended, when it can no longer rename the file.
        if (!temporary.isEmpty() && QFileInfo::exists(temporary))
            return temporary;
    }
    return QString();
}

} // namespace FileSystemFaults
