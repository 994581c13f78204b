// The owned view of the upgrades tab: a group that folds open, and the icon of one owned upgrade in it.
#pragma once

#include "state/RoleGameUpgrade.h"
#include "ui/Foldout.h"

using UpgradeListener = std::function<void(RoleGameUpgrade&)>;

class UpgradeHaveChild : public Component {
public:
    using Component::Component;

    RoleGameUpgrade* roleGameUpgrade = nullptr;
    UpgradeListener callback;

    void OnClick() { callback(*roleGameUpgrade); }
    void SetEventListener();
    void OnEvent() { Reload(); }
    void Reload() { node.setActive(roleGameUpgrade->bOwn); }

private:
    void onStart() override;

    Image* imageIcon = find<Image>("imageIcon");
    Image* imageButton = find<Image>("imageButton");
    Subscription _changes;
};

class UpgradeHaveClass : public Foldout {
public:
    using Foldout::Foldout;

    RoleGameUpgradeGroup* roleGameUpgradeGroup = nullptr;
    UpgradeListener callback;

    void ReloadName();
    void Reload();
    void OnEvent() { isLoadName = true; }

private:
    void onStart() override;
    // An ascension takes the upgrades away without an event.
    void onShow() override { bReload = isLoadName = true; }
    void onUpdate(float) override;
    void createCells() override;

    Text* txtName = find<Text>("txtName");
    Image* _progress = find<Image>("progress/fill");
    Node* _noneOwned = find("noneOwned");
    const Template& _iconTemplate = Layouts::named("UpgradeHaveChild");
    std::vector<UpgradeHaveChild*> listUpgradeHaveChild;
    bool bReload = false;
    bool isLoadName = false;
    Subscription _changes;
};
