#include "ui/PanelDescription.h"

#include "config/ConfigObject.h"
#include "ui/TextBlocks.h"

REGISTER_COMPONENT(PanelDescription);

void PanelDescription::open(const std::string& key, Node* parent) {
    const ConfigDescriptionItem* page = ConfigObject::instance->description.configDescription.find(key);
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
    content->layOut();
    content->parent()->setHeight(std::min(content->size().y, _tallestPage));
}
