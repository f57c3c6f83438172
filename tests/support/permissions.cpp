#include "support/permissions.h"
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr unsigned kPermissionPowers = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's capabilities (pid 0: this thread only).
bool capabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsObeyed::PermissionsObeyed()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (!capabilities(data) || !(data[0].effective & kPermissionPowers))
        return;
    effective_ = data[0].effective;
    data[0].effective &= ~kPermissionPowers;
    changed_ = setCapabilities(data);
}

PermissionsObeyed::~PermissionsObeyed()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (!changed_ || !capabilities(data))
        return;
    data[0].effective = effective_;
    setCapabilities(data);
}

} // namespace testsupport
