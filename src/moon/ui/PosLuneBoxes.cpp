#include "moon/ui/PosLune.h"

#include "moon/MoonInstant.h"
#include "moon/MoonMessages.h"
#include "moon/MoonProgramValues.h"
#include "moon/ui/CaptionLabel.h"
#include "platform/SinglePrecision.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

using ModulePosLune::valeurs;

namespace {

// A text written by the program: the box's change rule runs, nested, and
// the caret goes to the start, where the focus rule selects from.
void writeBox(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

// A correction of an entry rule: the text written, then the whole of it
// selected from the start so that the next digit replaces it.
void writeSelected(QLineEdit *box, const QString &text, int length = 3)
{
    writeBox(box, text);
    box->setSelection(0, std::min<int>(length, box->text().size()));
}

} // namespace

// ---------------------------------------------------------------- boxes

int PosLune::boxNumber(const QLineEdit *box)
{
    const double v = ModulePosLune::valeurTexte(box->text());
    return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6));
}

void PosLune::ecritCases()
{
    // One copy of the instant for the six writes: each write runs the rule
    // of its row, which reads the boxes not yet written back into the
    // instant (a new minute would otherwise get the old second).
    const ModulePosLune::MoonInstant m = valeurs().instant;
    writeBox(Date[0], ModulePosLune::chiffres(m.jour_calcul, 2));
    writeBox(Date[1], ModulePosLune::chiffres(m.mois_calcul, 2));
    writeBox(Date[2], ModulePosLune::chiffres(m.annee_calcul, 4));
    writeBox(Heure[0], ModulePosLune::chiffres(m.heure_calcul, 2));
    writeBox(Heure[1], ModulePosLune::chiffres(m.minute_calcul, 2));
    writeBox(Heure[2], ModulePosLune::chiffres(m.seconde_calcul, 2));
}

void PosLune::setCasesEnabled(bool enabled)
{
    for (QLineEdit *box : {Date[0], Date[1], Date[2], Heure[0], Heure[1], Heure[2]})
        box->setEnabled(enabled);
}

void PosLune::Date_Change()
{
    auto &m = valeurs().instant;
    m.jour_calcul = ModulePosLune::valeurTexte(Date[0]->text());
    m.mois_calcul = ModulePosLune::valeurTexte(Date[1]->text());
    if (m.jour_calcul >= 32)
        writeSelected(Date[0], QStringLiteral("31"));
    if (m.mois_calcul >= 13)
        writeSelected(Date[1], QStringLiteral("12"));
    if (Date[1]->text() == QStringLiteral("00") || Date[1]->text().isEmpty())
        writeSelected(Date[1], QStringLiteral("01"));
}

void PosLune::Heure_Change()
{
    auto &m = valeurs().instant;
    m.heure_calcul = ModulePosLune::valeurTexte(Heure[0]->text());
    m.minute_calcul = ModulePosLune::valeurTexte(Heure[1]->text());
    m.seconde_calcul = SinglePrecision::narrow(ModulePosLune::valeurTexte(Heure[2]->text()));
    if (m.heure_calcul >= 24)
        writeSelected(Heure[0], QStringLiteral("00"));
    if (m.minute_calcul >= 60)
        writeSelected(Heure[1], QStringLiteral("59"));
    if (m.seconde_calcul >= 60)
        writeSelected(Heure[2], QStringLiteral("59"));
}

bool PosLune::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    const bool isDate = std::find(Date.begin(), Date.end(), box) != Date.end();
    const bool isHeure = std::find(Heure.begin(), Heure.end(), box) != Heure.end();
    if (!isDate && !isHeure)
        return ProgramWindow::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        // Digits and the control characters from backspace to Enter pass;
        // keys without a character (arrows, Delete) are the box's own.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->text().isEmpty())
            return false;
        const char16_t c = key->text().front().unicode();
        if ((c >= u'0' && c <= u'9') || (c >= 8 && c <= 13))
            return false;
        Messages::beep();
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the selection on its release.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        return true;
    case QEvent::FocusIn: {
        // Every box of the row gets its selection length from its selection
        // start, or its caret when nothing is selected (the caret of a
        // selection made from the start stands at its end).
        const auto &row = isDate ? Date : Heure;
        const int lengths[3] = {3, 3, isDate ? 4 : 3};
        for (int i = 0; i < 3; ++i) {
            QLineEdit *b = row[i];
            const int start = b->hasSelectedText() ? b->selectionStart() : b->cursorPosition();
            b->setSelection(start, std::min<int>(lengths[i], b->text().size() - start));
        }
        break;
    }
    default:
        break;
    }
    return ProgramWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- typed instant

bool PosLune::verifie_date_saisie()
{
    const double mois = valeurs().instant.mois_calcul;
    if (mois == 0)
        writeSelected(Date[1], QStringLiteral("01"));
    else if (mois >= 1 && mois <= 9)
        writeBox(Date[1], ModulePosLune::chiffres(mois, 2));

    const int annee = boxNumber(Date[2]);
    if (annee >= 1500 && annee <= 4500)
        return true;
    Messages::show(MoonMessages::yearOutOfRange(), MoonMessages::title(),
                   Messages::Icon::Exclamation, Messages::Buttons::Ok);
    Date[2]->setFocus();
    Date[2]->setSelection(0, std::min<int>(4, Date[2]->text().size()));
    return false;
}

void PosLune::Command3_Click()
{
    if (!verifie_date_saisie())
        return;
    position_lune();
    dessine_lune(valeurs().phase_pourcent / 100);
    hideYearTable(true);
    Command5->setEnabled(true);
    Label19->SetCaption(QString());
    Lune();
}

void PosLune::Command5_Click()
{
    if (!verifie_date_saisie())
        return;
    Timer2->start();
    Label19->SetCaption(QString());
    Lune();
}
