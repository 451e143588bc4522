#pragma once

namespace Brasswick::GameSystems::Events {

class GameEventConstants {
public:
    static constexpr const char* LOG_TAG = "EVENT";
    // Authoring folders; nothing reads them while the game runs.
    static constexpr const char* RESOURCE_GAMESYSTEM_EVENT_FOLDER = "Resources/GameSystems/Events/";
    static constexpr const char* RESOURCE_GAMESYSTEM_EVENT_LIST_FOLDER = "Resources/GameSystems/Events/List";
};

} // namespace Brasswick::GameSystems::Events
