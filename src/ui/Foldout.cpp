/*
 * Flips the section at each tap on its header, creating the cells before the content first shows.
 */
#include "ui/Foldout.h"

#include <utility>

void Foldout::onCreate() {
    onTap("header", [this] { OnClick(); });
}

void Foldout::OnClick() {
    expand = !expand;
    // Reading the flag also sets it, so createCells runs once.
    if (!std::exchange(isLoad, true)) createCells();
    txtTip->setText(expand ? "点击折叠" : "点击展开");
    rectTransformExpand->scale.y = expand ? -1 : 1;
    content->setActive(expand);
    onToggled();
}

void Foldout::showEmblem(const std::string& sprite) {
    _emblem->setSprite(sprite);
}
