#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/EditCommands.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuBar;
class MenuItem;

// Shows a menu model in a window's menu bar. The quit item quits by itself; the standard
// Edit items act on the focused text field or text area and are enabled only when they can.
// While the menu bar has the keyboard, they act on the field that had the focus before.
class MenuView {
public:
    MenuView(QMenuBar& bar, const MenuBar& model);
    ~MenuView();
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    void updateEnabled();

private:
    void addItems(QMenu& menu, const MenuItem& parent);
    QAction* addAction(QMenu& menu, const MenuItem& item);
    QWidget* editTarget() const;

    QMenuBar& m_bar;
    std::vector<std::pair<QAction*, EditCommand>> m_editActions;
    QMetaObject::Connection m_focusWatch;
    QPointer<QWidget> m_focusBeforeMenu;
};

}  // namespace platform
