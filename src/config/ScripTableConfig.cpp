/*
 * Passes init on to the listed tables and looks up texts.
 */
#include "config/ScripTableConfig.h"

void ScripTableConfig::init() {
    fields([](std::string_view, auto& table) {
        // A table without an init method compiles to nothing here.
        if constexpr (requires { table.init(); }) table.init();
    });
}

const std::string& ScripTableConfig::text(const std::string& key) const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    const ConfigTextItem* row = configtext.find(key);
    return row ? row->text : none;
}
