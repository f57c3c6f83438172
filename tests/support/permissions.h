#pragma once
// Tests run as root here, and root reads whatever the permissions say. While one of these
// lives, the calling thread gives up the two powers that let it (reading and searching
// past permissions), so that a file or folder without permission is as unreadable as it
// is to the magician's own account. Back when it goes. Without those powers (an ordinary
// account) it changes nothing.
namespace testsupport {

class PermissionsObeyed {
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    unsigned effective_ = 0;
    bool changed_ = false;
};

} // namespace testsupport
