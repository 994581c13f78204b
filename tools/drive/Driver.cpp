/*
 * Plays the game by feeding finger input to the stage and stepping it frame by frame. A target
 * text is looked up among the shown nodes, reduced to the part that clips leave visible and turned
 * into a point, which tap or drag then presses. Nodes are measured in canvas coordinates with y
 * upward, while callers' points count from the top, so flipped() is applied wherever the two meet.
 * Input only queues up, so each gesture has to run frames between press, move and release.
 */
#include "drive/Driver.h"

#include "engine/Button.h"
#include "engine/ScrollArea.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "platform/Clock.h"
#include "platform/LocalAntiAddictionService.h"

namespace {

// At 60 frames a second this is 30 seconds of game time.
constexpr int kPatienceFrames = 30 * 60;
constexpr int kMaxRevealDrags = 400;
constexpr int kActionsBetweenDraws = 25;

// A hidden node takes its whole subtree with it. Parents come before their children, so later
// entries lie further to the front, which the searches below rely on.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.isShown()) return;
    nodes.push_back(&node);
    for (Node* child : node.children()) collectShown(*child, nodes);
}

// A label is measured by the text it draws, since its node's own rectangle can have another size.
Rect boundsOf(Node& node) {
    auto* label = dynamic_cast<Text*>(&node);
    return label ? node.canvasTransform().bounds(label->renderedRect()) : node.canvasBounds();
}

// The part of the node that the clips above it leave; empty when it has faded away.
Rect partInSight(Node& node) {
    Rect part = boundsOf(node);
    // The walk starts at the node itself, so its own clip and opacity count too. One fully
    // transparent ancestor is enough to hide it.
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->opacity * above->pose.opacity <= 0) return {};
        if (above->clips) part = part.intersection(above->canvasBounds());
    }
    return part;
}

// A button needs a listener besides being interactable, except for a Toggle. A Slider counts even
// without a listener.
bool isUsable(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        return button->isInteractable() && (node.isListening() || dynamic_cast<const Toggle*>(&node));
    }
    return node.isListening() || dynamic_cast<const Slider*>(&node);
}

}  // namespace

Driver::Driver(int width, int height, unsigned monkeySeed) : _screen(width, height), _monkey(monkeySeed) {
    stage().fitScreen({static_cast<float>(width), static_cast<float>(height)});
    frame();
}

void Driver::frame(float seconds) {
    // After a quit neither the clock nor the stage moves. Callers still count their frames, so
    // wait() and until() come to an end.
    if (stage().quitRequested()) return;
    LocalAntiAddictionService::Instance().waitForAnswer();
    Clock::Advance(seconds);
    stage().step(seconds);
}

void Driver::wait(double seconds) {
    // 0.4 seconds make 24 frames. Less than half a step, or a negative time, makes none.
    for (long frames = std::lround(seconds / kStep); frames > 0; --frames) frame();
}

void Driver::until(const std::string& text) {
    // The text is looked for before the first frame, so one that is already visible costs no game
    // time.
    for (int frames = 0; !sees(text); ++frames) {
        if (frames == kPatienceFrames) throw DriveError("\"" + text + "\" did not appear");
        frame();
    }
}

// Four frames in all, which is just longer than the home screen's lock between taps.
void Driver::tap(Vec2 point) {
    press(point);
    frame();
    release(point);
    wait(3 * kStep);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    frame();
    // Even a drag of zero seconds gets one frame, so the finger reaches its end point before it
    // lifts.
    const long frames = std::max(1L, std::lround(seconds / kStep));
    for (long i = 1; i <= frames; ++i) {
        move(lerp(from, to, static_cast<float>(i) / frames));
        frame();
    }
    release(to);
    frame();
}

void Driver::reveal(const std::string& target) {
    for (int drags = 0; drags < kMaxRevealDrags; ++drags) {
        // The target is looked up afresh in each round. When nothing matches, the null node skips
        // the loop below and ends in the same error as a node outside a list.
        Node* node = find(target);
        Node* list = node;
        while (list && !dynamic_cast<ScrollArea*>(list)) list = list->parent();
        if (!list) throw DriveError("no list holds " + target);
        const Rect window = partInSight(*list);
        const Vec2 center = boundsOf(*node).center();
        // The centre has to lie at least 20 units inside the visible window, so a target at the
        // very edge is pulled further in.
        if (window.grown(-20).contains(center)) return;
        // Starting from the middle, a reach of 45% keeps the finger inside the list. In a window
        // 400 units high, a target 1000 units below the middle moves the finger up by 180, and the
        // next round continues from there.
        const Vec2 reach = window.size() * 0.45f;
        const Vec2 way = window.center() - center;
        const Vec2 to =
            window.center() + Vec2{std::clamp(way.x, -reach.x, reach.x), std::clamp(way.y, -reach.y, reach.y)};
        // These points are canvas coordinates, and press() flips what it is given. Flipping first
        // cancels that out.
        press(flipped(window.center()));
        move(flipped(to));
        wait(0.4);
        release(flipped(to));
        wait(0.4);
    }
    throw DriveError(target + " does not come into sight");
}

void Driver::back() {
    stage().input().pressBack();
    frame();
}

void Driver::shot(const std::string& file) {
    draw();
    if (!_screen.savePng(file)) throw DriveError("cannot write " + file);
}

std::vector<Node*> Driver::shownNodes() {
    std::vector<Node*> nodes;
    collectShown(stage().canvas(), nodes);
    return nodes;
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> lines;
    for (Node* node : shownNodes()) {
        auto* label = dynamic_cast<Text*>(node);
        if (label && !label->text().empty() && !partInSight(*label).empty()) lines.push_back(label->plainText());
    }
    return lines;
}

std::vector<Node*> Driver::buttons() {
    std::vector<Node*> reachable;
    for (Node* node : shownNodes()) {
        if (!isUsable(*node)) continue;
        const Rect part = partInSight(*node);
        if (part.empty()) continue;
        // The middle of a backdrop is often covered by its card, so a corner is tried as well.
        if (stage().canvas().targetAt(part.center()) == node ||
            stage().canvas().targetAt(part.min + Vec2{8, 8}) == node) {
            reachable.push_back(node);
        }
    }
    return reachable;
}

// A label that equals the text wins over one that merely contains it. Within each kind the last
// match replaces earlier ones, which leaves the topmost.
Text* Driver::findLabel(const std::string& text, bool inSight) {
    Text* exact = nullptr;
    Text* partial = nullptr;
    for (Node* node : shownNodes()) {
        auto* label = dynamic_cast<Text*>(node);
        if (!label) continue;
        const std::string plain = label->plainText();
        if (plain.find(text) == plain.npos || (inSight && partInSight(*label).empty())) continue;
        (plain == text ? exact : partial) = label;
    }
    return exact ? exact : partial;
}

// Of the nodes that share a name, one that a finger reaches comes before one that is covered.
Node* Driver::findNamed(const std::string& path, bool inSight) {
    const size_t slash = path.find('/');
    Node* topmost = nullptr;
    Node* reachable = nullptr;
    for (Node* node : shownNodes()) {
        if (node->name != path.substr(0, slash)) continue;
        // Only the first slash splits the path: for a/b/c, node a is asked to search for b/c.
        Node* match = slash == path.npos ? node : node->search(path.substr(slash + 1));
        if (!match || !match->isShown() || (inSight && partInSight(*match).empty())) continue;
        topmost = match;
        if (inSight && stage().canvas().targetAt(partInSight(*match).center()) == match) reachable = match;
    }
    return reachable ? reachable : topmost;
}

Node* Driver::find(const std::string& target) {
    return target.starts_with('#') ? findNamed(target.substr(1), false) : findLabel(target, false);
}

Vec2 Driver::pointOf(const std::string& target) {
    Node* node = target.starts_with('#') ? findNamed(target.substr(1), true) : findLabel(target, true);
    if (!node) throw DriveError("\"" + target + "\" is not in sight");
    return pointOf(*node);
}

Vec2 Driver::pointOf(Node& node) {
    const Rect part = partInSight(node);
    const Vec2 corner = part.min + Vec2{8, 8};
    // The corner is used only when it hits the node and the centre does not. If neither does, the
    // centre is returned.
    const bool onlyAtCorner =
        stage().canvas().targetAt(part.center()) != &node && stage().canvas().targetAt(corner) == &node;
    return flipped(onlyAtCorner ? corner : part.center());
}

void Driver::monkey(int actions, bool (*spared)(const Node&)) {
    while (actions-- > 0) {
        monkeyAction(spared);
        // The count carries over between calls, so many short runs still draw on every 25th
        // action.
        if (++_monkeyActions % kActionsBetweenDraws == 0) draw();
    }
}

void Driver::monkeyAction(bool (*spared)(const Node&)) {
    const auto below = [this](size_t limit) { return _monkey() % limit; };
    const auto anywhere = [&] {
        const Vec2 size = stage().canvas().size();
        return Vec2{static_cast<float>(below(static_cast<size_t>(size.x))),
                    static_cast<float>(below(static_cast<size_t>(size.y)))};
    };
    // Of 100 rolls, 0 goes back and 1 to 5 wait. From 6 to 79 a usable control is picked, from 80
    // on any point. Then 6 to 10 drag slowly, 11 to 87 tap and the rest drag briefly.
    const size_t roll = below(100);
    if (roll < 1) return back();
    if (roll < 6) return wait(below(90) * kStep);
    const auto forbidden = [&](const Node* node) { return node && (node->tag == "quit" || (spared && spared(*node))); };
    std::vector<Node*> choices = roll < 80 ? buttons() : std::vector<Node*>();
    std::erase_if(choices, forbidden);
    const Vec2 point = choices.empty() ? anywhere() : pointOf(*choices[below(choices.size())]);
    // A random point can still land on something forbidden, so the target is checked again and an
    // idle frame takes the action's place.
    if (forbidden(stage().canvas().targetAt(flipped(point)))) return frame();
    // A slow drag from a control is what steers a joystick.
    if (roll < 11) return drag(point, anywhere(), (30 + below(240)) * kStep);
    roll < 88 ? tap(point) : drag(point, anywhere(), (2 + below(20)) * kStep);
}
