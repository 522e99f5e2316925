#include "platform/web/Controls.h"

#include <algorithm>
#include <string>

#include "platform/Menu.h"
#include "platform/Pages.h"
#include "platform/Toolkit.h"
#include "platform/web/Picture.h"

namespace platform {

std::string LinesForDisplay(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::string FieldForDisplay(std::string_view text) {
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '\r', ' ');
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
}

std::string ApplyFieldEdit(std::string_view exact, std::string_view shownBefore,
                           std::string_view shownNow) {
    // What the field showed is the exact text with line breaks as spaces, byte for byte, so
    // the unchanged ends of what it shows now are taken from the exact text.
    if (shownBefore.size() != exact.size()) {
        return std::string(shownNow);
    }
    const std::size_t most = std::min(shownBefore.size(), shownNow.size());
    std::size_t front = 0;
    while (front < most && shownBefore[front] == shownNow[front]) {
        ++front;
    }
    std::size_t back = 0;
    while (back < most - front &&
           shownBefore[shownBefore.size() - 1 - back] == shownNow[shownNow.size() - 1 - back]) {
        ++back;
    }
    return std::string(exact.substr(0, front)) +
           std::string(shownNow.substr(front, shownNow.size() - front - back)) +
           std::string(exact.substr(exact.size() - back));
}

TextField::TextField() : ElementControl("input") {
    element().setAttribute("type", "text");
    element().setAttribute("autocomplete", "off");
    element().setAttribute("spellcheck", "false");
}

void TextField::setText(std::string_view text) {
    m_text = text;
    element().setValue(FieldForDisplay(text));
}

void TextField::takeInput(std::string_view shown) {
    m_text = ApplyFieldEdit(m_text, FieldForDisplay(m_text), shown);
}

void TextField::setKeyDownHandler(KeyDownHandler handler) {
    m_keyDown = std::move(handler);
    element().setAttribute("data-keydown", "");
}

Label::Label() : ElementControl("div") {
    element().setAttribute("class", "label");
}

void Label::setGameText(std::string_view text) {
    element().setText(LinesForDisplay(text));
}

TextArea::TextArea() : ElementControl("textarea") {
    // A browser would otherwise put back what the player wrote before a reload.
    element().setAttribute("autocomplete", "off");
    element().setAttribute("spellcheck", "false");
}

void TextArea::setGameText(std::string_view text) {
    element().setValue(LinesForDisplay(text));
}

PushButton::PushButton() : ElementControl("button") {
    element().setAttribute("type", "button");
}

void PushButton::setActionHandler(ActionHandler handler) {
    m_action = std::move(handler);
    element().setAttribute("data-press", "");
}

ImageWell::ImageWell() : ElementControl("img") {
    element().setAttribute("alt", "");
    element().setAttribute("class", "well");
    element().setHidden(true);
}

void ImageWell::setPicture(PictureRef picture) {
    m_picture = std::move(picture);
    if (m_picture) {
        element().setAttribute("src", m_picture->url);
    } else {
        element().removeAttribute("src");
    }
    element().setHidden(!m_picture);
}

Separator::Separator() : ElementControl("hr") {}

TabPanel::TabPanel(std::string name)
    : ElementControl("div"), m_name(std::move(name)), m_list("div") {
    element().setAttribute("class", "tabpanel");
    m_list.setAttribute("role", "tablist");
    m_list.setAttribute("class", "tabs");
    // For the page's script: the keys that turn the pages, each with its step.
    std::string keys;
    for (const PageTurnKey& key : kPageTurnKeys) {
        keys += (keys.empty() ? "" : " ") + ShortcutText(key.keys, "Control") + "=" +
                std::to_string(key.step);
    }
    m_list.setAttribute("data-page-keys", keys);
    element().append(m_list);
}

void TabPanel::setTabDefinition(std::string_view definition) {
    m_labels.clear();
    m_tabs.clear();
    m_list.setText("");
    std::size_t start = 0;
    while (true) {
        const std::size_t end = definition.find('\r', start);
        m_labels.emplace_back(definition.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        web::Element tab("button");
        tab.setAttribute("type", "button");
        tab.setAttribute("role", "tab");
        tab.setAttribute("id", m_name + "-tab" + number);
        tab.setAttribute("aria-controls", m_name + "-page" + number);
        tab.setAttribute("data-panel", m_name);
        tab.setAttribute("data-index", std::to_string(i));
        tab.setText(m_labels[i]);
        m_list.append(tab);
        m_tabs.push_back(tab);
        page(static_cast<int>(i) + 1);
    }
    select(std::clamp(m_selected, 0, count() - 1));
}

web::Element& TabPanel::page(int page) {
    while (static_cast<int>(m_pages.size()) < page) {
        const std::string number = std::to_string(m_pages.size() + 1);
        web::Element element("div");
        element.setAttribute("role", "tabpanel");
        element.setAttribute("class", "page");
        element.setAttribute("id", m_name + "-page" + number);
        element.setAttribute("aria-labelledby", m_name + "-tab" + number);
        m_pages.push_back(element);
    }
    return m_pages.at(page - 1);
}

void TabPanel::select(int index) {
    m_selected = index;
    for (int i = 0; i < count(); ++i) {
        const bool chosen = i == index;
        m_tabs[i].setAttribute("aria-selected", chosen ? "true" : "false");
        // Only the selected tab is a stop of the Tab key; arrows move between the tabs.
        m_tabs[i].setAttribute("tabindex", chosen ? "0" : "-1");
    }
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        m_pages[i].setHidden(i != index);
    }
}

int PageCount(const Control& panel) {
    const auto* tabs = dynamic_cast<const TabPanel*>(&panel);
    return tabs != nullptr ? tabs->count() : 0;
}

int SelectedPage(const Control& panel) {
    return dynamic_cast<const TabPanel&>(panel).selected();
}

void ShowPage(Control& panel, int index) {
    dynamic_cast<TabPanel&>(panel).select(index);
}

std::string PageName(const Control& panel, int index) {
    return dynamic_cast<const TabPanel&>(panel).tabText(index);
}

}  // namespace platform
