/*
 * Checks picture names while content is being read and reports a missing one through the archive.
 */
#include "data/ContentPicture.h"

#include "platform/content/ContentRegistry.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void CheckContentPicture(Brasswick::Engine::Archive& archive, const char* field, const std::string& path)
{
    if (!archive.ReadsContentFile() || path.empty()) return;
    if (Brasswick::Engine::ContentRegistry::LoadingFolderHas(path) == false) {
        // For field "icon" and path "a.png" the text starts with icon: "a.png":.
        archive.Fail(std::string(field) + ": \"" + path + "\": no such picture in the content");
    }
}

} // namespace Cindral::Dungeon::Data
