// Amounts as text, in the notation that the player has chosen.
#include "state/Zentavo.h"

#include <array>
#include <functional>

HugeInt Zentavo::StringToBigInt(std::string_view text) {
    return UnitText::parse(text);
}

// The screens write the same few dozen amounts again on every frame, so the last texts are kept, each in a slot chosen
// by the amount, with slots enough that two amounts of a screen seldom share one; a text is written out again only for
// an amount or a notation that its slot does not hold.
std::string Zentavo::FormatToStringCN(const HugeInt& value) {
    struct Written {
        HugeInt value;
        bool scientific = false;
        bool filled = false;
        std::string text;
    };
    constexpr size_t kSlots = 1024;
    thread_local std::array<Written, kSlots> written;
    const bool scientific = Instance().roleAudioSave.bScientificNotation;
    Written& slot = written[std::hash<double>{}(value.ToDouble()) % kSlots];
    if (!slot.filled || slot.scientific != scientific || slot.value != value) {
        slot.text = scientific ? UnitText::scientific(value) : UnitText::withUnit(value);
        slot.value = value;
        slot.scientific = scientific;
        slot.filled = true;
    }
    return slot.text;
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
