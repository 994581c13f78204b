/*
 * Parses each source into a tree of elements, sorts what stands below its root element into
 * colours, styles, animators and template definitions, and then expands the definitions. Every
 * source is declared before the first expansion, so a template can use a style or a template from
 * a file that is read later. Attributes are merged from the weakest to the strongest, and each
 * entry keeps the place where it was written. Children that mere attributes stand for are added
 * last, when all overrides are in.
 */
#include "engine/LayoutReader.h"

#include <cctype>
#include <pugixml.hpp>

namespace {

// Bounds three recursions: nested XML, templates inside templates and styles based on styles. A
// cycle ends in an error that names the place instead of overflowing the stack.
constexpr int kMaxNesting = 64;
constexpr int kMaxRepeat = 1000;

using Parameters = std::map<std::string, std::string, std::less<>>;

// Finds line numbers for offsets into one file.
class Lines {
public:
    explicit Lines(const Layouts::Source& source) : _file(source.file) {
        for (size_t i = 0; i < source.text.size(); ++i) {
            if (source.text[i] == '\n') _breaks.push_back(static_cast<ptrdiff_t>(i));
        }
    }
    std::string placeOf(ptrdiff_t offset) const {
        return _file + ":" + std::to_string(std::ranges::lower_bound(_breaks, offset) - _breaks.begin() + 1);
    }

private:
    std::string _file;
    std::vector<ptrdiff_t> _breaks;
};

Element toElement(const pugi::xml_node& xml, const Lines& lines, int depth) {
    Element element{xml.name(), {}, {}};
    element.attributes.place = lines.placeOf(xml.offset_debug());
    if (depth > kMaxNesting) element.attributes.fail("the elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        element.attributes.set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(toElement(child, lines, depth + 1));
        } else {
            element.attributes.set("text", child.value());
        }
    }
    return element;
}

Element parse(const Layouts::Source& source) {
    const Lines lines(source);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(source.text.data(), source.text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) throw LayoutError(lines.placeOf(result.offset) + ": " + result.description());
    return toElement(document.document_element(), lines, 0);
}

void copyInto(Attributes& target, const Attributes& source) {
    for (const auto& entry : source.entries()) {
        // An entry without an origin gets the place of the element it came from. The target's own
        // place can then change, as it does in expandUse, and the entry still tells where it was
        // written.
        target.set(entry.name, entry.value, entry.origin.empty() ? source.place : entry.origin);
    }
}

// Replaces every $name that is a parameter; any other dollar sign stays.
std::string substituted(const std::string& value, const Parameters& parameters) {
    std::string result;
    for (size_t i = 0; i < value.size();) {
        // A name is the longest run of letters. With i = 3, "$i/4" becomes "3/4", while "$ix" asks
        // for a parameter "ix". A value that was filled in is not scanned again.
        size_t end = i + 1;
        while (value[i] == '$' && end < value.size() && std::isalpha(static_cast<unsigned char>(value[end]))) ++end;
        const auto found = end > i + 1 ? parameters.find(value.substr(i + 1, end - i - 1)) : parameters.end();
        result += found != parameters.end() ? std::string_view(found->second) : std::string_view(&value[i], end - i);
        i = end;
    }
    return result;
}

// A template with such a parameter cannot stand alone; it is checked wherever it is used.
bool isParameterWithoutDefault(const Element& element) {
    return element.tag == "param" && !element.attributes.has("default");
}

// Searches depth first and removes the mark it finds, so that a template using this one does not
// mistake it for a slot of its own.
Element* findSlot(Element& element) {
    if (element.attributes.take("slot")) return &element;
    for (Element& child : element.children) {
        if (Element* slot = findSlot(child)) return slot;
    }
    return nullptr;
}

class Reader {
public:
    void declare(Element element);
    TemplateMap expandAll();

private:
    Element expand(const Element& source, const Parameters& parameters, int depth);
    Element expandUse(const Element& definition, Attributes overrides, int depth);
    void expandChildren(const Element& source, Element& target, const Parameters& parameters, int depth);
    Attributes styled(Attributes own, int depth);
    void addImpliedChildren(Element& element);

    TemplateMap _styles;
    TemplateMap _animators;
    TemplateMap _definitions;
};

void Reader::declare(Element element) {
    const std::string name = element.attributes.required("name");
    if (element.tag == "color") return Color::define(name, element.attributes.color("value"));
    const bool isTemplate = element.tag != "style" && element.tag != "animator";
    // A style's name has to go, or copyInto would give it to the elements that use the style. A
    // template keeps its name for its root.
    if (!isTemplate) element.attributes.take("name");
    TemplateMap& kind = isTemplate ? _definitions : element.tag == "style" ? _styles : _animators;
    if (const auto other = kind.find(name); other != kind.end()) {
        element.attributes.fail("\"" + name + "\" is defined already at " + other->second.attributes.place);
    }
    kind.emplace(name, std::move(element));
}

TemplateMap Reader::expandAll() {
    TemplateMap templates;
    for (const auto& [name, definition] : _definitions) {
        if (std::ranges::any_of(definition.children, isParameterWithoutDefault)) continue;
        Attributes none;
        none.place = definition.attributes.place;
        Element element = expandUse(definition, none, 0);
        findSlot(element);
        addImpliedChildren(element);
        templates.emplace(name, std::move(element));
    }
    return templates;
}

Element Reader::expand(const Element& source, const Parameters& parameters, int depth) {
    if (depth > kMaxNesting) source.attributes.fail("a template contains itself");
    Attributes own;
    own.place = source.attributes.place;
    // Parameters are filled in before styles are looked up, so style="$look" works, but a dollar
    // sign inside a style is copied as it stands.
    for (const auto& entry : source.attributes.entries())
        own.set(entry.name, substituted(entry.value, parameters), entry.origin);
    own.take("repeat");
    own = styled(std::move(own), 0);

    if (const auto used = _definitions.find(source.tag); used != _definitions.end()) {
        Element element = expandUse(used->second, std::move(own), depth + 1);
        Element* slot = findSlot(element);
        // These children see the parameters of the place of use, not those of the used template.
        // Without a slot they follow the children of the template's root.
        expandChildren(source, slot ? *slot : element, parameters, depth);
        return element;
    }
    Element element{source.tag, {}, {}};
    // A style named like the tag holds defaults for that tag. Styles asked for by name and the
    // element's own attributes are merged in `own` already and override it.
    if (const auto defaults = _styles.find(source.tag); defaults != _styles.end()) {
        copyInto(element.attributes, defaults->second.attributes);
    }
    copyInto(element.attributes, own);
    element.attributes.place = own.place;
    expandChildren(source, element, parameters, depth);
    return element;
}

// An attribute of the using element fills the parameter of its name; the rest override those of the template's root.
Element Reader::expandUse(const Element& definition, Attributes overrides, int depth) {
    Parameters parameters;
    for (const Element& child : definition.children) {
        if (child.tag != "param") continue;
        const std::string name = child.attributes.required("name");
        // Taking the attribute keeps it from also landing on the template's root.
        parameters[name] = overrides.take(name).value_or(child.attributes.text("default"));
    }
    Element element = expand(definition, parameters, depth);
    copyInto(element.attributes, overrides);
    // Errors about the root now point to where the template is used.
    element.attributes.place = overrides.place;
    return element;
}

void Reader::expandChildren(const Element& source, Element& target, const Parameters& parameters, int depth) {
    for (const Element& child : source.children) {
        if (child.tag == "param") continue;
        if (!child.attributes.has("repeat")) {
            target.children.push_back(expand(child, parameters, depth + 1));
            continue;
        }
        // repeat="3" with name="cell$i" makes cell0, cell1 and cell2. A count of 2.5 also makes
        // three, zero or less makes none, and anything above kMaxRepeat is cut to it.
        const float count = child.attributes.toNumber(substituted(child.attributes.text("repeat"), parameters));
        Parameters numbered = parameters;
        for (int i = 0; i < std::min<float>(count, kMaxRepeat); ++i) {
            numbered["i"] = std::to_string(i);
            target.children.push_back(expand(child, numbered, depth + 1));
        }
    }
}

Attributes Reader::styled(Attributes own, int depth) {
    if (depth > kMaxNesting) own.fail("a style is based on itself");
    const std::vector<std::string> names = own.words("style");
    own.take("style");
    if (names.empty()) return own;
    Attributes result;
    result.place = own.place;
    // With style="a b", b overrides a, and the element's own attributes override both. A style's
    // own "style" attribute is resolved first, so it overrides the styles it is based on.
    for (const std::string& name : names) {
        const auto style = _styles.find(name);
        if (style == _styles.end()) own.fail("there is no style \"" + name + "\"");
        copyInto(result, styled(style->second.attributes, depth + 1));
    }
    copyInto(result, own);
    return result;
}

// label="..." with its label.* attributes stands for a <text> child, and animate="..." for a shared <animator>.
void Reader::addImpliedChildren(Element& element) {
    // Children go first, so that the label and the animator added below are not visited
    // themselves.
    for (Element& child : element.children) addImpliedChildren(child);
    Attributes& attributes = element.attributes;

    Element label{"text", {}, {}};
    label.attributes.place = attributes.place;
    label.attributes.set("name", "label");
    label.attributes.set("inset", "0");
    constexpr std::string_view kPrefix = "label.";
    // Walks a copy, since take removes entries from the original list.
    for (const auto& entry : std::vector(attributes.entries())) {
        if (!entry.name.starts_with(kPrefix)) continue;
        label.attributes.set(entry.name.substr(kPrefix.size()), *attributes.take(entry.name), entry.origin);
    }
    if (const auto text = attributes.take("label")) {
        label.attributes.set("text", *text);
        // The first child is the one furthest back, so the label is drawn behind its siblings. It
        // was not there during the main expansion and gets its styles here.
        element.children.insert(element.children.begin(), expand(label, {}, 0));
    }

    // An empty value counts as none, so animate="" at the place of use switches off the template's
    // animator.
    const std::string name = attributes.take("animate").value_or("");
    if (name.empty()) return;
    const auto shared = _animators.find(name);
    if (shared == _animators.end()) attributes.fail("there is no animator \"" + name + "\"");
    Element& animator = element.children.emplace_back(shared->second);
    for (const char* setting : {"speed", "phase"}) {
        if (const auto value = attributes.take(std::string("animate.") + setting))
            animator.attributes.set(setting, *value);
    }
}

}  // namespace

TemplateMap readLayouts(const std::vector<Layouts::Source>& sources) {
    Reader reader;
    for (const Layouts::Source& source : sources) {
        for (Element& element : parse(source).children) reader.declare(std::move(element));
    }
    return reader.expandAll();
}
