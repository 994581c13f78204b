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

    // The code is 0 for a pass. A service may answer in this form or in the two short ones.
    virtual void onAnswer(int code, int status, const std::string& message) = 0;
    void onSuccess(const AntiAddictionUser& user) { onAnswer(0, 0, user.id); }
    void onFailure(int status, const std::string& message) { onAnswer(-1, status, message); }
};

class AntiAddictionService {
public:
    enum class Orientation { Portrait, Landscape };

    virtual ~AntiAddictionService() = default;

    // Starts a check. The service keeps the listener until it has answered.
    virtual void init(const std::string& gameId, Orientation orientation,
                      std::shared_ptr<AntiAddictionListener> listener) = 0;
};
