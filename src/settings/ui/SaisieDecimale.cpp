#include "settings/ui/SaisieDecimale.h"
#include "platform/ui/Messages.h"

#include "platform/ui/Messages.h"
#include "platform/ui/ProgramWindow.h"

#include "settings/DecimalEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <optional>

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

// The character code that a keystroke types into the field, as the key rule
// sees it, or none for a key that types nothing. The arrows, Home, End,
// Delete, Insert, Tab and Shift+Tab (alone or with Shift or Ctrl) move the
// caret, select, delete or move the focus, as do keys that carry no
// character at all: they keep their usual effect. Enter and Esc go to the
// window's default or cancel button when it has one. Every other key types
// a character, a control character when Ctrl is held (Ctrl+V is 22), which
// the key rule refuses unless it is a digit, a point, a comma or backspace.
std::optional<char16_t> typedCode(const QKeyEvent *key, const QLineEdit *field)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Ctrl with Alt is AltGr on some keyboards: it types the key's character.
    const bool control = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return control ? char16_t(127) : DecimalEntry::kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: {
        const auto *window = qobject_cast<const ProgramWindow *>(field->window());
        if (window && window->buttonForKey(key))
            return std::nullopt;
        return key->key() == Qt::Key_Escape ? char16_t(27) : char16_t(13);
    }
    default:
        break;
    }
    if (control && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return char16_t(key->key() - Qt::Key_A + 1);
    const QString text = key->text();
    if (text.isEmpty())
        return std::nullopt;
    return control ? char16_t(text.at(0).unicode() & 0x1F) : text.at(0).unicode();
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
    const std::optional<char16_t> typed = typedCode(key, field_);
    if (!typed)
        return false;
    const char16_t code = *typed;
    const DecimalEntry::KeyDecision decision = DecimalEntry::keyRule(field_->text(), code);
    if (decision.beep)
        beep();
    if (decision.caretToComma)
        field_->setCursorPosition(std::min<int>(DecimalEntry::kCommaCaret, field_->text().size()));
    if (decision.code == 0)
        return true;
    if (decision.code == DecimalEntry::kBackspace && key->key() != Qt::Key_Backspace) {
        field_->backspace(); // Ctrl+H types a backspace
        return true;
    }
    if (decision.code == code)
        return false; // digits and backspace: the field inserts or deletes as usual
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
