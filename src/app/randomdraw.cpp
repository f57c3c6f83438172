#include "app/randomdraw.h"
#include "platform/services.h"

namespace app {

int randomDraw(int n, int low)
{
    platform::services().random->randomize();
    return platform::randomWhole(n, low);
}

} // namespace app
