// Plays authored animation on a node and its descendants, one state at a time. A state is entered by name, by a
// trigger, when a parameter takes a value, or when another state ends; it raises named events at authored points.
#pragma once

#include <map>

#include "engine/Component.h"

struct AnimatorDefinition;
struct AnimationState;

class Animator : public Component {
public:
    Animator(Node& owner, const Element& element);

    float speed = 1;
    // Unless this is set, hiding the node returns the animator to its first state and clears its parameters.
    bool keepsStateWhileHidden = false;

    // Starts the state from its beginning, also when it is playing.
    void play(std::string_view state);
    // Plays the state that names this trigger, or else the state of this name.
    void setTrigger(std::string_view trigger);
    void setInteger(std::string_view parameter, int value);
    void setBool(std::string_view parameter, bool value) { setInteger(parameter, value); }
    int integer(std::string_view parameter) const;

    bool isIn(std::string_view state) const;
    // The farthest that the state lifts the node above its own place, 0 when it never lifts it.
    float highestLift(std::string_view state, const Node& target) const;
    // 1 at the state's end; it counts on from there.
    float normalizedTime() const { return static_cast<float>(_time); }

    void onEvent(std::string_view event, std::function<void()> handler);

    // The definitions are shared between animators and belong to the layouts that they came from.
    static void forgetDefinitions();

protected:
    void onLateUpdate(float seconds) override;
    void onHide() override;

private:
    const AnimationState& stateNamed(std::string_view name) const;
    const AnimationState* restingState() const;
    void restart();
    void enter(const AnimationState* state);
    void apply() const;
    bool raiseEvents(double from, double to);

    const AnimatorDefinition& _definition;
    std::vector<Node*> _targets;
    const AnimationState* _state = nullptr;
    double _time = 0;
    unsigned _entries = 0;
    std::map<std::string, int, std::less<>> _parameters;
    std::map<std::string, std::function<void()>, std::less<>> _handlers;
};
