#pragma once

// The control kinds a window is built from, over the page's own elements: a text field is an
// <input>, a button a <button>, so the player's input method, screen reader and touch work on
// them as on any page.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/web/Dom.h"

namespace platform {

// A control and the element that shows it.
class ElementControl : public Control {
public:
    explicit ElementControl(std::string_view tag) : m_element(tag) {}
    web::Element& element() { return m_element; }
    const web::Element& element() const { return m_element; }

private:
    web::Element m_element;
};

// Keeps its text exactly, a lone carriage return included, which an <input> would drop: the
// field shows such a character as a space, and the player's edits are laid over the text it
// holds, character for character.
class TextField final : public ElementControl {
public:
    TextField();

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    // What the field shows now that the player has typed, pasted or cut.
    void takeInput(std::string_view shown);

    void setKeyDownHandler(KeyDownHandler handler);
    const KeyDownHandler& keyDownHandler() const { return m_keyDown; }

private:
    std::string m_text;
    KeyDownHandler m_keyDown;
};

class Label final : public ElementControl {
public:
    Label();
    // A carriage return breaks the line.
    void setGameText(std::string_view text);
};

class TextArea final : public ElementControl {
public:
    TextArea();
    void setGameText(std::string_view text);
};

class PushButton final : public ElementControl {
public:
    PushButton();
    void setActionHandler(ActionHandler handler);
    const ActionHandler& actionHandler() const { return m_action; }

private:
    ActionHandler m_action;
};

class ImageWell final : public ElementControl {
public:
    ImageWell();
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return m_picture; }

private:
    PictureRef m_picture;
};

class Separator final : public ElementControl {
public:
    Separator();
};

// A tab list over a frame. The controls of page k stand in the page's own element, placed at
// window coordinates, which shows only while tab k is selected.
class TabPanel final : public ElementControl {
public:
    explicit TabPanel(std::string name);
    void setTabDefinition(std::string_view definition);
    // Pages count from 1.
    web::Element& page(int page);
    void select(int index);
    int selected() const { return m_selected; }
    int count() const { return static_cast<int>(m_tabs.size()); }
    std::string tabText(int index) const { return m_labels.at(index); }
    // The page elements, to stand right after the panel in the order of the keyboard.
    const std::vector<web::Element>& pages() const { return m_pages; }

private:
    std::string m_name;
    int m_selected = 0;
    web::Element m_list;
    std::vector<std::string> m_labels;
    std::vector<web::Element> m_tabs;
    std::vector<web::Element> m_pages;
};

// What a carriage return becomes on the page: a line break in text, a space in a field.
std::string LinesForDisplay(std::string_view text);
std::string FieldForDisplay(std::string_view text);

// The text a field holds after an edit: the edit found as the part where what it showed and
// what it shows now differ, laid over the exact text.
std::string ApplyFieldEdit(std::string_view exact, std::string_view shownBefore,
                           std::string_view shownNow);

}  // namespace platform
