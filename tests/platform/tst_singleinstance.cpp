#include "platform/SingleInstance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The test runs a copy of itself as the "second copy": with the variable
// below set, main() only asks the question and exits with the answer.
static const char *childVariable = "SINGLE_INSTANCE_CHILD_LOCK";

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

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(childVariable, lock);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 1); // the child saw us running

        SingleInstance::reset(); // we stop: a new copy runs alone
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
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
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
