// Floating amounts and the dialogs that pay them: an amount rises in front of the dialog that paid it, goes with that
// dialog, and never stands over another.
#include <algorithm>

#include "minigames/explore/Voyage.h"
#include "play/PlayTest.h"
#include "screens/bag/GameObject_page_one.h"
#include "ui/ModalDialog.h"
#include "ui/ObjectAddMoney60.h"

namespace {

void collectInDrawingOrder(Node& node, std::vector<Node*>& nodes) {
    if (!node.isShown()) return;
    nodes.push_back(&node);
    for (Node* child : node.children()) collectInDrawingOrder(*child, nodes);
}

class GainsTest : public PlayTest {
protected:
    void SetUp() override {
        enterHome();
        game().addHouse(tables().configHouse.trees[0].name, 10, false);
        game().updateMoney();
    }

    // The shown nodes, back to front: a node is drawn before what it holds, and before its later siblings.
    std::vector<Node*> drawingOrder() {
        std::vector<Node*> nodes;
        collectInDrawingOrder(driver->stage().canvas(), nodes);
        return nodes;
    }
    std::vector<Node*> amounts() {
        std::vector<Node*> found = drawingOrder();
        std::erase_if(found, [](const Node* node) { return !node->component<ObjectAddMoney60>(); });
        return found;
    }
    // Every amount on the screen lies within the front dialog, or is drawn before it, behind its dimming.
    void expectNoAmountOverAnotherDialog(const std::string& when) {
        const ModalDialog* front = ModalDialog::front();
        if (!front) return;
        const std::vector<Node*> order = drawingOrder();
        const auto dialog = std::ranges::find(order, &front->dialog());
        const auto dialogEnd = std::find_if(dialog + 1, order.end(), [&front](const Node* node) {
            for (const Node* step = node; step; step = step->parent()) {
                if (step == &front->dialog()) return false;
            }
            return true;
        });
        for (Node* amount : amounts()) {
            const auto place = std::ranges::find(order, amount);
            EXPECT_TRUE(place < dialog || (place > dialog && place < dialogEnd))
                << when << ": " << componentOf<ObjectAddMoney60>(*amount)->node.find<Text>("text")->text()
                << " stands over " << front->dialog().name;
        }
    }
    void watch(double seconds, const std::string& when) {
        for (double passed = 0; passed < seconds; passed += Driver::kStep) {
            driver->frame();
            expectNoAmountOverAnotherDialog(when);
        }
    }
    void tapCell(const std::string& grid, size_t index) {
        driver->tap(driver->pointOf(*driver->find(grid)->children().at(index)));
        watch(0.3, "a box opens on cell " + std::to_string(index));
    }
    const ModalDialog* dialogNamed(const std::string& name) {
        return driver->find("#" + name)->find("modal")->component<ModalDialog>();
    }
};

// The dialogs that pay and float an amount: the bag's sell box, which closes as it pays, and its fragment box, which
// stays open; the exploration's order console, which closes as its award opens, and the award, which pays again.
TEST_F(GainsTest, TheBagsSaleGoesWhenTheNextBoxOpensAndTheFragmentsSaleGoesWithItsBox) {
    for (const char* ore : {"铁矿石", "银矿石"}) game().addRoleItem(ore, 5, true);
    const std::string fragment = tables().configFragment.trees.at(0).nameFrom.at(0);
    game().addRoleItem(fragment, 3, true);
    openMenu();
    run("tap #menuBag ; wait 0.3 ; tap 矿石 ; wait 0.3");

    tapCell("#contentStone", 0);
    tap("#buttonSell");
    watch(0.1, "sold from the box");
    ASSERT_EQ(amounts().size(), 1u) << "the sale rises on the bag once its box has closed";
    tapCell("#contentStone", 1);
    EXPECT_TRUE(driver->find("#panelSell"));
    EXPECT_TRUE(amounts().empty()) << "the next box took the sale's place";
    run("tap #panelSell/close ; wait 0.2 ; tap 道具 ; wait 0.3");

    tapCell("#contentItem", 0);
    tap("#buttonSellStack");
    watch(0.5, "the fragments sold");
    const std::vector<Node*> rising = amounts();
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_TRUE(dialogNamed("panelSmelt")->holds(*rising[0])) << "in front of the box that paid it";
    run("tap #panelSmelt/close");
    watch(0.2, "the fragment box closed");
    EXPECT_TRUE(amounts().empty()) << "the amount went with its box";
}

TEST_F(GainsTest, TheVoyagesPayoutStaysOffTheAwardAndTheAwardsOwnGoesWithIt) {
    game().addBee(50);
    const ConfigGameExploreShip& ship = tables().configGameExplore.trees.at(0);
    const ConfigGameExploreSpace& space = tables().configGameExplore.spaces.at(0);
    Voyage::saved().addShip(ship.name);
    Voyage::saved().nowShip = ship.name;
    Voyage::saved().spaceShip = space.name;
    Voyage::saved().IndentStones = {{"铜矿石", 5}};
    game().addRoleItem("铜矿石", 20, false);
    openMiniGame(emHouseObject::Game_Explore);
    run("tap #buttonOrder ; wait 0.3 ; tap #buttonLoadAll ; wait 0.3 ; tap #buttonIndentPlay");
    watch(1.5, "the voyage set out");
    ASSERT_TRUE(driver->find("#buttonAwardAD"));

    tap("#buttonAwardAD");
    watchAd();
    watch(0.3, "the advertisement paid");
    const std::vector<Node*> rising = amounts();
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_TRUE(dialogNamed("contentAward")->holds(*rising[0]));
    tap("#buttonAwardOK");
    watch(0.2, "the award closed");
    EXPECT_TRUE(amounts().empty());
}

}  // namespace
