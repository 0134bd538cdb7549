#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

// Message boxes and the beep, through one service so that tests can answer
// them at once with a recorder instead of a modal window.
namespace Messages {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

// Shows a modal message box with exactly this text, title, icon and buttons.
Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons = Buttons::Ok);

// The box that show() opens for the message, built but not shown (tests show
// it modeless to see how it lays out its text).
std::unique_ptr<QMessageBox> makeBox(const Message &message);

void beep();

// While a recorder lives, messages and beeps are recorded instead of shown;
// each message is answered with the next queued answer, else the first button.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    QList<Message> messages;
    int beeps = 0;
    QList<Answer> answers;
    // Runs when a message arrives, before it is answered (tests use it to
    // look at the windows while the box would be open).
    std::function<void(const Message &)> onMessage;

    void clear()
    {
        messages.clear();
        beeps = 0;
    }

private:
    Recorder *previous_;
};

} // namespace Messages
