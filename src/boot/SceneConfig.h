/*
 * Keeps the names of two UI scenes as compile-time constants.
 */
#pragma once

namespace Cindral::Boot {

class SceneConfig {
public:
    static constexpr const char* CONFIG_UI_SCENE_NAME = "ConfigUITablet";
    static constexpr const char* DUNGEON_UI_SCENE_NAME = "DungeonUITablet";
};

} // namespace Cindral::Boot
