// A screen's main figure, such as a count or a gauge that the player keeps an eye on, which whatever passes over the
// screen for a moment keeps clear of.
#pragma once

#include "engine/Component.h"

// It sits on a node that fills the figure, so that it follows the figure however the figure's own scripts are named.
class KeepClear : public Component {
public:
    using Component::Component;

    // How far down a band must move to leave every shown figure that it overlaps behind it, each time going just below
    // the figure in its way; not at all when that would take it out of `room`.
    static float shiftBelow(const Rect& band, const Rect& room);

private:
    void onShow() override;
    void onHide() override;
};
