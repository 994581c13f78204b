// The button that chooses how many units one purchase buys: 1, 10, 100, or as many as the money allows.
#include "engine/Button.h"
#include "engine/Text.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"

namespace {

constexpr int64_t kStepFactor = 10;
// A marker rather than a real count. It must stay reachable from 1 by repeated multiplication with
// kStepFactor, or the label test for it never matches.
constexpr int64_t kAsManyAsPossible = 1000;

class BuyQuantitySwitch : public Component {
public:
    using Component::Component;

private:
    void onCreate() override {
        onTap(&node, [this] { OnClickDoubleHouse(); });
    }
    void onUpdate(float) override { ReloadDoubleHouse(); }

    void OnClickDoubleHouse() {
        // A reference, so the new value is written straight into the game state that
        // BusinessRow::offer() reads.
        int64_t& quantity = game().buyBaseNubers;
        // Under a unit limit a tap forces single purchases and makes no sound.
        if (game().hasUnitLimit()) {
            quantity = 1;
            return;
        }
        // The threshold is 1000 / 10 = 100, so taps go 1, 10, 100, 1000, and then 1000 > 100 wraps
        // to 1.
        quantity = quantity > kAsManyAsPossible / kStepFactor ? 1 : quantity * kStepFactor;
        playEffect(_sound);
    }

    void ReloadDoubleHouse() {
        const int64_t quantity = game().buyBaseNubers;
        textDoubleHouse->setText(quantity == kAsManyAsPossible ? "最大数量" : fmt::format("数量 X{}", quantity));
    }

    Text* textDoubleHouse = find<Text>("label");
    std::string _sound = node.attributes().required("sound");
};

}  // namespace

REGISTER_COMPONENT(BuyQuantitySwitch);
