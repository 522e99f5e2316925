// Elements built natively: a tree that is written out as HTML. The page's first state is
// written this way at build time, and the tests read the tree.

#include <algorithm>
#include <map>
#include <vector>

#include "platform/web/Dom.h"

namespace platform::web {

struct Element::Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::pair<std::string, std::string>> styles;
    std::string text;
    std::string value;
    std::vector<std::shared_ptr<Node>> children;
    Node* parent = nullptr;
};

namespace {

// Every element made, so that one can be found by its id.
std::vector<std::weak_ptr<Element::Node>>& made() {
    static std::vector<std::weak_ptr<Element::Node>> nodes;
    return nodes;
}

std::string* find(std::vector<std::pair<std::string, std::string>>& pairs, std::string_view name) {
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [&](const auto& pair) { return pair.first == name; });
    return found == pairs.end() ? nullptr : &found->second;
}

void put(std::vector<std::pair<std::string, std::string>>& pairs, std::string_view name,
         std::string_view value) {
    if (std::string* existing = find(pairs, name)) {
        *existing = value;
    } else {
        pairs.emplace_back(name, value);
    }
}

std::string escaped(std::string_view text, bool inAttribute) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += inAttribute ? "&quot;" : "\"";
                break;
            case '\r':
                // Kept as a character reference: a parser would turn a raw one into a line feed.
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool isVoid(std::string_view tag) {
    return tag == "input" || tag == "img" || tag == "hr" || tag == "br";
}

void write(const Element::Node& node, std::string& out) {
    out += "<" + node.tag;
    auto attributes = node.attributes;
    if (node.tag == "input" && !node.value.empty()) {
        put(attributes, "value", node.value);
    }
    if (!node.styles.empty()) {
        std::string style;
        for (const auto& [property, value] : node.styles) {
            style += property + ":" + value + ";";
        }
        put(attributes, "style", style);
    }
    for (const auto& [name, value] : attributes) {
        out += " " + name;
        if (!value.empty() || name != "hidden") {
            out += "=\"" + escaped(value, true) + "\"";
        }
    }
    out += ">";
    if (isVoid(node.tag)) {
        return;
    }
    if (node.tag == "textarea") {
        // A parser drops one line feed at the start of a text area's text.
        out += (node.value.starts_with('\n') ? "\n" : "") + escaped(node.value, false);
    } else {
        out += escaped(node.text, false);
    }
    for (const auto& child : node.children) {
        write(*child, out);
    }
    out += "</" + node.tag + ">";
}

void detach(Element::Node& child) {
    if (Element::Node* parent = child.parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [&](const auto& node) { return node.get() == &child; }),
                       siblings.end());
        child.parent = nullptr;
    }
}

}  // namespace

Element::Element(std::string_view tag) : m_node(std::make_shared<Node>()) {
    m_node->tag = tag;
    made().push_back(m_node);
}

Element Element::byId(std::string_view id) {
    auto& nodes = made();
    nodes.erase(
        std::remove_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.expired(); }),
        nodes.end());
    for (const auto& weak : nodes) {
        const auto node = weak.lock();
        if (const std::string* own = find(node->attributes, "id"); own && *own == id) {
            return Element(node);
        }
    }
    // Kept as the page keeps it: a later look-up finds the same element.
    static std::vector<Element> page;
    Element element("div");
    element.setAttribute("id", id);
    page.push_back(element);
    return element;
}

void Element::setAttribute(std::string_view name, std::string_view value) {
    put(m_node->attributes, name, value);
}

void Element::removeAttribute(std::string_view name) {
    auto& attributes = m_node->attributes;
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [&](const auto& pair) { return pair.first == name; }),
                     attributes.end());
}

std::string Element::attribute(std::string_view name) const {
    const std::string* value = find(m_node->attributes, name);
    return value ? *value : std::string();
}

bool Element::hasAttribute(std::string_view name) const {
    return find(m_node->attributes, name) != nullptr;
}

void Element::setHidden(bool hidden) {
    hidden ? setAttribute("hidden", "") : removeAttribute("hidden");
}

void Element::setText(std::string_view text) {
    for (const auto& child : m_node->children) {
        child->parent = nullptr;
    }
    m_node->children.clear();
    m_node->text = text;
}

std::string Element::text() const {
    return m_node->text;
}

void Element::setValue(std::string_view value) {
    m_node->value = value;
}

std::string Element::value() const {
    return m_node->value;
}

void Element::setStyle(std::string_view property, std::string_view value) {
    put(m_node->styles, property, value);
}

std::string Element::style(std::string_view property) const {
    const std::string* value = find(m_node->styles, property);
    return value ? *value : std::string();
}

void Element::append(const Element& child) {
    detach(*child.m_node);
    child.m_node->parent = m_node.get();
    m_node->children.push_back(child.m_node);
}

void Element::replaceChildren(const Element& child) {
    setText("");
    append(child);
}

std::string Element::html() const {
    std::string out;
    write(*m_node, out);
    return out;
}

}  // namespace platform::web
