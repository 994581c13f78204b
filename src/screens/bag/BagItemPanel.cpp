/*
 * Fills a bag dialog from a stack's item row and amount and then shows it; the close button hides
 * it again.
 */
#include "screens/bag/BagItemPanel.h"

#include "state/RoleItem.h"

REGISTER_COMPONENT(BagItemPanel);

void BagItemPanel::onCreate() {
    onTap("close", [this] { close(); });
}

void BagItemPanel::open(RoleItem& stack, const std::string& postscript) {
    const ConfigUsedToolItem& item = *stack.configUsedToolItem;
    _tile->show(item);
    stack.LoadQualityImage(_tile->imageQuality, true);
    _name->setText(item.name);
    _amount->setText("拥有 " + std::to_string(stack.amount));
    // A second info text gets its own line only when there is one. The postscript is appended as
    // it is, so it must bring its own line break.
    _description->setText(item.info + (item.info2.empty() ? "" : "\n" + item.info2) + postscript);
    node.setActive(true);
}
