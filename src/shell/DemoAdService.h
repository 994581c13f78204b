// Stands in for an advertising service. It loads nothing and sends nothing: its one "video" is a short interlude that
// covers the screen and says that it is a demonstration.
#pragma once

#include "engine/Node.h"
#include "platform/RewardedAdService.h"

class DemoAdService : public RewardedAdService {
public:
    void setDebugLogging(bool) override {}
    void init(const std::string&, const std::string&) override {}
    void subscribe(RewardedAdListener& listener) override { _listener = &listener; }
    void addAutoLoadPlacement(const std::string& placementId) override;
    void show(const std::string& placementId) override;

private:
    RewardedAdListener* _listener = nullptr;
    Handle<Node> _interlude;
};
