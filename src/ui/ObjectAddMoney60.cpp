#include "ui/ObjectAddMoney60.h"

#include "ui/Game.h"
#include "util/Random.h"

namespace {

constexpr int kScatter = 20;

}  // namespace

REGISTER_COMPONENT(ObjectAddMoney60);

void ObjectAddMoney60::onCreate() {
    _animator->onEvent("end", [this] { onEventPlayEnd(); });
}

void ObjectAddMoney60::play(const HugeInt& value, float speed, float scale) {
    node.setScale(scale);
    jump(value, speed, "jump");
}

void ObjectAddMoney60::jump(const HugeInt& value, float speed, std::string_view state) {
    text->position.x += static_cast<float>(Random::Range(-kScatter, kScatter));
    text->setText(amountText(value));
    node.setActive(true);
    _animator->speed = speed;
    _animator->play(state);
}
