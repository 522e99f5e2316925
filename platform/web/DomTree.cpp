// The game's elements: a tree built in the module, written out as HTML. The page's first state is
// written this way at build time, and the tests read the tree. In the browser the tree is built
// the same way, and then takes over the page's own elements of that first state rather than
// building them again (Element::replaceChildren): from then on each change is made to both.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/web/Dom.h"
#include "platform/web/Live.h"
#include "platform/web/Page.h"

namespace platform::web {

struct Element::Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::pair<std::string, std::string>> styles;
    std::string text;
    std::string value;
    std::vector<std::shared_ptr<Node>> children;
    Node* parent = nullptr;
    // The page's element that shows this one, once it stands on the page.
    std::unique_ptr<LiveElement> live;
    // An element of the page itself, which the game did not make: all it is, is on the page.
    bool pageOnly = false;
};

namespace {

// Carried by the element of the page's first state: the fingerprint of the HTML written in it.
constexpr std::string_view kFirstState = "data-first-state";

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

void writeChildren(const Element::Node& node, std::string& out);

void write(const Element::Node& node, std::string& out) {
    GiveThePageATurn();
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
        if (!value.empty() || (name != "hidden" && name != "disabled")) {
            out += "=\"" + escaped(value, true) + "\"";
        }
    }
    out += ">";
    if (isVoid(node.tag)) {
        return;
    }
    writeChildren(node, out);
    out += "</" + node.tag + ">";
}

void writeChildren(const Element::Node& node, std::string& out) {
    if (node.tag == "textarea") {
        // A parser drops one line feed at the start of a text area's text.
        out += (node.value.starts_with('\n') ? "\n" : "") + escaped(node.value, false);
    } else {
        out += escaped(node.text, false);
    }
    for (const auto& child : node.children) {
        write(*child, out);
    }
}

// The node and all it holds no longer stand on the page.
void unbind(Element::Node& node) {
    node.live.reset();
    for (const auto& child : node.children) {
        unbind(*child);
    }
}

// The page's element and the node show the same: the node and all it holds are bound to it and
// its children, one for one, as the HTML the node writes is parsed.
void bind(Element::Node& node, std::unique_ptr<LiveElement> live) {
    GiveThePageATurn();
    const int count = live->childCount();
    for (int i = 0; i < static_cast<int>(node.children.size()) && i < count; ++i) {
        bind(*node.children[i], live->child(i));
    }
    node.live = std::move(live);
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
    // Start-up makes hundreds of elements: each is a place for the page's turn, wherever the
    // window's steps make them (controls, menus).
    GiveThePageATurn();
    m_node->tag = tag;
    made().push_back(m_node);
}

Element Element::fromPage(std::unique_ptr<LiveElement> live) {
    auto node = std::make_shared<Node>();
    node->live = std::move(live);
    node->pageOnly = true;
    return Element(std::move(node));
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
    if (auto onPage = PageElement(id)) {
        return *onPage;
    }
    throw NilObjectException("#" + std::string(id));
}

void Element::setAttribute(std::string_view name, std::string_view value) {
    put(m_node->attributes, name, value);
    if (m_node->live) {
        m_node->live->setAttribute(name, value);
    }
}

void Element::removeAttribute(std::string_view name) {
    auto& attributes = m_node->attributes;
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [&](const auto& pair) { return pair.first == name; }),
                     attributes.end());
    if (m_node->live) {
        m_node->live->removeAttribute(name);
    }
}

std::string Element::attribute(std::string_view name) const {
    if (m_node->pageOnly) {
        return m_node->live->attribute(name).value_or("");
    }
    const std::string* value = find(m_node->attributes, name);
    return value ? *value : std::string();
}

bool Element::hasAttribute(std::string_view name) const {
    if (m_node->pageOnly) {
        return m_node->live->attribute(name).has_value();
    }
    return find(m_node->attributes, name) != nullptr;
}

void Element::setHidden(bool hidden) {
    hidden ? setAttribute("hidden", "") : removeAttribute("hidden");
}

void Element::setText(std::string_view text) {
    for (const auto& child : m_node->children) {
        child->parent = nullptr;
        unbind(*child);
    }
    m_node->children.clear();
    m_node->text = text;
    if (m_node->live) {
        m_node->live->setText(text);
    }
}

std::string Element::text() const {
    return m_node->pageOnly ? m_node->live->text() : m_node->text;
}

void Element::setValue(std::string_view value) {
    m_node->value = value;
    if (m_node->live) {
        m_node->live->setValue(value);
    }
}

// What the player typed is on the page.
std::string Element::value() const {
    return m_node->live ? m_node->live->value() : m_node->value;
}

void Element::setStyle(std::string_view property, std::string_view value) {
    put(m_node->styles, property, value);
    if (m_node->live) {
        m_node->live->setStyle(property, value);
    }
}

std::string Element::style(std::string_view property) const {
    if (m_node->pageOnly) {
        return m_node->live->style(property);
    }
    const std::string* value = find(m_node->styles, property);
    return value ? *value : std::string();
}

void Element::append(const Element& child) {
    Node& node = *child.m_node;
    detach(node);
    node.parent = m_node.get();
    m_node->children.push_back(child.m_node);
    if (m_node->live && node.live) {
        m_node->live->append(*node.live);
    } else if (m_node->live) {
        std::string html;
        write(node, html);
        m_node->live->appendHtml(html);
        bind(node, m_node->live->child(m_node->live->childCount() - 1));
    } else if (node.live) {
        node.live->remove();
        unbind(node);
    }
}

void Element::replaceChildren(const Element& child) {
    Node& node = *child.m_node;
    if (!m_node->live || node.live) {
        setText("");
        append(child);
        return;
    }
    // The page shows the child already when it was written with the child's HTML (the window's
    // first state): its elements are taken over as they stand, with the focus, the pictures
    // decoded and what the player did meanwhile. Otherwise the HTML is written anew.
    std::string html;
    write(node, html);
    const bool shown = m_node->live->attribute(kFirstState) == Fingerprint(html) &&
                       m_node->live->childCount() == 1;
    for (const auto& old : m_node->children) {
        old->parent = nullptr;
        unbind(*old);
    }
    m_node->children.clear();
    m_node->text.clear();
    detach(node);
    node.parent = m_node.get();
    m_node->children.push_back(child.m_node);
    if (!shown) {
        m_node->live->empty();
        m_node->live->appendHtml(html);
    }
    bind(node, m_node->live->child(0));
}

void Element::markFirstState() {
    setAttribute(kFirstState, Fingerprint(innerHtml()));
}

std::string Element::html() const {
    std::string out;
    write(*m_node, out);
    return out;
}

std::string Element::innerHtml() const {
    std::string out;
    writeChildren(*m_node, out);
    return out;
}

std::string Fingerprint(std::string_view html) {
    // FNV-1a, 64 bits: enough to tell one build's window from another's.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : html) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        hex[i] = kDigits[hash & 0xF];
    }
    return hex;
}

}  // namespace platform::web
