// Blocks of a scrolling page that take the height of what they show, and a section of such blocks that folds away.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

class TextAutoSize : public Component {
public:
    using Component::Component;

    void setText(const std::string& text);

private:
    // The block learns its width from the page, which may be after it was given its text.
    void onUpdate(float) override { node.setHeight(txtInfo->preferredHeight()); }

    Text* txtInfo = find<Text>("txtInfo");
};

class AutoImageSize : public Component {
public:
    using Component::Component;

    std::string imagePath;

private:
    void onStart() override;

    Image* image = find<Image>("image");
};

class PerfabTextItemDatas : public Component {
public:
    using Component::Component;

    Text* txtTitle = find<Text>("txtTitle");

    TextAutoSize* AddNewTextItem() { return spawn<TextAutoSize>(perfabTextAutoSize, content); }
    void OnClick();

private:
    void onCreate() override;

    Node* content = find("content");
    Node* imageAdds = find("imageAdds");
    Node* imageMinus = find("imageMinus");
    const Template& perfabTextAutoSize = Layouts::named("TextAutoSize");
};
