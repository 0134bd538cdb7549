#include "platform/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

// The test runs copies of itself as the other copies of the program: with
// the first variable below set, main() only asks the question and exits with
// the answer; with the second, it takes the lock, starts a long-lived
// process of its own (which inherits what is not closed on exec), writes the
// answer and that process's id, and waits to be killed.
static const char *childVariable = "SINGLE_INSTANCE_CHILD_LOCK";
static const char *holderVariable = "SINGLE_INSTANCE_HOLDER_LOCK";

namespace {

// The exit code of a copy started on the lock: 1 when it saw another copy.
int secondCopyAnswer(const QString &lock)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childVariable, lock);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(10000))
        return -1;
    return child.exitCode();
}

int holdLock(const QString &lock)
{
    SingleInstance::setLockName(lock);
    const bool other = SingleInstance::anotherCopyWasRunning();
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    sleeper.waitForStarted();
    std::printf("%d %lld\n", other ? 1 : 0, static_cast<long long>(sleeper.processId()));
    std::fflush(stdout);
    std::getchar(); // until killed, or the test's end closes the pipe
    return 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsDetected()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("copy.lock");
        SingleInstance::setLockName(lock);
        SingleInstance::reset();
        QVERIFY(!SingleInstance::anotherCopyWasRunning());
        QVERIFY(!SingleInstance::anotherCopyWasRunning()); // kept answer

        QCOMPARE(secondCopyAnswer(lock), 1); // the child saw us running

        SingleInstance::reset(); // we stop: a new copy runs alone
        QCOMPARE(secondCopyAnswer(lock), 0);
    }

    // A lock file that a copy left behind when it was killed never stops a
    // start, whatever it holds, and the copy that starts holds the lock.
    void leftLockFileNeverStopsAStart_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // Killed between creating the file and writing to it.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unreadable") << QByteArray("\xff\xfe\x00garbage", 10);
        // Killed later: the file names a process that has ended.
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        ended.waitForStarted();
        const qint64 pid = ended.processId();
        ended.waitForFinished();
        QTest::newRow("naming an ended process") << QByteArray::number(pid) + "\nzuzezizu\n\n";
    }
    void leftLockFileNeverStopsAStart()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString lock = dir.filePath("copy.lock");
        QFile left(lock);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(contents);
        left.close();

        QCOMPARE(secondCopyAnswer(lock), 0);
        SingleInstance::setLockName(lock);
        SingleInstance::reset();
        QVERIFY(!SingleInstance::anotherCopyWasRunning());
        QCOMPARE(secondCopyAnswer(lock), 1);
        SingleInstance::reset();
    }

    // A copy killed while it holds the lock stops the next one while it runs
    // and none once it is gone, even with a process it started still alive.
    void killedCopyFreesTheLock()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("copy.lock");
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(holderVariable, lock);
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(holder.waitForReadyRead(10000));
        const QList<QByteArray> reply = holder.readLine().trimmed().split(' ');
        QCOMPARE(reply.size(), 2);
        const pid_t sleeper = static_cast<pid_t>(reply[1].toLongLong());
        const auto endSleeper = qScopeGuard([sleeper] {
            if (sleeper > 0)
                ::kill(sleeper, SIGKILL);
        });
        QCOMPARE(reply[0], QByteArray("0"));
        QVERIFY(sleeper > 0);

        QCOMPARE(secondCopyAnswer(lock), 1);
        holder.kill(); // SIGKILL: nothing of the copy's own runs
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(secondCopyAnswer(lock), 0);
    }

    void unwritableLockFolderStillStarts()
    {
        SingleInstance::setLockName("/nonexistent-folder/for/sure/copy.lock");
        SingleInstance::reset();
        QVERIFY(!SingleInstance::anotherCopyWasRunning());
        SingleInstance::reset();
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray childLock = qgetenv(childVariable);
    if (!childLock.isEmpty()) {
        SingleInstance::setLockName(QString::fromLocal8Bit(childLock));
        return SingleInstance::anotherCopyWasRunning() ? 1 : 0;
    }
    const QByteArray heldLock = qgetenv(holderVariable);
    if (!heldLock.isEmpty())
        return holdLock(QString::fromLocal8Bit(heldLock));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
