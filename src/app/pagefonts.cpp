#include "app/pagefonts.h"
#include "platform/surface.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace app {

namespace {

// Every letter, figure and sign the page files print.
constexpr char16_t kPageGlyphs[] =
    u" !'()*+,-./0123456789:;=?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]abcdefghijklmnopqrstuvwxyz«°»ÀÂÉÊÔ×àâçèéêîïôùûœ–…";

void preparePageFonts()
{
    // A page's fonts are bold from the design.
    for (const PageFont& font : {kHeadingFont, kTextFont})
        platform::prepareScreenFont(QLatin1String(font.name), font.points, true, QString::fromUtf16(kPageGlyphs));
}

// Waits for the first expose of a window, then posts the work behind every event already
// pending (low priority), so that the window is on the screen first and what it asked for
// comes before. A program told to quit meanwhile (the start-up benchmark quits at the
// first expose) has no page left to draw and loads nothing.
class PageFontPreparation : public QObject {
public:
    PageFontPreparation() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit) {
            quitting_ = true;
        } else if (event->type() == QEvent::Expose && !posted_) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                posted_ = true;
                QCoreApplication::postEvent(this, new QEvent(prepareEvent()), Qt::LowEventPriority);
            }
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != prepareEvent())
            return QObject::event(event);
        if (!quitting_)
            preparePageFonts();
        deleteLater();
        return true;
    }

private:
    static QEvent::Type prepareEvent()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    bool posted_ = false;
    bool quitting_ = false;
};

} // namespace

void preparePageFontsOnceShown()
{
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    new PageFontPreparation;
}

} // namespace app
