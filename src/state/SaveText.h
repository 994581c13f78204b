// Saved records as JSON text. A text is outside input: it is checked whole, and no state is touched here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/DataSave.h"

namespace SaveText {

// No text longer than this is read.
inline constexpr size_t kMaxBytes = 16 << 20;

// Both take DataSave, DataSaveLog, DataSaveOutput or DataLogon.
template <class Record>
std::string write(const Record& record);
// Nothing for a text that is blank or unreadable, nor for a save that holds no game; `error` then says why.
template <class Record>
std::optional<Record> parse(std::string_view text, std::string* error = nullptr);

// Whether a save text holds no game: it is only white space, "null", an empty value, or a record without a role.
// The game never writes one, so such a text is damage and never taken for a new game.
bool holdsNoGame(std::string_view text);

}  // namespace SaveText
