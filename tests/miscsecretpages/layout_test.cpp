// The first two secret pages of every miscellaneous trick, laid out as the window prints
// them after its page reset: every text line inside the page, right edge and bottom, and
// clear of the pictures shown beside or on it.
#include "secretpages.h"
#include "app/pages/pageengine.h"
#include "app/pages/pageplace.h"
#include "platform/bitmaps.h"
#include "platform/surface.h"
#include <gtest/gtest.h>
#include <vector>

using namespace app::pages;

namespace {

constexpr int kPageWidth = 626;
constexpr int kPageHeight = 430;

struct Printed {
    QRect rect;       // the visible text, leading and trailing blanks left out
    QString text;
};

// Prints on a real page surface and notes where each text and each picture lands.
class LayoutRecorder : public PageTarget {
public:
    explicit LayoutRecorder(platform::Surface& page) : page_(page) {}

    std::vector<Printed> texts;
    std::vector<QRect> pictures;

    void printLine(int column, const QString& text) override
    {
        page_.tab(column);
        note(page_.currentX(), page_.currentY(), text);
        page_.print(text);
    }
    void printAt(int x, int y, const QString& text) override
    {
        note(x, y, text);
        page_.printAt(x, y, text);
    }
    void changeFont(const FontChange& change) override
    {
        if (change.name) page_.setFontName(*change.name);
        if (change.size) page_.setFontSize(*change.size);
        if (change.underline) page_.setFontUnderline(*change.underline);
        if (change.italic) page_.setFontItalic(*change.italic);
    }
    void showPicture(const Picture& picture) override
    {
        const QSize size = picture.size ? *picture.size : platform::bitmapSize(picture.bitmap);
        pictures.push_back(QRect(QPoint(picture.dx, picture.dy), size));
    }
    void placeCard(const CardPlacement& card) override
    {
        if (card.face == CardPlacement::Face::Bitmap)
            pictures.push_back(QRect(QPoint(card.x, card.y), platform::bitmapSize(card.bitmap)));
    }
    void drawLine(const DrawLine&) override {}
    void drawBox(const DrawBox&) override {}
    void drawCircle(const DrawCircle&) override {}
    void changeDrawing(const DrawSetting&) override {}
    void drawFigure(const QString&) override {}

private:
    void note(int x, int y, const QString& text)
    {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return;
        const int lead = int(text.indexOf(trimmed.front()));
        const int left = x + page_.textWidth(text.left(lead));
        texts.push_back({QRect(left, y, page_.textWidth(trimmed), page_.textHeight(trimmed)), text});
    }

    platform::Surface& page_;
};

// The page reset of the window prints the heading in Courier New 18 and leaves Times New
// Roman 16, bold, on the line under it.
void resetAsTheWindowDoes(platform::Surface& page, const QString& heading)
{
    page.resize(kPageWidth, kPageHeight);
    page.setFontBold(true);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.printAt(132, 9, heading);
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(16);
}

} // namespace

TEST(MiscSecretPagesLayout, EveryLineStaysOnThePageAndClearOfItsPictures)
{
    const std::vector<const TrickPages*> tricks = miscTricks();
    ASSERT_EQ(tricks.size(), 57u);
    for (const TrickPages* trick : tricks)
        for (int k = 1; k <= std::min(2, trick->secretPages); ++k) {
            const Page* page = trick->find(PageKind::Secret, k);
            ASSERT_NE(page, nullptr) << "N°" << trick->trick << " has no secret page " << k;
            const PagePlace place = placeOf(*trick, PageKind::Secret, k);
            platform::Surface surface;
            resetAsTheWindowDoes(surface, place.heading);
            LayoutRecorder recorder(surface);
            renderPage(*page, place.column, recorder);
            for (const Printed& printed : recorder.texts) {
                const std::string where = "N°" + std::to_string(trick->trick) + " secret page "
                    + std::to_string(k) + ": \"" + printed.text.toStdString() + "\"";
                EXPECT_LE(printed.rect.right(), kPageWidth) << where;
                EXPECT_LE(printed.rect.bottom(), kPageHeight) << where;
                for (const QRect& picture : recorder.pictures)
                    EXPECT_FALSE(printed.rect.intersects(picture))
                        << where << " runs into the picture at (" << picture.x() << ", "
                        << picture.y() << ") by " << printed.rect.right() - picture.left()
                        << " px across, " << printed.rect.bottom() - picture.top() << " px down";
            }
        }
}
