#pragma once
// One draw by chance, as the trick starts make it.
namespace app {

// A whole number from low to low + n - 1, the generator reseeded from the clock first.
int randomDraw(int n, int low = 1);

} // namespace app
