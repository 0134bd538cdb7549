#pragma once

#include <QString>

// The rules that keep a numeric entry field to digits and one decimal comma:
// the key rule, run on each typed character before it is inserted, and the
// change rule, run after every change of the text (typed, pasted or written
// by the program).
namespace DecimalEntry {

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kPoint = u'.';
inline constexpr char16_t kComma = u',';

// A typed comma sends the caret here: beyond the end of any typed text.
inline constexpr int kCommaCaret = 10;
// The caret after the change rule has written "0,": at its end.
inline constexpr int kZeroCommaCaret = 3;

// What the key rule makes of one typed character.
struct KeyDecision {
    char16_t code = 0;         // the character to insert; 0 discards it
    bool caretToComma = false; // move the caret to kCommaCaret first (cancels the selection)
    bool beep = false;
};

// The key rule for the character code typed into a field holding text.
KeyDecision keyRule(const QString &text, char16_t code);

// The change rule: the text and caret to write after the text became text,
// or no rewrite (rewrite false) when the text stays as it is.
struct ChangeDecision {
    bool rewrite = false;
    QString text;
    int caret = 0;
};
ChangeDecision changeRule(const QString &text);

// A single-line field: its text, caret, selection and maximum length.
struct Field {
    QString text;
    int selStart = 0;  // characters before the caret
    int selLength = 0; // selected characters after selStart
    int maxLength = 32767;
};

// What typing one character into a field gives: the key rule, then the
// field's own insertion (replacing the selection, within the maximum
// length) or, for backspace, its deletion, then the change rule.
struct Typed {
    Field field;
    bool accepted = false; // the character reached the field
    bool beep = false;
};
Typed typeCharacter(const Field &field, char16_t code);

} // namespace DecimalEntry
