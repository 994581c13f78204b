/*
 * Lists the bars on show, so that their lowest edge can be asked for without knowing them, and
 * rewrites each bar's texts from the game on every update.
 */
#include "ui/MoneyBar.h"

#include <algorithm>
#include <vector>

#include "ui/Game.h"

REGISTER_COMPONENT(MoneyBar);

namespace {

std::vector<const MoneyBar*>& shownBars() {
    static std::vector<const MoneyBar*> bars;
    return bars;
}

}  // namespace

float MoneyBar::lowestEdge(float none) {
    float edge = none;
    // The result never exceeds `none`: given 900 and one bar ending at 950, it stays 900.
    for (const MoneyBar* bar : shownBars()) edge = std::min(edge, bar->node.canvasBounds().min.y);
    return edge;
}

void MoneyBar::onShow() {
    shownBars().push_back(this);
}

void MoneyBar::onHide() {
    std::erase(shownBars(), this);
}

void MoneyBar::onUpdate(float) {
    _money->setText(game().MoneyToStringUnit());
    _income->setText(_incomePrefix + game().IncreaseMoneyToString() + "/秒");
}
