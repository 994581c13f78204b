/*
 * Animates a locked row with passers-by and keeps its sign up to date. Each passer-by moves and
 * removes itself once spawned. The unlock button is merely exposed here; GameStreetControl binds
 * its tap and makes the purchase.
 */
#include "minigames/stall/GameStreetStallFree.h"

#include "minigames/stall/CustomerBase.h"
#include "minigames/stall/StreetFigure.h"
#include "ui/Game.h"

namespace {

constexpr float kFarLane = 100;
constexpr float kNearLane = -60;

// A passer-by, who crosses the road from left to right.
class CustomerStreetFree : public Component {
public:
    using Component::Component;

private:
    void onStart() override { _figure->dressAtRandom(); }
    void onUpdate(float seconds) override {
        node.position.x += seconds * tables().configstreet.speedCustomerMove.x;
        if (node.localPosition().x > CustomerBase::kRoadEnd) node.destroy();
    }

    StreetFigure* _figure = findComponent<StreetFigure>("figure");
};

float drawPause() {
    return Random::Range(tables().configstreet.timeCustomerMin, tables().configstreet.timeCustomerMax);
}

std::string redUnless(bool met, const std::string& text) {
    return met ? text : inRed(text);
}

}  // namespace

REGISTER_COMPONENT(CustomerStreetFree);
REGISTER_COMPONENT(GameStreetStallFree);

void GameStreetStallFree::onStart() {
    // The timer begins at zero, so without this draw the first passer-by would appear on the first
    // update.
    timer = drawPause();
    showTerms();
}

void GameStreetStallFree::onUpdate(float seconds) {
    // The terms are rewritten on each update, because the player's money and houses can change
    // while the sign is visible.
    showTerms();
    timer -= seconds;
    if (timer >= 0) return;
    timer = drawPause();
    Node* passerBy = spawn(perfabCustomer, road);
    // An even draw picks the far lane and an odd one the near lane: 40 gives 100, 37 gives -60.
    passerBy->setLocalPosition({-CustomerBase::kRoadEnd, Random::Range(0, 100) % 2 == 0 ? kFarLane : kNearLane});
    passerBy->sendToBack();
}

void GameStreetStallFree::showTerms() {
    const ConfigStreetUpgradeItem* row = tables().configstreetupgrade.find(upgrade);
    if (!row) return;
    _name->setText(row->name);
    _terms->setText(
        fmt::format("{}  <sprite=0>{}",
                    redUnless(row->int_house <= game().amountHouse(row->key_house), row->txt_house + row->key_house),
                    redUnless(game().MyMoney() >= row->int_price, amountText(row->int_price))));
}
