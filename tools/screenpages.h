#pragma once
// The pages as the trick windows show them, for the documents: each trick started on its
// window as the magician starts it, then each page opened by its item, offscreen and with
// nobody there (boxes answer Cancel, draws give the lowest value, timers stand still,
// nothing sounds). Needs a QApplication.
#include "app/pages/pageformat.h"
#include "platform/surface.h"
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

struct ShownPage {
    QImage image;          // the page with what the window lays on it, picture box aside
    // What is printed on the page, in printing order, the heading's shadow and heading first.
    std::vector<platform::Surface::PrintedText> texts;
    QString heading;
};

class ScreenPages {
public:
    ScreenPages();
    ~ScreenPages();
    ScreenPages(const ScreenPages&) = delete;
    ScreenPages& operator=(const ScreenPages&) = delete;

    // Page k of that kind of the trick whose page files are in the folder, or nothing when
    // its window does not show it.
    std::optional<ShownPage> show(const QString& folder, int trick, app::pages::PageKind kind, int k);

private:
    struct Quiet;
    std::unique_ptr<Quiet> quiet_;
    QString folder_;   // of the window open
    int trick_ = 0;    // running on it
};
