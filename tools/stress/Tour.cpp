/*
 * Drives a running game from the home tab through a list of doors, lets a monkey play behind each,
 * and throws when the way back cannot be found. Each visit alternates between entering, noting the
 * scripts on the canvas and a short burst of random actions, then taps its way home and checks the
 * memory peak. The noted scripts gather in one set shared by all tours of the process, which is
 * later held against the layouts. Visits count on starting from the home tab, which the
 * constructor and each finished visit leave on the screen.
 */
#include "Tour.h"

#include <algorithm>

#include "Limits.h"
#include "Trials.h"
#include "platform/Clock.h"
#include "ui/Game.h"
#include "util/Random.h"

namespace {

constexpr int kActionsBetweenLooks = 5;
constexpr int kFramesToStart = 600;
constexpr int kTriesToGetHome = 400;
// Now and then, at random so as not to fall into step with a screen's cycle, any button is tapped, since a way out may
// have another name, or stand behind a confirmation.
constexpr int kTriesPerBlindTap = 4;
// An exponent: jumps range from 1 second to 10^8 seconds, a little over three years.
constexpr double kMostDigitsOfJump = 8;

// The monkey gets this as its filter when it may not wander. A root node has no parent, hence the
// test before the name is read.
bool leavesTheScreen(const Node& node) {
    return node.name.starts_with("tabButton") || (node.parent() && node.parent()->name == "footer");
}

// What is named like a way out is tried several times as often as any other button.
int reluctance(const Node& button, int timesTried) {
    static const std::set<std::string> waysOut = {"close",     "home",      "back",       "stay",
                                                  "tipCancel", "offlineOK", "tabButton2", "giveUp"};
    // The lowest value is tapped next. An untried ordinary button stands at 4, so a way out goes
    // first until it has had 4 taps and ties; after one tap the ordinary button stands at 12.
    return waysOut.contains(button.name) ? timesTried : 8 * timesTried + 4;
}

void noteScripts(const Node& node, bool onlyShown, std::set<std::string>& scripts) {
    // A hidden node hides its whole subtree, so the children are not visited either.
    if (onlyShown && !node.isShown()) return;
    for (const std::string& script : node.attributes().words("script")) scripts.insert(script);
    for (const Node* child : node.children()) noteScripts(*child, onlyShown, scripts);
}

// A mini-game is closed to a player who lacks its business.
void giveBusinessOf(emHouseObject miniGame) {
    const auto* business = firstRowWith(tables().configHouse.trees, &ConfigHouseObject::minigame, miniGame);
    // Added only when none is owned, so repeated visits do not pile up businesses.
    if (business && game().amountHouse(business->name) == 0) game().addHouse(business->name, 1, false);
}

}  // namespace

const std::vector<Tour::Door>& Tour::doors() {
    static const std::vector<Door> all = [] {
        std::vector<Door> doors = {{"home", {}},
                                   {"businesses", {"tabButton0"}},
                                   {"upgrades", {"tabButton1"}},
                                   {"achievements", {"tabButton3"}},
                                   {"plant", {"btnShowMenu", "menuPlant"}},
                                   {"bag", {"btnShowMenu", "menuBag"}}};
        for (int key = 1; key <= static_cast<int>(emHouseObject::Game_VendingMachine); ++key) {
            const auto miniGame = static_cast<emHouseObject>(key);
            // Keys count from 1 but the buttons from 0: key 3 is behind game2/button.
            doors.push_back(
                {std::string(enumName(miniGame)), {"tabButton4", fmt::format("game{}/button", key - 1)}, miniGame});
        }
        // These two can end the game that is being played, so they come last.
        doors.push_back({"ascension", {"btnShowMenu", "menuAscension", "btnTransfer", "tipOK"}});
        doors.push_back({"options", {"btnShowMenu", "menuOptions"}});
        return doors;
    }();
    return all;
}

Tour::Tour(unsigned seed) : _driver(540, 960, seed), _random(seed) {
    // The driver, the tour's own choices and the game's Random all start from the one seed, so
    // that a round can be repeated.
    Random::Seed(seed);
    Limits::expectToFinish("the start of the game");
    for (int frames = 0; _driver.stage().sceneName() != "HomeScene"; ++frames) {
        check(frames < kFramesToStart, "the game does not start");
        // Looking before each frame also counts scripts that show only while the game starts.
        look();
        _driver.frame();
    }
    goHome();
}

void Tour::visit(const Door& door, int actions, bool wander, double idleSeconds) {
    // 12 actions make bursts of 5, 5 and 2. If a burst ended at home, the next one enters the door
    // again, so the actions are spent behind it.
    for (; actions > 0; actions -= kActionsBetweenLooks) {
        Limits::expectToFinish(door.name);
        if (atHome()) enter(door);
        look();
        _driver.monkey(std::min(actions, kActionsBetweenLooks), wander ? nullptr : leavesTheScreen);
    }
    for (; idleSeconds > 0; --idleSeconds) {
        _driver.wait(1);
        _driver.draw();
        look();
    }
    _driver.draw();
    goHome();
    Limits::checkPeak();
}

void Tour::look() {
    noteScripts(_driver.stage().canvas(), true, _scriptsShown);
}

void Tour::jumpClock() {
    // The exponent is drawn evenly, not the seconds, so a jump of 1 to 10 seconds is as likely as
    // one of 10^7 to 10^8.
    const double seconds = std::pow(10, std::uniform_real_distribution(0.0, kMostDigitsOfJump)(_random));
    Clock::Advance(_random() % 2 ? seconds : -seconds);
}

Node* Tour::reachable(const std::string& name) {
    Node* node = _driver.find("#" + name);
    const std::vector<Node*> buttons = _driver.buttons();
    // A node that exists but is not among the driver's present buttons gives null, as does a
    // missing one.
    return std::ranges::find(buttons, node) != buttons.end() ? node : nullptr;
}

// A step that this game does not offer, as in some challenges, is passed over.
void Tour::enter(const Door& door) {
    if (door.miniGame != emHouseObject::Game_null) giveBusinessOf(door.miniGame);
    for (const std::string& name : door.taps) {
        if (Node* button = reachable(name)) {
            _driver.tap(_driver.pointOf(*button));
            _driver.wait(0.5);
        }
    }
}

bool Tour::atHome() {
    return _driver.find("#tabPanel2") && reachable("tabButton0");
}

void Tour::goHome() {
    std::map<std::string, int> tried;
    for (int tries = 0; !atHome(); ++tries) {
        if (tries == kTriesToGetHome) {
            std::string seen;
            for (const std::string& text : _driver.texts()) seen += " | " + text;
            seen += "\nbuttons:";
            for (const Node* button : _driver.buttons()) seen += " #" + button->name;
            check(false, "no way home from" + seen);
        }
        std::vector<Node*> buttons = _driver.buttons();
        // Tapping one of these would end the game rather than lead home.
        std::erase_if(buttons, [](Node* node) { return node->tag == "quit"; });
        std::ranges::shuffle(buttons, _random);
        // The shuffle makes the first button a random one for the blind tap, and also settles
        // ties, since min_element returns the first of equals. Buttons of the same name share one
        // count.
        const auto next = _random() % kTriesPerBlindTap == 0 ? buttons.begin()
                                                             : std::ranges::min_element(buttons, {}, [&](Node* node) {
                                                                   return reluctance(*node, tried[node->name]);
                                                               });
        // With no buttons at all, the try is spent on waiting, which lets an animation or a
        // loading screen pass.
        if (next != buttons.end()) {
            ++tried[(*next)->name];
            _driver.tap(_driver.pointOf(**next));
        }
        _driver.wait(0.3);
    }
}

std::set<std::string> Tour::scriptsNeverShown() {
    std::set<std::string> scripts;
    // Hidden nodes count here, so a script on a node that was never revealed is reported too.
    for (const std::string& name : Layouts::names()) noteScripts(*Layouts::build(Layouts::named(name)), false, scripts);
    std::erase_if(scripts, [](const std::string& script) { return _scriptsShown.contains(script); });
    return scripts;
}
