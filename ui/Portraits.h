#pragma once

#include <string_view>

#include "platform/FolderItem.h"

namespace ui {

// The portrait of the getter of that name (its file is the name with ".jpg"), loaded from
// the resources folder on first need and the same picture from then on; none when the folder
// or a readable picture is missing. An unknown name raises the nil-object exception.
platform::PictureRef Portrait(std::string_view getter);

// Kept because the design names each getter; each is Portrait of its own name.
platform::PictureRef mao();
platform::PictureRef kamomiru();
platform::PictureRef sikaku();
platform::PictureRef nikkusu();
platform::PictureRef maru();
platform::PictureRef nasyu();
platform::PictureRef torio();

// Starts reading, on a thread of its own, the portrait of every getter whose next call would
// read its file; that call then takes the picture read ahead, so the window's controls are
// built while the files are read, and the portraits of the first frame decoded. The getters
// keep their order and their results.
void ReadPortraitsAhead();

// Makes every getter behave as on its first call again, so a test can start afresh.
void ForgetPortraits();

}  // namespace ui
