#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Base of every window of the program. A window is created by the window
// registry on its first reference, hidden, and runs its load step there;
// closing it (title bar or code) runs its query step, which may cancel, then
// its closing step, and destroys it, so the next reference starts afresh.
class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    enum class CloseReason { User, Code };

    explicit ProgramWindow(QWidget *parent = nullptr);

    // Removes the close button; a close request from the title bar is then
    // ignored, and the window closes only by its own buttons.
    void setCloseButtonRemoved(bool removed);
    bool closeButtonRemoved() const { return closeButtonRemoved_; }

    // Client size and position given in twips.
    void setClientSizeTwips(double width, double height);
    void centerOnScreen();

    // The default button, pressed by Enter, and the cancel button, pressed by
    // Esc, as on a dialog; each only while it is shown and enabled.
    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);
    // The button that the key presses, when it is shown and enabled: for
    // Enter the button with the focus, else the default one; for Esc the
    // cancel button. Such a key never reaches the control with the focus.
    QPushButton *buttonForKey(const QKeyEvent *event) const;

    // Unloads this window from code ("Unload Me"): query and closing steps,
    // then destruction. Returns false when the query step cancelled it.
    bool unloadSelf();

protected:
    friend class WindowRegistry;

    // Load event: runs once, right after the window is created, hidden.
    virtual void Load() {}
    // QueryUnload event: return false to cancel the unloading.
    virtual bool QueryUnload(CloseReason) { return true; }
    // Unload event: the window's closing step, before it is destroyed.
    virtual void Unload() {}

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool closeButtonRemoved_ = false;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};
