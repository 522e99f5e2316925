// A window on the page: a title bar, the menu bar and a content area of the window's size,
// on which every control stands at its window coordinates. The window is all the page shows,
// so its title bar is the page's heading.

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

#include "platform/ControlLookup.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "platform/web/Controls.h"
#include "platform/web/Menus.h"
#include "platform/web/Page.h"

namespace platform {

namespace {

// A place or size of the window's table, in the window's own units: the style sheet draws them
// at the scale the screen has room for, and the thumb layout lays the controls out anew.
void place(web::Element& element, std::string_view property, int value) {
    element.setStyle(property, std::to_string(value));
}

std::string colour(const Color& color) {
    return "rgb(" + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
           std::to_string(color.blue) + ")";
}

// Each kind takes the text as it means it; an image well and a separator have none.
void giveText(Control&, const ControlProperties&) {}

void giveText(TextField& field, const ControlProperties& properties) {
    field.setText(properties.text);
    if (!properties.cue.empty()) {
        field.element().setAttribute("placeholder", properties.cue);
    }
}

void giveText(TextArea& area, const ControlProperties& properties) {
    area.setGameText(properties.text);
}

void giveText(PushButton& button, const ControlProperties& properties) {
    button.element().setText(properties.text);
}

void giveText(TabPanel& panel, const ControlProperties& properties) {
    panel.setTabDefinition(properties.text);
}

std::string_view alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return "center";
        case TextAlign::Right:
            return "right";
        case TextAlign::Left:
            break;
    }
    return "left";
}

void giveText(Label& label, const ControlProperties& properties) {
    label.setGameText(properties.text);
    label.element().setStyle("justify-content", alignment(properties.textAlign));
    label.element().setStyle("text-align", alignment(properties.textAlign));
}

class WindowElement final : public WindowView {
public:
    WindowElement() : m_root("div"), m_title("h1"), m_menus("div"), m_content("div") {
        m_root.setAttribute("class", "window");
        m_title.setAttribute("class", "titlebar");
        m_menus.setAttribute("class", "menus");
        m_content.setAttribute("class", "content");
        m_root.append(m_title);
        m_root.append(m_menus);
        m_root.append(m_content);
    }

    Control& createControl(ControlKind kind, const std::string& name) override {
        auto control = WithKindClass(kind, [&](auto* kindClass) -> std::unique_ptr<ElementControl> {
            using Kind = std::remove_pointer_t<decltype(kindClass)>;
            // A tab panel names its tabs and pages after itself.
            if constexpr (std::is_constructible_v<Kind, std::string>) {
                return std::make_unique<Kind>(name);
            } else {
                return std::make_unique<Kind>();
            }
        });
        control->element().setAttribute("id", name);
        m_content.append(control->element());
        m_controls.push_back(std::move(control));
        return *m_controls.back();
    }

    void apply(const WindowProperties& properties) override {
        web::GiveThePageATurn();
        m_title.setText(properties.title);
        m_root.setAttribute("aria-label", properties.title);
        place(m_content, "--width", properties.width);
        place(m_content, "--height", properties.height);
        m_content.setStyle("background", colour(properties.backColor));
    }

    void apply(Control& control, const ControlProperties& properties) override {
        web::GiveThePageATurn();
        web::Element& element = static_cast<ElementControl&>(control).element();
        place(element, "--left", properties.left);
        place(element, "--top", properties.top);
        place(element, "--width", properties.width);
        place(element, "--height", properties.height);
        AsItsKind(control, properties.kind, [&](auto& ofKind) { giveText(ofKind, properties); });
        if (!properties.spokenName.empty()) {
            element.setAttribute("aria-label", properties.spokenName);
        }
        if (!properties.help.empty()) {
            element.setAttribute("title", properties.help);
            if (properties.kind == ControlKind::ImageWell) {
                element.setAttribute("alt", properties.help);
            }
        }
    }

    void placeOnPage(Control& panel, int page, Control& control) override {
        auto& tabs = dynamic_cast<TabPanel&>(panel);
        tabs.page(page).append(static_cast<ElementControl&>(control).element());
        m_pageOf[&control] = {&tabs, page};
    }

    void showMenuBar(const MenuBar& menuBar) override {
        m_menus.replaceChildren(web::MenuBarElement(menuBar));
    }

    // The page's order of elements is the order of the Tab key: each control goes to the end
    // of its container in turn, and the pages of the tab panel follow the panel.
    void orderFocus(const std::vector<Control*>& chain) override {
        for (Control* control : chain) {
            web::GiveThePageATurn();
            auto& element = static_cast<ElementControl&>(*control).element();
            if (const auto* panel = dynamic_cast<TabPanel*>(control)) {
                m_content.append(element);
                for (const web::Element& page : panel->pages()) {
                    m_content.append(page);
                }
            } else if (!isOnPage(*control)) {
                m_content.append(element);
            } else {
                moveToEndOfPage(*control);
            }
        }
    }

    void show() override {
        web::GameElement().replaceChildren(m_root);
        m_shown = true;
    }

    bool shown() const override { return m_shown; }

    // The page never closes the window on its own.
    void ownerGone() override {}

private:
    bool isOnPage(Control& control) const { return m_pageOf.count(&control) > 0; }

    void moveToEndOfPage(Control& control) {
        const auto& [panel, page] = m_pageOf.at(&control);
        panel->page(page).append(static_cast<ElementControl&>(control).element());
    }

    web::Element m_root;
    web::Element m_title;
    web::Element m_menus;
    web::Element m_content;
    std::vector<std::unique_ptr<ElementControl>> m_controls;
    bool m_shown = false;
    std::map<Control*, std::pair<TabPanel*, int>> m_pageOf;
};

}  // namespace

std::unique_ptr<WindowView> MakeWindowView(Window&) {
    return std::make_unique<WindowElement>();
}

// The look-up of each kind, for the layers above, which know the kinds by name only.
template TextField& Window::control<TextField>(std::string_view) const;
template Label& Window::control<Label>(std::string_view) const;
template TextArea& Window::control<TextArea>(std::string_view) const;
template PushButton& Window::control<PushButton>(std::string_view) const;
template ImageWell& Window::control<ImageWell>(std::string_view) const;
template Separator& Window::control<Separator>(std::string_view) const;
template TabPanel& Window::control<TabPanel>(std::string_view) const;

void ShowPicture(ImageWell& well, PictureRef picture) {
    well.setPicture(std::move(picture));
}

void SetTextSize(TextArea& area, float size) {
    place(area.element(), "--text-size", std::max(1, static_cast<int>(size + 0.5F)));
}

}  // namespace platform
