#pragma once

namespace Brasswick::GameSystems::Contexts {

class GameContextConstants {
public:
    static constexpr const char* LOG_TAG = "CONTEXT";
    // Authoring folders; nothing reads them while the game runs.
    static constexpr const char* GAMESYSTEM_CONTEXT_FOLDER = "Data/GameSystems/Contexts/";
    static constexpr const char* GAMESYSTEM_CONTEXT_LIST_FOLDER = "Data/GameSystems/Contexts/List";
};

} // namespace Brasswick::GameSystems::Contexts
