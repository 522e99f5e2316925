#pragma once

// What game code needs of a window's text fields, without the toolkit.

#include <string>
#include <string_view>

namespace platform {

class Window;
class TextField;

// Exactly as the field holds it, a lone carriage return included.
std::string GetFieldText(const TextField& field);

// Leaves the field alone (cursor, selection, undo) when it holds the text already. A change
// made while the window shows is announced to screen readers.
void SetFieldText(TextField& field, std::string_view text);

// The text field of that name; raises the nil-object exception when there is none.
TextField& FindTextField(const Window& window, std::string_view name);

}  // namespace platform
