#pragma once

// The control kinds a window is built from, over Qt's widgets. Every design-time property
// also stays on its control as a dynamic property of the same name.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "platform/FolderItem.h"

namespace platform {

enum class ControlKind { ImageWell, TextField, Label, TextArea, PushButton, Separator, TabPanel };

// Holds texts of any length: Qt's default cap of 32767 characters would cut a paste short.
class TextField : public QLineEdit {
public:
    explicit TextField(QWidget* parent = nullptr);
};

class Label : public QLabel {
public:
    explicit Label(QWidget* parent);
    // A carriage return breaks the line; the text is never taken as markup.
    void setGameText(const QString& text);
};

class TextArea : public QTextEdit {
public:
    explicit TextArea(QWidget* parent);
    void setGameText(const QString& text);
    // A hidden selection is kept, and shows again when the focus comes back.
    void setHideSelection(bool hide);
    bool hideSelection() const { return m_hideSelection; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applySelectionColours();

    bool m_hideSelection = false;
};

class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
};

class ImageWell : public QWidget {
public:
    explicit ImageWell(QWidget* parent);
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef m_picture;
};

class Separator : public QFrame {
public:
    explicit Separator(QWidget* parent);
};

// Controls placed on a page stay children of the window's content, at window coordinates,
// and show only while their page is the selected one.
class TabPanel : public QTabWidget {
public:
    explicit TabPanel(QWidget* parent);
    void setTabDefinition(const QString& definition);
    void addPageControl(int page, QWidget* control);
    // Pages count from 1; the page controls in the order they were added.
    const std::vector<std::pair<int, QWidget*>>& pageControls() const { return m_pageControls; }
    void updatePageVisibility();
    // Shows the control when its page is selected and its Visible property allows.
    void showIfOnCurrentPage(int page, QWidget& control) const;

private:
    std::vector<std::pair<int, QWidget*>> m_pageControls;
};

}  // namespace platform
