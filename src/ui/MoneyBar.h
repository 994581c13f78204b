// The balance and the income, kept up to date on whichever screen carries the bar.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

class MoneyBar : public Component {
public:
    using Component::Component;

    // The coin, for money that flies into the bar.
    Node* coin = find("coin");

private:
    void onUpdate(float) override;

    Text* _money = find<Text>("money");
    Text* _income = find<Text>("income");
    std::string _incomePrefix = node.attributes().text("prefix");
};
