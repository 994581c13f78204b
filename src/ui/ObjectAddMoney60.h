// An amount that floats up from where it was earned and then removes itself.
#pragma once

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "util/HugeInt.h"

class ModalDialog;

class ObjectAddMoney60 : public Component {
public:
    using Component::Component;

    // Place the node first: these shift it a little to one side.
    void play(const HugeInt& value, float speed, float scale);
    void playDouble(const HugeInt& value, float speed) { jump(value, speed, "doubleJump"); }
    void onEventPlayEnd() { node.destroy(); }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onHide() override { node.destroy(); }
    void jump(const HugeInt& value, float speed, std::string_view state);
    // The canvas height from which an amount that its dialog paid rises.
    float risingPlace(const Rect& card, const Rect& screen) const;
    // Whether the node lies in the same screen, the nearest node above this one that is tagged "screen".
    bool sameScreen(const Node& other) const;

    Text* text = find<Text>("text");
    Animator* _animator = findComponent<Animator>();
    // The dialog of its own screen that was in front when the amount was paid, which paid it.
    Handle<const ModalDialog> _payer;
    std::string _state = "jump";
};
