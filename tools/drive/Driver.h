// Runs the real game without a display, at a fixed step, and plays it as a finger would. Points given to and printed by
// the driver are canvas units from the top left.
#pragma once

#include <iosfwd>
#include <random>
#include <stdexcept>

#include "engine/Offscreen.h"
#include "shell/Application.h"

class Text;

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr float kStep = 1.f / 60;

    // The folders, the clock and the seed are set beforehand. The game quits, as it would by itself, with the driver.
    explicit Driver(int width = 540, int height = 960, unsigned monkeySeed = 1);

    // Runs commands, one a line or separated by " ; ". A command that fails is a DriveError.
    void run(const std::string& script);
    void run(const std::string& script, std::ostream& out);

    void frame(float seconds = kStep);
    void wait(double seconds);
    void until(const std::string& text);
    // A target is a label's text or #name; #a/b is the node b below a node a.
    void tap(const std::string& target) { tap(pointOf(target)); }
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);
    // Drags the list that holds the target until the target is in sight.
    void reveal(const std::string& target);
    void back();
    void shot(const std::string& file);
    // It never touches what quits the game, nor what it is told to spare.
    void monkey(int actions, bool (*spared)(const Node&) = nullptr);
    void draw() { _screen.draw(stage()); }
    Offscreen& screen() { return _screen; }

    // One finger at a time, for steering and for pinches. They take effect in the next frame.
    void press(Vec2 point, int finger = 0) { stage().input().press(finger, flipped(point)); }
    void move(Vec2 point, int finger = 0) { stage().input().move(finger, flipped(point)); }
    void release(Vec2 point, int finger = 0) { stage().input().release(finger, flipped(point)); }

    // The visible labels, back to front, without their mark-up.
    std::vector<std::string> texts();
    bool sees(const std::string& text) { return findLabel(text, true) != nullptr; }
    // What a finger can reach and use.
    std::vector<Node*> buttons();
    // The topmost shown node or label of that target, in sight or not; null when there is none.
    Node* find(const std::string& target);
    Vec2 pointOf(const std::string& target);
    Vec2 pointOf(Node& node);

    Stage& stage() { return _application.stage(); }

private:
    void execute(const std::vector<std::string>& words, std::ostream& out);
    Vec2 flipped(Vec2 point) { return {point.x, stage().canvas().size().y - point.y}; }
    std::vector<Node*> shownNodes();
    Text* findLabel(const std::string& text, bool inSight);
    Node* findNamed(const std::string& path, bool inSight);
    void monkeyAction(bool (*spared)(const Node&));

    Offscreen _screen;
    Application _application;
    std::mt19937 _monkey;
    int _monkeyActions = 0;
};
