#include "moon/ui/PosLune.h"

#include "moon/MoonMessages.h"
#include "moon/MoonProgramValues.h"
#include "moon/YearTable.h"
#include "moon/YearTableBuilder.h"
#include "moon/YearTableFiles.h"
#include "moon/ui/CaptionLabel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printer.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using ModulePosLune::valeurs;

namespace {

// Holds back the painting of a widget and its children while it lives; the
// widget is painted afresh afterwards, if it is still there.
class PaintHold {
public:
    explicit PaintHold(QWidget *widget) : widget_(widget) { widget->setUpdatesEnabled(false); }
    ~PaintHold()
    {
        if (widget_)
            widget_->setUpdatesEnabled(true);
    }
    PaintHold(const PaintHold &) = delete;
    PaintHold &operator=(const PaintHold &) = delete;

private:
    QPointer<QWidget> widget_;
};

// One step of the trim at the end of the table: when the last character of
// the box's text is a line end or a blank, it goes (a paragraph break, CR
// LF, as a whole) and the caret stays at the end; false when it stays. Only
// the last block is read, not the whole text.
bool trimLastCharacter(RichTextBox *box)
{
    QTextDocument *doc = box->document();
    const QTextBlock last = doc->lastBlock();
    const QString text = last.text();
    QChar c;
    int from = 0;
    int to = 0;
    if (!text.isEmpty()) {
        c = text.back() == QChar::LineSeparator ? QChar(u'\n') : text.back();
        to = last.position() + int(text.size());
        from = to - 1;
    } else if (const QTextBlock before = last.previous(); before.isValid()) {
        c = u'\n'; // of the CR LF before the empty last block
        from = before.position() + before.length() - 1;
        to = last.position();
    } else {
        return false; // the text is empty
    }
    if (!Phases::trimmedFromEnd(c))
        return false;
    QTextCursor cursor(doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    box->setTextCursor(cursor);
    return true;
}

} // namespace

void PosLune::Command1_Click()
{
    if (!verifie_date_saisie())
        return;
    Command5->setEnabled(false);
    RichTextBox1->show();
    RichTextBox1->raise();
    setCoveredFocus(false);
    for (GraphicButton *b : {Command7, Command8, Command10})
        b->raise();
    QPointer<PosLune> self(this);
    if (!Lune_Annee() || !self)
        return; // the window went, or the table was closed or built anew meanwhile
    Command7->show();
    Command8->show();
    Command10->show();
    position_lune();
    Label19->SetCaption(QString());
    Lune();
}

// ---------------------------------------------------------------- year table

void PosLune::hideYearTable(bool alsoClose)
{
    ++buildGeneration_; // a build in progress stops: its table is gone
    RichTextBox1->hide();
    setCoveredFocus(true);
    Command7->hide();
    Command8->hide();
    if (alsoClose)
        Command10->hide();
}

void PosLune::setCoveredFocus(bool reachable)
{
    // The buttons that the shown table covers take no focus: Tab and a
    // following Enter cannot reach a button the user cannot see.
    for (GraphicButton *b : {Command2, Command4, Command6, Command9}) {
        b->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
        if (!reachable && b->hasFocus())
            RichTextBox1->SetFocus();
    }
}

void PosLune::appendToTable(const QString &text)
{
    const int caret = RichTextBox1->SelStart();
    const int length = RichTextBox1->SelLength();
    const bool atEnd = caret + length >= RichTextBox1->Text().size();
    RichTextBox1->SetSelStart(RichTextBox1->Text().size());
    RichTextBox1->SetSelText(text);
    if (!atEnd) { // the user's caret stays where it was
        RichTextBox1->SetSelStart(caret);
        RichTextBox1->SetSelLength(length);
    }
}

bool PosLune::Lune_Annee()
{
    // The build keeps its own month and year: what runs inside its yields
    // (a month list, an engine run, a typed year) cannot move it.
    const int generation = ++buildGeneration_;
    QPointer<PosLune> self(this);
    const auto yield = [&] {
        QCoreApplication::processEvents();
        return self && self->buildGeneration_ == generation &&
               !WindowRegistry::instance().isEnding();
    };
    auto &m = valeurs().instant;
    RichTextBox1->SetText(QString());
    m.mois_calcul = 1;
    const int annee = boxNumber(Date[2]);
    tableYear_ = annee;
    Phases::YearTableBuilder builder(annee);
    while (builder.hasNextMonth()) {
        if (!yield())
            return false;
        m.annee_calcul = annee;
        // The yields within a month run events but paint the table only
        // once the month is written.
        const PaintHold hold(RichTextBox1);
        const Phases::YearTableMonth month = builder.nextMonth(RichTextBox1->Text().isEmpty());
        appendToTable(month.head);
        List1 = month.selection.candidates.texts();
        for (qsizetype i = 0; i < month.additionCount(); ++i) {
            if (const QString addition = month.addition(i); !addition.isEmpty())
                appendToTable(addition);
            if (!yield())
                return false;
        }
        m.mois_calcul = month.month + 1;
    }
    appendToTable(Phases::YearTableBuilder::end());
    RichTextBox1->SetFocus();
    // Trim the line ends and blanks at the end, one character a step; the
    // trimmed table is painted after the build.
    const PaintHold hold(RichTextBox1);
    for (;;) {
        if (!yield())
            return false;
        if (!trimLastCharacter(RichTextBox1))
            break;
    }
    RichTextBox1->SetSelStart(0);
    return true;
}

void PosLune::addFooter()
{
    RichTextBox1->SetSelStart(RichTextBox1->Text().size());
    RichTextBox1->SetSelText(YearTableFiles::footer());
    RichTextBox1->SetSelStart(100000);
    RichTextBox1->ensureCursorVisible();
}

void PosLune::Command7_Click()
{
    addFooter();
    const QString copy = RichTextBox1->Text();
    RichTextBox1->SetLocked(true);
    Printer &printer = Printer::instance();
    printer.setDocName(MoonMessages::title() + QStringLiteral(" - Ephémérides ") +
                       QString::number(tableYear_));
    bool ok = printer.setFontName(QStringLiteral("Times New Roman"));
    ok = printer.setFontSize(11) && ok;
    ok = printer.setFontBold(true) && ok;
    ok = printer.setPrintQuality(300) && ok;
    ok = printer.setScaleMode(PrinterScale::Millimetres) && ok;
    ok = printer.setScaleLeft(-17) && ok;
    ok = printer.setScaleTop(-10) && ok;
    ok = printer.setCurrentX(0) && ok;
    ok = printer.setCurrentY(0) && ok;
    ok = printer.Print(copy) && ok;
    ok = printer.EndDoc() && ok;
    RichTextBox1->SetLocked(false);
    RichTextBox1->SetSelStart(0);
    if (!ok) {
        printer.KillDoc();
        Messages::show(MoonMessages::printFailed(), MoonMessages::title(),
                       Messages::Icon::Exclamation, Messages::Buttons::Ok);
    }
}

QString PosLune::dossierEphemerides()
{
    return YearTableFiles::folderPath(programFolder());
}

QString PosLune::fichierAnnee(int year)
{
    return YearTableFiles::filePath(programFolder(), year);
}

void PosLune::Command8_Click()
{
    addFooter();
    const bool folderMade = QDir(programFolder()).mkpath(YearTableFiles::folderName());
    RichTextBox1->SetSelStart(0);
    RichTextBox1->SetSelLength(100000);
    RichTextBox1->SetSelFontName(QStringLiteral("Arial"));
    RichTextBox1->SetSelFontSize(10);
    RichTextBox1->SetSelBold(true);
    const bool saved = folderMade && RichTextBox1->SaveFile(fichierAnnee(tableYear_));
    RichTextBox1->SetSelStart(0);
    RichTextBox1->SetSelLength(100000);
    RichTextBox1->SetSelFontName(QStringLiteral("MS Sans Serif"));
    RichTextBox1->SetSelFontSize(8);
    RichTextBox1->SetSelBold(false);
    RichTextBox1->SetSelStart(0);

    const QString dossier = dossierEphemerides();
    if (saved) {
        Messages::show(MoonMessages::saved(tableYear_, dossier), MoonMessages::title(),
                       Messages::Icon::Information, Messages::Buttons::Ok);
    } else {
        Messages::show(MoonMessages::notSaved(tableYear_, dossier), MoonMessages::title(),
                       Messages::Icon::Critical, Messages::Buttons::Ok);
    }
}

void PosLune::Command10_Click()
{
    hideYearTable(true);
    Command5->setEnabled(true);
}
