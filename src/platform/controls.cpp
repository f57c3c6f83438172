#include "platform/controls.h"

#include "platform/bitmaps.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace platform {

// A disabled image stays where it is and keeps its place in the stacking order: Qt then
// hands a press on it to its parent, never to a sibling beneath it.
ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageControl::setBitmap(int number)
{
    if (!hasBitmap(number)) {
        setPicture(QImage());
        return;
    }
    picture_ = QImage();
    pending_ = true;
    bitmap_ = number;
    if (!stretch_)
        resize(bitmapSize(number));
    update();
}

int ImageControl::bitmapNumber() const { return bitmap_; }

void ImageControl::setPicture(const QImage& picture)
{
    picture_ = picture;
    pending_ = false;
    bitmap_ = 0;
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

const QImage& ImageControl::shown() const
{
    if (pending_) {
        picture_ = bitmap(bitmap_);
        pending_ = false;
    }
    return picture_;
}

QSize ImageControl::pictureSize() const { return pending_ ? bitmapSize(bitmap_) : picture_.size(); }

QImage ImageControl::picture() const { return shown(); }

void ImageControl::setStretch(bool on)
{
    stretch_ = on;
    if (!stretch_ && !pictureSize().isEmpty())
        resize(pictureSize());
    update();
}

bool ImageControl::stretch() const { return stretch_; }
void ImageControl::bringToFront() { raise(); }
void ImageControl::sendToBack() { lower(); }

void ImageControl::paintEvent(QPaintEvent*)
{
    const QImage& picture = shown();
    if (picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_)
        p.drawImage(rect(), picture);
    else
        p.drawImage(0, 0, picture);
}

void ImageControl::mousePressEvent(QMouseEvent* e) { router_.press(this, e); }
void ImageControl::mouseReleaseEvent(QMouseEvent* e) { router_.release(this, e); }
void ImageControl::mouseDoubleClickEvent(QMouseEvent* e) { router_.doubleClick(this, e); }
void ImageControl::mouseMoveEvent(QMouseEvent* e) { router_.move(this, e); }

Label::Label(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

bool Label::showsWhole(const QString& text) const
{
    const QFontMetrics metrics = fontMetrics();
    // A framed label with no indent of its own keeps half an "x" (less its margin) clear on
    // its aligned side, as QLabel paints it.
    int indentation = indent();
    if (indentation < 0)
        indentation = frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin() : 0;
    const int room = contentsRect().width() - 2 * margin() - std::max(0, indentation);
    return metrics.horizontalAdvance(text) <= room;
}

void Label::mousePressEvent(QMouseEvent* e) { router_.press(this, e); }
void Label::mouseReleaseEvent(QMouseEvent* e) { router_.release(this, e); }
void Label::mouseDoubleClickEvent(QMouseEvent* e) { router_.doubleClick(this, e); }
void Label::mouseMoveEvent(QMouseEvent* e) { router_.move(this, e); }

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const int code = keyCodeOf(e);
    if (code != 0 && keys.keyDown)
        keys.keyDown(code, shiftBitsOf(e->modifiers()));
    if (!e->text().isEmpty() && keys.keyPress)
        keys.keyPress(e->text().at(0));
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    const int code = keyCodeOf(e);
    if (code != 0 && keys.keyUp)
        keys.keyUp(code, shiftBitsOf(e->modifiers()));
    QLineEdit::keyReleaseEvent(e);
}

} // namespace platform
