/*
 * Runs an animator's current state against time that is counted in state lengths, so 1 is the
 * state's end. Each late update advances the time, poses the targets, raises the events that were
 * passed and, at the end, moves on to the next state. All state changes go through enter, which
 * raises a counter that tells a running update that its state has been left. Definitions are
 * cached by element address and shared.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/AnimatorDefinition.h"

namespace {

// Animators hold references into this map. Adding entries to a std::map leaves those valid, but
// clearing it does not, so no animator may be used after forgetDefinitions.
std::map<const Element*, AnimatorDefinition>& definitions() {
    static std::map<const Element*, AnimatorDefinition> read;
    return read;
}

}  // namespace

Animator::Animator(Node& owner, const Element& element)
    : Component(owner), _definition(definitions().try_emplace(&element, element).first->second) {
    speed = _definition.speed;
    keepsStateWhileHidden = _definition.keepsState;
    // Keeps the order of the definition's targets, since a track's target number indexes both
    // lists. It must be filled before restart, which already poses the nodes.
    for (const std::string& name : _definition.targets) _targets.push_back(name.empty() ? &node : find(name));
    restart();
}

void Animator::forgetDefinitions() {
    definitions().clear();
}

float Animator::highestLift(std::string_view state, const Node& target) const {
    float highest = 0;
    for (const AnimationTrack& track : stateNamed(state).tracks) {
        // Compares the nodes found, not their names. Checking keys is enough, as easing never
        // leaves the range between two of them.
        if (track.property != AnimationTrack::Property::Y || _targets[track.target] != &target) continue;
        for (const AnimationTrack::Key& key : track.keys) highest = std::max(highest, key.number);
    }
    return highest;
}

const AnimationState& Animator::stateNamed(std::string_view name) const {
    const AnimationState* state = _definition.find(name);
    if (!state) node.attributes().fail("the animator has no state \"" + std::string(name) + "\"");
    return *state;
}

void Animator::play(std::string_view state) {
    enter(&stateNamed(state));
}

void Animator::setTrigger(std::string_view trigger) {
    const auto named = std::ranges::find(_definition.states, trigger, &AnimationState::trigger);
    enter(named != _definition.states.end() ? &*named : &stateNamed(trigger));
}

// A state that will resume by itself is not cut short by a parameter.
void Animator::setInteger(std::string_view parameter, int value) {
    const auto known = _parameters.find(parameter);
    // Setting the same value again does not restart the state. A first value of 0 still counts as
    // a change, although integer() reports 0 for an unset parameter.
    if (known != _parameters.end() && known->second == value) return;
    // Stored before the check for a resuming state, so that restingState finds the new value when
    // that state ends.
    _parameters[std::string(parameter)] = value;
    if (_state && _state->next == AnimatorDefinition::kResume) return;
    for (const AnimationState& state : _definition.states) {
        if (state.parameter == parameter && state.value == value && &state != _state) return enter(&state);
    }
}

int Animator::integer(std::string_view parameter) const {
    const auto found = _parameters.find(parameter);
    return found == _parameters.end() ? 0 : found->second;
}

bool Animator::isIn(std::string_view state) const {
    return _state && _state->name == state;
}

void Animator::onEvent(std::string_view event, std::function<void()> handler) {
    const bool authored = std::ranges::any_of(_definition.states, [&](const AnimationState& state) {
        return std::ranges::count(state.events, event, &AnimationState::Event::name) > 0;
    });
    if (!authored) node.attributes().fail("the animator has no event \"" + std::string(event) + "\"");
    _handlers[std::string(event)] = std::move(handler);
}

const AnimationState* Animator::restingState() const {
    for (const AnimationState& state : _definition.states) {
        // The first match in authored order wins, and an unset parameter matches 0. Without a
        // match the result is the start state, which may be null.
        if (!state.parameter.empty() && integer(state.parameter) == state.value) return &state;
    }
    return _definition.start;
}

void Animator::restart() {
    _parameters.clear();
    enter(_definition.start);
    // enter has set the time to 0, so the phase comes after it. With a phase of 0.5, an event at
    // 0.2 is first raised in the next lap of a looping state.
    _time = _definition.phase;
}

void Animator::onHide() {
    if (!keepsStateWhileHidden && !node.isDestroyed()) restart();
}

// Poses return to neutral between states; colours, sprites and visibility stay as the last state left them.
void Animator::enter(const AnimationState* state) {
    if (_state) {
        for (const AnimationTrack& track : _state->tracks) _targets[track.target]->pose = {};
    }
    _state = state;
    _time = 0;
    // Entering the same state again leaves _state unchanged, so the count is what reveals it.
    ++_entries;
    apply();
}

void Animator::apply() const {
    const AnimationState* state = _state;
    if (!state) return;
    // A state without length shows its end. A looping one takes the fraction, so 2.25 becomes
    // 0.25, and others hold at 1.
    const double time = state->length <= 0 ? 1 : state->loops ? _time - std::floor(_time) : std::min(_time, 1.0);
    for (const AnimationTrack& track : state->tracks) track.apply(*_targets[track.target], static_cast<float>(time));
}

void Animator::onLateUpdate(float seconds) {
    if (!_state) return;
    const double from = _time;
    _time += _state->length > 0 ? static_cast<double>(seconds) * speed / _state->length : 1;
    if (from >= 1 && !_state->loops) return;
    // Taken before apply, so that a state entered during apply or by a handler is not replaced by
    // the old state's successor.
    const unsigned entry = _entries;
    apply();
    if (entry != _entries || !raiseEvents(from, _time) || _state->loops || _time < 1 || _state->next.empty()) return;
    enter(_state->next == AnimatorDefinition::kResume ? restingState() : &stateNamed(_state->next));
}

// False when a handler has left the state or destroyed the node. However long the frame, an event is raised once.
bool Animator::raiseEvents(double from, double to) {
    const unsigned entry = _entries;
    const double lap = _state->loops ? std::floor(from) : 0;
    for (const AnimationState::Event& event : _state->events) {
        // The start of the span is excluded so that the next frame does not repeat an event,
        // except at 0, where a state begins. For a loop going from 2.9 to 3.1, an event at 0.05
        // fails at 2.05 but passes at 3.05.
        const auto passed = [&](double time) { return (time > from || (from == 0 && time == 0)) && time <= to; };
        if (!passed(lap + event.time) && !(_state->loops && passed(lap + 1 + event.time))) continue;
        if (const auto handler = _handlers.find(event.name); handler != _handlers.end()) {
            // A copy, because the handler may replace its own entry through onEvent while it runs.
            const std::function<void()> call = handler->second;
            call();
        }
        if (entry != _entries || node.isDestroyed()) return false;
    }
    return true;
}
