// Run-time permissions. A desktop has none to ask for, so every request is granted before it returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Each answer receives the permission's name; any may be left empty.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
};

namespace Permissions {

inline constexpr const char* ReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* MountFileSystems = "android.permission.MOUNT_UNMOUNT_FILESYSTEMS";
inline constexpr const char* ManageExternalStorage = "android.permission.MANAGE_EXTERNAL_STORAGE";

void request(const std::vector<std::string>& permissions, const PermissionCallbacks& callbacks = {});
// Whether a request of this process has been granted the permission.
bool isGranted(const std::string& permission);

}  // namespace Permissions
