// The capsules: those that tumble in the machine, and those that open on the award panel.
#pragma once

#include "config/ConfigGameEgg.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/Text.h"

// A capsule's picture, in one of the colours that its `looks` attribute lists.
class CapsuleShell : public Component {
public:
    using Component::Component;

    void pickLook();

private:
    void onStart() override { pickLook(); }

    std::vector<std::string> _looks = node.attributes().words("looks");
};

class EggBall : public Component {
public:
    using Component::Component;

    void play(float power);
    bool isPlaying() const { return _body->velocity() != Vec2{}; }

private:
    Body* _body = findComponent<Body>();
};

class ObjectAwardItem : public Component {
public:
    using Component::Component;

    std::function<void(ObjectAwardItem&)> onOpened;
    std::function<void(ObjectAwardItem&)> onClicked;
    const ConfigGameEggPrize* prize = nullptr;
    ObjectAwardItem* next = nullptr;

    // Fills the slot, or empties it, and hides it.
    void open(const ConfigGameEggPrize* newPrize);
    void play();
    void OnAnimatorOpenEnd() { onOpened(*this); }
    void OnClick() { onClicked(*this); }

private:
    void onCreate() override;

    Image* icon = find<Image>("icon");
    Text* txtName = find<Text>("txtName");
    Node* imageLight = find("imageLight");
    Animator* animator = findComponent<Animator>();
};
