// One story on the front page: its headline, its picture and the one or two buffs that it brings.
#pragma once

#include "config/ConfigGameBuffer.h"
#include "config/ConfigGameNews.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

class TabelCellNewsOne : public Component {
public:
    using Component::Component;

    int Index = 0;  // from 1
    std::vector<const ConfigGameBufferItem*> aryConfigGameBufferItem;
    Button* button = &dynamic_cast<Button&>(node);

    void show(const ConfigNewsOne* story);
    // `select` is the Index of today's pick, or 0.
    void showPick(int select);

private:
    void SetBuffer(std::vector<const ConfigGameBufferItem*> rows);

    Text* _headline = find<Text>("headline");
    Image* _picture = find<Image>("picture");
    Node* _veil = find("veil");
    Node* gameObjectSingle = find("gameObjectSingle");
    Text* txtTitleSingle = find<Text>("txtTitleSingle");
    Text* txtInfoSingle = find<Text>("txtInfoSingle");
    Node* gameObjectTwins = find("gameObjectTwins");
    std::vector<Text*> txtTitleTwins = findAll<Text>("txtTitleTwins");
    std::vector<Text*> txtInfoTwins = findAll<Text>("txtInfoTwins");
    Node* imageSelected = find("imageSelected");
};
