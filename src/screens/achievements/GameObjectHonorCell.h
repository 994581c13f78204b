// One achievement with its picture and text: the toast that announces it, or, with stays="true", the tab's card.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/ScreenPorts.h"

class GameObjectHonorCell : public Component, public HonorToastPort {
public:
    using Component::Component;

    bool OwnHonor = false;  // the text also tells the bonus
    std::function<void()> onClose;

    void announce(const ConfigHonorItem& honor) override;
    void OnClickClose() { onClose ? onClose() : node.destroy(); }

private:
    void onCreate() override;
    void onUpdate(float seconds) override;

    Image* imageIcon = find<Image>("imageIcon");
    Text* txtName = find<Text>("txtName");
    Text* txtInfo = find<Text>("txtInfo");
    bool bRemoveTime = !node.attributes().flag("stays");
    float timeOver = 2;
    int nFrame = 0;
};
