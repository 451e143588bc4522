#pragma once

#include <string>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

// While a content file is read: refuses it when `path`, the picture its field names, is not in
// the content folder, naming the field. An empty path is left to the caller.
void CheckContentPicture(Brasswick::Engine::Archive& archive, const char* field, const std::string& path);

} // namespace Cindral::Dungeon::Data
