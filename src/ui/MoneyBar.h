// The balance and the income, kept up to date on whichever screen carries the bar.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

class MoneyBar : public Component {
public:
    using Component::Component;

    // The coin, for money that flies into the bar.
    Node* coin = find("coin");

    // The lowest bottom edge of the bars on the screen, in canvas space, or `none` when no bar is shown: whatever
    // passes over the screen for a moment keeps below it, so that the balance stays in sight.
    static float lowestEdge(float none);

private:
    void onShow() override;
    void onHide() override;
    void onUpdate(float) override;

    Text* _money = find<Text>("money");
    Text* _income = find<Text>("income");
    std::string _incomePrefix = node.attributes().text("prefix");
};
