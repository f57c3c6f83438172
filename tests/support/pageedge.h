#pragma once
// Whether what a screen prints stays on the page. The page of every trick window is
// 626 x 430 pixels, its origin at its top-left corner; a text that runs past one of its
// edges is cut off there, and the spectator reads half an answer.
#include "app/fenetretour.h"
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Why the ink of this text, in the page's own pixels, leaves the page: which edges it runs
// past; empty when it lies inside.
QString pastThePageEdge(const QString& text, const QRect& ink, const QRect& page);

// Every text a person can read on the window's page has its glyphs inside the page. A trick's
// test calls it on each screen of its own, after the clicks that fill it; on failure it names
// the trick, its screen's caption and each text that leaves the page.
::testing::AssertionResult printsInsideThePage(const app::FenetreTour& fenetre);

} // namespace testsupport
