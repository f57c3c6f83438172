#include "app/randomdraw.h"
#include "platform/services.h"

namespace app {

int tirerAuHasard(int n, int low)
{
    platform::services().random->randomize();
    return platform::randomWhole(n, low);
}

} // namespace app
