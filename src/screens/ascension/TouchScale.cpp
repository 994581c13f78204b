/*
 * After a zoom, makes the parent scroll area cover its window again, then reports the resulting
 * scale.
 */
#include "screens/ascension/TouchScale.h"

#include "engine/ScrollArea.h"

REGISTER_COMPONENT(TouchScale);

void TouchScale::onZoomed() {
    // The reference cast throws std::bad_cast if the parent is no ScrollArea.
    dynamic_cast<ScrollArea&>(*node.parent()).keepCovered();
    if (onScale) onScale(ContentTouchScale());
}
