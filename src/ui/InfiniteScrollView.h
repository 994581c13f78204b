// A grid of any length that costs only the cells that fit on the screen: a cell that scrolls out at one end is moved to
// the other and filled anew. It sits on a <scroll> whose content has a grid layout, with the attributes item (the
// cell's template) and cells (how many to make).
#pragma once

#include <deque>

#include "engine/ScrollArea.h"
#include "ui/objectScrollView.h"

struct Group;

class InterfaceScrollView {
public:
    // In a partly filled last row the index can be past the last entry.
    virtual void onScrollViewShow(Node& cell, int index) = 0;

protected:
    ~InterfaceScrollView() = default;
};

class InfiniteScrollView : public Component {
public:
    enum ScrollType { Horizontal, Vertical };

    using Component::Component;

    ScrollType scrollType = node.attributes().text("direction") == "horizontal" ? Horizontal : Vertical;
    int fixedCount = node.attributes().integer("cells");
    int totalCount = 0;
    std::deque<Node*> dataList;
    int headIndex = 0;
    int tailIndex = 0;

    // The owner must live as long as this view.
    void Init(InterfaceScrollView& owner, int total);
    void SetTotalCount(int count) { totalCount = count; }
    void Reload();
    void load();
    void OnScroll();
    void Reset() {}
    void review() {}

private:
    void onShow() override { load(); }
    void onUpdate(float) override;
    int cellsPerLine() const;
    Vec2 contentSize() const;
    void place(Node& cell, int index) const;
    void show(Node& cell, int index);

    const Template& itemPrefab = Layouts::named(node.attributes().required("item"));
    ScrollArea* scrollRect = nullptr;
    Node* content = nullptr;
    Group* layout = nullptr;
    Vec2 firstItemAnchoredPos;
    InterfaceScrollView* _InterfaceScrollView = nullptr;
};
