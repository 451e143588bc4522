#pragma once

#include "platform/core/AsyncOperation.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

struct Sprite;

// A package of pictures kept apart from the scenes: the PNG files of
// "<content>/pictures/<bundle>/", named by file name without ".png". Loading the package
// lists it in the background (done at the end of the frame it was asked in); a picture is
// read when asked for, so only the pictures held stay in memory.
class PictureBundle {
public:
    static constexpr std::size_t kMaxPictures = 4096;

    // The load's operation; its bundle reads as loaded once the operation is done. A missing
    // folder completes with no bundle and an error.
    struct Load : AsyncOperation {
        std::shared_ptr<PictureBundle> bundle;
    };

    explicit PictureBundle(std::filesystem::path folder);

    bool IsLoaded() const { return loaded; }
    bool Contains(std::string_view picture) const { return names.find(picture) != names.end(); }
    std::size_t Count() const { return names.size(); }
    // The whole picture as a sprite (pivot 0.5, 100 pixels per unit), or null with an error.
    std::shared_ptr<Sprite> LoadPicture(std::string_view picture) const;
    // Forgets the listing; pictures already handed out live on with their holders.
    void Unload();

    // Lists the folder (called by the render system at the end of the frame).
    bool Open(std::string& error);

private:
    std::filesystem::path folder;
    std::set<std::string, std::less<>> names;
    bool loaded = false;
};

} // namespace Brasswick::Engine
