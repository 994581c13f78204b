/*
 * Turns an <animator> element into states, tracks and events, and computes what a track does to
 * its node at a given time. The constructor reads the states first and checks the references
 * between them afterwards, so a state may name a later one as its successor. Tracks refer to nodes
 * by index into a list of names that all states share. Malformed input ends in Attributes::fail,
 * which throws.
 */
#include "engine/AnimatorDefinition.h"

#include "engine/Image.h"
#include "engine/Text.h"

namespace {

using Property = AnimationTrack::Property;
using Ease = AnimationTrack::Ease;

// In the order of AnimationTrack::Property.
constexpr const char* kPropertyNames[] = {"x",       "y",      "scale", "scale-x", "scale-y", "rotation",
                                          "opacity", "amount", "color", "active",  "sprite"};

// Keys are "time:value"; those without a time are spread evenly over the state.
std::vector<AnimationTrack::Key> readKeys(const Attributes& attributes, Property property) {
    const std::vector<std::string> words = attributes.words(kPropertyNames[static_cast<int>(property)]);
    std::vector<AnimationTrack::Key> keys;
    for (const std::string_view word : words) {
        const size_t colon = word.find(':');
        const std::string_view value = word.substr(colon == word.npos ? 0 : colon + 1);
        AnimationTrack::Key key;
        // A word without a time is placed by its position among all the words: "0 1 0" gets the
        // times 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single word,
        // whose time is 0.
        key.time = colon != word.npos ? attributes.toNumber(word.substr(0, colon))
                                      : keys.size() / std::max(1.f, words.size() - 1.f);
        if (property == Property::Color) {
            key.color = attributes.toColor(value);
        } else if (property == Property::Sprite) {
            key.sprite = attributes.toSprite(value);
        } else {
            key.number = value == "true" ? 1 : value == "false" ? 0 : attributes.toNumber(value);
        }
        // Equal times are allowed and make a jump: with "0.5:0 0.5:1" the value is 1 from 0.5 on.
        if (!keys.empty() && key.time < keys.back().time) attributes.fail("the keys are out of order");
        keys.push_back(key);
    }
    return keys;
}

// Maps the share of the way between two keys. At 0.25, In gives 0.0625, Out 0.4375 and Smooth
// about 0.156.
float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        // Holds the earlier key until apply reaches the time of the next one.
        case Ease::Step: return 0;
        default: return t;
    }
}

// Amount and sprite affect images, and colour affects images and texts. On other nodes these
// tracks do nothing.
void applyToPicture(Node& node, Property property, const AnimationTrack::Key& value) {
    if (auto* image = dynamic_cast<Image*>(&node)) {
        if (property == Property::Amount) image->fillAmount = value.number;
        if (property == Property::Color) image->color = value.color;
        if (property == Property::Sprite) image->sprite = value.sprite;
    } else if (auto* text = dynamic_cast<Text*>(&node); text && property == Property::Color) {
        text->setColor(value.color);
    }
}

}  // namespace

// Needs at least one key, which readTracks ensures by dropping tracks without any. Before the
// first key its value holds, and after the last key that one's.
void AnimationTrack::apply(Node& node, float time) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    Key value = keys[index];
    // Visibility is not blended, since any share above 0 on the way from 0 to 1 would already
    // count as active. Sprites stay at the earlier key because nothing below mixes them.
    if (index + 1 < keys.size() && time > value.time && property != Property::Active) {
        const Key& to = keys[index + 1];
        // The next key lies after time and this one before it, so the divisor is above 0. Linear
        // keys 0.2:10 and 0.6:30 at time 0.3 give a share of 0.25 and the value 15.
        const float share = eased(ease, (time - value.time) / (to.time - value.time));
        value.number = std::lerp(value.number, to.number, share);
        if (property == Property::Color) value.color = value.color.mixed(to.color, share);
    }
    switch (property) {
        case Property::X: node.pose.offset.x = value.number; break;
        case Property::Y: node.pose.offset.y = value.number; break;
        // Writes both axes. readTracks stores it ahead of scale-x and scale-y from the same
        // element, so those can still override one axis.
        case Property::Scale: node.pose.scale = {value.number, value.number}; break;
        case Property::ScaleX: node.pose.scale.x = value.number; break;
        case Property::ScaleY: node.pose.scale.y = value.number; break;
        case Property::Rotation: node.pose.rotation = value.number; break;
        case Property::Opacity: node.pose.opacity = value.number; break;
        case Property::Active: node.setActive(value.number != 0); break;
        default: applyToPicture(node, property, value);
    }
}

AnimatorDefinition::AnimatorDefinition(const Element& element)
    : speed(element.attributes.number("speed", 1)),
      phase(element.attributes.number("phase")),
      keepsState(element.attributes.flag("keep")) {
    const Attributes& attributes = element.attributes;
    // The list must be complete before find is used, because start points into it and further
    // growth could move the states.
    for (const Element& child : element.children) states.push_back(readState(child));
    if (states.empty()) attributes.fail("an animator needs a state");
    const std::string first = attributes.text("start", states.front().name);
    start = find(first);
    // "none" leaves start null unless a state has that name, and the animator then begins without
    // a state.
    if (!start && first != "none") attributes.fail("there is no state \"" + first + "\"");
    for (const AnimationState& state : states) {
        if (state.next.empty() || state.next == kResume || find(state.next)) continue;
        attributes.fail("there is no state \"" + state.next + "\"");
    }
}

const AnimationState* AnimatorDefinition::find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

AnimationState AnimatorDefinition::readState(const Element& element) {
    const Attributes& attributes = element.attributes;
    if (element.tag != "state") attributes.fail("an animator holds only <state> elements");
    AnimationState state;
    state.name = attributes.text("name");
    state.trigger = attributes.text("trigger");
    state.next = attributes.text("next");
    state.length = attributes.number("length");
    state.loops = attributes.flag("loop");
    if (const std::string condition = attributes.text("when"); !condition.empty()) {
        const size_t equals = condition.find('=');
        if (equals == condition.npos) attributes.fail("\"when\" reads parameter=number");
        state.parameter = condition.substr(0, equals);
        // "mood=2" gives the parameter "mood" and the value 2. A fraction is cut off, so 2.7 also
        // becomes 2.
        state.value = static_cast<int>(attributes.toNumber(std::string_view(condition).substr(equals + 1)));
    }
    for (const Element& child : element.children) {
        if (child.tag == "event") {
            state.events.push_back({child.attributes.number("at", 1), child.attributes.required("name")});
        } else if (child.tag == "track") {
            readTracks(child.attributes, state);
        } else {
            child.attributes.fail("a state holds only <track> and <event> elements");
        }
    }
    // raiseEvents goes through the list in order. The stable sort keeps events of equal time as
    // they were written.
    std::ranges::stable_sort(state.events, {}, &AnimationState::Event::time);
    return state;
}

void AnimatorDefinition::readTracks(const Attributes& attributes, AnimationState& state) {
    const std::string node = attributes.text("node");
    // A name already used by another track or state keeps its index. For a new one the index
    // equals the old size, which is where push_back puts it.
    const size_t target = std::ranges::find(targets, node) - targets.begin();
    if (target == targets.size()) targets.push_back(node);
    const Ease ease = attributes.choice("ease", {"smooth", "linear", "in", "out", "step"}, Ease::Smooth);
    // One <track> element can animate several properties, and each attribute present becomes a
    // track with the same target and ease. The index doubles as the Property value, so the names
    // must follow the enumeration's order.
    for (size_t i = 0; i < std::size(kPropertyNames); ++i) {
        const auto property = static_cast<Property>(i);
        AnimationTrack track{target, property, ease, readKeys(attributes, property)};
        if (!track.keys.empty()) state.tracks.push_back(std::move(track));
    }
}
