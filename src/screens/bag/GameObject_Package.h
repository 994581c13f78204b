// The bag window: three tabs of stacks, the dialogs that use, sell and compose one, and the buttons that deal with all
// of them at once. It lies over the home tab or a mini-game, which goes on running beneath it.
#pragma once

#include <array>

#include "screens/bag/BagItemPanel.h"
#include "screens/bag/GameObject_page_one.h"
#include "state/RoleItem.h"
#include "ui/QuantitySlider.h"

class HugeInt;

class GameObject_Package : public Component {
public:
    enum Bulk { kHelp = -1, kSellAll, kExchangeOres, kComposeAll };
    enum Smelt { kCompose, kSellStack };
    enum Close { kBack, kHome };

    using Component::Component;

    // With `retain` the tab is filled anew even when it is the one shown.
    void SwitchTabel(emStoreKind kind, bool retain);
    void OnToggelPackage(emStoreKind kind);
    void OnClick(GameObject_page_one& cell);
    void OnClickUse();
    void OnClickSell();
    void OnClickSmelt(int code);
    void OnClickStone(int code);
    void OnClickClose(int code);
    void onSliderUseChanged(int64_t count);
    void onSliderSellChanged(int64_t count);
    void OnEventTiggerInfo() { _infoPanel->close(); }

private:
    struct Tab {
        Toggle* toggle;
        Node* page;
        Node* content;
        std::vector<GameObject_page_one*> cells;
    };

    void onCreate() override;
    void onStart() override { SwitchTabel(emStoreKind::SK_Tools, false); }
    void onUpdate(float) override;

    Tab findTab(const std::string& name) const;
    Tab& tabOf(emStoreKind kind) { return _tabs[kind - emStoreKind::SK_Tools]; }
    RoleItem& selected() const { return *oneSelected->roleItem; }
    void bindPanels();
    void openSmeltPanel();
    void showSale(const HugeInt& money);
    void refuseWorthless();
    void sellAll();
    void exchangeOres();
    void composeAll();

    std::array<Tab, 3> _tabs{findTab("Item"), findTab("Material"), findTab("Stone")};
    BagItemPanel* _infoPanel = findComponent<BagItemPanel>("panelInfo");
    BagItemPanel* _usePanel = findComponent<BagItemPanel>("panelUse");
    BagItemPanel* _sellPanel = findComponent<BagItemPanel>("panelSell");
    BagItemPanel* _smeltPanel = findComponent<BagItemPanel>("panelSmelt");
    QuantitySlider* sliderUse = findComponent<QuantitySlider>("sliderUse");
    QuantitySlider* sliderSell = findComponent<QuantitySlider>("sliderSell");
    Text* _useCount = find<Text>("useCount");
    Text* _sellCount = find<Text>("sellCount");
    Text* _sellPrice = find<Text>("sellPrice");
    Button* buttonSmelt = find<Button>("buttonSmelt");
    Button* _sellStack = find<Button>("buttonSellStack");
    Node* _gains = find("gains");
    const Template& _cellTemplate = Layouts::named("GameObject_page_one");
    const Template& _gainTemplate = Layouts::named("ObjectAddMoney60");

    emStoreKind _kind = emStoreKind::SK_null;
    GameObject_page_one* oneSelected = nullptr;
    BuffPtr roleItemBuffer;  // the price buff that the sell panel shows
};
