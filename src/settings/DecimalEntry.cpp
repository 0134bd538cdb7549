/*
 * Works out what one typed character does to a numeric field, on plain values with no widget
 * involved. typeCharacter() copies the field, asks keyRule() for the code to insert, edits the
 * copy, then lets changeRule() rewrite the text. A point typed into an empty field shows the path:
 * it becomes a comma, the text becomes "," and then "0,", with the caret at 2.
 */
#include "settings/DecimalEntry.h"

#include <algorithm>

namespace DecimalEntry {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Setting the caret puts it at that place, or at the end of a shorter text,
// and cancels the selection.
void setCaret(Field &field, int position)
{
    field.selStart = std::min(position, static_cast<int>(field.text.size()));
    field.selLength = 0;
}

} // namespace

KeyDecision keyRule(const QString &text, char16_t code)
{
    if (isDigit(code) || code == kBackspace)
        return {code, false, false};
    if (code == kPoint)
        code = kComma;
    if (code == kComma) {
        const bool hasComma = text.contains(QChar(kComma));
        // A second comma is dropped without a beep, yet the caret still moves: in "1,5" it goes to
        // 3.
        return {hasComma ? char16_t(0) : kComma, true, false};
    }
    return {0, false, true};
}

ChangeDecision changeRule(const QString &text)
{
    // "0," is matched as well for the sake of its caret: backspacing the 5 of "50," leaves the
    // caret at 0, and the rewrite moves it to the end.
    if (text == u"," || text == u"0,")
        return {true, QStringLiteral("0,"), kZeroCommaCaret};
    return {};
}

Typed typeCharacter(const Field &field, char16_t code)
{
    Typed typed{field, false, false};
    Field &f = typed.field;
    const KeyDecision decision = keyRule(f.text, code);
    typed.beep = decision.beep;
    if (decision.caretToComma)
        setCaret(f, kCommaCaret);
    if (decision.code == 0)
        return typed;

    typed.accepted = true;
    if (decision.code == kBackspace) {
        if (f.selLength > 0) {
            f.text.remove(f.selStart, f.selLength);
        } else if (f.selStart > 0) {
            f.text.remove(f.selStart - 1, 1);
            --f.selStart;
        } else {
            return typed; // nothing to delete: no change
        }
        f.selLength = 0;
    } else {
        // Edited on a copy, so a full field keeps its text and selection; accepted stays true even
        // then.
        QString text = f.text;
        text.replace(f.selStart, f.selLength, QChar(decision.code));
        if (text.size() > f.maxLength)
            return typed; // the field is full: nothing inserted
        f.text = text;
        f.selStart += 1;
        f.selLength = 0;
    }
    const ChangeDecision change = changeRule(f.text);
    if (change.rewrite) {
        f.text = change.text;
        setCaret(f, change.caret);
    }
    return typed;
}

} // namespace DecimalEntry
