// The ascension screen: the technology tree, the promotion panel and the challenge list. A visit ends with an
// ascension, with entering a challenge, or with giving up, which changes nothing.
#pragma once

#include "engine/ScrollArea.h"
#include "screens/ascension/AscensionChoices.h"
#include "screens/ascension/EvolutionItem.h"
#include "screens/ascension/PromotionTrack.h"
#include "screens/ascension/TouchScale.h"

class PrefabsChallenge;

// Inheriting AscensionChoices lets the panel use the protected methods that change the choices,
// while the nodes can only call the public ones, such as canAfford. Input arrives as int codes in
// three handlers: OnClick, OnClickPromotion and OnClickChallenge.
class PanelEvolution : public Component, public AscensionChoices {
public:
    using Component::Component;

    // The values travel as plain ints through bind, and OnClick ignores one that it has no case
    // for.
    enum Code {
        CloseNode = -1,
        AskToAscend = 0,
        SelectNode = 1,
        GiveUp = 2,
        ClearChoices = 3,
        CancelAscension = 6,
        OpenChallenges = 7,
        OpenPromotion = 8,
        Ascend = 100,
    };
    // A track's index is added to OneLevel and TenLevels.
    enum PromotionCode { ClosePromotion = -3, PromotionHelp = -2, ConfirmPromotion = 0, OneLevel = 1, TenLevels = 11 };
    // ChallengeHelp is 0, the same as AskToAscend, so these codes mean something only to
    // OnClickChallenge and must be bound to that handler.
    enum ChallengeCode { ChallengeHelp, CloseChallenges };

    // Kept in table order, which lookAtNextNode relies on: it picks the first node not owned, or
    // the last node when none is left.
    std::vector<EvolutionItem*> treesEvolutionItem;

    void OnClick(int code);
    void OnClickItem(EvolutionItem& item);
    // Returns null for an unknown name, and for a node that buildTree has not registered yet.
    EvolutionItem* find_Item(const std::string& key) const;
    // Call it after a change to the choices or to ownership: onUpdate refreshes only the points
    // left and buttonClear, not the nodes or the total.
    void Reload();
    void OnScrollViewMove();
    void OnTouchScaleEvent(float value);

    void CalculatePromotion();
    void ReloadPointTotal();
    void OnClickPromotion(int code);

    void OnEventChallenge(PrefabsChallenge& card);
    void OnClickChallenge(int code);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float) override;

    void bind(Node* button, void (PanelEvolution::*handler)(int), int code);
    void bindPromotion();
    void buildTree();
    void lookAtNextNode();
    void selectOpenNode();
    void askToAscend();
    void askToGiveUp();
    void ascend();
    void openChallenges();
    void leave();

    Button* buttonGod = find<Button>("buttonGod");
    Text* txtButtonGod = find<Text>("buttonGod/label");
    Button* buttonClear = find<Button>("buttonClear");
    Text* txtGamePoint = find<Text>("txtGamePoint");
    Text* txtGamePointTotal = find<Text>("txtGamePointTotal");
    Node* contentDescription = find("contentDescription");

    ScrollArea* _scroll = find<ScrollArea>("tree");
    // Members are initialised in the order of their declaration: content needs _scroll and
    // touchScale needs content, so these three must stay in this order.
    Node* content = _scroll->content();
    TouchScale* touchScale = componentOf<TouchScale>(*content);
    Node* _nodes = find("nodes");
    Node* gameObjectFar = find("gameObjectFar");
    Node* gameObjectNear = find("gameObjectNear");

    Node* gameObjectGod = find("gameObjectGod");
    Text* _gain = find<Text>("gameObjectGod/gain");
    Text* _chosen = find<Text>("gameObjectGod/chosen");

    Node* gameObjectBuy = find("gameObjectBuy");
    Image* iconBuy = find<Image>("iconBuy");
    Text* txtName = find<Text>("gameObjectBuy/title");
    Text* txtInfo = find<Text>("txtInfo");
    Text* txtPrice = find<Text>("txtPrice");
    Button* buttonBuy = find<Button>("buttonBuy");

    Node* gameObjectPromotion = find("gameObjectPromotion");
    Text* textTitlePromotionPoint = find<Text>("textTitlePromotionPoint");
    Button* buttonConfirm = find<Button>("buttonConfirm");
    std::vector<PromotionTrack*> _tracks = findComponents<PromotionTrack>("track");

    Node* gameObjectChallenge = find("gameObjectChallenge");
    Node* contentChallengeScrollView = find("contentChallengeScrollView");
    const Template& prefabsChallenge = Layouts::named("PrefabsChallenge");
    const Template& _nodeTemplate = Layouts::named("EvolutionItem");

    // The nodes of treesEvolutionItem by name, for find_Item.
    std::map<std::string, EvolutionItem*> mapEvolutionItem;
    // It stays set after the panel closes and is null only until the first node is tapped.
    EvolutionItem* evolutionItem = nullptr;  // the node whose panel is open
    bool initChallenge = false;
};
