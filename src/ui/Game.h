// Short ways to the state and the tables, for the code that shows them.
#pragma once

#include <fmt/core.h>

#include "state/Zentavo.h"

inline Zentavo& game() {
    return Zentavo::Instance();
}
inline ScripTableConfig& tables() {
    return *Zentavo::Instance().config;
}

// An amount in Chinese units, or in the notation that the player chose.
inline std::string amountText(const HugeInt& amount) {
    return Zentavo::FormatToStringCN(amount);
}
// How a price that cannot be paid, and any other warning, is marked.
inline std::string inRed(const std::string& text) {
    return "<color=#b22f31>" + text + "</color>";
}
