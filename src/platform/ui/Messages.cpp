#include "platform/ui/Messages.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>

namespace Messages {

namespace {
Recorder *activeRecorder = nullptr;

Answer firstButton(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    }
    return Answer::Ok;
}
} // namespace

Recorder::Recorder() : previous_(activeRecorder)
{
    activeRecorder = this;
}

Recorder::~Recorder()
{
    activeRecorder = previous_;
}

std::unique_ptr<QMessageBox> makeBox(const Message &message)
{
    auto box = std::make_unique<MessageBox>();
    box->setWindowTitle(message.title);
    box->setText(message.text);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (message.icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    return box;
}

Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    if (Recorder *r = activeRecorder) {
        const Message message{text, title, icon, buttons};
        r->messages.append(message);
        if (r->onMessage)
            r->onMessage(message);
        return r->answers.isEmpty() ? firstButton(buttons) : r->answers.takeFirst();
    }
    const std::unique_ptr<QMessageBox> box = makeBox({text, title, icon, buttons});
    switch (box->exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

void beep()
{
    if (Recorder *r = activeRecorder) {
        ++r->beeps;
        return;
    }
    QApplication::beep();
}

} // namespace Messages
