#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

// The decimal entry filter of a numeric field: keeps what is typed to digits
// and one decimal comma (a point becomes a comma, a comma always goes at the
// end), refuses other characters with a beep, and turns a text of "," or "0,"
// into "0," with the caret at its end, whatever changed the text.
// Control characters (Enter and Esc where no button takes them, Ctrl+V,
// Ctrl+C and every other Ctrl chord) are refused with a beep. Keys that type
// no character (arrows, Home, End, Delete, Insert, Tab, Shift+Tab) keep
// their usual effect; a text pasted from the field's menu passes through the
// change rule only.
class SaisieDecimale : public QObject {
    Q_OBJECT
public:
    // Attaches the filter to the field; it lives as long as the field.
    static SaisieDecimale *attach(QLineEdit *field);

    // The beep of a refused character; Messages::beep() unless replaced.
    static void setBeep(std::function<void()> beep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SaisieDecimale(QLineEdit *field);
    void applyChangeRule();

    QLineEdit *field_;
};
