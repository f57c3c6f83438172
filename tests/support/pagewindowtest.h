#pragma once
// A trick window opened for reading its text pages, as the magician reads them: through the
// window stack with the test doubles, active (so that F8 and F9 reach it), the lock off,
// and every question a trick's start asks answered Cancel. Tricks start from their Tours
// menu items, pages open from the Effet and Secret menus and the left panel's page buttons
// walk them. The same fixture serves every trick window.
#include "support/windowharness.h"
#include <QAction>
#include <QColor>
#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The colour the page engine prints the lines of a text page in.
inline const QColor kPageTextColour(78, 118, 112);

// What the fixture does, for any trick window.
class PageWindow {
public:
    explicit PageWindow(TestServices& services) : services_(services) {}

    // Makes the window active, the lock off, unscripted boxes answered Cancel.
    void prepare(app::FenetreTour* window);
    // Leaves the lock as the next test expects it.
    static void finish();

    void menu(const QString& item) const { triggerItem(*window_, item); }
    QAction* item(const QString& name) const { return window_->item(name); }
    // The trick started from its menu item; fails the test when it did not start, and
    // forgets the boxes its start showed.
    void ouvrirTour(int number);
    // The trick started, then its secret page k from the Secret menu.
    void ouvrirSecret(int number, int k);
    // The left panel's page buttons.
    void pageSuivante() const;
    void pagePrecedente() const;

    QString legende() const { return window_->titrefenetre(); }
    // Where the picture beside the text stands, from the page's top-left corner.
    QPoint imagepageOffset() const { return window_->imagepage->pos() - window_->page->pos(); }
    // The prompts of the information boxes shown since the last call.
    QStringList takeInformation();
    // Pixels of a colour (the text's unless told) in the band of page rows [top, bottom).
    int textPixels(int top, int bottom, const QColor& colour = kPageTextColour) const;

private:
    TestServices& services_;
    app::FenetreTour* window_ = nullptr;
};

template <class Window, app::WindowId id>
class PageWindowTest : public WindowTest<Window, id>, public PageWindow {
protected:
    PageWindowTest() : PageWindow(this->harness.services) {}

    ScriptedDialogs& dialogs = this->harness.services.dialogs;

    void SetUp() override
    {
        WindowTest<Window, id>::SetUp();
        if (!::testing::Test::HasFatalFailure())
            prepare(this->fenetre);
    }
    void TearDown() override { finish(); }
};

} // namespace testsupport
