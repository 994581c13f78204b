// A business's row on the business tab, with the ways into its mini-game and its level-up panel.
#pragma once

#include "screens/businesses/BusinessRow.h"

class ObjectAgency : public BusinessRow {
public:
    using BusinessRow::BusinessRow;

    // Set by the row's owner and called on a tap on btnBee. It may stay empty, in which case the
    // tap does nothing.
    std::function<void(ObjectAgency&)> callback;

    // The purchase itself is in BusinessRow; this row differs from the home row only in the sound
    // it passes.
    void onClick() { buy("Purchase"); }
    void onClickSimGame();
    void OnClickUpgrade();

private:
    void onStart() override;
    void onUpdate(float) override;
    void showLevel();
    void showOffer();

    // Each update shows exactly one of these two nodes: gameObjectUnlock for a secret business,
    // _baseInfo for the others.
    Node* _baseInfo = find("baseInfo");
    Node* gameObjectUnlock = find("gameObjectUnlock");
    Button* btnGame = find<Button>("btnGame");
    Image* _picture = find<Image>("icon");
    Image* _gameBadge = find<Image>("gameBadge");
    Image* imageIconMiniGame = find<Image>("imageIconMiniGame");
    Button* btnBee = find<Button>("btnBee");
    Image* imageLevel = find<Image>("imageLevel");
    Image* imageLevelColor = find<Image>("imageLevelColor");
    Text* _info = find<Text>("info");
    Text* _units = find<Text>("units");
    Text* _level = find<Text>("level");
    Text* _totalIncome = find<Text>("totalIncome");
    Text* _unitIncome = find<Text>("unitIncome");
    Text* _priceTitle = find<Text>("priceTitle");
    // The share of the business's colour mixed into btnGame. It is applied once at the start, so
    // changing it later has no effect.
    float _tileTint = node.attributes().number("tile-tint");
};
