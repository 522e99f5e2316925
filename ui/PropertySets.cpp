/*
 * Turns a row of the control table into an ordered list of named properties, and holds one fixed
 * list for the window. ControlPropertySet starts with the properties that all kinds share, then
 * the row's kind picks the function that appends the rest. Everything is appended through one
 * SetBuilder, so the order of the calls is the order of the result. No live control is touched
 * here; the values come from the row, the layout constants or literals.
 */
#include "ui/PropertySets.h"

#include <limits>
#include <string>

namespace ui {

namespace {

using layout::Kind;
using platform::Color;
using platform::PropertySet;

constexpr Color kBlack{0x00, 0x00, 0x00};
constexpr Color kWhite{0xFF, 0xFF, 0xFF};
constexpr std::string_view kSystemFont = "System";
constexpr std::string_view kPanel = layout::kPagePanel;

// Each typed method settles which type the value is stored under, and all of them end in add,
// which appends without looking for an earlier entry of the same name. Adding a name twice would
// therefore leave two entries.
class SetBuilder {
public:
    SetBuilder& integer(const char* name, std::int32_t value) { return add(name, value); }
    SetBuilder& boolean(const char* name, bool value) { return add(name, value); }
    SetBuilder& color(const char* name, Color value) { return add(name, value); }
    SetBuilder& text(const char* name, std::string_view value) {
        // Made into an owning string, so the entry does not depend on how long the viewed text
        // lives.
        return add(name, std::string(value));
    }
    // Moves the list out, so the builder is finished after this call.
    PropertySet take() { return std::move(m_set); }

private:
    SetBuilder& add(const char* name, platform::PropertyValue value) {
        m_set.push_back({name, std::move(value)});
        return *this;
    }
    PropertySet m_set;
};

// Page 0 is the window itself and gives an empty parent name; any other page gives the tab panel.
// A row on page 3 gets kPanel here, and the 3 itself goes into TabPanelIndex.
std::string_view containerOf(const ControlRow& row) {
    return row.page == 0 ? "" : kPanel;
}

void addCommon(SetBuilder& set, const ControlRow& row) {
    set.text("Name", row.name)
        .integer("Index", std::numeric_limits<std::int32_t>::min())
        .integer("Left", row.left)
        .integer("Top", row.top)
        .integer("Width", row.width)
        .integer("Height", row.height)
        .boolean("LockLeft", true)
        .boolean("LockTop", true)
        .boolean("LockRight", false)
        .boolean("LockBottom", false)
        .integer("TabPanelIndex", row.page)
        .integer("TabIndex", row.tabIndex);
}

// A block of its own because it falls in the middle of the lists: each caller adds its own entries
// before it and more after it.
void addFontStyle(SetBuilder& set) {
    set.text("TextFont", kSystemFont)
        .boolean("Bold", false)
        .boolean("Italic", false)
        .boolean("Underline", false);
}

// Image wells and separators take exactly the same entries, so a change for one kind changes the
// other too.
void addWellOrSeparator(SetBuilder& set, const ControlRow& row) {
    set.boolean("TabStop", true)
        .text("InitialParent", containerOf(row))
        .boolean("Visible", true)
        .text("HelpTag", row.help)
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true);
}

// The tail that text fields and text areas share, from Text on.
void addEditableTail(SetBuilder& set, const ControlRow& row, bool spellCheck) {
    set.text("Text", row.text)
        .text("Mask", "")
        .boolean("ReadOnly", false)
        .integer("LimitText", 0)
        .boolean("AcceptTabs", false)
        .integer("Alignment", 0)
        .boolean("AutomaticallyCheckSpelling", spellCheck)
        .text("DataSource", "")
        .text("DataField", "");
    // Labels, buttons, wells, separators and tab panels carry InitialParent on every page, with an
    // empty text on page 0. Text fields and text areas on page 0 get no such entry at all, so code
    // that reads the set has to allow for its absence.
    if (row.page != 0) {
        set.text("InitialParent", kPanel);
    }
}

void addTextField(SetBuilder& set, const ControlRow& row) {
    set.boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Password", false)
        .boolean("UseFocusRing", true)
        .color("TextColor", kBlack)
        .color("BackColor", kWhite)
        .boolean("Enabled", true)
        .text("Format", "")
        .boolean("Visible", true)
        .text("HelpTag", row.help)
        .boolean("AutoDeactivate", true);
    addFontStyle(set);
    // Text fields alone have CueText. It belongs between the font style and the shared tail, which
    // is why neither of those helpers adds it.
    set.text("CueText", row.cue);
    addEditableTail(set, row, false);
}

void addTextArea(SetBuilder& set, const ControlRow& row) {
    set.boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Multiline", true)
        .boolean("ScrollbarHorizontal", false)
        .boolean("ScrollbarVertical", true)
        .boolean("Styled", true)
        .boolean("UseFocusRing", true)
        .color("TextColor", kBlack)
        .color("BackColor", kWhite)
        .boolean("Enabled", true)
        .text("Format", "")
        .boolean("Visible", true)
        .text("HelpTag", row.help)
        .boolean("AutoDeactivate", true)
        .boolean("HideSelection", true);
    addFontStyle(set);
    // The last argument turns the spelling check on for text areas; text fields pass false.
    addEditableTail(set, row, true);
}

void addLabel(SetBuilder& set, const ControlRow& row) {
    set.text("Text", row.text)
        .integer("TextAlign", static_cast<std::int32_t>(row.textAlign))
        .color("TextColor", kBlack)
        .boolean("Multiline", false)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .boolean("Selectable", false)
        .boolean("Transparent", false)
        .text("HelpTag", "")
        .boolean("AutoDeactivate", true);
    addFontStyle(set);
    set.text("DataSource", "").text("DataField", "").text("InitialParent", containerOf(row));
}

// The row's one text column feeds a different property for each kind: Caption here, Text for
// labels and editable fields, TabDefinition for the tab panel.
void addPushButton(SetBuilder& set, const ControlRow& row) {
    set.boolean("TabStop", true)
        .text("Caption", row.text)
        .boolean("Default", false)
        .boolean("Cancel", false)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .text("HelpTag", row.help)
        .boolean("AutoDeactivate", true)
        .integer("ButtonStyle", 0);
    addFontStyle(set);
    set.text("InitialParent", containerOf(row));
}

void addTabPanel(SetBuilder& set, const ControlRow& row) {
    set.boolean("TabStop", true)
        .text("TabDefinition", row.text)
        .boolean("SmallTabs", false)
        .integer("Value", 0)
        .boolean("Visible", true)
        .text("HelpTag", row.help)
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true);
    addFontStyle(set);
    set.text("InitialParent", containerOf(row));
}

}  // namespace

const PropertySet& WindowPropertySet() {
    // Built once, on the first call, and shared by all later ones. The builder is a temporary, but
    // take returns the list by value, so nothing refers to the builder afterwards.
    static const PropertySet set = SetBuilder()
                                       .integer("Placement", 2)
                                       .integer("Width", layout::kWindowWidth)
                                       .integer("Height", layout::kWindowHeight)
                                       .integer("MinWidth", 64)
                                       .integer("MinHeight", 64)
                                       .integer("MaxWidth", 32000)
                                       .integer("MaxHeight", 32000)
                                       .integer("Frame", 0)
                                       .boolean("Composite", false)
                                       .boolean("HasBackColor", true)
                                       .color("BackColor", kWhite)
                                       .text("Title", layout::kWindowTitle)
                                       .boolean("Visible", true)
                                       .boolean("FullScreen", false)
                                       .boolean("MenuBarVisible", true)
                                       .boolean("CloseButton", true)
                                       .boolean("Resizeable", true)
                                       .boolean("LiveResize", true)
                                       .boolean("MaximizeButton", false)
                                       .boolean("MinimizeButton", true)
                                       .integer("MacProcID", 0)
                                       .take();
    return set;
}

PropertySet ControlPropertySet(const ControlRow& row) {
    SetBuilder set;
    // Has to run before the switch, since the common entries lead the list for every kind.
    addCommon(set, row);
    // There is no default case: a kind without a case here would end up with the common entries
    // alone, so a new kind needs its own case.
    switch (row.kind) {
        case Kind::ImageWell:
        case Kind::Separator:
            addWellOrSeparator(set, row);
            break;
        case Kind::TextField:
            addTextField(set, row);
            break;
        case Kind::TextArea:
            addTextArea(set, row);
            break;
        case Kind::Label:
            addLabel(set, row);
            break;
        case Kind::PushButton:
            addPushButton(set, row);
            break;
        case Kind::TabPanel:
            addTabPanel(set, row);
            break;
    }
    return set.take();
}

}  // namespace ui
