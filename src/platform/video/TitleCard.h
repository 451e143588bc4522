#pragma once

#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {

// What the video stand-in shows for a clip: a text (a localisation term, or plain text; shown
// as it is, never used as a format) or a content image, on a colour, for a number of seconds.
struct TitleCard {
    std::string clip;
    std::string term;
    std::string image;  // a path under the content folder, checked when read
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float duration = 0.0f;
};

} // namespace Brasswick::Engine
