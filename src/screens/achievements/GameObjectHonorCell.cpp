#include "screens/achievements/GameObjectHonorCell.h"

#include "ui/Game.h"

REGISTER_COMPONENT(GameObjectHonorCell);

namespace {
std::string infoWithBonus(const ConfigHonorItem& honor) {
    if (honor.addValue == 0) return fmt::format("{0}<br>无成就加成", honor.info);
    return fmt::format("{0}<br>成就加成{1}%", honor.info, honor.addValue / 100);
}
}  // namespace

void GameObjectHonorCell::onCreate() {
    onTap("close", [this] { OnClickClose(); });
}

void GameObjectHonorCell::announce(const ConfigHonorItem& honor) {
    timeOver = static_cast<float>(tables().configGame.timeShowHonor);
    nFrame = 0;
    imageIcon->setActive(imageIcon->setSprite(honor.icon));
    txtName->setText(honor.name);
    txtInfo->setText(OwnHonor ? infoWithBonus(honor) : honor.info);
}

// Newer toasts push this one out at the top of the holder, which places it only after its first frame.
void GameObjectHonorCell::onUpdate(float seconds) {
    if (!bRemoveTime) return;
    const bool pushedOut = nFrame++ > 0 && node.position.y > 0;
    if ((timeOver -= seconds) < 0 || pushedOut) node.destroy();
}
