#pragma once
// The page files of the miscellaneous window, as the program holds them.
#include "app/pages/pagelibrary.h"
#include <vector>

// The miscellaneous tricks' page files, in trick order.
std::vector<const app::pages::TrickPages*> miscTricks();
// The secret page k of trick N; fails the calling test (by an exception) when it is missing.
const app::pages::Page& secretPage(int trick, int k);
