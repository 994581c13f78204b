// One help page, over the screen that asked for it.
#pragma once

#include "engine/Component.h"
#include "engine/ScrollArea.h"
#include "engine/Text.h"

struct ConfigDescriptionItem;

class PanelDescription : public Component {
public:
    using Component::Component;

    // A key that has no page opens nothing.
    static void open(const std::string& key, Node* parent);

    // Not owned. It must be set before onStart, which builds the whole panel from it; open does
    // so.
    const ConfigDescriptionItem* configDescriptionItem = nullptr;

    void OnClick() { node.destroy(); }
    // A click that reaches the panel's own node closes it just as the close button does.
    void OnClickEvent(const PointerEvent&) { node.destroy(); }

private:
    void onStart() override;
    void onLateUpdate(float) override;
    void showScrolling();

    Text* txtTitle = find<Text>("title");
    Node* content = find("content");
    Node* _page = find("page");
    ScrollArea* _scroll = find<ScrollArea>("pageScroll");
    Node* _moreBelow = find("moreBelow");
    Node* _scrollBar = find("scrollBar");
    Node* _thumb = find("scrollBar/thumb");
    // The page's height in the layout, read before onLateUpdate first changes it, and the card's
    // limit from then on. It must stay declared after _page, since members are initialised in the
    // order of their declaration.
    float _tallestPage = _page->size().y;
    float _shortestThumb = node.attributes().number("shortest-thumb");
    const Template& perfabTextAutoSize = Layouts::named("TextAutoSize");
    const Template& perfabAutoImageSize = Layouts::named("AutoImageSize");
};
