// The panel on which higher ore is broken down into lower ore: a plan is made line by line or automatically, and the
// bag changes only when it is confirmed.
#pragma once

#include "config/ConfigOres.h"
#include "minigames/explore/Cargo.h"
#include "ui/ItemTile.h"

// One ore's part of the plan.
class PerfabDecomposeLine : public Component {
public:
    using Component::Component;

    const std::string key = node.attributes().required("key");
    int64_t amountChange = 0;
    int64_t amountNeed = 0;  // asked for by the order
    Button* btnDecomposeConfirm = find<Button>("btnDecompose");

    // The rung that makes this ore, which is the one it breaks down along, and the rung that uses it; or null.
    const ConfigOreExchange* configOreExchange() const;
    const ConfigOreExchange* configOreExchangeFrom() const;
    // What the bag would hold after the plan.
    int64_t planned() const;
    void Reload();

private:
    ItemTile* _tile = findComponent<ItemTile>("tile");
    Text* textDecomposeName = find<Text>("textDecomposeName");
    Text* textDecomposeA = find<Text>("textDecomposeA");
    Text* textDecomposeB = find<Text>("textDecomposeB");
    Text* textExchage = find<Text>("textExchage");
};

class DecomposePanel : public Component {
public:
    enum Code { kConfirm, kClose, kPlan, kClear };

    using Component::Component;

    std::function<void()> onConfirmed;

    void open(const Cargo& cargo);
    void OnClickDecompose(int code);

private:
    void onCreate() override;

    PerfabDecomposeLine* FindDecomposeLineForKey(const std::string& name) const;
    void decomposeOne(PerfabDecomposeLine& line);
    void planShortfalls();
    bool Borrow(PerfabDecomposeLine& line);
    bool checkRoom() const;
    void clearPlan();
    void confirm();
    void LoadDecomposeAmont();

    // From the highest ore to the lowest.
    std::vector<PerfabDecomposeLine*> listDecomposeLine = findComponents<PerfabDecomposeLine>("line");
    Button* btnDecomposeConfirm = find<Button>("btnDecomposeConfirm");
};
