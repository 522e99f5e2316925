#pragma once

#include "platform/Pictures.h"

namespace ui {

// Each loads its portrait from the resources folder on first need and hands out the same
// picture from then on; none when the folder or a readable picture is missing.
platform::PictureRef mao();
platform::PictureRef kamomiru();
platform::PictureRef sikaku();
platform::PictureRef nikkusu();
platform::PictureRef maru();
platform::PictureRef nasyu();
platform::PictureRef torio();

// Makes every getter behave as on its first call again, so a test can start afresh.
void ForgetPortraits();

}  // namespace ui
