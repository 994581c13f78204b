// A plain list with one cell for each entry. It sits on a <scroll>, with the attribute item (the cell's template).
#pragma once

#include "engine/ScrollArea.h"
#include "ui/objectScrollView.h"

class GameObjectCell;

class VKCell : public Component {
public:
    using Component::Component;

    Handle<GameObjectCell> gameObjectCell;
};

class GameObjectTestCell : public VKCell {
public:
    using VKCell::VKCell;
};

class GameObjectCell : public objectScrollView {
public:
    using objectScrollView::objectScrollView;

    Handle<VKCell> vkCell;
    int index = 0;
};

class VKHomeButton : public Component {
public:
    using Component::Component;
};

class InterfaceVKScrollView {
public:
    virtual void onScrollViewCellAtIndex(GameObjectCell& cell) = 0;

protected:
    ~InterfaceVKScrollView() = default;
};

class VKScrollView : public Component {
public:
    using Component::Component;

    InterfaceVKScrollView* interfaceScrollView = nullptr;
    std::vector<GameObjectCell*> list;

    // The cells of an earlier call stay on the screen.
    void setCount(int count);
    void reload() {}

private:
    const Template& perfab = Layouts::named(node.attributes().required("item"));
    Node* content = dynamic_cast<ScrollArea&>(node).content();
};
