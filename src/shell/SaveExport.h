// The text in which a save travels to another device: a JSON wrapper around the save, compressed, enciphered and
// written in Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SaveExport {

std::optional<std::string> wrap(std::string_view saveText);
// The save text, checked whole as a save file is; nothing when any step fails. The text is outside input.
std::optional<std::string> unwrap(std::string_view exported);

}  // namespace SaveExport
