/*
 * Gives windows a fixed frame, sizes in twips and the Enter and Esc keys of a dialog. Unloading
 * belongs to the window registry: a close event is accepted only while the registry is ending or
 * is unloading this window, and other close requests are refused and handed to the registry as an
 * unload by the user. unloadSelf() asks the registry for the same with code as the reason.
 */
#include "platform/ui/ProgramWindow.h"

#include "platform/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

ProgramWindow::ProgramWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // The windows are plain dialog-like tool windows: fixed size, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
}

void ProgramWindow::setCloseButtonRemoved(bool removed)
{
    closeButtonRemoved_ = removed;
    // Read before the flag changes, since that change hides the window; a window that was hidden
    // stays so.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, !removed);
    if (wasVisible)
        show(); // changing the flags hides a shown window
}

void ProgramWindow::setClientSizeTwips(double width, double height)
{
    setFixedSize(Twips::toPixels(width), Twips::toPixels(height));
}

void ProgramWindow::centerOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out task bars and docks. The offset is half the client size,
    // without the frame.
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    WindowRegistry &registry = WindowRegistry::instance();
    // Without this test, a close made during an unload would be refused and ask for another
    // unload.
    if (registry.isEnding() || registry.isUnloading(this)) {
        event->accept();
        return;
    }
    // Code unloads through the registry, so a close request that arrives here
    // comes from the title bar (or the system menu).
    event->ignore();
    if (closeButtonRemoved_)
        return;
    registry.unload(this, CloseReason::User);
}

bool ProgramWindow::unloadSelf()
{
    return WindowRegistry::instance().unload(this, CloseReason::Code);
}

void ProgramWindow::setDefaultButton(QPushButton *button)
{
    // The old button gives up its mark first, so that two buttons never hold it. The pointer is a
    // QPointer and reads as null once its button is destroyed.
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void ProgramWindow::setCancelButton(QPushButton *button)
{
    cancelButton_ = button;
}

QPushButton *ProgramWindow::buttonForKey(const QKeyEvent *event) const
{
    // isVisible() is also false for a button whose parent is hidden.
    const auto usable = [](QPushButton *b) { return b && b->isVisible() && b->isEnabled(); };
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter is Enter: only its keypad flag sets it apart.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The focused button goes before the default one: with the focus on a Cancel button, Enter
        // presses Cancel.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        if (usable(focused) && focused->window() == this)
            return focused;
        if (usable(defaultButton_))
            return defaultButton_;
    }
    // Modifiers are not looked at for Esc, while Enter with Shift, Ctrl or Alt presses nothing
    // here.
    if (event->key() == Qt::Key_Escape && usable(cancelButton_))
        return cancelButton_;
    return nullptr;
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    if (QPushButton *button = buttonForKey(event)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
