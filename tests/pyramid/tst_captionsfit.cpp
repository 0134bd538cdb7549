// Every caption of every window shows whole: no label, button, option or
// frame title holds a text wider than the control (or taller, for a label
// that wraps), in the window's design state and after calculations at the
// largest measures of each kind.
#include "chambers/ui/Form7.h"
#include "chambers/ui/Form8.h"
#include "chambers/ui/Form9.h"
#include "moon/ui/About.h"
#include "moon/ui/CaptionLabel.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/WindowRegistry.h"
#include "pyramid/ui/Form1.h"
#include "pyramid/ui/Form2.h"
#include "pyramid/ui/Form3.h"
#include "pyramid/ui/Form4.h"
#include "pyramid/ui/Form5.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include "support/MoonWindowTest.h"
#include "support/ProgramSandbox.h"

namespace {

// The part of a control's rectangle that its window shows: the control's
// own rectangle cut by every enclosing control.
QRect shownPart(const QWidget *control, QRect r)
{
    for (const QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        r = r.intersected(w->rect());
        r.translate(w->pos());
    }
    return r.translated(-control->mapTo(control->window(), QPoint(0, 0)));
}

QString describe(const QWidget *control, const QString &text)
{
    QString oneLine = text;
    oneLine.remove(u'\r').replace(u'\n', QStringLiteral(" / "));
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(control->window()->metaObject()->className()),
             QString::fromLatin1(control->metaObject()->className()), oneLine);
}

// What the text needs, laid out in the area that the control draws it in,
// against what the window shows of that area: the whole width of every
// line, and for a text of several lines, each line down to its baseline.
void check(QStringList &cuts, const QWidget *control, const QString &text, const QRect &area,
           int flags)
{
    const QFontMetrics fm(control->font());
    const QRect needed = fm.boundingRect(area, flags, text);
    const QRect shown = shownPart(control, area);
    const int lines = std::max(1, (needed.height() + fm.leading()) / fm.lineSpacing());
    const bool wide = needed.left() < shown.left() || needed.right() > shown.right();
    const bool tall = lines > 1 && (needed.top() < shown.top() ||
                                    needed.top() + (lines - 1) * fm.lineSpacing() + fm.ascent() >
                                        shown.bottom() + 1);
    if (wide || tall)
        cuts << QStringLiteral("%1: needs %2 px x %3 lines, shows %4 x %5 px")
                    .arg(describe(control, text))
                    .arg(needed.width())
                    .arg(lines)
                    .arg(shown.width())
                    .arg(shown.height());
}

void checkLabel(QStringList &cuts, const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::MarkdownText)
        return;
    const int m = label->margin();
    const QRect area = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setHtml(text);
        doc.setDocumentMargin(0);
        if (label->wordWrap())
            doc.setTextWidth(area.width());
        const QSizeF size = doc.size();
        if (size.width() > area.width() || size.height() > area.height())
            cuts << describe(label, text);
        return;
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    check(cuts, label, text, area, flags);
}

void checkButton(QStringList &cuts, const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = text;
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    const int mnemonic = Qt::TextShowMnemonic;
    if (qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button)) {
        const QStyle::SubElement element = qobject_cast<const QRadioButton *>(button)
                                               ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_CheckBoxContents;
        const QRect area = button->style()->subElementRect(element, &opt, button);
        check(cuts, button, text, area, Qt::AlignLeft | Qt::AlignVCenter | mnemonic);
        return;
    }
    if (button->metaObject() == &QPushButton::staticMetaObject) {
        const QRect area =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        check(cuts, button, text, area, Qt::AlignCenter | mnemonic);
        return;
    }
    // The program's picture buttons draw their caption centred, 2 pixels in
    // from each side, on one line unless they are tall enough for two.
    const QRect area = button->rect().adjusted(2, 0, -2, 0);
    const bool twoLines = area.height() >= 2 * QFontMetrics(button->font()).lineSpacing();
    check(cuts, button, text, area,
          Qt::AlignCenter | mnemonic |
              (twoLines && qobject_cast<const GraphicButton *>(button) ? Qt::TextWordWrap : 0));
}

// A frame's title lies in a place that the style sizes to its text: that
// place must lie within the frame.
void checkFrameTitle(QStringList &cuts, const QGroupBox *frame)
{
    if (frame->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.lineWidth = 1;
    opt.textAlignment = frame->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    const QRect shown = shownPart(frame, frame->rect());
    if (title.left() < shown.left() || title.right() > shown.right())
        cuts << QStringLiteral("%1: needs %2 px from %3, shows %4 px")
                    .arg(describe(frame, frame->title()))
                    .arg(title.width())
                    .arg(title.left())
                    .arg(shown.width());
}

// Every caption of the window that does not show whole, hidden controls
// included (frames, menus and footers that the window shows later), but for
// those that stay hidden for good.
QStringList cutCaptions(QWidget &window, const QList<const QWidget *> &neverShown = {})
{
    window.ensurePolished();
    QStringList cuts;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->window() != &window)
            continue;
        if (neverShown.contains(control))
            continue;
        control->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(control))
            checkLabel(cuts, label);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            checkButton(cuts, button);
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            checkFrameTitle(cuts, frame);
    }
    return cuts;
}

// The largest measure of each kind that the size limit lets through.
struct Largest {
    const char *measure;
    int kindIndex; // in the kind list
};
constexpr Largest kLargest[] = {{"400", 0}, {"800", 1}, {"169,76", 2}, {"509,29", 3}};

} // namespace

class TestCaptionsFit : public MoonWindowTest {
    Q_OBJECT

    // Every window of the program, loaded, with what its timers write.
    QStringList cutsOfEveryWindow()
    {
        Form1 &f = Windows::get<Form1>();
        f.Timer1_Timer(); // writes the assembly plan
        Form7 &positions = Windows::get<Form7>();
        positions.Timer1_Timer();
        Form8 &king = Windows::get<Form8>();
        king.Timer1_Timer();
        Form9 &queen = Windows::get<Form9>();
        queen.Timer1_Timer();
        QWidget *windows[] = {&f,
                              &Windows::get<Form2>(),
                              &Windows::get<Form3>(),
                              &Windows::get<Form4>(),
                              &Windows::get<Form5>(),
                              &positions,
                              &king,
                              &queen,
                              &Windows::get<PosLune>(),
                              &Windows::get<About>()};
        QStringList cuts;
        for (QWidget *w : windows)
            cuts << cutCaptions(*w, neverShown());
        // The explanation of each result under the diagram.
        if (f.Label2->isEnabled()) {
            for (QLabel *result :
                 {f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label10, f.Label11}) {
                QTest::mouseClick(result, Qt::LeftButton);
                cuts << cutCaptions(f);
            }
        }
        return cuts;
    }

    // The moon window's two labels that nothing shows: the elongation and
    // its side, written by every engine run.
    static QList<const QWidget *> neverShown()
    {
        if (!Windows::isLoaded<PosLune>())
            return {};
        const PosLune &moonWindow = Windows::get<PosLune>();
        return {moonWindow.Label17, moonWindow.Label18};
    }

    // The method frame driven as a user does: the moon, its menu button,
    // the option, "OK".
    void chooseMethod(Form1 &f, QRadioButton *option)
    {
        QTest::mouseClick(f.Image1, Qt::LeftButton);
        QTest::mouseClick(f.Command12, Qt::LeftButton);
        QTest::mouseClick(option, Qt::LeftButton);
        QTest::mouseClick(f.Command11, Qt::LeftButton);
    }

    void calculate(Form1 &f, const Largest &largest)
    {
        if (f.Command2->isEnabled())
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        f.Combo1->setCurrentIndex(largest.kindIndex);
        f.Combo1_Click();
        QTest::keyClicks(f.Text1, QString::fromUtf8(largest.measure));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    }

private slots:
    void initTestCase() { Fonts::installSubstitutions(); }

    void everyCaptionShowsWhole()
    {
        QStringList cuts = cutsOfEveryWindow();
        Form1 &f = Windows::get<Form1>();
        f.show();
        for (QRadioButton *method : {f.Option1, f.Option2}) {
            chooseMethod(f, method);
            for (const Largest &largest : kLargest) {
                calculate(f, largest);
                QVERIFY2(f.Label2->isEnabled(), largest.measure);
                QCOMPARE(f.Label1->text().endsWith(QStringLiteral("(Méthode Warin)")),
                         method == f.Option1);
                for (const QString &cut : cutsOfEveryWindow())
                    cuts << QStringLiteral("%1 at %2: %3")
                                .arg(method->text(), QString::fromUtf8(largest.measure), cut);
            }
        }
        // The moon window's month list, for a month of five phases (two full
        // moons in December 2009).
        PosLune &moonWindow = setup->openTyped();
        moonWindow.show();
        MoonWindowSetup::type(moonWindow, "01", "12", "2009");
        QTest::mouseClick(moonWindow.Command5, Qt::LeftButton);
        QVERIFY(moonWindow.Label20->text().contains(QStringLiteral("Décembre")));
        for (const QString &cut : cutCaptions(moonWindow, neverShown()))
            cuts << QStringLiteral("month list: ") + cut;

        QVERIFY(sandbox->recorder.messages.isEmpty());
        cuts.removeDuplicates();
        for (const QString &cut : cuts)
            qWarning().noquote() << cut;
        QVERIFY2(cuts.isEmpty(), "a caption does not show whole (the list above)");
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
