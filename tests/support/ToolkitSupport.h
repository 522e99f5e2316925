#pragma once

// What tests ask of whichever toolkit they run on; defined beside each toolkit's test main.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Window;
}

namespace testing_support {

// What screen readers were last told of the window without a move of the focus.
std::string lastSaid(const platform::Window& window);

// Runs the event loop for a moment: a quit request holds until its loop ends, and the game takes
// no more input until then. A fresh process would start without it.
void letTheLoopEnd();

// The player's inputs, each as its toolkit's own event brings it, by the path that no toolkit's
// modality holds back: on the desktop assistive technology's actions where there are any, on
// the page the page's own calls. Controls and items are named as in the window.
void press(platform::Window& window, std::string_view button);
void keyDown(platform::Window& window, std::string_view field, const std::string& key);
// The field now shows the text, as after the player typed or pasted.
void edit(platform::Window& window, std::string_view field, const std::string& shown);
void chooseTab(platform::Window& window, std::string_view panel, int index);
void turnPage(platform::Window& window, std::string_view panel, int step);
void chooseMenuItem(platform::Window& window, std::string_view item);
// The focus in the field, all of its text selected; none for the focus on no field.
void focusField(platform::Window& window, std::optional<std::string_view> field);
// Whether the item of the menu is enabled once the player opens the menu.
bool itemEnabled(platform::Window& window, std::string_view menu, std::string_view item);
// What the field shows the player now.
std::string shown(platform::Window& window, std::string_view field);
// Lets what the inputs set off land: an accessibility press lands a moment after it was made.
void settle();

// Opens a real message box, the toolkit's own, has the player do that while it is open, and
// returns once it is closed.
void behindABox(const std::function<void()>& player);

}  // namespace testing_support
