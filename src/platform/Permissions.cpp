/*
 * Records every requested permission in a set kept for the life of the process, which isGranted
 * consults.
 */
#include "platform/Permissions.h"

#include <set>

namespace {

std::set<std::string> grantedPermissions;

}  // namespace

void Permissions::request(const std::vector<std::string>& permissions, const PermissionCallbacks& callbacks) {
    for (const std::string& permission : permissions) {
        // Recorded first, so that the callback already finds it granted.
        grantedPermissions.insert(permission);
        if (callbacks.granted) callbacks.granted(permission);
    }
}

bool Permissions::isGranted(const std::string& permission) {
    return grantedPermissions.contains(permission);
}
