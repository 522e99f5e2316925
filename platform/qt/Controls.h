#pragma once

// The control kinds a window is built from, over Qt's widgets. Each has from its constructor
// the settings that the design gives every control of its kind.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "platform/Controls.h"

namespace platform {

// Holds texts of any length: Qt's default cap of 32767 characters would cut a paste short.
class TextField : public QLineEdit, public Control {
public:
    explicit TextField(QWidget* parent = nullptr);
    // Where the cursor is drawn, for assistive technology to place the characters.
    using QLineEdit::cursorRect;

protected:
    // Keeps the selection while the menu bar has the keyboard: the Edit menu acts on it.
    void focusOutEvent(QFocusEvent* event) override;
};

class Label : public QLabel, public Control {
public:
    explicit Label(QWidget* parent);
    // A carriage return breaks the line; the text is never taken as markup.
    void setGameText(const QString& text);
};

// Its selection stays while the focus is elsewhere, but hidden until the focus comes back.
class TextArea : public QTextEdit, public Control {
public:
    explicit TextArea(QWidget* parent);
    void setGameText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Qt 6.4's text control crashes on data without a single format, which is what an X
    // clipboard that nobody owns gives Ctrl+V.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void hideInactiveSelection();
};

// Enter presses a focused button as Space does, as on Windows; Qt's own buttons take Enter only
// inside dialogs.
class PushButton : public QPushButton, public Control {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ImageWell : public QWidget, public Control {
public:
    explicit ImageWell(QWidget* parent);
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef m_picture;
};

class Separator : public QFrame, public Control {
public:
    explicit Separator(QWidget* parent);
};

// Controls placed on a page stay children of the window's content, at window coordinates,
// and show only while their page is the selected one.
class TabPanel : public QTabWidget, public Control {
public:
    explicit TabPanel(QWidget* parent);
    void setTabDefinition(const QString& definition);
    // Pages count from 1.
    void addPageControl(int page, QWidget* control);
    // The page the game turns to, counted from 0.
    void showPage(int index);

private:
    void pageChanged(int index);
    void updatePageVisibility();
    void showIfOnCurrentPage(int page, QWidget& control) const;

    std::vector<std::pair<int, QWidget*>> m_pageControls;
    // The page shown before Qt's tab bar turned it, to go back to when the game may not act.
    int m_shownPage = -1;
    bool m_gameTurning = false;
};

}  // namespace platform
