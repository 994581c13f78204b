// A group of achievements that folds open, and the icon of one achievement in it.
#pragma once

#include "state/RoleGameHonor.h"
#include "ui/Foldout.h"

using HonorListener = std::function<void(RoleGameHonor&)>;

// Set roleGameHonor before onStart runs and callback before the first tap, since flush
// dereferences the record and OnClick calls the callback without a check.
class HonorControlChildCell : public Component {
public:
    using Component::Component;

    RoleGameHonor* roleGameHonor = nullptr;
    HonorListener callback;

    void OnClick() { callback(*roleGameHonor); }
    void flush();
    void onEvent() { reload = true; }

private:
    void onStart() override;
    void onShow() override { reload = true; }
    void onUpdate(float) override;

    Node* _medal = find("medal");
    Image* imageIcon = find<Image>("imageIcon");
    Node* imgDisabled = find("imgDisabled");
    Node* imgNew = find("imgNew");
    bool reload = false;
    Subscription _changes;
};

// Set roleGameHonorGroup before onStart, and callback before createCells: add copies the callback
// into the icon, so a later change does not reach icons that already exist.
class HonorControlClassCell : public Foldout {
public:
    using Foldout::Foldout;

    RoleGameHonorGroup* roleGameHonorGroup = nullptr;
    HonorListener callback;

    void Reload();
    void add(RoleGameHonor& honor);

private:
    void onStart() override;
    void onShow() override { reload = true; }
    void onUpdate(float) override;
    void onHide() override;
    void createCells() override;
    void onToggled() override;

    Text* txtName = find<Text>("txtName");
    Image* _progress = find<Image>("progress/fill");
    const Template& prefabHonorControlClassCell = Layouts::named("HonorControlChildCell");
    // Starts raised so that the Reload in onStart draws the title and bar for the first time.
    bool reload = true;
    // How many achievements the last Reload counted as new; onHide clears the marks only if it is
    // not zero.
    int64_t nReloadCountNew = 0;
    // The group's counter as last seen. Any difference triggers a redraw, not just a higher value.
    int nReloadCount = 0;
};
