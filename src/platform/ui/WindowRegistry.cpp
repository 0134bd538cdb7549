/*
 * Keeps windows in a map by type and controls how they load, close and go. get() in the header
 * adds a window before runLoad(), so a lookup from inside Load() finds it instead of creating a
 * second one. unload() goes through the query and closing steps, while endProgram() and reset()
 * bypass both through destroyAll().
 */
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

ProgramWindow *WindowRegistry::find(const std::type_index &key) const
{
    auto it = windows_.find(key);
    return it == windows_.end() ? nullptr : it->second.data();
}

void WindowRegistry::add(const std::type_index &key, ProgramWindow *window)
{
    windows_[key] = window;
}

void WindowRegistry::runLoad(ProgramWindow *window)
{
    window->Load();
}

bool WindowRegistry::unload(ProgramWindow *window, ProgramWindow::CloseReason reason)
{
    if (!window || ending_ || window == unloading_)
        return true;
    if (!window->QueryUnload(reason))
        return false;
    // The query step may itself have unloaded the window or ended the program.
    if (ending_ || !contains(window))
        return true;
    // Unload() may unload another window through this same method, so the outer mark is put back
    // afterwards.
    ProgramWindow *previous = unloading_;
    unloading_ = window;
    window->Unload();
    unloading_ = previous;
    if (ending_ || !contains(window))
        return true;
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second == window) {
            windows_.erase(it);
            break;
        }
    }
    window->hide();
    window->deleteLater();
    return true;
}

bool WindowRegistry::contains(const ProgramWindow *window) const
{
    for (const auto &[key, w] : windows_)
        if (w == window)
            return true;
    return false;
}

void WindowRegistry::destroyAll(bool now)
{
    // The map is emptied first, so handlers run by hide() or a destructor find no window loaded
    // and cannot disturb this loop.
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto &[key, window] : windows) {
        if (!window)
            continue;
        window->hide();
        // The end may come from inside a handler of the window itself.
        if (now)
            delete window.data();
        else
            window->deleteLater();
    }
}

void WindowRegistry::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    destroyAll(false);
    ended_ = true;
    if (endAction_)
        endAction_();
    else
        QCoreApplication::quit();
}

void WindowRegistry::reset()
{
    // While this is set, an unload() called from a destructor returns true without running any
    // step.
    ending_ = true;
    destroyAll(true);
    ending_ = false;
    ended_ = false;
    unloading_ = nullptr;
}
