#pragma once

#include "platform/video/TitleCard.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The clip-to-title-card map, content/video/clips.json:
// {"clips": {"Intro": {"term": "INTRO_TITLE", "color": [0, 0, 0, 1], "duration": 4.0},
//            "Logo": {"image": "video/cards/logo.png", "duration": 2.5}}}
// A card has a term or an image (1..256 characters; images are plain relative paths that
// stay inside the content folder), an optional RGBA colour (0..1 each, black by default) and
// a duration of 0 to 600 s. A broken entry is left out with an error naming the file and
// field; a broken file leaves the table empty with one error. Clip names are 1..128
// characters, at most 256 clips.
class TitleCardTable {
public:
    static TitleCardTable Load(const std::filesystem::path& contentRoot);

    // Null for an unmapped clip.
    const TitleCard* Find(std::string_view clip) const;
    std::size_t Size() const { return cards.size(); }

private:
    std::map<std::string, TitleCard, std::less<>> cards;
};

} // namespace Brasswick::Engine
