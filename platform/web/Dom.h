#pragma once

// The few things the game does to the page's elements. An Element is a node of a tree that is
// written out as HTML, which is how the page's first state is written at build time; in the
// browser the same tree, once it stands on the page, is mirrored by the page's own elements
// (Live.h), which it takes over from the first state rather than building them again.

#include <memory>
#include <string>
#include <string_view>

namespace platform::web {

class LiveElement;

class Element {
public:
    // A new element, not yet on the page.
    explicit Element(std::string_view tag);
    // The element of the page with that id. A page without it is not the game's page: the
    // nil-object exception says which is missing, in the browser and natively alike. Natively
    // the page's own elements (Page.h) are made on first asking, as the page is written with them.
    static Element byId(std::string_view id);
    // An element of the page itself, for the page's side of the toolkit (Live.h).
    static Element fromPage(std::unique_ptr<LiveElement> live);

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
    // Puts the element in place of everything this element holds. Where the page already shows
    // the element, written as its first state, the page's elements are taken over instead.
    void replaceChildren(const Element& child);
    // Marks what the element holds as the page's first state, for replaceChildren to know it.
    void markFirstState();

    // The element as HTML, itself and all it holds; what it holds.
    std::string html() const;
    std::string innerHtml() const;

    struct Node;
    const std::shared_ptr<Node>& node() const { return m_node; }

private:
    explicit Element(std::shared_ptr<Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<Node> m_node;
};

// A short name for a piece of HTML, the same in every build.
std::string Fingerprint(std::string_view html);

}  // namespace platform::web
