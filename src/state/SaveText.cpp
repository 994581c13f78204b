#include "state/SaveText.h"

#include "config/FieldsJson.h"

namespace SaveText {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr size_t kMaxKeysPerRecord = 512;

// Deep nesting would exhaust the stack and a record with countless keys would take hours to parse.
void checkShape(std::string_view text) {
    if (text.size() > kMaxBytes) throw FieldError("too long");
    std::vector<size_t> keysPerLevel = {0};
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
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
    return writeJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> parse(std::string_view text, std::string* error) {
    try {
        checkShape(text);
        const Json json = Json::parse(text);
        if (json.is_null()) throw FieldError("no record");
        Record record;
        JsonReader(JsonReader::Lenient).read(json, record);
        if constexpr (std::is_same_v<Record, DataSave>) checkGames(record);
        return record;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

bool isBlank(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos || text.substr(first, text.find_last_not_of(blanks) + 1 - first) == "null";
}

template std::string write(const DataSave&);
template std::string write(const DataSaveLog&);
template std::string write(const DataSaveOutput&);
template std::string write(const DataLogon&);
template std::optional<DataSave> parse(std::string_view, std::string*);
template std::optional<DataSaveLog> parse(std::string_view, std::string*);
template std::optional<DataSaveOutput> parse(std::string_view, std::string*);
template std::optional<DataLogon> parse(std::string_view, std::string*);

}  // namespace SaveText
