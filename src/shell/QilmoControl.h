// The game's door to the store's anti-addiction check.
#pragma once

#include <functional>
#include <string>

class QilmoControl {
public:
    // Called on the service's thread. The code is 0 for a pass, and the tip is then the player's identifier.
    using Callback = std::function<void(int code, int error, const std::string& tip)>;

    static QilmoControl& Instance();

    void InitSDK(Callback callback);
};
