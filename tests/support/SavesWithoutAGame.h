// Save texts that hold no game, in every form that damage or an editor may leave: nothing, white space of each kind,
// "null", empty values and records without a role. The game never writes one.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> savesWithoutAGame() {
    std::vector<std::string> texts = {"", std::string(4096, '\0'), "\r\n", " \t\r\n\f\v\u3000\ufeff"};
    for (const char* space : {" ",      "\t",     "\n",     "\r",     "\f",     "\v",     "\u00a0", "\u1680", "\u2000",
                              "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
                              "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000", "\ufeff"}) {
        texts.emplace_back(space);
    }
    for (const char* record : {"null", " null\n", "\ufeffnull", "{}", " { }\n", "\ufeff{}", "[]", R"("")",
                               R"({"version":1})", R"({"version":1,"role":null})", R"({"role":{}})",
                               R"({"version":1,"role":[]})", R"({"size":5,"later":{"role":{"money":"5"}}})"}) {
        texts.emplace_back(record);
    }
    return texts;
}
