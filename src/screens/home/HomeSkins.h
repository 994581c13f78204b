// The home screen's scenes, of which one is shown. Its figure reacts to taps, and fidgets when it is left alone.
#pragma once

#include "engine/Animator.h"

class HomeSkins : public Component {
public:
    using Component::Component;

    void SwitchLayerHome(int layer);
    void reactToTap();

private:
    void onStart() override { waitForIdle(); }
    void onUpdate(float seconds) override;
    void waitForIdle();
    void trigger(std::string_view name);

    std::vector<Node*> layerHome = findAll("layerHome");
    std::vector<Animator*> animatorHome = findComponents<Animator>("layerHome");
    int layer_home = 0;
    float freeTime = 0;
    float freeTimeMax = 0;
};
