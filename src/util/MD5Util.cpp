/*
 * Derives hexadecimal digests from bytes and attaches them to data in two ways. Texts get four
 * lower-case digits in front, which validation recomputes from the rest; files get 32 upper-case
 * digits at the end, compared with the digest of the bytes before them. The comparison is by
 * character, so the case of the digits matters.
 */
#include "util/MD5Util.h"

#include <fmt/format.h>
#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

#include "util/Utf8.h"

namespace Commons {
namespace {

constexpr size_t DigestDigits = 2 * MD5_DIGEST_SIZE;
constexpr size_t ShortFormStart = 8;
constexpr size_t PrefixDigits = 4;

std::array<uint8_t, MD5_DIGEST_SIZE> digestOf(std::string_view bytes) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

std::optional<std::string> contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    for (char byte = 0; file.get(byte);) content += byte;
    // A file that cannot be opened fails without reaching its end, while an empty file reaches it
    // at once and gives an empty text.
    if (!file.eof()) return std::nullopt;
    return content;
}

bool endsWithDigest(std::string_view content) {
    // The length test comes first because the subtraction below would wrap for a shorter content.
    return content.size() >= DigestDigits &&
           content.ends_with(MD5Util::MD5Buffer(content, 0, content.size() - DigestDigits));
}

}  // namespace

std::string MD5Util::GetMD5_32(std::string_view input) {
    return fmt::format("{:02x}", fmt::join(digestOf(input), ""));
}

std::string MD5Util::GetMD5_16(std::string_view input) {
    return GetMD5_32(input).substr(ShortFormStart, 16);
}

std::string MD5Util::GetMD5_8(std::string_view input) {
    return GetMD5_32(input).substr(ShortFormStart, 8);
}

std::string MD5Util::GetMD5_4(std::string_view input) {
    return GetMD5_32(input).substr(ShortFormStart, PrefixDigits);
}

std::string MD5Util::AddMD5Profix(std::string_view input) {
    return GetMD5_4(input).append(input);
}

std::string MD5Util::RemoveMD5Profix(std::string_view input) {
    size_t offset = 0;
    // Counts characters through Utf8::next rather than bytes, and removes them whether or not they
    // are a valid prefix.
    for (size_t skipped = 0; skipped < PrefixDigits && offset < input.size(); ++skipped) Utf8::next(input, offset);
    return std::string(input.substr(offset));
}

bool MD5Util::ValidateValue(std::string_view input) {
    return input.starts_with(GetMD5_4(RemoveMD5Profix(input)));
}

std::string MD5Util::MD5Buffer(std::string_view bytes, size_t index, size_t count) {
    // substr throws for a start beyond the end, so the index is limited; an excessive count it
    // shortens by itself.
    return fmt::format("{:02X}", fmt::join(digestOf(bytes.substr(std::min(index, bytes.size()), count)), ""));
}

bool MD5Util::CheckMD5(const std::string& path) {
    // An unreadable file counts as empty, which is too short to hold a digest.
    return endsWithDigest(contentOf(path).value_or(""));
}

bool MD5Util::AddMD5(const std::string& path) {
    const std::optional<std::string> content = contentOf(path);
    if (!content) return false;
    if (endsWithDigest(*content)) return true;
    std::ofstream file(path, std::ios::binary | std::ios::app);
    // The flush makes a failed write show in good().
    file << MD5Buffer(*content, 0, content->size()) << std::flush;
    return file.good();
}

void MD5Util::Test() {
    const std::string prefixed = AddMD5Profix("i love u");
    fmt::print("{}\n{}\n{}\n", prefixed, ValidateValue(prefixed), RemoveMD5Profix(prefixed));
}

}  // namespace Commons
