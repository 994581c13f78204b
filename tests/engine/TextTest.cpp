/*
 * Checks how marked-up text is parsed, broken into lines and measured, first on RichText alone,
 * then on Text nodes shown on a stage. The line-break tests go through broken(), which sets the
 * text in a narrow column and turns the arranged items back into a string. RichText cases use
 * style(), whose size of 10 makes widths easy to work out by hand.
 */
#include "engine/Text.h"

#include "engine/Sprites.h"
#include "support/StageTest.h"
#include "util/Utf8.h"

namespace {

TextStyle style() {
    return {10, false, 1, {Sprites::find("💰")}};
}

// The text with a bar at every line break, set in a column this many Chinese characters wide.
std::string broken(const std::string& markup, float characters) {
    RichText text(markup, style());
    text.arrange(characters * 10);
    std::u32string lines;
    int line = 0;
    for (const RichText::Item& item : text.items()) {
        // Items carry the number of their line, counted from 0, so a bar is due wherever that
        // number changes.
        if (std::exchange(line, item.line) != item.line) lines += U'|';
        if (item.character != '\n') lines += item.sprite ? U'$' : item.character;
    }
    return Utf8::encode(lines);
}

TEST(RichText, ChineseBreaksAnywhereButBeforePunctuationAndInsideFigures) {
    EXPECT_EQ(broken("夜市开张第一天", 4), "夜市开张|第一天");
    // The comma would be the fifth character in a line of four and may not start the next, so 张
    // moves down with it.
    EXPECT_EQ(broken("夜市开张，猫来了", 4), "夜市开|张，猫来|了");
    EXPECT_EQ(broken("夜市开（张）", 4), "夜市开|（张）");
    EXPECT_EQ(broken("收益是12.34万", 4), "收益是|12.34万");
    EXPECT_EQ(broken("已获<sprite=0>50", 4), "已获|$50");
    EXPECT_EQ(broken("甲<br>乙\n丙", 9), "甲|乙|丙");
    // A figure wider than the column has to be cut: five digits fit into 30 units, six do not.
    EXPECT_EQ(broken("00000000", 3), "00000|000");
}

// A path that is longer than its line breaks after its separators, not in the middle of a name.
TEST(RichText, APathBreaksBetweenItsParts) {
    EXPECT_EQ(broken("原存档:/home/player_one/SaveFiles/save8.json.damaged", 12),
              "原存档:/home/player_|one/SaveFiles/save8.|json.damaged");
    EXPECT_EQ(broken("C:\\Games\\Zentavo", 4), "C:\\|Games\\|Zentavo");
    EXPECT_EQ(broken("收益是12.34/秒", 3), "收益是|12.34/|秒") << "a number keeps its point";
}

TEST(RichText, MalformedMarkupShowsAsText) {
    for (const char* markup :
         {"1<2", "a<b", "<color=nope>x", "<size=-1>x", "<sprite=7>", "<sprite>", "<blink>", "<>", "</>"}) {
        EXPECT_EQ(RichText(markup, style()).plain(), markup);
    }
    EXPECT_EQ(RichText("a</color>b", style()).plain(), "ab");
}

TEST(RichText, TagsNestAndSetColourSizePitchAndLineHeight) {
    RichText text(R"(<color=#00ff00>甲<color="red"><size=50%>乙</size></color>丙</color><mspace=2em>1</mspace>)"
                  R"(<line-height=30%><br></line-height>丁)",
                  style());
    const Vec2 block = text.arrange(1000);
    const auto& items = text.items();
    EXPECT_EQ(items[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(items[2].color, (Color{0, 1, 0}));
    EXPECT_FALSE(items[3].color);
    // Across: 10 + 5 + 10, and 20 for the digit spaced at 2em. Down: 3 for the break at 30%, and
    // 10.
    EXPECT_EQ(block, (Vec2{45, 13}));
}

class TextTest : public StageTest {};

TEST_F(TextTest, ALabelShrinksToItsBoxReportsItsSizeAndFindsItsLinks) {
    show(R"(<text name="tight" w="200" h="40" size="40" text="九九九九穆达瑞塔"/>
            <text name="page" top="0" left="0" w="200" fit="height" size="40" line-spacing="1.5" align="left">
              <![CDATA[请看<link="https://example.org">隐私说明</link>]]></text>)");
    auto* tight = find<Text>("tight");
    EXPECT_EQ(tight->preferredWidth(), 320);
    EXPECT_LE(tight->renderedRect().width(), 200);
    EXPECT_GT(tight->renderedRect().width(), 170);

    auto* page = find<Text>("page");
    // Six characters of 40 need 240 units, so the last one wraps; two lines of 40 * 1.5 make 120.
    EXPECT_EQ(page->size().y, 120);
    EXPECT_EQ(page->linkAt({60, 1890}), "");
    // y grows upwards, so this point is on the second line, where the wrapped end of the link must
    // still answer.
    EXPECT_EQ(page->linkAt({20, 1830}), "https://example.org");
}

TEST_F(TextTest, ARewrittenLabelIsDrawnAnew) {
    stage.fitScreen({540, 960});
    show(R"(<text name="label" size="200" color="red" text="■"/>)");
    // Drawn once before the rewrite, since only then could a picture of the old text be left over
    // to show up below.
    screen.draw(stage);
    EXPECT_EQ(screen.pixel(270, 480), (Color{1, 0, 0}));
    find<Text>("label")->setText("<color=blue>■</color>");
    screen.draw(stage);
    EXPECT_EQ(screen.pixel(270, 480), (Color{0, 0, 1}));
}

}  // namespace
