// The states, tracks and events of an <animator> element, read once and shared by every animator made from it.
#pragma once

#include <optional>

#include "engine/Node.h"

// One property of one node over the course of a state.
struct AnimationTrack {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Amount, Color, Active, Sprite };
    enum class Ease { Smooth, Linear, In, Out, Step };
    struct Key {
        float time = 0;
        float number = 0;
        Color color;
        const Sprite* sprite = nullptr;
    };

    size_t target = 0;
    Property property = Property::X;
    Ease ease = Ease::Smooth;
    std::vector<Key> keys;

    void apply(Node& node, float time) const;
};

struct AnimationState {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    std::string trigger;
    std::string next;
    // The state is entered when this parameter takes this value.
    std::string parameter;
    int value = 0;
    float length = 0;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

struct AnimatorDefinition {
    // As a state's `next`: whichever state the parameters ask for.
    static constexpr std::string_view kResume = "resume";

    explicit AnimatorDefinition(const Element& element);
    const AnimationState* find(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<std::string> targets;  // node names; the empty name is the animator's own node
    const AnimationState* start = nullptr;
    float speed;
    float phase;  // where in the first state to begin
    bool keepsState;

private:
    AnimationState readState(const Element& element);
    void readTracks(const Attributes& attributes, AnimationState& state);
};
