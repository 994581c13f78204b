/*
 * Turns a save into text for export and back again. wrap compresses, enciphers and encodes in that
 * order, and unwrap undoes the steps in reverse, giving up at the first that fails. Both take the
 * key from Settings, so a text opens only where that key is the same.
 */
#include "shell/SaveExport.h"

#include "platform/Settings.h"
#include "state/SaveText.h"
#include "util/VKUtils.h"

namespace {

constexpr const char* kKind = "vornikgame_vuzo_save";
// unwrap compares both constants exactly, so changing either makes it refuse the texts exported
// before.
constexpr const char* kVersion = "1.0.0";

}  // namespace

// The key also serves as the initialisation vector.
std::optional<std::string> SaveExport::wrap(std::string_view saveText) {
    const std::string key = Settings::saveTransferKey();
    const auto compressed = VKUtils::CompressGZip(saveText);
    const auto enciphered = compressed ? VKUtils::EncryptDataToMemory(*compressed, key, key) : std::nullopt;
    if (!enciphered) return std::nullopt;
    return SaveText::write(
        DataSaveOutput{static_cast<int64_t>(saveText.size()), kKind, kVersion, {}, VKUtils::ToBase64(*enciphered)});
}

std::optional<std::string> SaveExport::unwrap(std::string_view exported) {
    const auto wrapper = SaveText::parse<DataSaveOutput>(exported);
    if (!wrapper || wrapper->key != kKind || wrapper->version != kVersion) return std::nullopt;
    // The sign is tested first, because a negative size cast to size_t would become a huge number.
    if (wrapper->size < 0 || static_cast<size_t>(wrapper->size) > SaveText::kMaxBytes) return std::nullopt;

    const std::string key = Settings::saveTransferKey();
    const auto enciphered = VKUtils::FromBase64(wrapper->data);
    const auto compressed = enciphered ? VKUtils::DecryptByteFromMemory(*enciphered, key, key) : std::nullopt;
    auto text = compressed ? VKUtils::UnGZip(*compressed, static_cast<size_t>(wrapper->size)) : std::nullopt;
    if (!text) return std::nullopt;
    // Zero bytes go before the parse, wherever they stand, so the result may be shorter than the
    // declared size.
    std::erase(*text, '\0');
    return SaveText::parse<DataSave>(*text) ? text : std::nullopt;
}
