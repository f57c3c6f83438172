// Writes a contact sheet of the numbered bitmaps, each with its number and size, so that
// people can check the art at a glance.
//   contact_sheet OUTPUT.png [FIRST [LAST [ZOOM]]]
// Pictures larger than a cell are shown reduced; with ZOOM, small ones are shown enlarged
// by that whole factor where they fit, pixel for pixel. The caption gives the real size.
#include "art/bitmapart.h"
#include "platform/bitmaps.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    art::installBitmapArt();
    QTextStream err(stderr);
    const QStringList args = application.arguments();
    if (args.size() < 2) {
        err << "usage: contact_sheet OUTPUT.png [FIRST [LAST [ZOOM]]]\n";
        return 2;
    }
    const int first = args.size() > 2 ? args[2].toInt() : 101;
    const int last = args.size() > 3 ? args[3].toInt() : 530;
    const int zoom = args.size() > 4 ? std::max(1, args[4].toInt()) : 1;

    constexpr int cell = 250, caption = 18, columns = 8, margin = 8;
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        if (platform::hasBitmap(n))
            numbers.push_back(n);
    if (numbers.empty()) {
        err << "no bitmap between " << first << " and " << last << "\n";
        return 1;
    }
    const int rows = int(numbers.size() + columns - 1) / columns;
    QImage sheet((cell + margin) * columns + margin, (cell + caption + margin) * rows + margin, QImage::Format_RGB32);
    sheet.fill(QColor(96, 128, 96));
    QPainter p(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        const QImage image = platform::bitmap(n);
        const QRect box(margin + int(i % columns) * (cell + margin), margin + int(i / columns) * (cell + caption + margin), cell,
                        cell + caption);
        QImage shown = image;
        if (image.width() > cell || image.height() > cell)
            shown = image.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            for (int factor = zoom; factor > 1; --factor)
                if (image.width() * factor <= cell && image.height() * factor <= cell) {
                    shown = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                    break;
                }
        // A checkerboard shows where a picture is transparent.
        const QRect picture(box.x() + (cell - shown.width()) / 2, box.y() + (cell - shown.height()) / 2, shown.width(), shown.height());
        for (int y = picture.top(); y <= picture.bottom(); y += 8)
            for (int x = picture.left(); x <= picture.right(); x += 8)
                p.fillRect(QRect(x, y, 8, 8).intersected(picture), ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(240, 240, 240));
        p.drawImage(picture.topLeft(), shown);
        p.setPen(Qt::white);
        p.drawText(QRect(box.x(), box.y() + cell, cell, caption), Qt::AlignCenter,
                   QStringLiteral("%1  (%2 x %3)").arg(n).arg(image.width()).arg(image.height()));
    }
    p.end();
    if (!sheet.save(args[1])) {
        err << "cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
