#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// File systems in the states where writes go wrong, made for one test: a
// small tmpfs to fill up, a bindfs view that answers stat from a cache, and
// a writer killed between its temporary file and its rename.
namespace FileSystemFaults {

// A file system mounted on an existing folder, in a mount namespace of the
// test process's own (nothing outside the process sees it), unmounted when
// it goes. Mounting needs root; the first mount moves the process into its
// namespace.
class PrivateMount {
public:
    // A tmpfs of size bytes (a multiple of the page size) on folder; none,
    // with the reason in whyNot, where it cannot be made.
    static std::unique_ptr<PrivateMount> tmpfs(const QString &folder, qint64 size, QString &whyNot);
    // folder shows source through bindfs, which keeps the attributes it read
    // for a minute: a stat through folder does not see a change made in
    // source during that time.
    static std::unique_ptr<PrivateMount> cachedView(const QString &source, const QString &folder,
                                                    QString &whyNot);
    ~PrivateMount();
    PrivateMount(const PrivateMount &) = delete;
    PrivateMount &operator=(const PrivateMount &) = delete;

private:
    explicit PrivateMount(const QString &folder) : folder(folder) {}
    QString folder;
    std::unique_ptr<QProcess> daemon;
};

// Fills the file system of folder with the file "remplissage" until exactly
// spare bytes (a multiple of the page size) stay free; false when it could
// not.
bool fillUntil(const QString &folder, qint64 spare);

// The bytes the killed writer of killedWrite() writes.
QByteArray killedWriteBytes();

// Starts a process that replaces the file at path with killedWriteBytes()
// again and again, and kills it (SIGKILL) once its temporary file is there:
// returns the full name of the temporary file it left, or an empty text when
// no kill landed between a temporary file and its rename.
QString killedWrite(const QString &path);

} // namespace FileSystemFaults
