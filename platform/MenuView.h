#pragma once

#include <QMetaObject>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuBar;
class MenuItem;

// Shows a menu model in a window's menu bar. The quit item quits by itself; the standard
// Edit items act on the focused text field or text area and are enabled only when they can.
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

    QMenuBar& m_bar;
    std::vector<std::pair<QAction*, int>> m_editActions;
    QMetaObject::Connection m_focusWatch;
};

}  // namespace platform
