/*
 * Shows the points held, the points this round would bring and the way left to the next one,
 * recalculated on every update. Both buttons end in onClickTransfer(), where the code decides
 * between closing and moving on to the ascension screen.
 */
#include "screens/home/AscensionPreview.h"

#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kPercentPerPoint = 3;
constexpr int kBarSteps = 10000;

float progress(const HugeInt& remaining, const HugeInt& next) {
    // Multiplying first keeps the fraction through the division: with 250 of 1000 remaining, 250 *
    // 10000 / 1000 = 2500, and the bar stands at 1 - 0.25 = 0.75. A next value of zero gives an
    // empty bar instead of a division by zero.
    return next > 0 ? 1 - static_cast<float>((remaining * kBarSteps / next).ToInt64()) / kBarSteps : 0;
}

}  // namespace

REGISTER_COMPONENT(AscensionPreview);

void AscensionPreview::onCreate() {
    onTap("btnTransfer", [this] { onClickTransfer(Enter); });
    onTap("close", [this] { onClickTransfer(Close); });
}

void AscensionPreview::onUpdate(float) {
    ConfigTransfer& transfer = tables().configTransfer;
    const HugeInt& earned = game().bigMoneyTotal();
    // Keep this call ahead of the read of pointTransferSelf below, so that the text uses the table
    // after its update.
    const HugeInt next = transfer.updateTransfer(earned);
    // Clamped at zero so that the fill cannot exceed 1.
    const HugeInt remaining = std::max<HugeInt>(next - earned, 0);
    // With 40 points the line reads 40 * 3 = 120 percent.
    textTransferPointPercent->setText("总收益加成:" + amountText(game().bigGamePoint * kPercentPerPoint) + "%");
    textTransferPoint->setText("总梦之光:" + amountText(game().bigGamePoint) + "点");
    textTransferPointNext->setText(
        fmt::format("本轮赚取<sprite=0><color=#FFFF34>{}</color><br>可获得<color=#ff0000>{}</color>点<br>"
                    "距离下个飞升点还需要<sprite=0><color=#00ff00>{}</color>",
                    amountText(earned), amountText(transfer.pointTransferSelf), amountText(remaining)));
    imageTransferSlider->fillAmount = progress(remaining, next);
}

void AscensionPreview::onClickTransfer(int code) {
    if (code == Ignored) return;
    // Every code other than Enter and Ignored closes the panel, not just Close.
    if (code != Enter) return node.setActive(false);
    // In a challenge the panel stays open behind the message.
    if (game().modeChallenge != enChallengeMode::CM_Free) return MessageBox::ShowOK("挑战模式下，不能进入飞升界面");
    node.setActive(false);
    playEffect("AscensionAll");
    HomeCanvasMgr::Instance->OpenEvelution();
}
