/*
 * Checks how the two stored method keys are read and written, against an "Options.ini" in a
 * temporary folder. readers() takes a row, stores its key texts with EcrireOption, asks the
 * MethodKeys readers in turn and compares their answers as short texts. The start reader comes
 * after the others because it can overwrite the keys. The second test runs the other way:
 * MethodKeys::store() writes, then the raw keys and two readers must agree with what was stored.
 * init() and cleanup() run around every row, so no row sees the keys of the one before.
 */
#include "settings/MethodKeys.h"
#include "settings/Options.h"
#include "settings/ProgramFolder.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A key that the row leaves out of "Options.ini", and the text it reads as.
const QString kMissing = QStringLiteral("<missing>");
// A key left out reads as an empty text, so "<missing>" and "" are stored differently but expected
// back alike.
QString text(const QString &value)
{
    return value == kMissing ? QString() : value;
}

const QString kWarin = QStringLiteral("W"), kCommon = QStringLiteral("C"),
              kNone = QStringLiteral("none");

// Methods and choices as short texts, so that a row reads as one line.
QString name(CalculationMethod method)
{
    return method == CalculationMethod::Warin ? kWarin : kCommon;
}
QString name(std::optional<CalculationMethod> method)
{
    return method ? name(*method) : kNone;
}
QString name(MethodKeys::Choice choice)
{
    // {true, false} gives "W-"; "--" is a choice with both buttons off, unlike "none", which is an
    // absent method.
    return QStringLiteral("%1%2").arg(choice.warin ? 'W' : '-').arg(choice.common ? 'C' : '-');
}

} // namespace

class TestMethodKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    static void writeKey(const QString &key, const QString &value)
    {
        // Storing nothing for both keys leaves the folder without a file, which the "no file" row
        // needs; an empty text is still written.
        if (value != kMissing)
            EcrireOption(Options::kSection, key, value);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        setProgramFolderOverride(dir->path());
    }
    void cleanup()
    {
        // Changes the override before the folder goes, so that it does not name a deleted folder.
        setProgramFolderOverride(QString());
        dir.reset();
    }

    // Every reader over the same stored keys: where the rules part, a row
    // shows it. Methods read W, C or none; the option buttons read "WC" for
    // both selected and "--" for none. The start gives the buttons, or
    // "kept" when it leaves them as designed, or "wrote" when it writes the
    // default keys.
    void readers_data()
    {
        QTest::addColumn<QString>("warin");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<QString>("net");
        const QString M = kMissing, W = kWarin, C = kCommon, none = kNone;
        const QString kept = QStringLiteral("kept"), wrote = QStringLiteral("wrote");
        // clang-format off
        QTest::newRow("1, 1")          << "1"   << "1"   << "WC"  << W << C    << "WC" << W << W;
        QTest::newRow("1, 0")          << "1"   << "0"   << "W-"  << W << W    << "W-" << W << W;
        // Differs from "1, 0" in the start alone: without a number in the second key the buttons
        // stay as designed.
        QTest::newRow("1, missing")    << "1"   << M     << kept  << W << W    << "W-" << W << W;
        QTest::newRow("1, text")       << "1"   << "oui" << kept  << W << W    << "W-" << W << W;
        QTest::newRow("0, 1")          << "0"   << "1"   << "-C"  << C << C    << "-C" << C << C;
        // With neither key at 1 the readers part: the calculation falls back to Warin, the header
        // has no method, and the sheets and the net take the common one.
        QTest::newRow("0, 0")          << "0"   << "0"   << "--"  << W << none << "--" << C << C;
        QTest::newRow("0, missing")    << "0"   << M     << kept  << W << none << "--" << C << C;
        QTest::newRow("0, text")       << "0"   << "oui" << kept  << W << none << "--" << C << C;
        // The absent Warin key alone makes the start write its defaults, although a choice of the
        // common method is stored.
        QTest::newRow("missing, 1")    << M     << "1"   << wrote << C << C    << "WC" << C << none;
        QTest::newRow("missing, 0")    << M     << "0"   << wrote << W << W    << "W-" << W << none;
        QTest::newRow("no file")       << M     << M     << wrote << W << W    << "W-" << W << none;
        QTest::newRow("missing, text") << M     << "oui" << wrote << W << W    << "W-" << W << none;
        QTest::newRow("empty, 1")      << ""    << "1"   << wrote << C << C    << "WC" << C << none;
        QTest::newRow("text, 1")       << "oui" << "1"   << kept  << C << C    << "WC" << C << none;
        QTest::newRow("text, 0")       << "oui" << "0"   << kept  << W << W    << "W-" << W << none;
        QTest::newRow("text, missing") << "oui" << M     << kept  << W << W    << "W-" << W << none;
        QTest::newRow("text, text")    << "oui" << "oui" << kept  << W << W    << "W-" << W << none;
        // A 2 selects the button, since it is not 0, but it is not 1 either, so the header has no
        // method and the sheets take the common one.
        QTest::newRow("2, 0")          << "2"   << "0"   << "W-"  << W << none << "W-" << C << C;
        QTest::newRow("0, 2")          << "0"   << "2"   << "-C"  << W << none << "-C" << C << C;
        QTest::newRow("1,0 is one")    << "1,0" << "0"   << "W-"  << W << W    << "W-" << W << W;
        // clang-format on
    }
    void readers()
    {
        QFETCH(QString, warin);
        QFETCH(QString, common);
        QFETCH(QString, start);
        QFETCH(QString, calculation);
        QFETCH(QString, header);
        QFETCH(QString, cancel);
        QFETCH(QString, sheets);
        QFETCH(QString, net);
        writeKey(Options::kMethodeWarin, warin);
        writeKey(Options::kMethodeCourante, common);

        QCOMPARE(name(MethodKeys::forCalculation()), calculation);
        QCOMPARE(name(MethodKeys::forHeader()), header);
        QCOMPARE(name(MethodKeys::forCancel()), cancel);
        QCOMPARE(name(MethodKeys::forSheets()), sheets);
        QCOMPARE(name(MethodKeys::forSheets(text(warin), text(common))), sheets);
        const QString netKey = MethodKeys::netKeyText();
        QCOMPARE(netKey, text(warin));
        QCOMPARE(name(MethodKeys::forNet(netKey)), net);

        // Last, since it may write the keys.
        const std::optional<MethodKeys::Choice> atStart = MethodKeys::atStart();
        const bool wrote = start == QStringLiteral("wrote");
        // An empty result takes the row's own word here, so this line does not tell "kept" from
        // "wrote"; the stored keys below do.
        QCOMPARE(atStart ? name(*atStart) : QString::fromLatin1(wrote ? "wrote" : "kept"), start);
        // For "missing, 1" this expects 1 and 0, so the stored 1 of the common key is replaced.
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin),
                 wrote ? QStringLiteral("1") : text(warin));
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante),
                 wrote ? QStringLiteral("0") : text(common));
    }

    void storeWritesEachButtonToItsKey_data()
    {
        QTest::addColumn<bool>("warin");
        QTest::addColumn<bool>("common");
        QTest::addColumn<QString>("warinKey");
        QTest::addColumn<QString>("commonKey");
        QTest::newRow("Warin") << true << false << "1"
                               << "0";
        QTest::newRow("common") << false << true << "0"
                                << "1";
    }
    void storeWritesEachButtonToItsKey()
    {
        QFETCH(bool, warin);
        QFETCH(bool, common);
        QFETCH(QString, warinKey);
        QFETCH(QString, commonKey);
        // The braces fill warin first, then common; swapped fields would show up in the raw keys
        // below.
        MethodKeys::store({warin, common});
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeWarin), warinKey);
        QCOMPARE(LireOption(Options::kSection, Options::kMethodeCourante), commonKey);
        // What "OK" stores, "Annuler" and the start give back.
        const QString choice = name(MethodKeys::Choice{warin, common});
        QCOMPARE(name(MethodKeys::forCancel()), choice);
        const std::optional<MethodKeys::Choice> atStart = MethodKeys::atStart();
        // Stops the test before an empty result is dereferenced.
        QVERIFY(atStart);
        QCOMPARE(name(*atStart), choice);
    }
};

QTEST_APPLESS_MAIN(TestMethodKeys)
#include "tst_methodkeys.moc"
