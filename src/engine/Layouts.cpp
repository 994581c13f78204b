/*
 * Keeps one library of finished templates and one table of scripts for the whole program, and
 * makes node trees from them. Loading puts a new library in place, builds each template once,
 * throws the tree away and then checks that building has read the attributes. A built node points
 * into the template it came from, so the template has to outlive it.
 */
#include "engine/Layouts.h"

#include <filesystem>
#include <map>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/LayoutReader.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/ScrollArea.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "platform/Files.h"

namespace {

TemplateMap& templates() {
    static TemplateMap library;
    return library;
}

// The table is created on the first call, so defineScript also works while other static objects
// are still being initialised.
std::map<std::string, Layouts::ScriptFactory, std::less<>>& scripts() {
    static std::map<std::string, Layouts::ScriptFactory, std::less<>> factories;
    return factories;
}

std::unique_ptr<Node> makeNode(const Element& element) {
    const std::string& tag = element.tag;
    if (tag == "node") return std::make_unique<Node>();
    if (tag == "image") return std::make_unique<Image>();
    if (tag == "text") return std::make_unique<Text>();
    if (tag == "button") return std::make_unique<Button>();
    if (tag == "toggle") return std::make_unique<Toggle>();
    if (tag == "slider") return std::make_unique<Slider>();
    if (tag == "scroll") return std::make_unique<ScrollArea>();
    if (tag == "particles") return std::make_unique<Particles>();
    element.attributes.fail("there is no element <" + tag + ">");
}

bool isComponent(const Element& element) {
    return element.tag == "animator" || element.tag == "physics" || element.tag == "body";
}

// Expects an element that isComponent accepts. A new kind has to be added to both functions, or it
// ends up as a Body here.
std::unique_ptr<Component> makeComponent(Node& node, const Element& element) {
    if (element.tag == "animator") return std::make_unique<Animator>(node, element);
    if (element.tag == "physics") return std::make_unique<PhysicsWorld>(node, element);
    return std::make_unique<Body>(node, element);
}

void requireAllRead(const Element& element) {
    element.attributes.requireAllRead();
    for (const Element& child : element.children) requireAllRead(child);
}

}  // namespace

void Layouts::loadFolder(const std::string& folder) {
    std::vector<Source> sources;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() != ".xml") continue;
        auto text = Files::read(entry.path().string());
        if (!text) throw LayoutError(entry.path().string() + ": cannot be read");
        sources.push_back({entry.path().lexically_relative(folder).string(), std::move(*text)});
    }
    // A folder that cannot be opened yields no entries and no exception above, so it ends here
    // too.
    if (sources.empty()) throw LayoutError(folder + ": there are no layout files here");
    // The order of a directory walk is unspecified. Sorting makes clashing definitions fail with
    // the same message on every machine.
    std::ranges::sort(sources, {}, &Source::file);
    load(sources);
}

void Layouts::load(const std::vector<Source>& sources) {
    Animator::forgetDefinitions();
    // If reading throws, the assignment does not happen and the old templates stay.
    templates() = readLayouts(sources);
    for (const auto& [name, element] : templates()) {
        try {
            build(element);
        } catch (const LayoutError& error) {
            throw LayoutError(error.what() + (" (in the template " + name + ", " + element.attributes.place + ")"));
        }
        requireAllRead(element);
    }
}

bool Layouts::has(std::string_view name) {
    return templates().contains(name);
}

// The reference holds until the next load.
const Template& Layouts::named(std::string_view name) {
    const auto found = templates().find(name);
    if (found == templates().end()) throw LayoutError("there is no template \"" + std::string(name) + "\"");
    return found->second;
}

std::vector<std::string> Layouts::names() {
    std::vector<std::string> names;
    for (const auto& [name, element] : templates()) names.push_back(name);
    return names;
}

// The children are attached without their steps of creation: those run when the finished tree joins a parent.
std::unique_ptr<Node> Layouts::build(const Template& element) {
    std::unique_ptr<Node> node = makeNode(element);
    node->_attributes = &element.attributes;
    for (const Element& child : element.children) {
        if (!isComponent(child)) node->_children.emplace_back(build(child))->_parent = node.get();
    }
    node->configure(element.attributes);
    // Components come after the children and the settings, so that their constructors find both in
    // place. Scripts come last and can find the other components as well.
    for (const Element& child : element.children) {
        if (isComponent(child)) node->addComponent(makeComponent(*node, child));
    }
    for (const std::string& script : element.attributes.words("script")) {
        const auto found = scripts().find(script);
        if (found == scripts().end()) element.attributes.fail("there is no script \"" + script + "\"");
        node->addComponent(found->second(*node));
    }
    return node;
}

// If the name is taken, the first factory stays and the result is false.
bool Layouts::defineScript(std::string_view name, ScriptFactory factory) {
    return scripts().emplace(name, factory).second;
}
