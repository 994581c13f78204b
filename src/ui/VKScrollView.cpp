/*
 * Spawns the numbered cells of a list under its content node and keeps pointers to them in order.
 */
#include "ui/VKScrollView.h"

REGISTER_COMPONENT(VKCell);
REGISTER_COMPONENT(GameObjectTestCell);
REGISTER_COMPONENT(GameObjectCell);
REGISTER_COMPONENT(VKHomeButton);
REGISTER_COMPONENT(VKScrollView);

void VKScrollView::setCount(int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.emplace_back(spawn<GameObjectCell>(perfab, content))->index = i;
}
