// Effects that play once and remove themselves at their animation's end.
#pragma once

#include "engine/Animator.h"
#include "engine/Text.h"

class PerfabPA : public Component {
public:
    using Component::Component;

private:
    void onCreate() override;

    Animator* animator = findComponent<Animator>();
};

// The damage that floats up from an enemy.
class PerfabHPUpAndRemoveSelf : public PerfabPA {
public:
    using PerfabPA::PerfabPA;

    int64_t value = 0;

private:
    void onStart() override { textNumbers->setText(std::to_string(value)); }

    Text* textNumbers = find<Text>("textNumbers");
};
