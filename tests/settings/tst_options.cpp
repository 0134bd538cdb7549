/*
 * Exercises the reading and writing of "Options.ini", from single keys up to the choice of
 * calculation method. init() gives a test its own temporary folder and names it as the program
 * folder, so LireOption(), EcrireOption() and MethodKeys work on a file there. EcrireOption()
 * reports nothing, so failures are seen through ProfileFile::writeValue() or by comparing the
 * file's bytes. Several tests concern the copy of the file kept between reads: a FileStamp tells
 * whether it still holds, a settle time delays trust in a fresh stamp, and contentReads() counts
 * real reads. The last groups cover full disks, cached stamps and interrupted writes.
 */
#include "platform/AtomicWrite.h"
#include "platform/Windows1252.h"
#include "settings/FileStamp.h"
#include "settings/MethodKeys.h"
#include "settings/Options.h"
#include "settings/ProfileFile.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "support/FileSystemFaults.h"

#include <cstdio>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file, so tests that care
// about absence ask QFile::exists() as well.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// QVERIFY leaves just the function it stands in, by a plain return, which is why helpers that use
// it return void. After a failure here the calling test still runs on, though it is marked as
// failed. The file is flushed and closed when the QFile goes out of scope, before the caller reads
// it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// TESTS_DIR must be a string literal set by the build, since it is joined to the path at compile
// time. Tests write a copy of these bytes into their own folder and leave the original alone.
QByteArray fixture()
{
    return fileBytes(QStringLiteral(TESTS_DIR "/settings/fixtures/Options-1252.ini"));
}

// Expected bytes are built with the Windows1252 code, which codePage() checks by itself against
// literal bytes.
QByteArray cp1252(const QString &text)
{
    return Windows1252::fromUnicode(text);
}

// A file must be open for its time to be set. ReadWrite is used because WriteOnly alone would
// empty it.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Rewrites the file's bytes in place: same inode, and the same size when the
// bytes are as long as before.
void rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    // ReadWrite keeps the present content, and with it the inode; the resize then cuts off what is
    // left of the old bytes when the new ones are shorter.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.resize(bytes.size()));
}

// An "Options.ini" of about a megabyte: the two method keys, then many keys
// of another section.
QByteArray largeFile()
{
    QByteArray bytes =
        cp1252(QStringLiteral("[Options]\r\nMéthode Warin=1\r\nAutre Méthode la Plus Courante=0\r\n"
                              "[Remplissage]\r\n"));
    // The shift binds tighter than the comparison, so lines are added until the size reaches
    // 1048576 bytes, about 33000 keys. The content depends on nothing outside, so a second call
    // gives the same bytes to compare with.
    for (int i = 0; bytes.size() < 1 << 20; ++i)
        bytes += "Cle" + QByteArray::number(i) + "=valeur de remplissage\r\n";
    return bytes;
}

// The fixture with the four margin keys and about 6.7 kB of other keys:
// more than one page of a file system, so that a write can stop within it.
QByteArray fileOfTwoPages()
{
    // The fixture already holds the top margin of the king's chamber, 12; the other three go in at
    // the end of [Options], before the blank line ahead of [Autre].
    QByteArray bytes = fixture();
    bytes.replace("\r\n\r\n[Autre]", "\r\n" + cp1252(Options::kMargeGaucheRoi) + "=3\r\n" +
                                         cp1252(Options::kMargeHautReine) + "=4\r\n" +
                                         cp1252(Options::kMargeGaucheReine) + "=5\r\n\r\n[Autre]");
    bytes += "[Remplissage]\r\n";
    // 6700 bytes lie between one page of 4096 and two of 8192, which the "room for one page of
    // two" row relies on.
    for (int i = 0; bytes.size() < 6700; ++i)
        bytes += "Cle" + QByteArray::number(i) + "=valeur de remplissage\r\n";
    return bytes;
}

// Hidden files are listed because the writer's temporary names start with a dot. Sorting by name
// lets callers compare with a fixed list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// The folder, the program folder override and the settle time are the state the tests work with;
// the last two are global, so cleanup() has to put them back.
class TestOptions : public QObject {
    Q_OBJECT
    QTemporaryDir *dir = nullptr;

    // The path in the test's own folder. It does not follow a later override, so tests that move
    // the program folder use Options::filePath() instead.
    QString iniPath() const { return dir->path() + QStringLiteral("/Options.ini"); }

private slots:
    // Qt Test calls this before every test function and again for each row of its table, so no row
    // sees a file left by another.
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        setProgramFolderOverride(dir->path());
    }
    void cleanup()
    {
        // A settle time of zero left behind by one test would change how often the following ones
        // read the file. Cleanup runs after failed and skipped tests too.
        FileStampSettings::setSettleTime(FileStampSettings::kDefaultSettleTime);
        setProgramFolderOverride(QString());
        delete dir;
        dir = nullptr;
    }

    void codePage()
    {
        // These three characters have one byte each in Windows-1252, two of them in the range 80
        // to 9f, where Latin-1 has control codes.
        QCOMPARE(Windows1252::fromUnicode(QStringLiteral("é€œ")), QByteArray("\xe9\x80\x9c"));
        // A character the code page lacks becomes one question mark. The emoji takes two UTF-16
        // units and must still give one mark, not two.
        QCOMPARE(Windows1252::fromUnicode(QStringLiteral("a中😀b")), QByteArray("a??b"));
        QByteArray all;
        // Windows-1252 assigns no character to a few byte values. Those must survive the round
        // trip as well, or rewriting a file would alter lines nobody touched.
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
        // The first write creates the file with its section line; the second adds its key under
        // the same section. Lines end in CR LF and accents take one byte.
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
        // Names match without regard to case, and that goes for accented letters too: É finds é.
        QTest::newRow("key in other case") << "Options"
                                           << "MÉTHODE WARIN"
                                           << "0";
        QTest::newRow("section in other case") << "OPTIONS"
                                               << "Méthode Warin"
                                               << "0";
        // Blanks around the key and the value are dropped, but those inside the value stay.
        QTest::newRow("blanks around key and value") << "Autre"
                                                     << "Clé"
                                                     << "valeur été €";
        // A key is looked up in its own section; the same name elsewhere does not count. As in the
        // rows below, not finding it gives an empty value, not an error.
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
        // Reading must not create the file as a side effect.
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString());
        QVERIFY(!QFile::exists(iniPath()));
    }

    void longValueIsCut()
    {
        // A value is cut to 254 characters on reading, so 46 of the 300 are lost here.
        const QString value(300, u'7');
        writeBytes(iniPath(), "[Options]\r\nMarge=" + value.toLatin1() + "\r\n");
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("Marge")), value.left(254));
    }

    void quotedValueLosesQuotes()
    {
        // A pair of quotes around the value is taken off; a lone opening quote is part of the
        // value and stays.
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
        // The expected bytes are the fixture with one edit, so a row fails if a write touches
        // anything besides its own line.
        QByteArray replaced = f;
        replaced.replace(cp1252(QStringLiteral("Chambre du Roi=12\r\n")),
                         cp1252(QStringLiteral("Chambre du Roi=5\r\n")));
        QTest::newRow("replaces a margin key")
            << "Options" << Options::kMargeHautRoi << "5" << replaced;
        // The key line is rewritten with the caller's spelling, "méthode warin=1", while the
        // section line keeps the one it had, although the caller wrote "options".
        QByteArray caseKept = f;
        caseKept.replace(cp1252(QStringLiteral("Méthode Warin=0")),
                         cp1252(QStringLiteral("méthode warin=1")));
        QTest::newRow("matches the key in other case") << "options"
                                                       << "méthode warin"
                                                       << "1" << caseKept;
        // A new key goes directly below the section's last key line, not at the end of the file,
        // where it would belong to another section.
        QByteArray added = f;
        added.replace(cp1252(QStringLiteral("Chambre du Roi=12\r\n")),
                      cp1252(QStringLiteral("Chambre du Roi=12\r\n") + Options::kMargeGaucheRoi +
                             QStringLiteral("=3\r\n")));
        QTest::newRow("adds a key after the section's last line")
            << "Options" << Options::kMargeGaucheRoi << "3" << added;
        // A missing section is appended with its key, and no blank line is put before it.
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
        // Reading back with the very names used for writing shows that a key written in another
        // case is found again.
        QCOMPARE(LireOption(section, key), value);
    }

    void marginWriteLeavesOtherKeys()
    {
        const QString keys[] = {Options::kMethodeWarin,   Options::kMethodeCourante,
                                Options::kMargeHautRoi,   Options::kMargeGaucheRoi,
                                Options::kMargeHautReine, Options::kMargeGaucheReine};
        // Values 0 to 5 are all different, so a write that lands on the wrong key shows up. The
        // last key is then changed, and the loop after it stops at 5 to check the other five.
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
        // The last line, "fin=x", has no line end. One must be added before the new key, or the
        // two would run together. Old LF ends stay as they are; what the write adds ends in CR LF.
        EcrireOption(Options::kSection, Options::kMethodeCourante, QStringLiteral("0"));
        QCOMPARE(fileBytes(iniPath()),
                 cp1252(QStringLiteral(
                     "[Options]\nMéthode Warin=1\nfin=x\r\nAutre Méthode la Plus Courante=0\r\n")));
    }

    void refusesLineBreaks()
    {
        // Such a value would be read back as a new [Autre] section.
        QVERIFY(!ProfileFile::writeValue(iniPath(), QStringLiteral("Options"), QStringLiteral("a"),
                                         QStringLiteral("1\r\n[Autre]")));
        // The line "a=b=1" would read back as key "a" with value "b=1", so a key containing the
        // sign is refused. A refused write does not create the file either.
        QVERIFY(!ProfileFile::writeValue(iniPath(), QStringLiteral("Options"),
                                         QStringLiteral("a=b"), QStringLiteral("1")));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void unwritablePlaceFailsSilently()
    {
        // The folder does not exist and the write must not make it. EcrireOption() gives no sign
        // of this; writeValue() returns false.
        setProgramFolderOverride(dir->path() + QStringLiteral("/absent"));
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QString());
        QVERIFY(!ProfileFile::writeValue(Options::filePath(), Options::kSection,
                                         Options::kMethodeWarin, QStringLiteral("1")));

        // A folder now stands where the file should be. The override still points to the absent
        // folder, so iniPath() is passed here directly.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Options.ini")));
        QVERIFY(!ProfileFile::writeValue(iniPath(), Options::kSection, Options::kMethodeWarin,
                                         QStringLiteral("1")));
        QVERIFY(QFileInfo(iniPath()).isDir());
    }

    void readOnlyFolderFailsSilently()
    {
        // Root may write whatever the permissions say, so the writes below would succeed and the
        // test would mean nothing.
        if (geteuid() == 0)
            QSKIP("root ignores file permissions");
        writeBytes(iniPath(), fixture());
        // Both are locked: the folder against new files, which a write through a temporary file
        // needs, and the file against writing in place. The file has to be written before this.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner);
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        QVERIFY(!ProfileFile::writeValue(iniPath(), Options::kSection, Options::kMethodeWarin,
                                         QStringLiteral("1")));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("0"));
        QCOMPARE(fileBytes(iniPath()), fixture());
        // Write permission comes back so that the temporary folder can be removed with its
        // contents in cleanup().
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void otherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        // A lone CR ends a line when reading and is kept when writing; the added line still ends
        // in CR LF.
        QTest::newRow("CR alone") << cp1252(QStringLiteral("[Options]\rMéthode Warin=0\rfin=x\r"))
                                  << cp1252(QStringLiteral("[Options]\rMéthode Warin=0\rfin=x\r"
                                                           "Autre Méthode la Plus Courante=1\r\n"));
        QTest::newRow("CR alone, no end on the last line")
            << cp1252(QStringLiteral("[Options]\rMéthode Warin=0\rfin=x"))
            << cp1252(QStringLiteral("[Options]\rMéthode Warin=0\rfin=x\r\n"
                                     "Autre Méthode la Plus Courante=1\r\n"));
        // Two CRs in a row make an empty line, which does not end the section: "fin=x" still
        // belongs to [Options], and the new key goes below it, ahead of [Autre].
        QTest::newRow("CR, LF and CR LF mixed")
            << cp1252(QStringLiteral("[Options]\nMéthode Warin=0\r\rfin=x\r\n[Autre]\r"))
            << cp1252(QStringLiteral("[Options]\nMéthode Warin=0\r\rfin=x\r\n"
                                     "Autre Méthode la Plus Courante=1\r\n[Autre]\r"));
    }
    void otherLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        writeBytes(iniPath(), bytes);
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("0"));
        QCOMPARE(LireOption(Options::kSection, QStringLiteral("fin")), QStringLiteral("x"));
        // Méthode Warin is 0 and the other key is missing, and with neither chosen the method
        // falls back to Warin.
        QCOMPARE(int(MethodKeys::forCalculation()), int(CalculationMethod::Warin));
        // The key goes into the one section: no second "[Options]".
        EcrireOption(Options::kSection, Options::kMethodeCourante, QStringLiteral("1"));
        QCOMPARE(fileBytes(iniPath()), written);
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante), QStringLiteral("1"));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Keys that would read back as a section line.
        QTest::newRow("[x]") << "Options"
                             << "[x]";
        QTest::newRow("[ alone") << "Options"
                                 << "[";
        QTest::newRow("blank before [") << "Options"
                                        << " [x";
        // Names that a read, which drops the blanks around them, never finds.
        QTest::newRow("blank before the section") << " Options" << Options::kMargeHautRoi;
        QTest::newRow("blank after the section") << "Options " << Options::kMargeHautRoi;
        QTest::newRow("blank before the key") << "Options" << u' ' + Options::kMargeHautRoi;
        QTest::newRow("tab after the key") << "Options" << Options::kMargeHautRoi + u'\t';
    }
    void refusedNames()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        writeBytes(iniPath(), fixture());
        // The value is chosen to complete a section line: key "[" with value "]1" would be written
        // as "[=]1", which has both brackets. Refusing the key by its first character that is not
        // a blank prevents this.
        QVERIFY(!ProfileFile::writeValue(iniPath(), section, key, QStringLiteral("]1")));
        EcrireOption(section, key, QStringLiteral("]1"));
        // A refused name changes nothing in the file, neither the key of that name without blanks
        // nor a second section beside the first.
        QCOMPARE(fileBytes(iniPath()), fixture());
        QCOMPARE(LireOption(Options::kSection, Options::kMargeHautRoi), QStringLiteral("12"));
    }

    void unchangedFileIsReadOnce()
    {
        // With no settle time the stamp of a file written just now is trusted at once, so the kept
        // copy can be used from the second read on.
        FileStampSettings::setSettleTime(std::chrono::milliseconds(0));
        writeBytes(iniPath(), largeFile());
        // The counter runs on from test to test, so it is the difference that counts. 4000 values
        // are asked for below and the file may be read once.
        const int before = ProfileFile::contentReads();
        for (int i = 0; i < 2000; ++i) {
            QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));
            QCOMPARE(LireOption(QStringLiteral("Remplissage"), QStringLiteral("Cle1000")),
                     QStringLiteral("valeur de remplissage"));
        }
        QCOMPARE(ProfileFile::contentReads() - before, 1);
    }

    void recentlyChangedFileIsReadAgain()
    {
        // Changed a moment ago: a second change could keep the stamp on a
        // file system with coarse times, so the stamp is not trusted yet.
        writeBytes(iniPath(), fixture());
        const int before = ProfileFile::contentReads();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("0"));
        QCOMPARE(ProfileFile::contentReads() - before, 3);
    }

    void writeUpdatesTheKeptFile()
    {
        FileStampSettings::setSettleTime(std::chrono::milliseconds(0));
        writeBytes(iniPath(), largeFile());
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));
        const int before = ProfileFile::contentReads();
        // This write finds a kept copy from the read above and still reads the file again, since a
        // stamp can hide a change; writeReadsAgainWhatACachedStampHides() shows such a case.
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("0"));
        EcrireOption(Options::kSection, Options::kMargeHautRoi, QStringLiteral("2,5"));
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("0"));
            QCOMPARE(LireOption(Options::kSection, Options::kMargeHautRoi), QStringLiteral("2,5"));
        }
        // Each write reads the file once; the reads after it read none.
        QCOMPARE(ProfileFile::contentReads() - before, 2);
        // The margin key is new, so it lands below the second method key, at the end of [Options]
        // and ahead of the many filler keys.
        QByteArray expected = largeFile();
        expected.replace(cp1252(QStringLiteral("Warin=1\r\n")),
                         cp1252(QStringLiteral("Warin=0\r\n")));
        expected.replace("Courante=0\r\n",
                         "Courante=0\r\n" + cp1252(Options::kMargeHautRoi) + "=2,5\r\n");
        QCOMPARE(fileBytes(iniPath()), expected);
    }

    void outsideChangeIsSeen_data()
    {
        QTest::addColumn<QString>("change");
        // A change can land within the timestamp granularity of the one
        // before it; with no settle time only the stamp tells them apart.
        QTest::addColumn<bool>("settleTime");
        QTest::addColumn<QString>("value");
        QTest::newRow("line added") << "append" << false << "1";
        QTest::newRow("same size, another modification time") << "retime" << false << "2";
        QTest::newRow("same size and time, another file put in its place")
            << "replace" << false << "2";
        QTest::newRow("same size and time, changed in place at once") << "inPlace" << true << "2";
        QTest::newRow("removed") << "remove" << false << "";
    }
    void outsideChangeIsSeen()
    {
        QFETCH(QString, change);
        QFETCH(bool, settleTime);
        QFETCH(QString, value);
        // Otherwise the default set by cleanup() applies, under which a fresh stamp is not relied
        // on.
        if (!settleTime)
            FileStampSettings::setSettleTime(std::chrono::milliseconds(0));
        // Setting the same past time before and after a change removes the modification time as a
        // clue. The current time would differ between the two steps.
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        // Small, so that the change follows the first reads within the
        // granularity of the file system's times.
        const QByteArray before =
            cp1252(QStringLiteral("[Options]\r\nMéthode Warin=1\r\n[Remplissage]\r\n"));
        // One digit replaces another, so the size stays the same.
        QByteArray after = before;
        after.replace(cp1252(QStringLiteral("Warin=1\r\n")), cp1252(QStringLiteral("Warin=2\r\n")));
        writeBytes(iniPath(), before);
        setModified(iniPath(), hourAgo);
        // Read twice so that, with no settle time, the file is already kept when the change comes.
        // Without this the last read would go to the disk in any case.
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), QStringLiteral("1"));

        if (change == "append") {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("Ajout=1\r\n");
        } else if (change == "retime") {
            rewriteInPlace(iniPath(), after);
            // The new time is a minute older than the kept one. A different time counts as a
            // change even when it goes backwards.
            setModified(iniPath(), hourAgo.addSecs(-60));
        } else if (change == "replace") {
            const QString other = dir->filePath(QStringLiteral("autre"));
            writeBytes(other, after);
            setModified(other, hourAgo);
            // std::rename() puts the new file over the old one in a single step, giving the path
            // another inode. QFile::rename() would refuse because the target exists.
            QCOMPARE(std::rename(QFile::encodeName(other).constData(),
                                 QFile::encodeName(iniPath()).constData()),
                     0);
        } else if (change == "inPlace") {
            // Path, inode, size and modification time all match the state before, so this row
            // leans on the settle time: a file changed so recently is read again.
            rewriteInPlace(iniPath(), after);
            setModified(iniPath(), hourAgo);
        } else {
            // A removed file must read as empty; the kept copy may not stand in for it.
            QVERIFY(QFile::remove(iniPath()));
        }
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), value);
        if (change == "append")
            QCOMPARE(LireOption(QStringLiteral("Remplissage"), QStringLiteral("Ajout")),
                     QStringLiteral("1"));
    }

    // A write that cannot be completed leaves the old file byte for byte and
    // says so; the Part that drops the flag shows nothing. The file system is
    // a small tmpfs, filled until no byte or one page stays free.
    void fullDiskLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<qint64>("spare");
        QTest::addColumn<bool>("firstStart"); // else a margin written
        // "No room" stops a write at its first byte. With 4096 bytes spare it gets through the
        // first page of a file of about 6700 and fails in the second, which is where a
        // half-written file could arise.
        QTest::newRow("no room") << qint64(0) << false;
        QTest::newRow("room for one page of two") << qint64(4096) << false;
        QTest::newRow("first start, no room: the margins stay") << qint64(0) << true;
    }
    void fullDiskLeavesTheFileAsItWas()
    {
        QFETCH(qint64, spare);
        QFETCH(bool, firstStart);
        const QString disk = dir->filePath(QStringLiteral("disque"));
        QVERIFY(QDir().mkdir(disk));
        QString whyNot;
        // Without the means to mount, the row is skipped with the reason given in whyNot instead
        // of failing.
        const auto mounted = FileSystemFaults::PrivateMount::tmpfs(disk, 64 * 1024, whyNot);
        if (!mounted)
            QSKIP(qPrintable(whyNot));
        setProgramFolderOverride(disk);
        QByteArray before = fileOfTwoPages();
        // With the two method keys taken out, atStart() has something to write and so meets the
        // full disk.
        if (firstStart) // no method keys yet
            before.replace(cp1252(QStringLiteral("Méthode Warin=0\r\nAutre Méthode la Plus "
                                                 "Courante=1\r\n")),
                           "");
        // The settings must be written before the disk is filled, or there would be no room for
        // them.
        writeBytes(Options::filePath(), before);
        QVERIFY(FileSystemFaults::fillUntil(disk, spare));

        if (firstStart) {
            // atStart() hands on the failed write as false.
            QVERIFY(!MethodKeys::atStart());
        } else {
            QVERIFY(!ProfileFile::writeValue(Options::filePath(), Options::kSection,
                                             Options::kMargeHautRoi, QStringLiteral("7")));
            EcrireOption(Options::kSection, Options::kMargeHautRoi, QStringLiteral("7"));
        }
        // The old bytes must be intact, down to the last margin, whose value 5 comes from
        // fileOfTwoPages().
        QCOMPARE(fileBytes(Options::filePath()), before);
        QCOMPARE(LireOption(Options::kSection, Options::kMargeHautRoi), QStringLiteral("12"));
        QCOMPARE(LireOption(Options::kSection, Options::kMargeGaucheReine), QStringLiteral("5"));
        // "remplissage" is the file that fills the disk. A third name would be a temporary file
        // the failed write left behind.
        QCOMPARE(filesIn(disk), QStringList({"Options.ini", "remplissage"}));
    }

    // Where stat answers from an attribute cache, a change made elsewhere
    // keeps the old stamp for a while; a write then must not write back the
    // bytes it kept. The view is bindfs over the folder, with a cache of a
    // minute; the change is made in the folder itself.
    void writeReadsAgainWhatACachedStampHides()
    {
        FileStampSettings::setSettleTime(std::chrono::milliseconds(0));
        const QString source = dir->filePath(QStringLiteral("source"));
        const QString view = dir->filePath(QStringLiteral("vue"));
        QVERIFY(QDir().mkdir(source));
        QVERIFY(QDir().mkdir(view));
        const QString sourceIni = source + QStringLiteral("/Options.ini");
        writeBytes(sourceIni, fixture());
        QString whyNot;
        const auto mounted = FileSystemFaults::PrivateMount::cachedView(source, view, whyNot);
        if (!mounted)
            QSKIP(qPrintable(whyNot));
        setProgramFolderOverride(view);
        // Loads the file through the view, so that a copy with the value 12 is kept. Its stamp is
        // noted next, for comparison after the edit.
        QCOMPARE(LireOption(Options::kSection, Options::kMargeHautRoi), QStringLiteral("12"));
        const std::optional<FileStamp> seen = FileStamp::of(Options::filePath());
        QVERIFY(seen);

        QByteArray edited = fixture();
        // The new value is as long as the old one, so the size gives nothing away.
        edited.replace(cp1252(QStringLiteral("Chambre du Roi=12")),
                       cp1252(QStringLiteral("Chambre du Roi=34")));
        rewriteInPlace(sourceIni, edited);
        // The test needs the view to go on showing the old stamp. If it already shows the change,
        // there is nothing hidden to find.
        if (FileStamp::of(Options::filePath()) != seen)
            QSKIP("the view shows the change at once: no attribute cache here");

        // Writes a key other than the edited one. The result must hold both changes, 34 and
        // Méthode Warin=1; a write based on the kept bytes would bring back 12.
        EcrireOption(Options::kSection, Options::kMethodeWarin, QStringLiteral("1"));
        QByteArray expected = edited;
        expected.replace(cp1252(QStringLiteral("Méthode Warin=0")),
                         cp1252(QStringLiteral("Méthode Warin=1")));
        // Read from the source folder, because the view might answer from its cache.
        QCOMPARE(fileBytes(sourceIni), expected);
    }

    // Only the temporary files of this program's writes go: the user's
    // copies beside the file stay, whatever their names. The leftover is
    // made by killing a writer between its temporary file and its rename.
    void interruptedWritesAreRemoved()
    {
        writeBytes(iniPath(), fixture());
        // The names come close to those of the writer: endings of six letters, another case at the
        // start, and the writer's own prefix with three letters or with eight capitals. The
        // leftovers have eight small letters there, as in the next test, so none of these may go.
        const QStringList userFiles = {"Options.ini.backup",
                                       "Options.ini.ancien",
                                       "Options.ini.origin",
                                       "Options.ini.BACKUP",
                                       "Options.ini.mnAaIt",
                                       "Options.ini.bak",
                                       "options.ini.abcdef",
                                       ".Options.ini.zuzezizu-tmp-abc",
                                       ".Options.ini.zuzezizu-tmp-ABCDEFGH"};
        for (const QString &name : userFiles)
            writeBytes(dir->filePath(name), "[Options]\r\n");
        const QString leftover = FileSystemFaults::killedWrite(iniPath());
        // Without a leftover the clean-up would have nothing to remove and the test would pass for
        // no reason.
        QVERIFY2(!leftover.isEmpty(), "no writer was killed within its write");
        // Taken after the kill, since the writer may have died on either side of its rename. The
        // clean-up must leave whichever content is there.
        const QByteArray settings = fileBytes(iniPath());
        // A killed write leaves the old file or the whole new one.
        QVERIFY(settings == fixture() || settings == FileSystemFaults::killedWriteBytes());

        Options::removeInterruptedWrites();
        QStringList kept = userFiles; // and not the leftover
        kept << "Options.ini";
        // filesIn() returns its names sorted, so the expected list has to be sorted too.
        kept.sort();
        QCOMPARE(filesIn(dir->path()), kept);
        QCOMPARE(fileBytes(iniPath()), settings);
    }

    void interruptedWritesSparesFoldersAndLinks()
    {
        // A folder with a name the clean-up looks for: the name is not enough, it must be a plain
        // file.
        const QString folder = dir->filePath(QStringLiteral(".Options.ini.zuzezizu-tmp-abcdefgh"));
        QVERIFY(QDir().mkdir(folder));
        const QString target = dir->filePath(QStringLiteral("garde"));
        writeBytes(target, "x");
        const QString link = dir->filePath(QStringLiteral(".Options.ini.zuzezizu-tmp-ijklmnop"));
        // Makes sure the link's name does count as a temporary one. Otherwise it would be spared
        // for its name and the test would say nothing about links.
        QVERIFY(AtomicWrite::isTemporaryName(QFileInfo(link).fileName()));
        QVERIFY(QFile::link(target, link));
        Options::removeInterruptedWrites();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo(link).isSymLink());
        // Removing through the link would have cost the user the file it points to.
        QVERIFY(QFile::exists(target));
    }

    // What the writer keeps of the file it replaces, as the earlier writer
    // did: its permissions, and a link, whose target is written.
    void writeKeepsPermissionsAndLinks()
    {
        const QString target = dir->filePath(QStringLiteral("vrai.ini"));
        writeBytes(target, fixture());
        // Group read is set so that the permissions differ from the owner-only ones a temporary
        // file often gets; a writer that did not copy them would be noticed.
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, iniPath()));
        EcrireOption(Options::kSection, Options::kMargeHautRoi, QStringLiteral("5"));
        // Renaming a new file onto the link's own path would have put a plain file in its place
        // and left the target with the old value.
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        QCOMPARE(LireOption(Options::kSection, Options::kMargeHautRoi), QStringLiteral("5"));
        // Qt also reports what the current user may do, so the User flags appear next to the Owner
        // flags although just the latter were set.
        QCOMPARE(QFile::permissions(target), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadUser | QFile::WriteUser |
                                                 QFile::ReadGroup);
        QCOMPARE(filesIn(dir->path()), QStringList({"Options.ini", "vrai.ini"}));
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
        // Nothing stops a file from having both flags at 1, so the order of checking decides:
        // Warin is looked at first.
        QTest::newRow("both 1: Warin first") << "1"
                                             << "1" << true << warin;
        QTest::newRow("neither: Warin") << "0"
                                        << "0" << true << warin;
        QTest::newRow("no file: Warin") << ""
                                        << "" << false << warin;
        // A flag that is not a number counts as not set. Here that leaves the common method,
        // chosen by its own 1; in the next row neither is set and Warin is the fallback.
        QTest::newRow("Warin flag not a number") << "oui"
                                                 << "1" << true << common;
        QTest::newRow("common flag not a number") << "0"
                                                  << "oui" << true << warin;
        // Flags are read as numbers with a decimal comma, not compared as text.
        QTest::newRow("1,0 reads as 1") << "0"
                                        << "1,0" << true << common;
    }
    void methodFromOptions()
    {
        QFETCH(QString, warin);
        QFETCH(QString, courante);
        QFETCH(bool, writeKeys);
        QFETCH(int, method);
        // The "no file" row must not write, because even empty values would create the file.
        if (writeKeys) {
            EcrireOption(Options::kSection, Options::kMethodeWarin, warin);
            EcrireOption(Options::kSection, Options::kMethodeCourante, courante);
        }
        QCOMPARE(int(MethodKeys::forCalculation()), method);
    }
};

// There is no application object here either; the program folder the tests work in comes from the
// override set in init().
QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
