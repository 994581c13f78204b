// The library of templates read from the layout files, and the making of node trees from them. The file format is
// described in docs/layouts.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

using Template = Element;

class Layouts {
public:
    using ScriptFactory = std::unique_ptr<Component> (*)(Node&);
    struct Source {
        std::string file;
        std::string text;
    };

    // Replaces the library by every .xml file below the folder, and builds each template once so that whatever is
    // wrong with one is a LayoutError now and not in the middle of a game. No node of the old library may be alive.
    static void loadFolder(const std::string& folder);
    static void load(const std::vector<Source>& sources);

    static bool has(std::string_view name);
    static const Template& named(std::string_view name);
    static std::vector<std::string> names();
    static std::unique_ptr<Node> build(const Template& element);

    static bool defineScript(std::string_view name, ScriptFactory factory);
};

template <class T>
T* componentOf(const Node& node) {
    T* found = node.component<T>();
    if (!found) node.attributes().fail("\"" + node.name + "\" lacks a component that the code needs");
    return found;
}

// Makes a template's tree as the parent's last child, and returns its root, or the root's component of the given type.
template <class T = Node>
T* spawn(const Template& element, Node* parent) {
    Node* root = parent->add(Layouts::build(element));
    if constexpr (std::is_base_of_v<Node, T>) {
        return &dynamic_cast<T&>(*root);
    } else {
        return componentOf<T>(*root);
    }
}

template <class T = Node>
T* spawn(std::string_view templateName, Node* parent) {
    return spawn<T>(Layouts::named(templateName), parent);
}
