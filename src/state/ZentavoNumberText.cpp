// Amounts as text, in the notation that the player has chosen.
#include "state/Zentavo.h"

HugeInt Zentavo::StringToBigInt(std::string_view text) {
    return UnitText::parse(text);
}

std::string Zentavo::FormatToStringCN(const HugeInt& value) {
    return Instance().roleAudioSave.bScientificNotation ? UnitText::scientific(value) : UnitText::withUnit(value);
}

std::string Zentavo::FormatToStringCNUNIT(const HugeInt& value) {
    return FormatToStringCN(value);
}

std::string Zentavo::FormatToStringSN(const HugeInt& value) {
    return UnitText::scientific(value);
}

std::string Zentavo::FormatToString(const HugeInt& value) {
    return UnitText::grouped(value);
}

std::string Zentavo::MoneyToString() const {
    return FormatToStringCN(_bigMoney);
}

std::string Zentavo::MoneyToStringUnit() const {
    return FormatToStringCNUNIT(_bigMoney);
}

std::string Zentavo::IncreaseMoneyToString() const {
    return FormatToStringCN(_bigMoneyAdd);
}
