#pragma once
// A child widget that is made the first time something uses it: a window lays out widgets
// it may never show (a calendar, a document viewer), and each costs its share of the start.
// Hiding one that was never made does nothing; any other use makes it, hidden, set up as
// the window asked, and on top of its siblings.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

template <class W>
class LazyWidget {
public:
    LazyWidget() = default;
    // The parent owns the widget once made; setUp runs once, on the new widget.
    void prepare(QWidget* parent, std::function<void(W&)> setUp)
    {
        parent_ = parent;
        setUp_ = std::move(setUp);
    }

    W* get()
    {
        if (!widget_) {
            widget_ = new W(parent_);
            widget_->hide();
            if (setUp_)
                setUp_(*widget_);
        }
        return widget_;
    }
    W* operator->() { return get(); }
    W& operator*() { return *get(); }

    W* ifMade() const { return widget_; }
    void hide()
    {
        if (widget_)
            widget_->hide();
    }

private:
    QPointer<QWidget> parent_;
    std::function<void(W&)> setUp_;
    QPointer<W> widget_;
};

} // namespace platform
