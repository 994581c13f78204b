// One help page, over the screen that asked for it.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

struct ConfigDescriptionItem;

class PanelDescription : public Component {
public:
    using Component::Component;

    // A key that has no page opens nothing.
    static void open(const std::string& key, Node* parent);

    const ConfigDescriptionItem* configDescriptionItem = nullptr;

    void OnClick() { node.destroy(); }
    void OnClickEvent(const PointerEvent&) { node.destroy(); }

private:
    void onStart() override;
    void onLateUpdate(float) override;

    Text* txtTitle = find<Text>("title");
    Node* content = find("content");
    float _tallestPage = content->parent()->size().y;
    const Template& perfabTextAutoSize = Layouts::named("TextAutoSize");
    const Template& perfabAutoImageSize = Layouts::named("AutoImageSize");
};
