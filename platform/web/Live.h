#pragma once

// The page's own element that mirrors one of the game's, in the browser. The game's elements are
// a tree built in the module (DomTree.cpp); once one stands on the page, each change to it is
// made to the page's element too. Built natively there is none.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

class Element;

class LiveElement {
public:
    LiveElement() = default;
    virtual ~LiveElement() = default;
    LiveElement(const LiveElement&) = delete;
    LiveElement& operator=(const LiveElement&) = delete;

    virtual void setAttribute(std::string_view name, std::string_view value) = 0;
    virtual void removeAttribute(std::string_view name) = 0;
    virtual std::optional<std::string> attribute(std::string_view name) const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;
    virtual void setValue(std::string_view value) = 0;
    virtual std::string value() const = 0;
    virtual void setStyle(std::string_view property, std::string_view value) = 0;
    virtual std::string style(std::string_view property) const = 0;

    // Moves the child to the end of this element's children.
    virtual void append(LiveElement& child) = 0;
    // Takes the element off the page.
    virtual void remove() = 0;
    // Empties the element, and writes the HTML (the game's own, escaped) at the end of it.
    virtual void empty() = 0;
    virtual void appendHtml(std::string_view html) = 0;
    // The element children, as the game's tree has them.
    virtual int childCount() const = 0;
    virtual std::unique_ptr<LiveElement> child(int index) const = 0;
};

// The element of the page with that id, outside what the game made: its window's place, the
// message box. None when the page has no such element.
std::optional<Element> PageElement(std::string_view id);

}  // namespace platform::web
