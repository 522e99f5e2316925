#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

namespace platform {

// The window's fixed layout was drawn for this size of the "System" font, in pixels.
inline constexpr int kDesignTextPixels = 12;

// How much larger than the layout's own the desktop asks texts to be, 1 or more. A desktop
// whose texts are larger only through its pixel density (Xft.dpi, Windows' display scale)
// gives Qt a device pixel ratio instead, which grows the whole window by itself.
double TextScale(const QFont& desktopFont);

// Japanese gothic faces, the platform's own first, for kanji and kana in Japanese shapes.
QStringList JapaneseFamilies();

// The "System" font: the desktop's family, with Japanese gothic faces for what it lacks, at
// the layout's own size grown by TextScale.
QFont DesignFont(const QFont& desktopFont);

// Black on white with white fields, whatever the desktop's theme: the window is drawn so.
QPalette GamePalette();

// What marks the keyboard's place and the selected tab: dark enough against white and the
// buttons' grey to see at a glance.
QColor FocusColour();

// Gives the application the game's palette, so that its menus and boxes match the window,
// and a style that draws focus, frames and tabs to be seen on every desktop and scale.
void UseGameLook();

}  // namespace platform
