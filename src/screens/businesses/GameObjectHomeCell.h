// A business's row on the home screen.
#pragma once

#include "screens/businesses/BusinessRow.h"

class GameObjectHomeCell : public BusinessRow {
public:
    using BusinessRow::BusinessRow;

    // The sound is heard only if the purchase succeeds.
    void OnClickBuy() { buy("mainbuy"); }

private:
    void onStart() override;
    void onUpdate(float) override;
    void showLock(Standing now);
    void showSparkles(bool shown);

    // The lookups run while the component is constructed, so the named nodes must exist by then.
    Image* _tile = find<Image>("tile");
    Image* _icon = find<Image>("icon");
    Text* _level = find<Text>("level");
    Text* _name = find<Text>("name");
    Text* _income = find<Text>("income");
    Node* gameObjectUnLock = find("gameObjectUnLock");
    Node* gameObjectMoneyAnimator = find("gameObjectMoneyAnimator");
    Node* gameObjectBuff = find("gameObjectBuff");
    Animator* animatorBuff = findComponent<Animator>("gameObjectBuff");
    float _lockedBlur = node.attributes().number("locked-blur");
    float _lockedNameOpacity = node.attributes().number("locked-name-opacity");
    float _tileTint = node.attributes().number("tile-tint");

    // What the name and the level were last written from.
    struct Shown {
        // Null matches no bound business, so the first comparison fails and the first update
        // writes the name and the level.
        const RoleHouseObject* house = nullptr;
        int64_t units = -1;
        int64_t level = -1;
        Standing standing = Standing::Secret;
        // Compares every field, so a field added here takes part in the check without further
        // code.
        bool operator==(const Shown&) const = default;
    };
    Shown _shown;
    // Kept out of Shown, which is built anew on each update and would otherwise copy the string
    // every time.
    std::string _shownName;
    std::string _composed;
};
