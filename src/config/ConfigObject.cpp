/*
 * Takes over the tables and pages, indexes them, and only then publishes itself through instance.
 */
#include "config/ConfigObject.h"

#include <utility>

ConfigObject::ConfigObject(ScripTableConfig tables, DescriptionConfig pages)
    : config(std::move(tables)), description(std::move(pages)) {
    config.init();
    description.init();
    instance = this;
}

ConfigObject::ConfigObject(const std::string& folder)
    : ConfigObject(ScripTableConfig::load(folder), DescriptionConfig::load(folder)) {}

ConfigObject::~ConfigObject() {
    // A later object may have taken over instance, and its pointer must stay.
    if (instance == this) instance = nullptr;
}
