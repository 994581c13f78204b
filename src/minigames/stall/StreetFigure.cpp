/*
 * Gives a figure a random head and the coat colour that belongs to it.
 */
#include "minigames/stall/StreetFigure.h"

#include "ui/Game.h"
#include "util/Random.h"

REGISTER_COMPONENT(StreetFigure);

StreetFigure::StreetFigure(Node& owner) : Component(owner) {
    const Attributes& attributes = node.attributes();
    for (const std::string& word : attributes.words("coats")) _coats.push_back(attributes.toColor(word));
    if (_coats.empty()) attributes.fail("a figure needs \"coats\"");
}

void StreetFigure::dressAtRandom() {
    const std::vector<std::string>& heads = tables().configstreet.imgHeadCustomer;
    if (heads.empty()) return;
    const size_t index = Random::Range(0, static_cast<int>(heads.size()));
    _head->setSprite(heads[index]);
    // Colours repeat when there are more heads than coats: with three colours, head 4 wears colour
    // 1. The constructor rejects an empty list, so the divisor is not 0.
    _coat->color = _coats[index % _coats.size()];
}
