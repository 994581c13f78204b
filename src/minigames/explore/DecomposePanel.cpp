/*
 * Keeps the plan as a signed amountChange on each line, where planDecomposition takes units from
 * one ore and adds their yield to the ore below. A line's own button plans one unit, while
 * planShortfalls lets Borrow pull what the order lacks from higher ores. Both withdraw a plan that
 * would overfill a stack. Only confirm writes to the bag, and each action ends by redrawing the
 * lines from the bag and the plan.
 */
#include "minigames/explore/DecomposePanel.h"

#include <algorithm>

#include "ui/Game.h"
#include "ui/MessageBox.h"
#include "util/Saturating.h"

namespace {

// Breaking an ore down gives one unit less than making it takes.
int64_t yieldOf(const ConfigOreExchange& rung) {
    return rung.amount - 1;
}

// With 2 units and a yield of 4 the higher ore loses 2 and the lower gains 8. Negative units take
// a step back.
void planDecomposition(PerfabDecomposeLine& higher, PerfabDecomposeLine& lower, int64_t units, int64_t yield) {
    higher.amountChange = saturatingSub(higher.amountChange, units);
    lower.amountChange = saturatingAdd(lower.amountChange, saturatingMul(units, yield));
}

}  // namespace

REGISTER_COMPONENT(PerfabDecomposeLine);
REGISTER_COMPONENT(DecomposePanel);

const ConfigOreExchange* PerfabDecomposeLine::configOreExchange() const {
    return tables().configOres.FindExchangeTarget(key);
}

const ConfigOreExchange* PerfabDecomposeLine::configOreExchangeFrom() const {
    return tables().configOres.FindExchangeFrom(key);
}

int64_t PerfabDecomposeLine::planned() const {
    // Can be negative while Borrow is at work: with 1 in the bag and 3 taken it is -2, which then
    // counts towards that ore's own shortfall.
    return saturatingAdd(amountInBag(key), amountChange);
}

void PerfabDecomposeLine::Reload() {
    const ConfigOreExchange* rung = configOreExchange();
    const std::string held = std::to_string(amountInBag(key));
    const std::string result = std::to_string(planned());
    if (const ConfigUsedToolItem* item = tables().findToolItem(key)) _tile->show(*item);
    textDecomposeName->setText(key);
    textExchage->setText(rung ? fmt::format("分解汇率 1:{}", yieldOf(*rung)) : "无法分解");
    // A planned change is shown with its sign, as in 8(-2).
    textDecomposeA->setText(amountChange == 0 ? held : fmt::format("{}({:+})", held, amountChange));
    textDecomposeB->setText(fmt::format("{}/{}", planned() < amountNeed ? inRed(result) : result, amountNeed));
    // Goes by the planned amount, so units already used in the plan cannot be used again, while
    // units gained in it can be broken down further.
    btnDecomposeConfirm->setInteractable(rung && planned() > 0);
}

void DecomposePanel::onCreate() {
    onTap(btnDecomposeConfirm, [this] { OnClickDecompose(kConfirm); });
    onTap("close", [this] { OnClickDecompose(kClose); });
    onTap("btnPlan", [this] { OnClickDecompose(kPlan); });
    onTap("btnClear", [this] { OnClickDecompose(kClear); });
    for (PerfabDecomposeLine* line : listDecomposeLine) {
        onTap(line->btnDecomposeConfirm, [this, line] { decomposeOne(*line); });
    }
}

void DecomposePanel::open(const Cargo& cargo) {
    for (PerfabDecomposeLine* line : listDecomposeLine) {
        const auto good = std::ranges::find(cargo.goods, line->key, &IndentGood::name);
        // An ore that the order does not ask for needs 0. The needs must be set before kClear,
        // which redraws the lines with them.
        line->amountNeed = good == cargo.goods.end() ? 0 : good->need;
    }
    OnClickDecompose(kClear);
    node.setActive(true);
}

void DecomposePanel::OnClickDecompose(int code) {
    switch (code) {
        case kConfirm: confirm(); break;
        case kClose: node.setActive(false); break;
        case kPlan: planShortfalls(); break;
        case kClear: clearPlan(); break;
    }
    LoadDecomposeAmont();
}

PerfabDecomposeLine* DecomposePanel::FindDecomposeLineForKey(const std::string& name) const {
    const auto line = std::ranges::find(listDecomposeLine, name, &PerfabDecomposeLine::key);
    return line == listDecomposeLine.end() ? nullptr : *line;
}

void DecomposePanel::decomposeOne(PerfabDecomposeLine& line) {
    const ConfigOreExchange* rung = line.configOreExchange();
    PerfabDecomposeLine* lower = rung ? FindDecomposeLineForKey(rung->name) : nullptr;
    // Stops at an ore that has no rung to break down along, or whose lower ore has no line on the
    // panel.
    if (!lower || line.planned() <= 0) return;
    planDecomposition(line, *lower, 1, yieldOf(*rung));
    // The unit is planned first, because checkRoom judges the plan as it stands, and is taken back
    // if it does not fit.
    if (!checkRoom()) planDecomposition(line, *lower, -1, yieldOf(*rung));
    LoadDecomposeAmont();
}

void DecomposePanel::planShortfalls() {
    // Starts from an empty plan, so steps chosen by hand are dropped.
    clearPlan();
    // Goes from the lowest ore to the highest and stops at the first line that cannot be covered.
    const bool covered = std::all_of(listDecomposeLine.rbegin(), listDecomposeLine.rend(),
                                     [this](PerfabDecomposeLine* line) { return Borrow(*line); });
    if (!covered) MessageBox::ShowOK("没有足够的矿石进行分解操作");
    // A plan that covers only some lines is dropped whole. The room is checked only for a covered
    // plan, so the player gets one message at most.
    if (!covered || !checkRoom()) clearPlan();
}

// Covers the line's shortfall from the ore above it, and that ore's shortfall from the next.
bool DecomposePanel::Borrow(PerfabDecomposeLine& line) {
    const int64_t shortfall = saturatingSub(line.amountNeed, line.planned());
    if (shortfall <= 0) return true;
    const ConfigOreExchange* rung = line.configOreExchangeFrom();
    PerfabDecomposeLine* higher = rung ? FindDecomposeLineForKey(rung->name_target) : nullptr;
    // Fails at the top of the ladder, and for a yield below 1, which would cover nothing and make
    // the division below fail.
    if (!higher || yieldOf(*rung) < 1) return false;
    // Rounds up: a shortfall of 7 with a yield of 3 takes (7 - 1) / 3 + 1 = 3 units, which give 9.
    planDecomposition(*higher, line, (shortfall - 1) / yieldOf(*rung) + 1, yieldOf(*rung));
    // The ore above may now be short itself. The chain ends at an ore with enough in stock, or
    // fails where nothing higher can supply it.
    return Borrow(*higher);
}

// What a stack cannot hold would be lost, so such a plan is refused, and the player is told.
bool DecomposePanel::checkRoom() const {
    for (const PerfabDecomposeLine* line : listDecomposeLine) {
        // Only lines that gain are checked, so a stack that is already too full does not block a
        // plan that leaves it alone or shrinks it.
        if (line->amountChange <= 0 || line->planned() <= bagCapacityFor(line->key)) continue;
        MessageBox::ShowOK("背包装不下更多的" + line->key);
        return false;
    }
    return true;
}

void DecomposePanel::clearPlan() {
    for (PerfabDecomposeLine* line : listDecomposeLine) line->amountChange = 0;
}

void DecomposePanel::confirm() {
    for (const PerfabDecomposeLine* line : listDecomposeLine) {
        if (line->amountChange != 0) game().addRoleItem(line->key, line->amountChange, false);
    }
    // The lines keep their amountChange here; open() clears it before the panel is shown again.
    node.setActive(false);
    // Called once the bag has changed. The owner must have set it, since calling an empty
    // std::function throws.
    onConfirmed();
}

void DecomposePanel::LoadDecomposeAmont() {
    for (PerfabDecomposeLine* line : listDecomposeLine) line->Reload();
    btnDecomposeConfirm->setInteractable(
        std::ranges::any_of(listDecomposeLine, [](const auto* line) { return line->amountChange != 0; }));
}
