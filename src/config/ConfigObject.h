// Holds the tables and the help pages, and makes them reachable from everywhere for as long as it lives.
#pragma once

#include <string>

#include "config/DescriptionConfig.h"
#include "config/ScripTableConfig.h"

class ConfigObject {
public:
    static inline ConfigObject* instance = nullptr;

    // Indexes what it is given.
    explicit ConfigObject(ScripTableConfig tables = {}, DescriptionConfig pages = {});
    // Loads a folder of table files. Throws TableError.
    explicit ConfigObject(const std::string& folder);
    ~ConfigObject();
    ConfigObject(const ConfigObject&) = delete;
    ConfigObject& operator=(const ConfigObject&) = delete;

    ScripTableConfig config;
    DescriptionConfig description;
};
