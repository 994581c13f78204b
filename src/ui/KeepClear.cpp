/*
 * Lists the figures on show and finds how far a band must drop to clear them all, as an offset of
 * zero or less.
 */
#include "ui/KeepClear.h"

#include <algorithm>
#include <vector>

REGISTER_COMPONENT(KeepClear);

namespace {

std::vector<const KeepClear*>& shownFigures() {
    static std::vector<const KeepClear*> figures;
    return figures;
}

}  // namespace

// Canvas space rises upwards, so moving down lowers both edges.
float KeepClear::shiftBelow(const Rect& band, const Rect& room) {
    Rect moved = band;
    // Each drop may land on a figure already passed, so the list is gone through again until
    // nothing overlaps.
    for (bool blocked = true; blocked;) {
        blocked = false;
        for (const KeepClear* figure : shownFigures()) {
            const Rect bounds = figure->node.canvasBounds();
            if (!moved.overlaps(bounds)) continue;
            const float down = moved.max.y - bounds.min.y;
            moved.min.y -= down;
            moved.max.y -= down;
            blocked = true;
        }
        // Zero also means that there is no room below.
        if (moved.min.y < room.min.y) return 0;
    }
    return moved.min.y - band.min.y;
}

void KeepClear::onShow() {
    shownFigures().push_back(this);
}

// shiftBelow follows these raw pointers, so a hidden figure must leave the list.
void KeepClear::onHide() {
    std::erase(shownFigures(), this);
}
