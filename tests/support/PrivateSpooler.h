#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS spooler of the test's own: cupsd on a socket in a temporary folder,
// with its own configuration, spool, cache and logs there, and one cups-pdf
// queue, the default printer, that writes its PDF files into the folder.
// This process's CUPS clients (Qt's printing included) are pointed at it,
// never at the machine's spooler.
//
// cups-pdf reads its settings from a fixed file of the system; cupsd runs
// in a mount namespace of its own where the folder's settings are bound
// over that file, so the machine's file is left as it is. This needs root,
// as the cups-pdf backend does.
class PrivateSpooler {
public:
    static constexpr const char *kQueue = "zuzezizu-pdf";

    PrivateSpooler();
    ~PrivateSpooler();
    PrivateSpooler(const PrivateSpooler &) = delete;
    PrivateSpooler &operator=(const PrivateSpooler &) = delete;

    // Why the spooler is not running; empty when it is.
    QString failure() const { return failure_; }

    // The queue refuses new jobs (cupsreject), or takes them again
    // (cupsaccept). True when the command succeeded.
    bool reject();
    bool accept();

    struct Job {
        int id = 0;
        QString name;           // the job's name in the queue
        QString pdf;            // the file cups-pdf wrote, empty when there is none
        bool completed = false; // printed to the end
    };
    // Waits, at most `timeoutMs`, until no job is waiting or printing, then
    // gives the jobs that ended after job `afterId`, oldest first.
    QList<Job> finishedJobs(int afterId, int timeoutMs = 30000);
    // The highest job number so far (0 when none).
    int lastJobId();

    // The end of the spooler's log, for messages.
    QString logTail() const;

private:
    bool start();
    bool writeSettings();
    bool runCommand(const QString &name, const QStringList &arguments);

    // Short, for the socket's path (at most 107 characters).
    QTemporaryDir folder_{QStringLiteral("/tmp/zuzezizu-cups-XXXXXX")};
    QProcess cupsd_;
    QString failure_;
    QByteArray previousServer_;
};
