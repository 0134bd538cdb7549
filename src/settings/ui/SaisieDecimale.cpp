#include "settings/ui/SaisieDecimale.h"
#include "platform/ui/Messages.h"

#include "settings/DecimalEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

std::function<void()> &beepHook()
{
    static std::function<void()> hook = [] { Messages::beep(); };
    return hook;
}

void beep()
{
    if (beepHook())
        beepHook()();
}

// Keys that produce no typed character for the filter: the field or the
// window handles them as usual.
bool passesUnfiltered(const QKeyEvent *key)
{
    static const QKeySequence::StandardKey shortcuts[] = {
        QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll};
    for (auto shortcut : shortcuts)
        if (key->matches(shortcut))
            return true;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Backspace:
        return false;
    default:
        return key->text().isEmpty();
    }
}

} // namespace

SaisieDecimale *SaisieDecimale::attach(QLineEdit *field)
{
    return new SaisieDecimale(field);
}

void SaisieDecimale::setBeep(std::function<void()> beep)
{
    beepHook() = std::move(beep);
}

SaisieDecimale::SaisieDecimale(QLineEdit *field) : QObject(field), field_(field)
{
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &SaisieDecimale::applyChangeRule);
}

bool SaisieDecimale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (passesUnfiltered(key))
        return false;
    const char16_t code =
        key->key() == Qt::Key_Backspace ? DecimalEntry::kBackspace : key->text().at(0).unicode();
    const DecimalEntry::KeyDecision decision = DecimalEntry::keyRule(field_->text(), code);
    if (decision.beep)
        beep();
    if (decision.caretToComma)
        field_->setCursorPosition(std::min<int>(DecimalEntry::kCommaCaret, field_->text().size()));
    if (decision.code == code)
        return false; // digits and backspace: the field inserts or deletes as usual
    if (decision.code != 0)
        field_->insert(QString(QChar(decision.code))); // the comma, for a comma or a point
    return true;
}

void SaisieDecimale::applyChangeRule()
{
    const DecimalEntry::ChangeDecision change = DecimalEntry::changeRule(field_->text());
    if (!change.rewrite)
        return;
    if (field_->text() != change.text)
        field_->setText(change.text);
    field_->setCursorPosition(std::min<int>(change.caret, field_->text().size()));
}
