// Every authored text calls each thing by the one name that the player's glossary in ARCHITECTURE.md gives it.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ShippedTables.h"
#include "config/DescriptionConfig.h"

namespace {

// A row of the glossary: the word for a thing, its measure word (or none) and the variants that no text may use.
struct Term {
    std::string thing, word, measure;
    std::vector<std::string> never;
};

// Help pages that the code asks for, and an achievement, a technology and a buff that saves keep by name.
const std::vector<std::string> keptNames = {"量子真空贩卖机游戏说明", "急速躲避游戏说明", "第一颗豆子", "给豆子唱歌",
                                            "增益扭蛋"};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(trimmed(text.substr(start, end - start)));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

// The table under the heading "The player's words".
std::vector<Term> glossary() {
    std::istringstream lines(readFile("ARCHITECTURE.md"));
    std::vector<Term> terms;
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) inSection = line == "## The player's words";
        if (!inSection || !line.starts_with("| ") || line.starts_with("| thing ")) continue;
        const std::vector<std::string> cells = split(line.substr(1, line.size() - 2), "|");
        if (cells.size() != 4) continue;
        Term& term = terms.emplace_back(Term{cells[0], cells[1], cells[2], {}});
        if (!cells[3].empty()) term.never = split(cells[3], "、");
    }
    return terms;
}

// The text of every table and layout, each with its file name, kept names taken out.
std::vector<std::pair<std::string, std::string>> authoredTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const char* folder : {"assets/tables", "assets/layouts"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string ending = entry.path().extension().string();
            if (ending != ".json" && ending != ".xml") continue;
            std::string text = readFile(entry.path());
            for (const std::string& name : keptNames) {
                for (size_t at; (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
            }
            texts.emplace_back(entry.path().string(), std::move(text));
        }
    }
    return texts;
}

// The UTF-8 character that ends just before `end`, or the empty text at the start.
std::string characterBefore(const std::string& text, size_t end) {
    size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80) {
    }
    return text.substr(start, end - start);
}

// A digit, or a numeral written out, as in "两块碎片".
bool isNumeral(const std::string& character) {
    static const std::set<std::string> numerals = {"一", "两", "二", "三", "四", "五", "六",
                                                   "七", "八", "九", "十", "百", "千", "几"};
    return (character.size() == 1 && std::isdigit(character[0])) || numerals.contains(character);
}

// Words that stand between a number and a noun without counting it one by one: kinds, sets, a sum, a handful, some.
bool isGrouping(const std::string& word) {
    static const std::set<std::string> groupings = {"种", "套", "笔", "把", "些"};
    return groupings.contains(word);
}

// A Chinese character, not a mark.
bool isIdeograph(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 3 && lead >= 0xE4 && lead <= 0xE9;
}

// The measure words written between a number and the noun, as in "拥有25栋商住综合大厦".
std::vector<std::string> measuresBefore(const std::string& text, const std::string& noun) {
    std::vector<std::string> measures;
    for (size_t at = text.find(noun); at != std::string::npos; at = text.find(noun, at + 1)) {
        const std::string measure = characterBefore(text, at);
        if (measure.empty() || !isIdeograph(measure) || isGrouping(measure)) continue;
        size_t before = at - measure.size();
        std::string number = characterBefore(text, before);
        if (number == "万" || number == "亿") number = characterBefore(text, before -= number.size());
        if (isNumeral(number)) measures.push_back(measure);
    }
    return measures;
}

class Words : public Content {
protected:
    const std::vector<Term> terms = glossary();
    const std::vector<std::pair<std::string, std::string>> texts = authoredTexts();

    bool isWord(const std::string& word) const {
        return std::ranges::any_of(terms, [&](const Term& term) { return term.word == word; });
    }
};

TEST_F(Words, TheGlossaryIsReadable) {
    ASSERT_GE(terms.size(), 15u);
    EXPECT_TRUE(isWord("梦之光") && isWord("量子贩卖机"));
    ASSERT_GT(texts.size(), 40u);
}

TEST_F(Words, NoTextUsesAVariant) {
    for (const auto& [file, text] : texts) {
        for (const Term& term : terms) {
            for (const std::string& variant : term.never) {
                EXPECT_EQ(text.find(variant), std::string::npos) << file << ": " << variant << " for " << term.word;
            }
        }
    }
}

TEST_F(Words, CountsUseTheNounsMeasureWord) {
    size_t counted = 0;
    for (const auto& [file, text] : texts) {
        for (const Term& term : terms) {
            if (term.measure.empty()) continue;
            for (const std::string& measure : measuresBefore(text, term.word)) {
                EXPECT_EQ(measure, term.measure) << file << ": " << term.word;
                ++counted;
            }
        }
    }
    EXPECT_GT(counted, 50u);
    EXPECT_EQ(measuresBefore("拥有1座商住综合大厦和2万栋商住综合大厦，商住综合大厦", "商住综合大厦"),
              (std::vector<std::string>{"座", "栋"}));
    EXPECT_EQ(measuresBefore("两件碎片，一块碎片，每块碎片，两种碎片，一。碎片", "碎片"),
              (std::vector<std::string>{"件", "块"}));
}

// The computer tab and the help pages name the mini-games.
TEST_F(Words, GamesGoByTheirGlossaryNames) {
    const std::string computer = readFile("assets/layouts/screens/computer.xml");
    const std::regex caption("caption=\"([^\"]*)\"");
    size_t games = 0;
    for (std::sregex_iterator match(computer.begin(), computer.end(), caption), end; match != end; ++match, ++games) {
        EXPECT_TRUE(isWord((*match)[1])) << (*match)[1];
    }
    EXPECT_EQ(games, 11u);
    const DescriptionConfig help = DescriptionConfig::load(shippedTablesFolder);
    for (const auto& page : help.configDescription.trees) {
        if (!page.key.ends_with("游戏说明")) continue;
        EXPECT_TRUE(isWord(page.title)) << page.key;
    }
}

// The business that carries each game on the computer tab is the one that the glossary gives the game.
TEST_F(Words, EachGamesBusinessIsTheOneThatCarriesIt) {
    const std::string computer = readFile("assets/layouts/screens/computer.xml");
    const std::regex button("gamekind=\"([0-9]+)\"[^>]*caption=\"([^\"]*)\"");
    std::map<std::string, std::string> businessOfGame;
    for (std::sregex_iterator match(computer.begin(), computer.end(), button), end; match != end; ++match) {
        const auto kind = static_cast<emHouseObject>(std::stoi((*match)[1]));
        const auto* house = firstRowWith(config.configHouse.trees, &ConfigHouseObject::minigame, kind);
        ASSERT_TRUE(house) << (*match)[2];
        businessOfGame[(*match)[2]] = house->name;
    }
    const auto wordFor = [&](const std::string& thing) {
        const auto term = std::ranges::find(terms, thing, &Term::thing);
        return term == terms.end() ? std::string() : term->word;
    };
    size_t businesses = 0;
    for (const Term& term : terms) {
        std::string game;
        if (term.thing.ends_with("'s business")) game = wordFor(term.thing.substr(0, term.thing.size() - 11));
        if (term.thing.find("its business") != std::string::npos) game = term.word;
        if (game.empty()) continue;
        EXPECT_EQ(businessOfGame[game], term.word) << term.thing;
        ++businesses;
    }
    EXPECT_GE(businesses, 4u);
}

// The Chinese characters of a text, marks and digits left out.
std::u32string chineseOf(const std::string& text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 3) {
            const char32_t code = (lead & 0x0F) << 12 | (text[at + 1] & 0x3F) << 6 | (text[at + 2] & 0x3F);
            if (code >= 0x4E00 && code <= 0x9FFF) characters += code;
        }
        at += length;
    }
    return characters;
}

// Every run of this many Chinese characters in a text.
constexpr size_t kEchoLength = 4;

std::set<std::u32string> runsOf(const std::string& text) {
    const std::u32string characters = chineseOf(text);
    std::set<std::u32string> runs;
    for (size_t at = 0; at + kEchoLength <= characters.size(); ++at) runs.insert(characters.substr(at, kEchoLength));
    return runs;
}

// What a row says after its first sentence, which states what it does or asks for.
std::string afterTheRule(const std::string& info) {
    const size_t end = info.find("。");
    return end == std::string::npos ? "" : info.substr(end + std::string("。").size());
}

// The upgrades, achievements, milestones and businesses each tell a joke of their own: no two share a run of four
// characters, and none borrows from another upgrade's name.
TEST_F(Words, EachJokeIsItsOwn) {
    std::map<std::string, std::string> jokes;
    for (const auto& upgrade : config.configstreetupgrade.trees) {
        jokes["upgrade " + upgrade.name] = afterTheRule(upgrade.info);
    }
    for (const auto& honor : config.configHonor.trees) jokes["achievement " + honor.name] = afterTheRule(honor.info);
    for (const auto& milestone : config.configHonor.trees2) {
        jokes["milestone " + milestone.name] = afterTheRule(milestone.info);
    }
    for (const auto& house : config.configHouse.trees) {
        jokes["business " + house.name] = house.info + "。" + house.tipUpgrade;
    }

    std::map<std::u32string, std::string> firstTeller;
    size_t told = 0;
    for (const auto& [teller, joke] : jokes) {
        const std::set<std::u32string> runs = runsOf(joke);
        for (const std::u32string& run : runs) {
            const auto [earlier, first] = firstTeller.emplace(run, teller);
            EXPECT_TRUE(first) << teller << " and " << earlier->second << " share a phrase: " << joke;
        }
        for (const auto& upgrade : config.configstreetupgrade.trees) {
            if (teller == "upgrade " + upgrade.name) continue;
            for (const std::u32string& run : runsOf(upgrade.name)) {
                EXPECT_FALSE(runs.contains(run)) << teller << " borrows from " << upgrade.name << ": " << joke;
            }
        }
        told += !chineseOf(joke).empty();
    }
    EXPECT_GT(told, 300u);
}

// A story's layout holds no line of its own, which every story on the page would repeat.
TEST_F(Words, NewspaperStoriesShowOnlyTheirOwnLines) {
    const std::string layout = readFile("assets/layouts/minigames/newspaper.xml");
    const size_t start = layout.find("<button name=\"NewsStory\"");
    ASSERT_NE(start, std::string::npos);
    const std::string story = layout.substr(start, layout.find("</button>", start) - start);
    const std::regex text("<text ([^>]*?)/?>([^<]*)");
    for (std::sregex_iterator match(story.begin(), story.end(), text), end; match != end; ++match) {
        const bool named = (" " + (*match)[1].str()).find(" name=\"") != std::string::npos;
        EXPECT_TRUE(named && trimmed((*match)[2]).empty()) << match->str();
    }
}

}  // namespace
