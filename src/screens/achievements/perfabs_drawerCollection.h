// The drawer of one collection set, its rows and their slots. While they are shown they follow their records in every
// frame, so a star-up or an exchange has nobody to tell.
#pragma once

#include "engine/Button.h"
#include "screens/achievements/StarRow.h"
#include "state/RoleGameCollection.h"
#include "ui/Foldout.h"

using PieceListener = std::function<void(RoleGameCollection&)>;

// Having exactly the needed count is enough: if 5 are needed, 5 qualifies and 4 does not. A piece
// at kMaxLevel never qualifies, whatever its count, and GetUpgradeNeedCount is then not even
// called.
inline bool canStarUp(const RoleGameCollection& piece) {
    return piece.own && piece.level < RoleGameCollection::kMaxLevel && piece.count >= piece.GetUpgradeNeedCount();
}

// The record must be set before onStart or onUpdate runs, as reload dereferences it unchecked;
// perfab_square::add does so.
class perfab_square_one : public Component {
public:
    using Component::Component;

    RoleGameCollection* roleGameCollection = nullptr;
    // The slot's own node must be a Button. Casting to a reference makes a wrong layout throw
    // std::bad_cast at construction instead of leaving a null pointer.
    Button* button = &dynamic_cast<Button&>(node);

    void reload();

private:
    void onStart() override { reload(); }
    void onUpdate(float) override { reload(); }

    Image* imageIcon = find<Image>("imageIcon");
    Node* imageRedPoint = find("imageRedPoint");
    StarRow* gameObjectStar = findComponent<StarRow>("gameObjectStar");
    Node* _missing = find("missing");
};

// Slots are handed out in the order of arrayObject and are not given back, so a row only ever
// fills up.
class perfab_square : public Component {
public:
    using Component::Component;

    PieceListener callback;

    // Ask this before add, which indexes arrayObject with _used.
    bool isFull() const { return _used == arrayObject.size(); }
    void add(RoleGameCollection& piece);
    void OnClickOne(const perfab_square_one& slot) { callback(*slot.roleGameCollection); }

private:
    std::vector<perfab_square_one*> arrayObject = findComponents<perfab_square_one>("slot");
    size_t _used = 0;
};

// Set the group before onStart, and the callback before createCells, which copies it into the
// rows.
class perfabs_drawerCollection : public Foldout {
public:
    using Foldout::Foldout;

    RoleGameCollectionGroup* roleGameCollectionGroup = nullptr;
    PieceListener callback;

    void reload();

private:
    void onStart() override;
    void onUpdate(float) override { reload(); }
    void createCells() override;
    void onToggled() override;

    Text* txtTitle = find<Text>("txtName");
    Text* txtTitleTotalIncomplete = find<Text>("txtTitleTotalIncomplete");
    Text* txtTitleTotalComplete = find<Text>("txtTitleTotalComplete");
    Text* _setInfo = find<Text>("setInfo");
    const Template& perfabSquare = Layouts::named("perfab_square");
};
