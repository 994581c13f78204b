// The menu at the home screen's right edge, which folds away: ascension, potted plant, bag and options.
#pragma once

#include "engine/Animator.h"
#include "engine/Text.h"

class HomeRightMenu : public Component {
public:
    using Component::Component;
    enum Entry { Ascension = 0, Plant = 2, Bag = 3, Options = 4 };

    void OnClickShowRightMenu(bool bShow);
    void onClickHomeRightMenu(int code);

private:
    void onCreate() override;
    void onUpdate(float) override;
    void onHide() override { expand(false); }
    void expand(bool expanded);
    void openPlant();

    Animator* animatorRightMenu = findComponent<Animator>("rightMenu");
    Node* _show = find("btnShowMenu");
    Node* _hide = find("btnHideMenu");
    Node* redPointRightMenu = find("redPointRightMenu");
    Node* redPointPlant = find("redPointPlant");
    Text* txtTimerPlant = find<Text>("txtTimerPlant");
    Node* objTransferPanel = find("objTransferPanel");
};
