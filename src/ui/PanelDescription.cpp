/*
 * Opens a help page by its key, builds one block for each of its entries at the start, and fits
 * the card and its scroll bar to those blocks on every late update.
 */
#include "ui/PanelDescription.h"

#include "config/ConfigObject.h"
#include "ui/TextBlocks.h"

REGISTER_COMPONENT(PanelDescription);

void PanelDescription::open(const std::string& key, Node* parent) {
    const ConfigDescriptionItem* page = ConfigObject::instance->description.configDescription.find(key);
    // The page is set only once spawn has returned, so it is read in onStart and not while the
    // panel is being created.
    if (page) spawn<PanelDescription>("PanelDescription", parent)->configDescriptionItem = page;
}

void PanelDescription::onStart() {
    onTap("close", [this] { OnClick(); });
    node.pointer().onClick = [this](const PointerEvent& event) { OnClickEvent(event); };
    txtTitle->setText(configDescriptionItem->title);
    for (const ConfigDescriptionOne& line : configDescriptionItem->trees) {
        if (line.kind == ConfigDescriptionOne::CDO_Text) {
            spawn<TextAutoSize>(perfabTextAutoSize, content)->setText(line.value);
        } else if (line.kind == ConfigDescriptionOne::CDO_Image) {
            spawn<AutoImageSize>(perfabAutoImageSize, content)->imagePath = line.value;
        }
    }
}

// A short page gets a short card.
void PanelDescription::onLateUpdate(float) {
    // The layout must come first, so that the height read next counts the blocks as they are now.
    content->layOut();
    _page->setHeight(std::min(content->size().y, _tallestPage));
    showScrolling();
}

// A page that is cut off says so while more of it lies below, and its bar shows how much is in sight and where.
void PanelDescription::showScrolling() {
    constexpr float kAtFoot = 0.01f;
    const float inSight = _page->size().y;
    const float whole = content->size().y;
    const bool scrolls = whole > inSight + 1;
    // The scroll position is 1 at the top and 0 at the foot; this turns it round.
    const float fromTop = 1 - _scroll->normalizedPosition().y;
    _moreBelow->setActive(scrolls && fromTop < 1 - kAtFoot);
    _scrollBar->setActive(scrolls);
    if (!scrolls) return;
    const float track = _scrollBar->size().y;
    // With a track of 400 and 500 of 2000 in sight, the thumb is 100 long, and halfway down it
    // stands at -150. The shortest thumb must not exceed the track, as std::clamp requires.
    const float thumb = std::clamp(track * inSight / whole, _shortestThumb, track);
    _thumb->setHeight(thumb);
    _thumb->position.y = -fromTop * (track - thumb);
}
