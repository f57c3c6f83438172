#pragma once
// The controls laid on windows and surfaces: images, labels, one-line text boxes.
#include "platform/events.h"
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace platform {

// An image control: one picture (a bitmap number or none), stretched to its box or
// shown at its own size. A visible image without a picture still takes clicks. Hidden
// images get no events; a press on a disabled image goes to its parent.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    void setBitmap(int number);              // 0: no picture
    int bitmapNumber() const;                // 0 when none or set from an image
    void setPicture(const QImage& picture);  // null: no picture
    QImage picture() const;
    void setStretch(bool on);                // without stretch the box takes the picture's size
    bool stretch() const;
    void bringToFront();
    void sendToBack();
    MouseHandlers& mouse() { return router_.handlers; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    const QImage& shown() const;
    QSize pictureSize() const;

    MouseRouter router_;
    // A numbered picture is made when it is first shown or asked for: a window lays out
    // many images it may never show (a whole deck), and the bitmap store keeps each one
    // once made. Until then picture_ is null and pending_ is set.
    mutable QImage picture_;
    mutable bool pending_ = false;
    int bitmap_ = 0;
    bool stretch_ = false;
};

// A label that can take clicks (the number window's keypad is made of labels).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    MouseHandlers& mouse() { return router_.handlers; }
    // Whether this one-line text shows whole in the label at its present size and font,
    // measured as the label lays it out (inside its frame, margin and indent).
    bool showsWhole(const QString& text) const;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    MouseRouter router_;
};

// One-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    KeyHandlers keys;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
};

} // namespace platform
