// The panel that shows what an ascension would grant now, and leads to the ascension screen.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

class AscensionPreview : public Component {
public:
    using Component::Component;
    enum Code { Close = -1, Enter = 0, Ignored = 1 };

    void onClickTransfer(int code);

private:
    void onCreate() override;
    void onUpdate(float) override;

    Text* textTransferPoint = find<Text>("textTransferPoint");
    Text* textTransferPointPercent = find<Text>("textTransferPointPercent");
    Text* textTransferPointNext = find<Text>("textTransferPointNext");
    Image* imageTransferSlider = find<Image>("imageTransferSlider/fill");
};
