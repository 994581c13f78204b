// One message that slides through the top of the screen and then removes itself.
#pragma once

#include "engine/Animator.h"
#include "engine/Text.h"

class TopMoveTip : public Component {
public:
    using Component::Component;

    void SetText(const std::string& text) { textMessage->setText(text); }
    void OnMoveEnd() { node.destroy(); }

private:
    void onStart() override;

    Text* textMessage = find<Text>("textMessage");
    Animator* animator = findComponent<Animator>();
};
