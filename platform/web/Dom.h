#pragma once

// The few things the game does to the page's elements. In the browser an Element is the page's
// own element, reached through embind; built natively it is a node of a tree that is written
// out as HTML, which is how the page's first state is written at build time from the same code.

#include <memory>
#include <string>
#include <string_view>

namespace platform::web {

class Element {
public:
    // A new element, not yet on the page.
    explicit Element(std::string_view tag);
    // The element of the page with that id; a new <div> when there is none.
    static Element byId(std::string_view id);

    void setAttribute(std::string_view name, std::string_view value);
    void removeAttribute(std::string_view name);
    std::string attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    void setHidden(bool hidden);

    // The text inside it, taken as text, never as markup.
    void setText(std::string_view text);
    std::string text() const;

    // What a field holds: its value, not its markup.
    void setValue(std::string_view value);
    std::string value() const;

    void setStyle(std::string_view property, std::string_view value);
    std::string style(std::string_view property) const;

    // Moves the child to the end of this element's children.
    void append(const Element& child);
    // Puts the element in place of everything this element holds.
    void replaceChildren(const Element& child);

    // The element as HTML, itself and all it holds.
    std::string html() const;

    struct Node;
    const std::shared_ptr<Node>& node() const { return m_node; }

private:
    explicit Element(std::shared_ptr<Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<Node> m_node;
};

}  // namespace platform::web
