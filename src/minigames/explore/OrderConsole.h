// The order panel: the slots that the player loads, what the voyage would earn, and the quick fill.
#pragma once

#include <map>

#include "engine/Animator.h"
#include "minigames/explore/ExploreCells.h"

class OrderConsole : public Component {
public:
    using Component::Component;

    const Cargo& cargo() const { return _cargo; }
    // Takes the order and the ship from the saved record and loads every slot.
    void Reload();
    // Loads every slot as far as the bag goes.
    void FullIndent();
    // Trades lower ore up until the bag holds what the ore slots ask for.
    void AutoFullStones();

private:
    void onCreate() override;
    void onUpdate(float) override;

    void calculateIndent();
    void showForecast(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space);
    bool oresAreFull() const { return _cargo.isLoaded(false); }
    // The bag's ores of the exchange ladder, and what was given and got for them since.
    static std::map<std::string, int64_t> ladderOres();
    static std::string tradesSince(const std::map<std::string, int64_t>& before);

    std::vector<PerfabIndentItem*> IndentItem = findComponents<PerfabIndentItem>("slot");
    DestinationPicture* _planet = findComponent<DestinationPicture>("planet");
    Image* imageHead = find<Image>("imageHead");
    Text* textIndentShipName = find<Text>("textIndentShipName");
    Text* textIndentName = find<Text>("textIndentName");
    Text* textIndentTime = find<Text>("textIndentTime");
    Text* textIndentData = find<Text>("textIndentData");
    Animator* _readouts = findComponent<Animator>();
    Node* textIndentFull = find("textIndentFull");
    Node* textIndentnonFull = find("textIndentnonFull");
    Button* buttonIndentQuickFull = find<Button>("buttonIndentQuickFull");
    Button* buttonIndentPlay = find<Button>("buttonIndentPlay");
    Text* textIndentPlay = buttonIndentPlay->label();
    Button* buttonResearch = find<Button>("buttonResearch");
    Text* textIndentResearch = buttonResearch->label();
    Node* buttonResearchAD = find("buttonResearchAD");

    Cargo _cargo;
};
