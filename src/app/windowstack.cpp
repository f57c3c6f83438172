#include "app/windowstack.h"
#include "platform/modalscope.h"

namespace app {

WindowStack& WindowStack::instance()
{
    static WindowStack stack;
    return stack;
}

void WindowStack::setFactory(WindowId id, Factory factory)
{
    factories_[id] = std::move(factory);
}

bool WindowStack::hasFactory(WindowId id) const
{
    auto found = factories_.find(id);
    return found != factories_.end() && found->second;
}

bool WindowStack::deferWhileBoxOpen(std::function<void()> request)
{
    if (platform::ModalScope::depth() == 0)
        return false;
    if (switchWaiting_)
        return true;
    switchWaiting_ = true;
    platform::whenNoBoxOpen([this, request = std::move(request), generation = generation_] {
        if (generation != generation_)
            return;
        switchWaiting_ = false;
        request();
    });
    return true;
}

void WindowStack::replaceTop(WindowId target)
{
    if (deferWhileBoxOpen([this, target] { replaceTop(target); }))
        return;
    if (!entries_.empty())
        unloadAt(entries_.size() - 1);
    open(target);
}

void WindowStack::push(WindowId target)
{
    if (deferWhileBoxOpen([this, target] { push(target); }))
        return;
    open(target);
}

void WindowStack::pop()
{
    if (deferWhileBoxOpen([this] { pop(); }))
        return;
    if (entries_.empty())
        return;
    unloadAt(entries_.size() - 1);
    activateTop();
}

void WindowStack::unload(QWidget* window)
{
    if (deferWhileBoxOpen([this, guarded = QPointer<QWidget>(window)] {
            if (guarded)
                unload(guarded);
        }))
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].widget == window) {
            removeAbove(i);
            unloadAt(i);
            activateTop();
            return;
        }
    }
}

void WindowStack::clear()
{
    ++generation_;
    switchWaiting_ = false;
    while (!entries_.empty())
        unloadAt(entries_.size() - 1);
}

QWidget* WindowStack::top() const
{
    return entries_.empty() ? nullptr : entries_.back().widget.data();
}

QWidget* WindowStack::window(WindowId id) const
{
    for (const Entry& entry : entries_)
        if (entry.id == id)
            return entry.widget.data();
    return nullptr;
}

std::vector<WindowId> WindowStack::ids() const
{
    std::vector<WindowId> result;
    for (const Entry& entry : entries_)
        result.push_back(entry.id);
    return result;
}

void WindowStack::open(WindowId target)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == target) {
            // Each window exists once: the one beneath becomes active again.
            removeAbove(i);
            activateTop();
            return;
        }
    }
    auto found = factories_.find(target);
    if (found == factories_.end() || !found->second) {
        activateTop();
        return;
    }
    // The windows beneath stay visible but take no input while another is above them.
    if (QWidget* current = top())
        current->setEnabled(false);
    QWidget* window = found->second().release();
    entries_.push_back({target, window});
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowStack::removeAbove(std::size_t index)
{
    while (entries_.size() > index + 1)
        unloadAt(entries_.size() - 1);
}

void WindowStack::unloadAt(std::size_t index)
{
    QPointer<QWidget> window = entries_[index].widget;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    if (window) {
        // A window on its way out takes no more input: a click that reaches it before it
        // goes (the second click of a double click) would open a box over a window that
        // the box's own event loop may then delete under the handler.
        window->setEnabled(false);
        window->hide();
        // The unload may run inside one of the window's own handlers.
        window->deleteLater();
    }
}

void WindowStack::activateTop()
{
    if (QWidget* current = top()) {
        current->setEnabled(true);
        current->raise();
        current->activateWindow();
        return;
    }
    if (entries_.empty() && onEmpty)
        onEmpty();
}

} // namespace app
