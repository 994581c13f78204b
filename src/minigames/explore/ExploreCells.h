// The cells of the exploration screen: an order's slot, a ship's card and a page of the map book.
#pragma once

#include "minigames/explore/Cargo.h"
#include "ui/ItemTile.h"

class PerfabIndentItem : public Component {
public:
    using Component::Component;

    std::function<void()> callback;

    // The goods belong to the screen's cargo. Without any, the slot hides.
    void show(IndentGood* good);
    void FullIndent();
    void OnClick();

private:
    void onCreate() override;
    void Reload();

    Text* textName = find<Text>("textName");
    Text* textCount = find<Text>("textCount");
    ItemTile* _tile = findComponent<ItemTile>("tile");
    Image* _gauge = find<Image>("fill");
    Node* _foodTag = find("foodTag");
    Node* imageAdd = find("imageAdd");
    Node* imageReduce = find("imageReduce");

    IndentGood* indentGood = nullptr;
};

class PerfabShipItem : public Component {
public:
    static constexpr int kChoose = 0;
    static constexpr int kBuy = 1;

    using Component::Component;

    std::function<void(PerfabShipItem&, int code)> callback;
    const ConfigGameExploreShip* configGameExploreShip = nullptr;

    void show(const ConfigGameExploreShip& ship);
    void Reload();

private:
    void onCreate() override;

    Text* textName = find<Text>("textName");
    Text* textDesc = find<Text>("textDesc");
    Text* textLease = find<Text>("textLease");
    Image* imageIcon = find<Image>("imageIcon");
    Node* imageMask = find("imageMask");
    Node* imageActived = find("imageActived");
    Button* buttonChoose = find<Button>("buttonChoose");
    Button* buttonBuy = find<Button>("buttonBuy");
    Text* textBuy = buttonBuy->label();
};

// Shows the destination's picture, or hides the image when there is no destination. The image's "planets" attribute
// lists the pictures in the order of the table.
class DestinationPicture : public Component {
public:
    using Component::Component;

    void show(const ConfigGameExploreSpace* space);

private:
    std::vector<std::string> _pictures = node.attributes().words("planets");
};

class PerfabExploreMapItem : public Component {
public:
    using Component::Component;

    Node* RedPoint = find("RedPoint");

    void show(const ConfigGameExploreSpace& space);

private:
    void onHide() override { RedPoint->setActive(false); }

    Text* textName = find<Text>("textName");
    Text* textData = find<Text>("textData");
    Text* textUser = find<Text>("textUser");
    DestinationPicture* _planet = findComponent<DestinationPicture>("planet");
};
