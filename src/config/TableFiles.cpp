// Loads the tables and the help pages from their JSON files.
#include <filesystem>
#include <fstream>

#include "config/DescriptionConfig.h"
#include "config/FieldsJson.h"
#include "config/ScripTableConfig.h"
#include "config/TableError.h"

namespace {

template <class Table>
void readTable(const std::filesystem::path& folder, std::string_view name, Table& table) {
    // A missing folder is an error, but a missing file only returns, which leaves the table as the
    // caller passed it.
    if (!std::filesystem::is_directory(folder)) throw TableError(folder.string() + ": no such folder");
    const std::filesystem::path file = folder / (std::string(name) + ".json");
    if (!std::filesystem::exists(file)) return;
    try {
        // Parsing and reading share one try block, so a failure in either comes out as a
        // TableError that starts with the file's path.
        JsonReader(JsonReader::Strict).read(Json::parse(std::ifstream(file)), table);
    } catch (const std::exception& error) {
        throw TableError(file.string() + ": " + error.what());
    }
}

}  // namespace

ScripTableConfig ScripTableConfig::load(const std::string& folder) {
    ScripTableConfig config;
    // The name that fields passes with a table is also its file name without ".json". init runs
    // after the last table has been read.
    config.fields([&](std::string_view name, auto& table) { readTable(folder, name, table); });
    config.init();
    return config;
}

DescriptionConfig DescriptionConfig::load(const std::string& folder) {
    DescriptionConfig pages;
    readTable(folder, "description", pages.configDescription);
    pages.init();
    return pages;
}
