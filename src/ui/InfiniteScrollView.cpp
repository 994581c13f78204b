/*
 * Shows a long list through fixedCount cells that are moved and refilled as the content scrolls.
 * Init sizes the content for the whole list and spawns the cells; from then on OnScroll carries
 * whole lines of cells from one end of dataList to the other. The deque stays in list order, its
 * front showing headIndex and its back tailIndex, and the owner fills a cell each time its index
 * changes.
 */
#include "ui/InfiniteScrollView.h"

#include "engine/Group.h"
#include "util/Log.h"

REGISTER_COMPONENT(InfiniteScrollView);

// The grid lends its measures; the cells are placed here.
void InfiniteScrollView::load() {
    // Both onShow and Init call this, whichever comes first; later calls change nothing.
    if (scrollRect) return;
    scrollRect = dynamic_cast<ScrollArea*>(&node);
    if (!scrollRect || !scrollRect->content()->group)
        node.attributes().fail("a recycling list is a <scroll> of a grid");
    content = scrollRect->content();
    layout = content->group.get();
    // Left enabled, the grid could move the cells that place() positions.
    layout->enabled = false;
    scrollRect->onScroll = [this](Vec2) { OnScroll(); };
}

int InfiniteScrollView::cellsPerLine() const {
    return scrollType == Vertical ? layout->columns : 1;
}

Vec2 InfiniteScrollView::contentSize() const {
    const auto across = static_cast<float>(cellsPerLine());
    // A partly filled line takes full room: 10 cells in 4 columns make 3 lines.
    const float lines = std::ceil(totalCount / across);
    const Vec2 counts = scrollType == Vertical ? Vec2{across, lines} : Vec2{lines, across};
    const Insets& margins = layout->padding;
    // A run of lines has one gap fewer than it has lines: 3 lines of 100 with gaps of 10 take 3 *
    // 110 - 10 = 320, plus the margins.
    return counts * (layout->cell + layout->gap) - layout->gap +
           Vec2{margins.left + margins.right, margins.top + margins.bottom};
}

void InfiniteScrollView::Init(InterfaceScrollView& owner, int total) {
    load();
    _InterfaceScrollView = &owner;
    totalCount = total;
    headIndex = 0;
    tailIndex = fixedCount - 1;
    content->setSize(contentSize());
    scrollRect->scrollToTop();
    for (; !dataList.empty(); dataList.pop_back()) dataList.back()->destroy();
    // The middle of the first cell, measured from the content's top left corner with y falling:
    // cells of 100 by 80 and margins of 10 give {60, -50}.
    firstItemAnchoredPos = {layout->cell.x / 2 + layout->padding.left, -layout->padding.top - layout->cell.y / 2};
    for (int index = 0; index < fixedCount; ++index) show(*dataList.emplace_back(spawn(itemPrefab, content)), index);
}

void InfiniteScrollView::place(Node& cell, int index) const {
    const auto line = static_cast<float>(index / cellsPerLine());
    const auto column = static_cast<float>(index % cellsPerLine());
    cell.anchorMin = cell.anchorMax = {0, 1};
    cell.sizeDelta = layout->cell;
    cell.position = firstItemAnchoredPos +
                    (layout->cell + layout->gap) * (scrollType == Vertical ? Vec2{column, -line} : Vec2{line, 0});
}

void InfiniteScrollView::show(Node& cell, int index) {
    place(cell, index);
    _InterfaceScrollView->onScrollViewShow(cell, index);
}

void InfiniteScrollView::OnScroll() {
    if (dataList.empty()) return Log::warning("先调用SetTotalCount方法设置数据总数量再调用Init方法进行初始化");
    const Rect window = node.rect();
    const Vec2 corner = content->localPosition() + Vec2{content->rect().min.x, content->rect().max.y};
    const bool vertical = scrollType == Vertical;
    // How far the first line's leading edge has passed the window's edge; negative while it is
    // still inside.
    const float scrolled =
        vertical ? corner.y - window.max.y - layout->padding.top : window.min.x - corner.x - layout->padding.left;
    const float pitch = (layout->cell + layout->gap)[vertical];
    const int perLine = cellsPerLine();

    while (scrolled >= pitch * (headIndex / perLine + 1) && tailIndex + 1 < totalCount) {
        for (int i = 0; i < perLine; ++i, ++headIndex) {
            dataList.push_back(dataList.front());
            dataList.pop_front();
            show(*dataList.back(), ++tailIndex);
        }
    }
    while (headIndex > 0 && scrolled <= pitch * (headIndex / perLine)) {
        for (int i = 0; i < perLine; ++i, --tailIndex) {
            dataList.push_front(dataList.back());
            dataList.pop_back();
            show(*dataList.front(), --headIndex);
        }
    }
}

void InfiniteScrollView::Reload() {
    for (size_t k = 0; k < dataList.size(); ++k)
        componentOf<objectScrollView>(*dataList[k])->Reload(static_cast<int>(k));
}

// Counting on from headIndex gives each cell the index of the entry it shows.
void InfiniteScrollView::onUpdate(float) {
    int index = headIndex;
    for (Node* cell : dataList) componentOf<objectScrollView>(*cell)->review(index++);
}
