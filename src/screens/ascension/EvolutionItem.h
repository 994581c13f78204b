// One node of the technology tree, with the connectors to its parents.
#pragma once

#include <map>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

class EvolutionItem;
class ImageLineEvolution;
class PanelEvolution;
struct ConfigEvolutionItem;
struct RoleEvolution;

struct EvolutionItemData {
    EvolutionItem* evolutionItem = nullptr;
    ImageLineEvolution* imageLineEvolution = nullptr;
};

class EvolutionItem : public Component {
public:
    using Component::Component;

    std::string key;
    const ConfigEvolutionItem* configEvolutionItem = nullptr;
    RoleEvolution* roleEvolution = nullptr;
    std::map<std::string, EvolutionItemData> mapParentEvolutionItem;
    std::function<void(EvolutionItem&)> callback;

    // Takes the row's picture, price and place.
    void show(const ConfigEvolutionItem& row, PanelEvolution& screen);
    // Call it once every node is in its place.
    void connectToParents();
    void Reload();
    void OnClick();

private:
    PanelEvolution* panelEvolution = nullptr;
    Button* button = find<Button>("button");
    Image* imageIcon = find<Image>("imageIcon");
    Node* imageSelected = find("imageSelected");
    Node* imageCanBuy = find("imageCanBuy");
    Node* imageNotBuy = find("imageNotBuy");
    Node* _owned = find("owned");
    Node* _locked = find("locked");
    const Template& prefaImageLineEvolution = Layouts::named("ImageLineEvolution");
    Vec2 _spacing = node.attributes().pair("spacing", {});
};
