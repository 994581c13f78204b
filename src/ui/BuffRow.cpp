/*
 * Gives each running buff that belongs to the row one icon, and opens a tip when an icon is
 * tapped. The row only adds icons; an icon destroys itself once its buff is gone or out of time.
 * Icons hold their buffs weakly, and that link also tells the row which buffs it already shows.
 * The tip hangs on the screen node, outside the row, so the row has to close it when hidden.
 */
#include "ui/BuffRow.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

// Works on a copy, so the table's text keeps its slot. With value1 at 2, "x{0}" reads "x2"; other
// classes show their text unchanged.
std::string describe(const RoleItemBuffer& buff) {
    std::string info = buff.configGameBufferItem->info;
    const size_t slot = info.find("{0}");
    if (buff.checkClass(emGameBufferItem::Double_Second_AD) && slot != info.npos) {
        info.replace(slot, 3, fmt::format("{}", buff.value1));
    }
    return info;
}

}  // namespace

REGISTER_COMPONENT(ObjectBuffItem);
REGISTER_COMPONENT(BuffRow);

void ObjectBuffItem::onStart() {
    if (const BuffPtr buff = roleItemBuffer.lock(); buff && buff->configGameBufferItem) {
        VKUtils::LoadImage(btnTarget, buff->configGameBufferItem->icon, true);
        VKUtils::LoadImage(imgSlider, buff->configGameBufferItem->icon, true);
    }
    // Sets the timer and the shading at once, so the template's own values do not show first.
    onUpdate(0);
}

void ObjectBuffItem::onUpdate(float) {
    const BuffPtr buff = roleItemBuffer.lock();
    if (!buff || buff->time <= 0) return node.destroy();
    // The share already elapsed: 45 of 60 seconds left gives 0.25. A timeMax of 0 would otherwise
    // divide by zero.
    imgSlider->fillAmount = buff->timeMax > 0 ? std::clamp<float>(1 - buff->time / buff->timeMax, 0, 1) : 0;
    txtTimer->setText(VKUtils::FormatTimeHours(static_cast<float>(buff->time), false));
}

bool BuffRow::belongsHere(const ConfigGameBufferItem& row) const {
    return _minigame == emHouseObject::Game_null ? !row.bHideHome : row.minigame == _minigame;
}

void BuffRow::loadBuffer() {
    for (const BuffPtr& buff : game().listRoleBuffer) {
        // Without the time test, a finished buff still in the list would get a new icon each time
        // its old one went.
        const ConfigGameBufferItem* row = buff->configGameBufferItem;
        if (row && belongsHere(*row) && buff->time > 0 && !checkTable(buff)) addTable(buff);
    }
}

// Compares the buff objects themselves, so two buffs of the same kind get an icon each.
ObjectBuffItem* BuffRow::checkTable(const BuffPtr& buff) const {
    for (const Node* child : node.children()) {
        auto* icon = child->component<ObjectBuffItem>();
        if (icon && icon->roleItemBuffer.lock() == buff) return icon;
    }
    return nullptr;
}

void BuffRow::addTable(const BuffPtr& buff) {
    auto* icon = spawn<ObjectBuffItem>(_iconTemplate, &node);
    icon->roleItemBuffer = buff;
    onTap(icon->btnTarget, [this, icon] { OnClickBufferItem(*icon); });
}

Node* BuffRow::screen() const {
    Node* above = node.parent();
    while (above->tag != "screen" && above->parent()) above = above->parent();
    return above;
}

void BuffRow::OnClickBufferItem(ObjectBuffItem& icon) {
    const BuffPtr buff = icon.roleItemBuffer.lock();
    if (!buff) return;
    // Closing the old tip first keeps at most one open.
    OnEventTriggerBuffTip();
    _tip = spawn(_tipTemplate, screen());
    onTap(_tip, guarded([this] { OnEventTriggerBuffTip(); }));
    _tip->find<Text>("name")->setText(buff->configGameBufferItem->name);
    _tip->find<Text>("info")->setText(describe(*buff));
    _tip->find<Text>("time")->setText(fmt::format("持续:{}秒", static_cast<int64_t>(std::max(0.0, buff->time))));

    // The card opens away from the edges that it would otherwise cross.
    Node* card = _tip->find("card");
    const Vec2 place = _tip->fromCanvas(icon.node.canvasPosition());
    const Rect room = _tip->rect();
    // Only the lowest quarter opens upwards: in a room 800 high centred on 0, places below -200.
    const bool opensUpwards = place.y < room.center().y - room.height() / 4;
    card->pivot = {place.x + card->size().x > room.max.x ? 1.f : 0.f, opensUpwards ? 0.f : 1.f};
    card->setLocalPosition(place + Vec2{0, icon.node.size().y * (opensUpwards ? 0.6f : -0.6f)});
}

void BuffRow::OnEventTriggerBuffTip() {
    if (_tip) _tip->destroy();
}
