/*
 * Starts a cupsd in a temporary folder, points this process at it, and reads back the jobs and PDF
 * files of its one queue. The constructor calls start, which checks what the machine offers, has
 * writeSettings fill the folder, launches cupsd and polls until the queue answers; a step that
 * fails leaves its reason in failure_. Job queries and the cupsreject and cupsaccept commands then
 * reach that server through the CUPS_SERVER setting. The destructor stops cupsd before the folder
 * is removed.
 */
#include "PrivateSpooler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString kCupsPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// The file the cups-pdf backend reads its settings from, whatever its queue.
constexpr const char *kCupsPdfSettings = "/etc/cups/cups-pdf.conf";

// cupsd's exit code when its private mount namespace could not be made.
constexpr int kNoNamespace = 121;

QString systemProgram(const QString &name)
{
    // Searches these folders in place of PATH, which often lacks the sbin ones for an ordinary
    // login.
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Compares bytes, not characters, since an accented letter takes two bytes in UTF-8; a short
    // write counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateSpooler::PrivateSpooler()
{
    // Null when the variable is not set, but only empty when it is set to nothing; the destructor
    // needs that difference to put it back.
    previousServer_ = qgetenv("CUPS_SERVER");
    // start can fail with cupsd already running, for instance when the queue does not answer in
    // time, and that process must not linger.
    if (!start() && cupsd_.state() != QProcess::NotRunning) {
        cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
}

PrivateSpooler::~PrivateSpooler()
{
    // SIGTERM lets cupsd shut down in order; it is killed only if it is still there after 5
    // seconds. folder_ is destroyed after this body, so cupsd no longer uses its files by then.
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(2000);
        }
    }
    if (previousServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", previousServer_);
    // A null name makes libcups work out its default server again, from the environment restored
    // above.
    cupsSetServer(nullptr);
}

bool PrivateSpooler::start()
{
    if (geteuid() != 0) {
        failure_ = "needs root: the cups-pdf backend runs only as root";
        return false;
    }
    const QString cupsd = systemProgram("cupsd");
    if (cupsd.isEmpty()) {
        failure_ = "cupsd is not installed (package cups)";
        return false;
    }
    for (const QString &file : {kCupsPdfBackend, kCupsPdfPpd, QString(kCupsPdfSettings)}) {
        if (!QFile::exists(file)) {
            failure_ = file + " is missing (package printer-driver-cups-pdf)";
            return false;
        }
    }
    if (!folder_.isValid() || !writeSettings()) {
        failure_ = "the spooler's folder could not be written: " + folder_.path();
        return false;
    }

    // Every CUPS client of this process talks to the private spooler, and
    // finds its queue as the default printer.
    const QString socket = folder_.filePath("cups.sock");
    // The variable reaches the commands started as child processes, and cupsSetServer below
    // changes the libcups loaded in this process.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // These two variables name a default printer and would take precedence over the server's own
    // default.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsSetServer(QFile::encodeName(socket).constData());

    // Encoded before the fork and captured by value, because the modifier runs in the child
    // between fork and exec, where allocating memory can deadlock.
    const QByteArray settings = QFile::encodeName(folder_.filePath("cups-pdf.conf"));
    cupsd_.setChildProcessModifier([settings] {
        // cupsd ends with this process, and sees the folder's cups-pdf
        // settings in place of the machine's, in a namespace of its own.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The order matters. The child first gets its own mount namespace, then makes all its
        // mounts private so that nothing spreads back to the machine, and only then binds the
        // settings file. If one step fails the rest are skipped, and the exit code tells start
        // why.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(settings.constData(), kCupsPdfSettings, nullptr, MS_BIND, nullptr) != 0)
            _exit(kNoNamespace);
    });
    // Puts cupsd's error output into the same stream, so the failure message below can quote it.
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. Otherwise it would fork and the process watched here would
    // end at once, looking like a failed start.
    cupsd_.start(cupsd, {"-f", "-c", folder_.filePath("conf/cupsd.conf"), "-s",
                         folder_.filePath("conf/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        failure_ = "cupsd could not be started: " + cupsd_.errorString();
        return false;
    }

    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // No event loop runs here, so waitForFinished(0) is what lets QProcess notice an exit;
        // state() alone would go on saying that it runs.
        if (cupsd_.state() == QProcess::NotRunning || cupsd_.waitForFinished(0)) {
            failure_ = cupsd_.exitCode() == kNoNamespace
                           ? QString("cupsd could not have a mount namespace of its own "
                                     "(unshare or mount refused)")
                           : QString("cupsd ended at its start (exit code %1): %2 %3")
                                 .arg(cupsd_.exitCode())
                                 .arg(QString::fromLocal8Bit(cupsd_.readAll()), logTail());
            return false;
        }
        // Until the socket file exists there is no server to ask. Finding the queue then shows
        // that cupsd has loaded its printers, not merely that it listens.
        if (QFile::exists(socket)) {
            cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, kQueue, nullptr);
            if (dest) {
                cupsFreeDests(1, dest);
                return true;
            }
        }
        QThread::msleep(50);
    }
    failure_ = "cupsd did not answer within 10 s: " + logTail();
    return false;
}

bool PrivateSpooler::writeSettings()
{
    QDir dir(folder_.path());
    // The filters run as the spooler's own user, and must reach the spool.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther);
    // mkpath makes the parents too, so "conf/ppd" also gives conf and "spool/tmp" gives spool.
    for (const char *sub : {"conf/ppd", "spool/tmp", "cache", "state", "log", "pdf"})
        if (!dir.mkpath(sub))
            return false;
    const QString root = folder_.path();
    // "Order deny,allow" with no Deny line lets requests through, and no user is required, so the
    // queue commands run without a login.
    const QString cupsdConf = QString("Listen %1/cups.sock\n"
                                      "Browsing No\n"
                                      "BrowseLocalProtocols none\n"
                                      "DefaultShared No\n"
                                      "WebInterface No\n"
                                      "LogLevel info\n"
                                      "DefaultAuthType None\n"
                                      "<Location />\n"
                                      "  Order deny,allow\n"
                                      "</Location>\n"
                                      "<Policy default>\n"
                                      "  <Limit All>\n"
                                      "    Order deny,allow\n"
                                      "  </Limit>\n"
                                      "</Policy>\n")
                                  .arg(root);
    // A single arg call replaces each %1, so the paths all lie under the same root.
    const QString filesConf = QString("ServerRoot %1/conf\n"
                                      "RequestRoot %1/spool\n"
                                      "TempDir %1/spool/tmp\n"
                                      "CacheDir %1/cache\n"
                                      "StateDir %1/state\n"
                                      "Printcap %1/state/printcap\n"
                                      "AccessLog %1/log/access_log\n"
                                      "ErrorLog %1/log/error_log\n"
                                      "PageLog %1/log/page_log\n"
                                      "FileDevice No\n")
                                  .arg(root);
    // DefaultPrinter, rather than Printer, makes this the queue a client gets when it names none.
    // It starts idle and accepting, so no command is needed to enable it.
    const QString printers = QString("<DefaultPrinter %1>\n"
                                     "Info PDF\n"
                                     "DeviceURI cups-pdf:/\n"
                                     "State Idle\n"
                                     "Accepting Yes\n"
                                     "Shared No\n"
                                     "</DefaultPrinter>\n")
                                 .arg(kQueue);
    // Files named <title>-job_<id>.pdf, in the folder; its work files
    // and log there too.
    const QString cupsPdf = QString("Out %1/pdf\n"
                                    "Spool %1/cups-pdf\n"
                                    "Label 1\n"
                                    "Log %1/log\n"
                                    "LogType 1\n")
                                .arg(root);
    // Stops at the first file that fails. The PPD is copied under the queue's name because cupsd
    // looks for it as ppd/<queue>.ppd in its ServerRoot.
    return writeFile(dir.filePath("conf/cupsd.conf"), cupsdConf) &&
           writeFile(dir.filePath("conf/cups-files.conf"), filesConf) &&
           writeFile(dir.filePath("conf/printers.conf"), printers) &&
           QFile::copy(kCupsPdfPpd, dir.filePath(QString("conf/ppd/%1.ppd").arg(kQueue))) &&
           writeFile(dir.filePath("cups-pdf.conf"), cupsPdf);
}

bool PrivateSpooler::runCommand(const QString &name, const QStringList &arguments)
{
    const QString program = systemProgram(name);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    // A command that hangs is killed after 10 seconds and then waited for, so that it does not
    // outlive this call.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivateSpooler::reject()
{
    return runCommand("cupsreject", {kQueue});
}

bool PrivateSpooler::accept()
{
    return runCommand("cupsaccept", {kQueue});
}

int PrivateSpooler::lastJobId()
{
    cups_job_t *jobs = nullptr;
    // The 0 asks for the jobs of all users, not just this one's. A failed query gives -1, which
    // skips the loop and returns 0.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < count; ++i)
        last = std::max(last, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return last;
}

QList<PrivateSpooler::Job> PrivateSpooler::finishedJobs(int afterId, int timeoutMs)
{
    // Take lastJobId before printing and pass it as afterId: with 4, jobs 5 and 6 are given and
    // job 4 is not.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        cups_job_t *active = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &active, kQueue, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, active);
        // A failed query (-1) ends the wait as an empty list does. The deadline is looked at after
        // the query, so a timeout of 0 still asks once, and on expiry the jobs ended so far are
        // returned.
        if (count <= 0 || deadline.hasExpired())
            break;
        QThread::msleep(50);
    }

    QList<Job> result;
    cups_job_t *jobs = nullptr;
    // For CUPS this list also holds cancelled and aborted jobs, which is why each job's state is
    // checked below.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_COMPLETED);
    const QDir pdfs(folder_.filePath("pdf"));
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id <= afterId)
            continue;
        Job job;
        job.id = jobs[i].id;
        job.name = QString::fromUtf8(jobs[i].title);
        job.completed = jobs[i].state == IPP_JSTATE_COMPLETED;
        // The text on both sides of the number makes the match exact: job 5 does not find the file
        // of job 15.
        const QStringList files =
            pdfs.entryList({QString("*-job_%1.pdf").arg(job.id)}, QDir::Files);
        if (!files.isEmpty())
            job.pdf = pdfs.filePath(files.first());
        result << job;
    }
    cupsFreeJobs(count, jobs);
    // Sorted by number here, so the result does not depend on the order the server lists them in.
    std::sort(result.begin(), result.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return result;
}

QString PrivateSpooler::logTail() const
{
    QFile log(QDir(folder_.path()).filePath("log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // Keeps the last 15 lines: of 40 lines it starts at index 25, and of 6 the max keeps the start
    // at 0.
    return lines.mid(std::max<qsizetype>(0, lines.size() - 15)).join('\n');
}
