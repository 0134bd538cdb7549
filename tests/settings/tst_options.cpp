#include "platform/Windows1252.h"
#include "settings/Options.h"
#include "settings/ProfileFile.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fixture()
{
    return fileBytes(QStringLiteral(TESTS_DIR "/settings/fixtures/Options-1252.ini"));
}

QByteArray cp1252(const QString &text)
{
    return Windows1252::fromUnicode(text);
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
    QTemporaryDir *dir = nullptr;

    QString iniPath() const { return dir->path() + QStringLiteral("/Options.ini"); }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        setProgramFolderOverride(dir->path());
    }
    void cleanup()
    {
        setProgramFolderOverride(QString());
        delete dir;
        dir = nullptr;
    }

    void codePage()
    {
        QCOMPARE(Windows1252::fromUnicode(QStringLiteral("é€œ")), QByteArray("\xe9\x80\x9c"));
        QCOMPARE(Windows1252::fromUnicode(QStringLiteral("a中😀b")), QByteArray("a??b"));
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(Windows1252::fromUnicode(Windows1252::toUnicode(all)), all);
        QCOMPARE(Windows1252::toUnicode("\x80\xe9"), QStringLiteral("€é"));
    }

    void firstWriteCreatesFile()
    {
        QVERIFY(!QFile::exists(iniPath()));
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        EcrireOption(Options::kSection, Options::kMethodeCourante, QStringLiteral("0"));
        QCOMPARE(fileBytes(iniPath()),
                 cp1252(QStringLiteral(
                     "[Options]\r\nMéthode Warin=1\r\nAutre Méthode la Plus Courante=0\r\n")));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));
    }

    void readsFixture_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("key with é") << "Options"
                                    << "Méthode Warin"
                                    << "0";
        QTest::newRow("second method key") << "Options"
                                           << "Autre Méthode la Plus Courante"
                                           << "1";
        QTest::newRow("key in other case") << "Options"
                                           << "MÉTHODE WARIN"
                                           << "0";
        QTest::newRow("section in other case") << "OPTIONS"
                                               << "Méthode Warin"
                                               << "0";
        QTest::newRow("blanks around key and value") << "Autre"
                                                     << "Clé"
                                                     << "valeur été €";
        QTest::newRow("key of another section") << "Options"
                                                << "Clé"
                                                << "";
        QTest::newRow("absent key") << "Options"
                                    << "Marge Impression Gauche de la Page Chambre du Roi"
                                    << "";
        QTest::newRow("absent section") << "Rien"
                                        << "Méthode Warin"
                                        << "";
        QTest::newRow("line without =") << "Autre"
                                        << "Sans signe"
                                        << "";
    }
    void readsFixture()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeBytes(iniPath(), fixture());
        QCOMPARE(LireOption(section, key), value);
    }

    void absentFileReadsEmpty()
    {
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString());
        QVERIFY(!QFile::exists(iniPath()));
    }

    void longValueIsCut()
    {
        const QString value(300, u'7');
        writeBytes(iniPath(), "[Options]\r\nMarge=" + value.toLatin1() + "\r\n");
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("Marge")), value.left(254));
    }

    void quotedValueLosesQuotes()
    {
        writeBytes(iniPath(), "[Options]\r\na=\"12\"\r\nb='x\r\n");
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("a")), QStringLiteral("12"));
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("b")), QStringLiteral("'x"));
    }

    void writeKeepsOtherLines_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray f = fixture();
        QByteArray replaced = f;
        replaced.replace(cp1252(QStringLiteral("Chambre du Roi=12\r\n")),
                         cp1252(QStringLiteral("Chambre du Roi=5\r\n")));
        QTest::newRow("replaces a margin key")
            << "Options" << Options::kMargeHautRoi << "5" << replaced;
        QByteArray caseKept = f;
        caseKept.replace(cp1252(QStringLiteral("Méthode Warin=0")),
                         cp1252(QStringLiteral("méthode warin=1")));
        QTest::newRow("matches the key in other case") << "options"
                                                       << "méthode warin"
                                                       << "1" << caseKept;
        QByteArray added = f;
        added.replace(cp1252(QStringLiteral("Chambre du Roi=12\r\n")),
                      cp1252(QStringLiteral("Chambre du Roi=12\r\n") + Options::kMargeGaucheRoi +
                             QStringLiteral("=3\r\n")));
        QTest::newRow("adds a key after the section's last line")
            << "Options" << Options::kMargeGaucheRoi << "3" << added;
        QTest::newRow("adds a section at the end")
            << "Neuve"
            << "Clé"
            << "é" << f + cp1252(QStringLiteral("[Neuve]\r\nClé=é\r\n"));
    }
    void writeKeepsOtherLines()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        writeBytes(iniPath(), fixture());
        EcrireOption(section, key, value);
        QCOMPARE(fileBytes(iniPath()), expected);
        QCOMPARE(LireOption(section, key), value);
    }

    void marginWriteLeavesOtherKeys()
    {
        const QString keys[] = {Options::kMethodeWarin,   Options::kMethodeCourante,
                                Options::kMargeHautRoi,   Options::kMargeGaucheRoi,
                                Options::kMargeHautReine, Options::kMargeGaucheReine};
        for (int i = 0; i < 6; ++i)
            EcrireOption(Options::kSection, keys[i], QString::number(i));
        EcrireOption(Options::kSection, Options::kMargeGaucheReine, QStringLiteral("2,5"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(LireOption(Options::kSection, keys[i]), QString::number(i));
        QCOMPARE(LireOption(Options::kSection, Options::kMargeGaucheReine), QStringLiteral("2,5"));
    }

    void lfOnlyFile()
    {
        writeBytes(iniPath(), cp1252(QStringLiteral("[Options]\nMéthode Warin=1\nfin=x")));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("fin")), QStringLiteral("x"));
        EcrireOption(Options::kSection, Options::kMethodeCourante, QStringLiteral("0"));
        QCOMPARE(fileBytes(iniPath()),
                 cp1252(QStringLiteral(
                     "[Options]\nMéthode Warin=1\nfin=x\r\nAutre Méthode la Plus Courante=0\r\n")));
    }

    void refusesLineBreaks()
    {
        QVERIFY(!ProfileFile::writeValue(iniPath(), QStringLiteral("Options"), QStringLiteral("a"),
                                         QStringLiteral("1\r\n[Autre]")));
        QVERIFY(!ProfileFile::writeValue(iniPath(), QStringLiteral("Options"),
                                         QStringLiteral("a=b"), QStringLiteral("1")));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void unwritablePlaceFailsSilently()
    {
        setProgramFolderOverride(dir->path() + QStringLiteral("/absent"));
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString());
        QVERIFY(!ProfileFile::writeValue(Options::filePath(), Options::kSection,
                                         Options::kMethodeWarin, QStringLiteral("1")));

        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Options.ini")));
        QVERIFY(!ProfileFile::writeValue(iniPath(), Options::kSection, Options::kMethodeWarin,
                                         QStringLiteral("1")));
        QVERIFY(QFileInfo(iniPath()).isDir());
    }

    void readOnlyFolderFailsSilently()
    {
        if (geteuid() == 0)
            QSKIP("root ignores file permissions");
        writeBytes(iniPath(), fixture());
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner);
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        QVERIFY(!ProfileFile::writeValue(iniPath(), Options::kSection, Options::kMethodeWarin,
                                         QStringLiteral("1")));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("0"));
        QCOMPARE(fileBytes(iniPath()), fixture());
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void methodFromOptions_data()
    {
        QTest::addColumn<QString>("warin");
        QTest::addColumn<QString>("courante");
        QTest::addColumn<bool>("writeKeys");
        QTest::addColumn<int>("method");
        const int warin = int(CalculationMethod::Warin);
        const int common = int(CalculationMethod::Common);
        QTest::newRow("Warin chosen") << "1"
                                      << "0" << true << warin;
        QTest::newRow("common chosen") << "0"
                                       << "1" << true << common;
        QTest::newRow("both 1: Warin first") << "1"
                                             << "1" << true << warin;
        QTest::newRow("neither: Warin") << "0"
                                        << "0" << true << warin;
        QTest::newRow("no file: Warin") << ""
                                        << "" << false << warin;
        QTest::newRow("Warin flag not a number") << "oui"
                                                 << "1" << true << common;
        QTest::newRow("common flag not a number") << "0"
                                                  << "oui" << true << warin;
        QTest::newRow("1,0 reads as 1") << "0"
                                        << "1,0" << true << common;
    }
    void methodFromOptions()
    {
        QFETCH(QString, warin);
        QFETCH(QString, courante);
        QFETCH(bool, writeKeys);
        QFETCH(int, method);
        if (writeKeys) {
            EcrireOption(Options::kSection, Options::kMethodeWarin, warin);
            EcrireOption(Options::kSection, Options::kMethodeCourante, courante);
        }
        QCOMPARE(int(::methodFromOptions()), method);
    }
};

QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
