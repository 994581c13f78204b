#include "ui/MoneyBar.h"

#include "ui/Game.h"

REGISTER_COMPONENT(MoneyBar);

void MoneyBar::onUpdate(float) {
    _money->setText(game().MoneyToStringUnit());
    _income->setText(_incomePrefix + game().IncreaseMoneyToString() + "/秒");
}
