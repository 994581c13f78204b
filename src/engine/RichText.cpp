/*
 * Turns marked-up text into a flat list of items and arranges them in lines. The parser keeps one
 * stack for each kind of tag, and every character or icon takes the values on top at the moment it
 * is added, so later steps need no knowledge of the mark-up. arrange() then asks endOfLine() for
 * one line after another and writes the places into the items; it can be called again with another
 * width.
 */
#include "engine/RichText.h"

#include <charconv>

#include "engine/Fonts.h"
#include "engine/Sprites.h"
#include "util/Utf8.h"

namespace {

constexpr float kIconAdvance = 1.2f;
constexpr float kMaxLength = 400;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiForm = 0xFE0F;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〕”’…％,.;:?!)]}%/";
constexpr std::u32string_view kNeverLast = U"（《「『【〔“‘([{";

bool isWordCharacter(char32_t character) {
    // Includes digits and Latin punctuation, so that "3,000" holds together.
    return character > ' ' && character < 0x250;
}

// A long name, such as a file's path, may break after one of its separators, so that none of its parts is cut.
bool endsAPart(char32_t character, char32_t next) {
    // Setting this bit turns capital letters into small ones. A dot or hyphen counts only before a
    // letter: "notes.txt" may break after the dot, "3.14" may not.
    const bool letterNext = (next | 0x20) >= 'a' && (next | 0x20) <= 'z';
    return character == '/' || character == '\\' || character == '_' ||
           (letterNext && (character == '.' || character == '-'));
}

// Chinese breaks between any two characters, but not inside a Latin word or a number, nor so that closing punctuation
// opens a line. An icon stays with the amount after it.
bool mayBreakBetween(const RichText::Item& before, const RichText::Item& after) {
    if (after.character == ' ' || kNeverFirst.find(after.character) != kNeverFirst.npos) return false;
    if (before.sprite || kNeverLast.find(before.character) != kNeverLast.npos) return false;
    return !isWordCharacter(before.character) || !isWordCharacter(after.character) ||
           endsAPart(before.character, after.character);
}

// "12" is 12 units, "50%" half of the whole and "0.8em" that many ems.
std::optional<float> parseLength(std::string_view text, float whole, float em) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const std::string_view unit(end, text.end());
    // Written as a negation so that a value that is not a number is refused along with negative
    // ones.
    if (error != std::errc() || !(value >= 0) || (!unit.empty() && unit != "%" && unit != "em")) return std::nullopt;
    // With a whole of 30, "50%" is 15; with an em of 20, "0.8em" is 16; "900" is cut to 400.
    return std::min(kMaxLength, unit == "%" ? value * whole / 100 : unit == "em" ? value * em : value);
}

// Opens a tag with its value, or closes the innermost one. False when the value is malformed.
template <class T>
bool nest(std::vector<T>& open, bool closing, const std::optional<T>& value) {
    // A closing tag with nothing open is accepted and has no effect, so it does not show up in the
    // text.
    if (closing && !open.empty()) open.pop_back();
    if (!closing && value) open.push_back(*value);
    return closing || value;
}

}  // namespace

class RichText::Parser {
public:
    Parser(RichText& text, const TextStyle& style) : _text(text), _style(style) {}

    void read(std::u32string_view markup) {
        for (size_t i = 0; i < markup.size(); ++i) {
            const size_t close = markup[i] == '<' ? markup.find('>', i) : markup.npos;
            // If the tag is not understood, the "<" is added as a plain character and reading goes
            // on right after it, so "a < b > c" stays as written.
            if (close != markup.npos && readTag(Utf8::encode(markup.substr(i + 1, close - i - 1)))) {
                i = close;
            } else if (Fonts::isEmoji(markup[i])) {
                i += readEmoji(markup.substr(i)) - 1;
            } else if (markup[i] != kEmojiForm && markup[i] != '\r') {
                add(markup[i], nullptr);
            }
        }
    }

private:
    float size() const { return _sizes.empty() ? _style.size : _sizes.back(); }

    size_t readEmoji(std::u32string_view rest) {
        size_t length = 1;
        // A joiner ties the next character to the sequence whatever it is: two emoji with a joiner
        // between them are looked up as one picture of length 3. The item keeps only the first
        // character.
        while (length < rest.size() &&
               (rest[length] == kEmojiForm || rest[length] == kJoiner || rest[length - 1] == kJoiner)) {
            ++length;
        }
        add(rest.front(), Sprites::find(Utf8::encode(rest.substr(0, length))));
        return length;
    }

    bool readTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string_view name = tag.substr(closing, equals - closing);
        std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (name == "color") return nest(_colors, closing, Color::parse(value));
        // Percentages and ems refer to the style's size, not to an enclosing tag: with a style of
        // 20, "50%" inside a size of 40 gives 10. The two tags below go by the current size.
        if (name == "size") return nest(_sizes, closing, parseLength(value, _style.size, _style.size));
        if (name == "mspace") return nest(_pitches, closing, parseLength(value, size(), size()));
        if (name == "line-height") {
            return nest(_lineHeights, closing, parseLength(value, size() * _style.lineSpacing, size()));
        }
        if (name == "b") return nest(_bold, closing, std::optional(true));
        if (name == "link") {
            // The address is stored before its index is taken, so the first link gets 0. On
            // closing, the index passed on is ignored.
            if (!closing) _text._links.emplace_back(value);
            return nest(_links, closing, std::optional(static_cast<int>(_text._links.size()) - 1));
        }
        if (name == "sprite" && !closing) return addIcon(value);
        if (tag == "br") add('\n', nullptr);
        return tag == "br";
    }

    bool addIcon(std::string_view number) {
        size_t index = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), index);
        if (error != std::errc() || end != number.end() || index >= _style.icons.size()) return false;
        // Character 0 marks an icon without text, which plain() leaves out.
        add(0, _style.icons[index]);
        return true;
    }

    void add(char32_t character, const Sprite* sprite) {
        Item& item = _text._items.emplace_back();
        item.character = character;
        item.sprite = sprite;
        if (!_colors.empty()) item.color = _colors.back();
        item.bold = _style.bold || !_bold.empty();
        item.size = size();
        item.glyphWidth = item.size * (sprite            ? kIconAdvance
                                       : character < ' ' ? 0
                                                         : Fonts::advance(character, item.bold));
        // A fixed pitch replaces the advance but not the glyph's own width. Items without width,
        // such as a line feed, stay at zero.
        item.advance = _pitches.empty() || item.glyphWidth == 0 ? item.glyphWidth : _pitches.back();
        item.lineHeight = _lineHeights.empty() ? 0 : _lineHeights.back();
        if (!_links.empty()) item.link = _links.back();
    }

    RichText& _text;
    const TextStyle& _style;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<float> _pitches;
    std::vector<float> _lineHeights;
    std::vector<bool> _bold;
    std::vector<int> _links;
};

RichText::RichText(std::string_view markup, const TextStyle& style) : _lineSpacing(style.lineSpacing) {
    Parser(*this, style).read(Utf8::decode(markup));
}

size_t RichText::endOfLine(size_t first, float maxWidth) const {
    float width = 0;
    size_t lastBreak = first;
    for (size_t i = first; i < _items.size(); ++i) {
        // The line feed belongs to the line that it ends.
        if (_items[i].character == '\n') return i + 1;
        if (i > first && mayBreakBetween(_items[i - 1], _items[i])) lastBreak = i;
        width += _items[i].advance;
        // A space may hang over the edge instead of opening the next line. The first item is
        // accepted however wide it is; otherwise arrange() would never get past it. Without an
        // allowed break, the line is cut before the item that does not fit.
        if (width > maxWidth + 0.01f && i > first && _items[i].character != ' ')
            return lastBreak > first ? lastBreak : i;
    }
    return _items.size();
}

// A line height set by mark-up is the step from the line that ends under it to the next.
Vec2 RichText::arrange(float maxWidth) {
    _lineWidths.clear();
    Vec2 block;
    float middle = 0;
    float forcedStep = 0;
    for (size_t first = 0, end = 0; first < _items.size(); first = end) {
        end = endOfLine(first, maxWidth);
        float height = 0;
        for (size_t i = first; i < end; ++i) height = std::max(height, _items[i].size * _lineSpacing);
        middle = forcedStep > 0 ? middle + forcedStep : block.y + height / 2;
        float x = 0;
        for (size_t i = first; i < end; ++i) {
            _items[i].place = {x, middle};
            _items[i].line = static_cast<int>(_lineWidths.size());
            x += _items[i].advance;
        }
        _lineWidths.push_back(x);
        block = {std::max(block.x, x), middle + height / 2};
        // The last item decides, and that may be the line feed itself; zero returns to the natural
        // step.
        forcedStep = _items[end - 1].lineHeight;
    }
    return block;
}

std::string RichText::plain() const {
    std::u32string characters;
    for (const Item& item : _items) {
        if (item.character != 0) characters += item.character;
    }
    return Utf8::encode(characters);
}
