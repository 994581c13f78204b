/*
 * Writes saved records as JSON text and reads them back, treating incoming text as possibly
 * damaged. parse() checks the raw text's size and shape first, then builds the JSON, fills the
 * record leniently and, for a game, checks its totals strictly. An exception in any step becomes
 * an empty result with an optional message. holdsNoGame() tells blank or empty saves from ones
 * that hold something.
 */
#include "state/SaveText.h"

#include <algorithm>

#include "config/FieldsJson.h"

namespace SaveText {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr size_t kMaxKeysPerRecord = 512;

// Deep nesting would exhaust the stack and a record with countless keys would take hours to parse.
void checkShape(std::string_view text) {
    if (text.size() > kMaxBytes) throw FieldError("too long");
    // The first entry stands for the text outside all brackets, so 31 nested brackets pass and the
    // 32nd is refused.
    std::vector<size_t> keysPerLevel = {0};
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // text.
            at += c == '\\';
        } else if (c == '{' || c == '[') {
            keysPerLevel.push_back(0);
            if (keysPerLevel.size() > kMaxDepth) throw FieldError("nested too deeply");
        } else if ((c == '}' || c == ']') && keysPerLevel.size() > 1) {
            keysPerLevel.pop_back();
        } else if (c == ':' && ++keysPerLevel.back() > kMaxKeysPerRecord) {
            throw FieldError("too many keys");
        }
    }
}

// The totals among the statistics may be absent or empty, so their fields are texts rather than numbers.
void checkTotals(const RoleSimgameSave& statistics) {
    statistics.fields([]<class Field>(std::string_view, const Field& field) {
        if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
            HugeInt total;
            if (field && !field->empty()) JsonReader(JsonReader::Strict).read(Json(*field), total);
        }
    });
}

// A file cut short by a crash may be left filled with zeros, and an editor may leave any kind of space.
bool isWhiteSpace(std::string_view text) {
    // The zero byte needs its explicit length: as a plain literal it would be an empty view, which
    // matches everything and removes nothing, so the loop below would never end.
    static constexpr std::string_view blanks[] = {
        " ",      "\t",     "\n",     "\r",     "\f",     "\v",     std::string_view("\0", 1),
        "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
        "\u2029", "\u202f", "\u205f", "\u3000", "\ufeff"};
    while (!text.empty()) {
        const auto blank = std::ranges::find_if(blanks, [&](std::string_view b) { return text.starts_with(b); });
        if (blank == std::end(blanks)) return false;
        text.remove_prefix(blank->size());
    }
    return true;
}

bool holdsNoRole(const Json& json) {
    // Json::empty() is false for every string, even one without characters, so a string is
    // measured by its own length. A null or an empty array counts as holding no role.
    if (json.is_string()) return json.get_ref<const std::string&>().empty();
    if (!json.is_object()) return json.empty();
    const auto role = json.find("role");
    return role == json.end() || role->empty();
}

void checkGames(const DataSave& save) {
    checkTotals(save.role.roleSimgameSave);
    if (!save.role.dataSave) return;
    const RoleData& challenge = save.role.dataSave->role;
    checkTotals(challenge.roleSimgameSave);
    if (challenge.dataSave) throw FieldError("a challenge game holds another game");
}

}  // namespace

template <class Record>
std::string write(const Record& record) {
    // Bytes that are not valid UTF-8 are replaced, where the strict handler would throw and
    // nothing would be written.
    return writeJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> parse(std::string_view text, std::string* error) {
    try {
        checkShape(text);
        if (isWhiteSpace(text)) throw FieldError("blank");
        const Json json = Json::parse(text);
        if (json.is_null()) throw FieldError("no record");
        if constexpr (std::is_same_v<Record, DataSave>) {
            if (holdsNoRole(json)) throw FieldError("no game");
        }
        Record record;
        JsonReader(JsonReader::Lenient).read(json, record);
        if constexpr (std::is_same_v<Record, DataSave>) checkGames(record);
        return record;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

bool holdsNoGame(std::string_view text) {
    if (isWhiteSpace(text)) return true;
    try {
        checkShape(text);
        return holdsNoRole(Json::parse(text));
    } catch (const std::exception&) {
        // Text that cannot be read counts as holding something, so damage is not mistaken for an
        // empty save.
        return false;
    }
}

// The template bodies are in this file, so a new record type needs its own lines here or its
// callers will not link.
template std::string write(const DataSave&);
template std::string write(const DataSaveLog&);
template std::string write(const DataSaveOutput&);
template std::string write(const DataLogon&);
template std::optional<DataSave> parse(std::string_view, std::string*);
template std::optional<DataSaveLog> parse(std::string_view, std::string*);
template std::optional<DataSaveOutput> parse(std::string_view, std::string*);
template std::optional<DataLogon> parse(std::string_view, std::string*);

}  // namespace SaveText
