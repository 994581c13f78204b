// The player's figures in four sections, rewritten twice a second while the page is open.
#pragma once

#include "ui/TextBlocks.h"

class RoleHouseObject;

class StatisticsPage : public Component {
public:
    using Component::Component;

    void open();

private:
    using Rows = std::vector<TextAutoSize*>;
    struct TextAutoSizeItem {
        const RoleHouseObject* roleHouseObject;
        Rows listTextAutoSize;
    };

    void onStart() override;
    void onUpdate(float seconds) override;
    void refresh();
    PerfabTextItemDatas* addSection(const std::string& title);

    Node* contentRoleInfoPanel = find("contentRoleInfoPanel");
    const Template& perfabTextItemDatas = Layouts::named("PerfabTextItemDatas");
    Rows textStatisticsMoney, textStatisticsEvent, textStatisticsHonors, textStatisticsSimgame;
    std::vector<TextAutoSizeItem> listTextAutoSizeHouseMoney;
    float fTimeGameInfo = 0;
    // Counted when the page opens.
    int64_t countEvolution = 0;
    int64_t countHouseLevel = 0;
};
