// The base of a list section that opens and closes at a tap on its header, and makes its cells when first opened.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

class Foldout : public Component {
public:
    using Component::Component;

    void OnClick();

protected:
    virtual void createCells() = 0;
    virtual void onToggled() {}
    void showEmblem(const std::string& sprite);

    Node* content = find("content");
    bool expand = false;

private:
    void onCreate() final;

    Text* txtTip = find<Text>("txtTip");
    Node* rectTransformExpand = find("arrow");
    Image* _emblem = find<Image>("emblem");
    bool isLoad = false;
};
