// The running buffs of one screen as a row of icons, and the tip that a tap on one opens.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "state/RoleItem.h"

// One icon, which darkens as its buff runs down and goes when the buff does.
class ObjectBuffItem : public Component {
public:
    using Component::Component;

    std::weak_ptr<RoleItemBuffer> roleItemBuffer;
    Button* btnTarget = find<Button>("btnTarget");

private:
    void onStart() override;
    void onUpdate(float) override;

    Image* imgSlider = find<Image>("imgSlider");
    Text* txtTimer = find<Text>("txtTimer");
};

// With minigame="N" the row shows the buffs of that mini-game; without, those that belong on the home screen. The tip
// opens over the whole of the nearest node above the row that is tagged "screen".
class BuffRow : public Component {
public:
    using Component::Component;

    // Adds the icons that are missing. It runs by itself in every frame.
    void loadBuffer();
    // The icon of a buff, or null.
    ObjectBuffItem* checkTable(const BuffPtr& buff) const;
    void addTable(const BuffPtr& buff);
    void OnClickBufferItem(ObjectBuffItem& icon);
    void OnEventTriggerBuffTip();

private:
    void onUpdate(float) override { loadBuffer(); }
    void onHide() override { OnEventTriggerBuffTip(); }
    bool belongsHere(const ConfigGameBufferItem& row) const;
    Node* screen() const;

    const Template& _iconTemplate = Layouts::named("ObjectBuffItem");
    const Template& _tipTemplate = Layouts::named("BuffTip");
    emHouseObject _minigame = static_cast<emHouseObject>(node.attributes().integer("minigame"));
    Handle<Node> _tip;
};
