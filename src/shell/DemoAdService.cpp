/*
 * Plays the part of a video with a timed interlude that reports to the listener as an
 * advertisement would. show spawns it and announces the start; its onUpdate counts up to the
 * length given in the layout, then reports end, reward and closing in that order. While it stands,
 * the mini-game launcher's node is paused.
 */
#include "shell/DemoAdService.h"

#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "shell/CanvasGameStreet.h"

namespace {

// Counts down, then rewards and closes. Closing it sooner forfeits the reward.
class AdInterlude : public Component {
public:
    using Component::Component;

    RewardedAdListener* listener = nullptr;
    AdEvent event;

private:
    void onCreate() override {
        holdMiniGame(true);
        onTap("close", [this] { close(); });
        onTap("poster", [this] { listener->onAdClick(event); });
    }

    void onUpdate(float seconds) override {
        _elapsed += seconds;
        // With a length of 5 and 1.2 seconds gone, the bar is at 0.24 and the text reads 4, the
        // 3.8 left being rounded up.
        _progress->fillAmount = _elapsed / _length;
        _countdown->setText(std::to_string(static_cast<int>(std::ceil(std::max(0.f, _length - _elapsed)))));
        if (_elapsed < _length) return;
        listener->onAdVideoEndEvent(event);
        // The reward must precede the closing, because ADManager passes a closing on only after a
        // reward.
        listener->onReward(event);
        close();
    }

    void close() {
        node.destroy();
        // Released before the listener is told, so that its callback finds the mini-game running
        // again.
        holdMiniGame(false);
        listener->onAdVideoClosedEvent(event);
    }

    static void holdMiniGame(bool held) {
        if (CanvasGameStreet::instance) CanvasGameStreet::instance->node.paused = held;
    }

    Image* _progress = find<Image>("progress");
    Text* _countdown = find<Text>("countdown");
    float _length = node.attributes().number("seconds");
    float _elapsed = 0;
};

}  // namespace

REGISTER_COMPONENT(AdInterlude);

void DemoAdService::addAutoLoadPlacement(const std::string& placementId) {
    // There is nothing to load, so the placement is reported as loaded straight away.
    if (_listener) _listener->onAdLoad({placementId});
}

void DemoAdService::show(const std::string& placementId) {
    // One interlude at a time: a request made while another is standing is dropped.
    if (!_listener || _interlude) return;
    auto* interlude = spawn<AdInterlude>("AdInterlude", &Stage::instance().canvas());
    // Set only after spawn returns, which is why onCreate uses them solely inside its tap
    // handlers.
    interlude->listener = _listener;
    interlude->event = {placementId};
    _interlude = &interlude->node;
    _listener->onAdVideoStartEvent(interlude->event);
}
