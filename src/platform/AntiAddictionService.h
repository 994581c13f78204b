// What the game needs of an app store's anti-addiction service: one check of the player, and one answer to it.
#pragma once

#include <memory>
#include <string>

struct AntiAddictionUser {
    std::string id;
};

// Called on the service's own thread.
class AntiAddictionListener {
public:
    virtual ~AntiAddictionListener() = default;

    virtual void onSuccess(const AntiAddictionUser& user) = 0;
    virtual void onFailure(int code, const std::string& message) = 0;
};

class AntiAddictionService {
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~AntiAddictionService() = default;

    // Starts a check. The service keeps the listener until it has answered.
    virtual void init(const std::string& gameId, Orientation orientation,
                      std::shared_ptr<AntiAddictionListener> listener) = 0;
};
