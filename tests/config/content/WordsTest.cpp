// Every authored text calls each thing by the one name that the player's glossary in ARCHITECTURE.md gives it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ShippedTables.h"
#include "config/DescriptionConfig.h"

namespace {

// A row of the glossary: the word for a thing, its measure word (or none) and the variants that no text may use.
struct Term {
    std::string word, measure;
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
        Term& term = terms.emplace_back(Term{cells[1], cells[2], {}});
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

bool isDigit(const std::string& character) {
    return character.size() == 1 && std::isdigit(character[0]);
}

// The measure words written between a number in digits and the noun, as in "拥有25栋商住综合大厦".
std::vector<std::string> measuresBefore(const std::string& text, const std::string& noun) {
    std::vector<std::string> measures;
    for (size_t at = text.find(noun); at != std::string::npos; at = text.find(noun, at + 1)) {
        const std::string measure = characterBefore(text, at);
        if (measure.size() < 2) continue;
        size_t before = at - measure.size();
        std::string number = characterBefore(text, before);
        if (number == "万" || number == "亿") number = characterBefore(text, before -= number.size());
        if (isDigit(number)) measures.push_back(measure);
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
