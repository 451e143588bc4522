#pragma once

namespace Brasswick::Libraries {

class GameLibraryConstants {
public:
    // Authoring folders; nothing reads them while the game runs.
    static constexpr const char* RESOURCE_GAMESYSTEM_LIBRARY_FOLDER = "Resources/GameSystems/Libraries/";
    static constexpr const char* RESOURCE_GAMESYSTEM_LIBRARY_LIST_FOLDER = "Resources/GameSystems/Libraries/List";
    static constexpr const char* LOG_TAG = "LIBRARY";
};

} // namespace Brasswick::Libraries
