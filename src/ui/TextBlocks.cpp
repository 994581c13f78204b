/*
 * Blocks that set their own height from their text or picture, and one that folds its content away
 * when its header is tapped.
 */
#include "ui/TextBlocks.h"

#include "util/VKUtils.h"

REGISTER_COMPONENT(TextAutoSize);
REGISTER_COMPONENT(AutoImageSize);
REGISTER_COMPONENT(PerfabTextItemDatas);

void TextAutoSize::setText(const std::string& text) {
    txtInfo->setText(text);
    node.setHeight(txtInfo->preferredHeight());
}

void AutoImageSize::onStart() {
    VKUtils::LoadImage(image, imagePath, true);
    image->setNativeSize();
    const float room = node.size().x;
    // In a room 300 wide, a 600 by 400 picture becomes 300 by 200; a narrower one keeps its native
    // size.
    if (room < image->size().x) image->setSize(image->size() * (room / image->size().x));
    node.setHeight(image->size().y);
}

void PerfabTextItemDatas::onCreate() {
    onTap("header", [this] { OnClick(); });
}

void PerfabTextItemDatas::OnClick() {
    // The state is kept in imageAdds alone, and the other two nodes are set from it.
    const bool open = !imageAdds->isActive();
    imageAdds->setActive(open);
    imageMinus->setActive(!open);
    content->setActive(open);
}
