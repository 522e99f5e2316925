// What each design-time property means for a window and for a control; every property is
// also kept on its object under its own name.

#include "platform/Properties.h"

#include <QVariant>
#include <limits>
#include <map>
#include <string_view>

#include "platform/Fields.h"
#include "platform/Variant.h"
#include "platform/Window.h"

namespace platform {

namespace {

template <class Target>
using Meanings = std::map<std::string_view, void (*)(Target&, const PropertyValue&)>;

template <class Target>
void applyAll(Target& target, const PropertySet& properties, const Meanings<Target>& meanings) {
    for (const Property& property : properties) {
        target.setProperty(property.name.c_str(), toVariant(property.value));
        const auto meaning = meanings.find(property.name);
        if (meaning != meanings.end()) {
            meaning->second(target, property.value);
        }
    }
}

int asInt(const PropertyValue& v) {
    return std::get<std::int32_t>(v);
}
bool asBool(const PropertyValue& v) {
    return std::get<bool>(v);
}
QString asText(const PropertyValue& v) {
    return toQString(std::get<std::string>(v));
}
QColor asColor(const PropertyValue& v) {
    const Color& c = std::get<Color>(v);
    return QColor(c.red, c.green, c.blue);
}

void placeByProperties(QWidget& control, const PropertyValue&) {
    const auto get = [&](const char* name) { return control.property(name).toInt(); };
    control.setGeometry(get("Left"), get("Top"), get("Width"), get("Height"));
}

// A palette or font that is set, even to what the control already shows, spreads a change
// event through the control: most controls keep what they inherit, so it is skipped.
void setColorRole(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    if (control.palette().color(role) == color) {
        return;
    }
    QPalette palette = control.palette();
    palette.setColor(role, color);
    control.setPalette(palette);
}

void setTextColor(QWidget& control, const PropertyValue& v) {
    const bool editable = dynamic_cast<QLineEdit*>(&control) || dynamic_cast<QTextEdit*>(&control);
    setColorRole(control, editable ? QPalette::Text : QPalette::WindowText, asColor(v));
}

void setBackColor(QWidget& control, const PropertyValue& v) {
    setColorRole(control, QPalette::Base, asColor(v));
}

void setFontFamily(QWidget& control, const PropertyValue& v) {
    // "System" is the desktop's own font, which the control already has.
    const QString family = asText(v);
    if (family != QLatin1String("System") && !family.isEmpty()) {
        QFont font = control.font();
        font.setFamily(family);
        control.setFont(font);
    }
}

template <bool (QFont::*getter)() const, void (QFont::*setter)(bool)>
void setFontFlag(QWidget& control, const PropertyValue& v) {
    if ((control.font().*getter)() == asBool(v)) {
        return;
    }
    QFont font = control.font();
    (font.*setter)(asBool(v));
    control.setFont(font);
}

void setText(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<TextField*>(&control)) {
        SetFieldText(*field, std::get<std::string>(v));
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        label->setGameText(asText(v));
    } else if (auto* area = dynamic_cast<TextArea*>(&control)) {
        area->setGameText(asText(v));
    }
}

void setCaption(QWidget& control, const PropertyValue& v) {
    if (auto* button = dynamic_cast<QPushButton*>(&control)) {
        button->setText(asText(v));
    }
}

void setHelpTag(QWidget& control, const PropertyValue& v) {
    control.setToolTip(asText(v));
    control.setAccessibleDescription(asText(v));
}

void setCueText(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setPlaceholderText(asText(v));
    }
}

void setTabStop(QWidget& control, const PropertyValue& v) {
    if (control.focusPolicy() != Qt::NoFocus) {
        control.setFocusPolicy(asBool(v) ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void setEnabled(QWidget& control, const PropertyValue& v) {
    control.setEnabled(asBool(v));
}

// The tab panel a control stands on, or null for a control on the window itself.
TabPanel* pagePanelOf(QWidget& control) {
    const QString parent = control.property("InitialParent").toString();
    auto* window = dynamic_cast<Window*>(control.window());
    if (parent.isEmpty() || window == nullptr) {
        return nullptr;
    }
    return dynamic_cast<TabPanel*>(window->FindControl(toStdString(parent)));
}

void setVisible(QWidget& control, const PropertyValue& v) {
    if (TabPanel* panel = pagePanelOf(control)) {
        panel->showIfOnCurrentPage(control.property("TabPanelIndex").toInt(), control);
    } else {
        control.setVisible(asBool(v));
    }
}

void setReadOnly(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setReadOnly(asBool(v));
    } else if (auto* area = dynamic_cast<QTextEdit*>(&control)) {
        area->setReadOnly(asBool(v));
    }
}

void setPassword(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setEchoMode(asBool(v) ? QLineEdit::Password : QLineEdit::Normal);
    }
}

// 0 means no limit at all, not Qt's default of 32767 characters.
void setLimitText(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setMaxLength(asInt(v) > 0 ? asInt(v) : std::numeric_limits<int>::max());
    }
}

void setHideSelection(QWidget& control, const PropertyValue& v) {
    if (auto* area = dynamic_cast<TextArea*>(&control)) {
        area->setHideSelection(asBool(v));
    }
}

void setAlignment(QWidget& control, const PropertyValue& v) {
    const Qt::Alignment horizontal = asInt(v) == 2   ? Qt::AlignHCenter
                                     : asInt(v) == 3 ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setAlignment(horizontal | Qt::AlignVCenter);
    } else if (auto* area = dynamic_cast<QTextEdit*>(&control);
               area && (area->alignment() & Qt::AlignHorizontal_Mask) != horizontal) {
        // Aligning lays the whole text out at once, hidden pages too: only when it changes.
        area->setAlignment(horizontal);
    }
}

// 0 left, 1 centre, 2 right. The labels beside value fields are centred: some reach a few
// pixels under their field, and a centred text keeps clear of it.
void setTextAlign(QWidget& control, const PropertyValue& v) {
    if (auto* label = dynamic_cast<QLabel*>(&control)) {
        const Qt::Alignment horizontal = asInt(v) == 1   ? Qt::AlignHCenter
                                         : asInt(v) == 2 ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        label->setAlignment(horizontal | Qt::AlignVCenter);
    }
}

void setAcceptTabs(QWidget& control, const PropertyValue& v) {
    if (auto* area = dynamic_cast<QTextEdit*>(&control)) {
        area->setTabChangesFocus(!asBool(v));
    }
}

void setVerticalScrollbar(QWidget& control, const PropertyValue& v) {
    if (auto* area = dynamic_cast<QTextEdit*>(&control)) {
        area->setVerticalScrollBarPolicy(asBool(v) ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    }
}

void setHorizontalScrollbar(QWidget& control, const PropertyValue& v) {
    if (auto* area = dynamic_cast<QTextEdit*>(&control)) {
        area->setHorizontalScrollBarPolicy(asBool(v) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(asBool(v) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    }
}

void setBorder(QWidget& control, const PropertyValue& v) {
    if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
        field->setFrame(asBool(v));
    } else if (auto* area = dynamic_cast<QTextEdit*>(&control)) {
        area->setFrameShape(asBool(v) ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

void setTabDefinition(QWidget& control, const PropertyValue& v) {
    if (auto* panel = dynamic_cast<TabPanel*>(&control)) {
        panel->setTabDefinition(asText(v));
    }
}

void setValue(QWidget& control, const PropertyValue& v) {
    if (auto* panel = dynamic_cast<TabPanel*>(&control)) {
        panel->setCurrentIndex(asInt(v));
    }
}

void setInitialParent(QWidget& control, const PropertyValue& v) {
    const std::string& parent = std::get<std::string>(v);
    if (parent.empty()) {
        return;
    }
    auto* window = dynamic_cast<Window*>(control.window());
    if (window == nullptr) {
        throw NilObjectException(parent);
    }
    window->control<TabPanel>(parent).addPageControl(control.property("TabPanelIndex").toInt(),
                                                     &control);
}

int intProperty(const QObject& object, const char* name) {
    return object.property(name).toInt();
}

void limitMinimum(Window& window, const PropertyValue&) {
    window.content().setMinimumSize(intProperty(window, "MinWidth"),
                                    intProperty(window, "MinHeight"));
}

void limitMaximum(Window& window, const PropertyValue&) {
    window.content().setMaximumSize(intProperty(window, "MaxWidth"),
                                    intProperty(window, "MaxHeight"));
}

void fillBackground(Window& window, const PropertyValue&) {
    const QVariant filled = window.property("HasBackColor");
    QPalette palette = window.content().palette();
    palette.setColor(QPalette::Window, window.property("BackColor").value<QColor>());
    window.content().setPalette(palette);
    window.content().setAutoFillBackground(filled.isValid() && filled.toBool());
}

void setTitle(Window& window, const PropertyValue& v) {
    window.setWindowTitle(asText(v));
}

void setTitleBarButtons(Window& window, const PropertyValue&) {
    window.updateTitleBarButtons();
}

const Meanings<Window>& windowMeanings() {
    static const Meanings<Window> table = {
        {"MinWidth", limitMinimum},
        {"MinHeight", limitMinimum},
        {"MaxWidth", limitMaximum},
        {"MaxHeight", limitMaximum},
        {"HasBackColor", fillBackground},
        {"BackColor", fillBackground},
        {"Title", setTitle},
        {"CloseButton", setTitleBarButtons},
        {"MinimizeButton", setTitleBarButtons},
        {"MaximizeButton", setTitleBarButtons},
    };
    return table;
}

const Meanings<QWidget>& controlMeanings() {
    static const Meanings<QWidget> table = {
        {"Left", placeByProperties},
        {"Top", placeByProperties},
        {"Width", placeByProperties},
        {"Height", placeByProperties},
        {"TextColor", setTextColor},
        {"BackColor", setBackColor},
        {"TextFont", setFontFamily},
        {"Bold", setFontFlag<&QFont::bold, &QFont::setBold>},
        {"Italic", setFontFlag<&QFont::italic, &QFont::setItalic>},
        {"Underline", setFontFlag<&QFont::underline, &QFont::setUnderline>},
        {"Text", setText},
        {"Caption", setCaption},
        {"HelpTag", setHelpTag},
        {"CueText", setCueText},
        {"TabStop", setTabStop},
        {"Enabled", setEnabled},
        {"Visible", setVisible},
        {"ReadOnly", setReadOnly},
        {"Password", setPassword},
        {"LimitText", setLimitText},
        {"HideSelection", setHideSelection},
        {"Alignment", setAlignment},
        {"TextAlign", setTextAlign},
        {"AcceptTabs", setAcceptTabs},
        {"ScrollbarVertical", setVerticalScrollbar},
        {"ScrollbarHorizontal", setHorizontalScrollbar},
        {"Border", setBorder},
        {"TabDefinition", setTabDefinition},
        {"Value", setValue},
        {"InitialParent", setInitialParent},
    };
    return table;
}

}  // namespace

void ApplyPropertySet(Window& window, const PropertySet& properties) {
    applyAll(window, properties, windowMeanings());
}

void ApplyPropertySet(QWidget& control, const PropertySet& properties) {
    applyAll(control, properties, controlMeanings());
}

}  // namespace platform
