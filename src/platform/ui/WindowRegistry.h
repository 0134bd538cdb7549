#pragma once

#include "platform/ui/ProgramWindow.h"

#include <QPointer>
#include <functional>
#include <map>
#include <typeindex>

// Owns every window of the program, once. Referring to a window that is not
// loaded creates it hidden and runs its load step; reading its visibility
// does the same; unloading runs its query and closing steps and destroys it.
class WindowRegistry {
public:
    static WindowRegistry &instance();

    template <class T> T &get()
    {
        const std::type_index key(typeid(T));
        if (ProgramWindow *w = find(key))
            return static_cast<T &>(*w);
        T *window = new T();
        add(key, window);
        runLoad(window);
        return *window;
    }

    template <class T> bool isLoaded() const { return find(std::type_index(typeid(T))) != nullptr; }

    // The window's visibility; loads the window hidden when it is not loaded.
    template <class T> bool visible() { return get<T>().isVisible(); }

    // Unloads the window when it is loaded; returns false when its query step
    // cancelled the unloading.
    template <class T> bool unload()
    {
        ProgramWindow *w = find(std::type_index(typeid(T)));
        return !w || unload(w, ProgramWindow::CloseReason::Code);
    }

    bool unload(ProgramWindow *window, ProgramWindow::CloseReason reason);
    bool isUnloading(const ProgramWindow *window) const { return window == unloading_; }

    // Ends the whole program at once: every window is destroyed without its
    // query or closing step, and the event loop is asked to stop.
    void endProgram();
    bool isEnding() const { return ending_; }
    bool hasEnded() const { return ended_; }

    // Destroys every window silently and forgets the end; for tests.
    void reset();

    // What ending the program does after the windows are gone (default: quit
    // the event loop). Tests may replace it.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

private:
    ProgramWindow *find(const std::type_index &key) const;
    void add(const std::type_index &key, ProgramWindow *window);
    void runLoad(ProgramWindow *window);
    bool contains(const ProgramWindow *window) const;
    void destroyAll(bool now);

    std::map<std::type_index, QPointer<ProgramWindow>> windows_;
    ProgramWindow *unloading_ = nullptr;
    bool ending_ = false;
    bool ended_ = false;
    std::function<void()> endAction_;
};

// Short forms used by the windows.
namespace Windows {
template <class T> T &get()
{
    return WindowRegistry::instance().get<T>();
}
template <class T> bool visible()
{
    return WindowRegistry::instance().visible<T>();
}
template <class T> bool isLoaded()
{
    return WindowRegistry::instance().isLoaded<T>();
}
template <class T> bool unload()
{
    return WindowRegistry::instance().unload<T>();
}
} // namespace Windows
