// The cash box of one seat. What it holds is not the player's until it is emptied.
#pragma once

#include "engine/Text.h"
#include "minigames/stall/PerfabStreetMoney.h"
#include "util/HugeInt.h"

class GameObjectStreetCashier : public Component {
public:
    struct Takings {
        HugeInt money;
        HugeInt profit;
    };

    using Component::Component;

    std::function<void()> onCollect;

    // Asks to be collected, if there is a coin in it.
    void OnClick();
    const HugeInt& money() const { return _takings.money; }
    void add(const HugeInt& money, const HugeInt& profit);
    // Empties the box and sends its coins flying to a point of the canvas.
    Takings takeOut(Vec2 canvasTarget);

private:
    void onCreate() override;
    void onUpdate(float) override;
    bool hasCoins() const { return !listPerfabStreetMoney.empty(); }
    void dropCoin();

    const Template& perfabStreetMoney = Layouts::named("PerfabStreetMoney");
    Node* _tag = find("tag");
    Text* textMoney = find<Text>("textMoney");
    Node* _guide = find("guide");

    std::vector<PerfabStreetMoney*> listPerfabStreetMoney;
    Takings _takings;
};
