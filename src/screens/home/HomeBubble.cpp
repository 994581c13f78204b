/*
 * Lets a bubble rise through the panel, starts it again from below, and pays its reward when
 * pressed. Rewards are drawn from a pool that is rebuilt when the total number of units changes. A
 * hidden bubble keeps moving and is shown after a wait. Position also serves as state: anything at
 * or above the top edge makes each update try to begin a new round.
 */
#include "screens/home/HomeBubble.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "ui/ObjectAddMoney60.h"
#include "util/VKUtils.h"

namespace {

constexpr float kDegreesPerSecond = 6;
constexpr float kAmountSpeed = 0.3f;
constexpr float kAmountScale = 2;

// A buff floats by only once the business that it helps is owned.
bool mayAppear(const ConfigBubblesItem& row) {
    if (row.kind == emBubbles::BG_Money) return true;
    const ConfigGameBufferItem* buff = tables().configBuffer.find(row.key);
    // A reward whose buff row does not exist is left out as well.
    return buff && game().amountHouse(buff->key_house) > 0;
}

}  // namespace

REGISTER_COMPONENT(HomeBubble);

void HomeBubble::onCreate() {
    colliderEventBubbles->pointer().onPress = [this](const PointerEvent&) { OnClickColliderEvent(); };
}

void HomeBubble::onUpdate(float seconds) {
    const float height = node.size().y;
    // Positions are measured from the panel's middle, so height / 2 is its top edge. park() puts
    // the bubble beyond it, which triggers a reset on the next update.
    if (colliderEventBubbles->position.y < height / 2) {
        // Speed scales with the panel: at a height of 1000 and a timeMove of 20 the bubble climbs
        // 50 per second.
        colliderEventBubbles->position.y += height * seconds / tables().configBubblesGame.timeMove;
        rectTransformButton->rotation = std::fmod(rectTransformButton->rotation + kDegreesPerSecond * seconds, 360.f);
    } else {
        ResetBubbles();
    }
    // The wait is added up only while the bubble is hidden, because the second operand is not
    // evaluated otherwise.
    if (!colliderEventBubbles->isActive() && (timeBubbles += seconds) > timeBubblesMax) {
        colliderEventBubbles->setActive(true);
        timeBubbles = 0;
    }
}

void HomeBubble::ResetRandomHelper() {
    randomWeightHelper.ClearAll();
    for (const ConfigBubblesItem& row : tables().configBubblesGame.trees) {
        // Equal weights: with four eligible rows each is drawn a quarter of the time.
        if (mayAppear(row)) randomWeightHelper.AddWeightItem(&row, 1);
    }
}

void HomeBubble::ResetBubbles() {
    // Returning without moving the bubble leaves it at the top, so the next update tries again.
    if (game().MyIncreaseMoney() <= 0 || game().modeChallenge == enChallengeMode::CM_ChallengeMode_V12) return;
    // The optional starts empty and so differs from any count, which forces the first build of the
    // pool.
    if (TotalHouseCount != game().totalHouseCount) {
        TotalHouseCount = game().totalHouseCount;
        ResetRandomHelper();
    }
    colliderEventBubbles->setActive(randomWeightHelper.Count() > 0);
    if (colliderEventBubbles->isActive()) {
        configBubblesItem = randomWeightHelper.GetRandomWeightValue();
        VKUtils::LoadImage(_icon, configBubblesItem->icon, false);
    }
    const Vec2 panel = node.size();
    const Vec2 bubble = colliderEventBubbles->size();
    const float reach = (panel.x - bubble.x) / 2;
    // Keeps the bubble within the sides and starts it just below the bottom edge. For a panel of
    // 1000 by 1600 and a bubble of 200 by 200, x lies between -400 and 400 and y is -900.
    colliderEventBubbles->position = {Random::Range(-reach, reach), -(panel.y + bubble.y) / 2};
}

void HomeBubble::OnClickColliderEvent() {
    if (!colliderEventBubbles->isActive()) return;
    playEffect("ClickBubble");
    // The reward and the splash both use the bubble's current position, so they must come before
    // it is parked and reset.
    if (configBubblesItem) payReward(*configBubblesItem);
    _splash->position = colliderEventBubbles->position;
    if (!game().roleAudioSave.bCloseParticle) _splash->play();
    // A popped bubble is gone even when no new one can follow it.
    park();
    ResetBubbles();
}

void HomeBubble::payReward(const ConfigBubblesItem& row) {
    game().adHomeClickPops();
    if (row.kind == emBubbles::BG_Buffer) {
        game().addGameBuffer(row.key, 0);
    } else if (const HugeInt money = game().MoneySeconds * row.value; money > 0) {
        game().addMoney(money);
        auto* amount = spawn<ObjectAddMoney60>(_amount, &node);
        amount->node.position = colliderEventBubbles->position;
        amount->play(money, kAmountSpeed, kAmountScale);
    }
}
