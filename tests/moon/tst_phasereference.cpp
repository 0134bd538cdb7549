#include "moon/MonthPhases.h"
#include "platform/NumberText.h"
#include "reference_phases.h"

#include <QTest>

#include <algorithm>
#include <bit>

using namespace Phases;

namespace {

// The candidates of a month with every instant from the term-by-term sums,
// counting in `differing` the program's instants that differ from them in
// any bit (a difference that no text shows yet).
QStringList referenceCandidates(int month, int year, int &differing)
{
    QStringList candidates;
    for (qint16 code = 0; code < 4; ++code) {
        for (const std::optional<CivilDateTime> &date : searchDates(month, year)) {
            if (!date)
                continue;
            const double reference = ReferencePhases::phaseLuneJour(code, *date);
            if (std::bit_cast<quint64>(PhaseLuneJour(code, *date)) !=
                std::bit_cast<quint64>(reference))
                ++differing;
            candidates << NumberText::general(reference) + u'X' + QChar(u'1' + code);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

} // namespace

// The candidate texts of the program's phase instants, whose periodic terms
// are summed by angle addition, against the term-by-term sums: a change in
// the last bits of a sum can move its single-precision rounding, and then a
// text. Every candidate text must be the same, character for character, and
// so far every instant is the same to the bit.
class TestPhaseReference : public QObject {
    Q_OBJECT
private slots:
    void sameCandidateTexts_data()
    {
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("lastYear");
        QTest::addColumn<int>("monthStep");
        QTest::newRow("every seventh month, 1500 to 4500") << 1500 << 4500 << 7;
        QTest::newRow("every month, 100 to 9999") << 100 << 9999 << 1;
        QTest::newRow("every month, 1990 to 2030") << 1990 << 2030 << 1;
        QTest::newRow("every month around the calendar change") << 1580 << 1585 << 1;
    }
    void sameCandidateTexts()
    {
        QFETCH(int, firstYear);
        QFETCH(int, lastYear);
        QFETCH(int, monthStep);
        int compared = 0;
        int differing = 0;
        QStringList differences;
        for (int index = firstYear * 12; index < (lastYear + 1) * 12; index += monthStep) {
            const int year = index / 12;
            const int month = index % 12 + 1;
            const QStringList candidates = phaseCandidates(month, year);
            const QStringList reference = referenceCandidates(month, year, differing);
            compared += int(reference.size());
            if (candidates != reference && differences.size() < 5)
                differences << QString("%1/%2: %3, term by term %4")
                                   .arg(month)
                                   .arg(year)
                                   .arg(candidates.join(u' '), reference.join(u' '));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
        QVERIFY(compared > 0);
        QVERIFY2(differing == 0, qPrintable(QString("%1 of %2 instants differ in their last bits")
                                                .arg(differing)
                                                .arg(compared)));
    }
};

QTEST_APPLESS_MAIN(TestPhaseReference)
#include "tst_phasereference.moc"
