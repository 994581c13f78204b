// The fixture of scripted play: the real game with its shipped tables and layouts, in a data folder of its own, at a
// fixed time and seed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drive/Driver.h"
#include "support/TempDir.h"
#include "ui/Game.h"

class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    // Starts the process anew, at the splash scene, in a window of `windowSize`. A game that is running quits first.
    void launch();
    // Launches and goes through consent, login and the offline panel to the home tab.
    void enterHome();
    // Has a simulated player play that many days into this test's data folder from 09:00, then opens the game on it
    // three hours later.
    void openGameOf(double days);
    void quit() { driver.reset(); }

    // Commands as zentavo-drive reads them.
    void run(const std::string& script) { driver->run(script); }
    void tap(const std::string& target) { driver->tap(target); }
    void wait(double seconds) { driver->wait(seconds); }
    bool sees(const std::string& text) { return driver->sees(text); }
    // Lets the demonstration advertisement, which must be showing, play to its end.
    void watchAd();
    // Whether the effect of that name has been played since this was last asked about it.
    bool heard(const std::string& effect);
    // The same for a clip, such as a tune.
    bool heardClip(const std::string& clip) { return std::erase(_clips, clip) > 0; }

    // Enters a challenge, or leaves it with CM_Free, without going through the ascension screen.
    void switchChallenge(enChallengeMode mode);
    void openOptions();
    // Unfolds the home tab's side menu, unless it is open.
    void openMenu();
    // Gives the first unit of the business that carries the game, and taps the game's icon on the computer tab.
    void openMiniGame(emHouseObject key);

    // The component on the topmost shown node of that name.
    template <class T>
    T& shown(const std::string& nodeName) {
        const Node* node = driver->find("#" + nodeName);
        if (!node) throw DriveError(nodeName + " is not shown");
        return *componentOf<T>(*node);
    }

    // The shown nodes that carry a component of that type, back to front.
    template <class T>
    std::vector<Node*> shownWith() {
        std::vector<Node*> found;
        const auto collect = [&found](const auto& self, Node& node) -> void {
            if (!node.isShown()) return;
            if (node.component<T>()) found.push_back(&node);
            for (Node* child : node.children()) self(self, *child);
        };
        collect(collect, driver->stage().canvas());
        return found;
    }

    TempDir folder;
    std::unique_ptr<Driver> driver;
    std::pair<int, int> windowSize{540, 960};

private:
    std::vector<std::string> _clips;
};
