#pragma once
// The open windows, as a flat stack in place of nested modal shows: the top window is
// the active one, the windows beneath it stay visible but take no input. The program
// ends when the stack is empty.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app {

enum class WindowId { Cartes, Form2, Chiffres, Deajouer, Calculet };

class WindowStack {
public:
    using Factory = std::function<std::unique_ptr<QWidget>()>;

    static WindowStack& instance();

    // How each window is built; the program and the test harness register the windows.
    void setFactory(WindowId id, Factory factory);
    bool hasFactory(WindowId id) const;

    // A switch asked for while a box is open waits until the handler under the box has
    // returned: that handler still uses its window after the box. Only the first switch
    // asked for meanwhile is kept; the window that asked for it is on its way out.
    // Unload-first switch: the current top window is unloaded, then the target shown.
    void replaceTop(WindowId target);
    // Keep-current switch: the target is shown above the current window.
    void push(WindowId target);
    // Quit: the top window is unloaded; the one beneath becomes active again.
    void pop();
    // Unloads this window wherever it stands (its close box, Alt+F4); those above it go too.
    void unload(QWidget* window);
    // Unloads every window at once (tests, and the end of the program).
    void clear();
    // A switch is waiting for the box under which it was asked to close.
    bool switchWaiting() const { return switchWaiting_; }

    QWidget* top() const;
    QWidget* window(WindowId id) const;   // nullptr when not loaded
    bool isOpen(WindowId id) const { return window(id) != nullptr; }
    std::vector<WindowId> ids() const;    // bottom first
    bool empty() const { return entries_.empty(); }

    // Run when the last window is gone (the program quits there).
    std::function<void()> onEmpty;

private:
    // True when the request must wait for the boxes (it is then kept, or dropped when
    // another already waits).
    bool deferWhileBoxOpen(std::function<void()> request);
    // Shows the target: built and loaded when absent; when it is already open beneath,
    // the windows above it are unloaded so that it becomes active again.
    void open(WindowId target);
    void removeAbove(std::size_t index);
    void unloadAt(std::size_t index);
    void activateTop();

    struct Entry {
        WindowId id;
        QPointer<QWidget> widget;
    };
    std::vector<Entry> entries_;
    std::map<WindowId, Factory> factories_;
    bool switchWaiting_ = false;
    unsigned generation_ = 0;   // clear() drops a waiting switch
};

} // namespace app
