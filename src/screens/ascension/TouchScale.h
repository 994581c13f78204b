// The zoom of the technology tree, which is a scroll area's content: it grows in step with the fingers, and never
// leaves a part of the window uncovered.
#pragma once

#include "ui/ScaleByTwoFinger.h"

class TouchScale : public ScaleByTwoFinger {
public:
    using ScaleByTwoFinger::ScaleByTwoFinger;

    std::function<void(float scale)> onScale;

    float ContentTouchScale() const { return node.scale.x; }

private:
    float scaleOfPinch(float spread) const override { return oriScale * spread; }
    void onZoomed() override;
};
