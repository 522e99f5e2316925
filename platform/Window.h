#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/PropertySet.h"

namespace platform {

class MenuBar;
class MenuView;

// A window whose controls live in a registry keyed by name, placed in window coordinates on
// its content area (below the menu bar). Subclasses build themselves in two hooks.
class Window : public QMainWindow {
public:
    explicit Window(std::string className);
    ~Window() override;

    const std::string& className() const { return m_className; }

    virtual void Layout() {}
    virtual void CreateControls() {}

    // Creates a control of a kind on the content area and registers it under the name.
    QWidget& NewControl(ControlKind kind, const std::string& name);

    QWidget* FindControl(std::string_view name) const;

    // The control of that name and kind; raises the nil-object exception otherwise.
    template <class Kind>
    Kind& control(std::string_view name) const {
        if (auto* found = dynamic_cast<Kind*>(FindControl(name))) {
            return *found;
        }
        throw NilObjectException(std::string(name));
    }

    // Controls in the order they were created.
    const std::vector<QWidget*>& controls() const { return m_creationOrder; }

    // Title, title-bar buttons, size limits, background; the size and the place on the
    // screen. Each takes effect at once.
    void ApplyPropertySet(const WindowProperties& properties);
    // Places one of this window's controls and gives it its texts. A control on a page joins
    // the window's tab panel, which must exist already.
    void ApplyPropertySet(QWidget& control, const ControlProperties& properties);

    // The menu bar is shared: its holder keeps it alive for as long as the window shows it.
    void AttachMenuBar(MenuBar& menuBar);
    MenuBar* menuBarModel() const { return m_menuBar; }

    QWidget& content() const { return *m_content; }

    // Sets the focus order of every container by TabIndex and shows the window.
    void finishConstruction();

protected:
    // Refused while a message box is open, whoever asks.
    void closeEvent(QCloseEvent* event) override;

private:
    struct FocusSlot {
        QWidget* control;
        int page;
        int tabIndex;
    };

    void orderFocus();

    std::string m_className;
    QWidget* m_content;
    std::map<std::string, QWidget*, std::less<>> m_controls;
    std::vector<QWidget*> m_creationOrder;
    std::vector<FocusSlot> m_focusSlots;
    TabPanel* m_pagePanel = nullptr;
    MenuBar* m_menuBar = nullptr;
    std::unique_ptr<MenuView> m_menuView;
};

// The live window registered under a class name, or null.
Window* FindLiveWindow(std::string_view className);

// Runs Layout and CreateControls, registers the window under its class name while it is
// open, and shows it. If a hook throws, the half-built window is destroyed and the
// exception goes on to the caller.
Window& ConstructWindow(std::unique_ptr<Window> window);

// Closes and destroys every live window.
void ReleaseWindowLists();

void ShowPicture(ImageWell& well, PictureRef picture);
void SetTextSize(TextArea& area, float size);

}  // namespace platform
