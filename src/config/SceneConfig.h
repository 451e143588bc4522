/*
 * Gives scene names as literals or, for the tablet layouts, as references to strings that are
 * built once and then kept. Each public function forwards to a private one that owns the string,
 * so callers never name the layout. Nothing here checks that a scene exists.
 */
#pragma once

#include <string>

namespace Cindral::Boot {

// The names of the game's scenes (content/scenes/<name>.json). The five tablet layouts are
// read through functions, fixed the first time each is read; the others are constants.
class SceneConfig {
public:
    // These are plain pointers: compare them by content, since == between two const char* compares
    // addresses.
    static constexpr const char* INITIALIZE_SCENE_NAME = "Initialize";
    static constexpr const char* CONFIG_SCENE_NAME = "Config";
    static constexpr const char* META_STARHOLD_SCENE_NAME = "StarholdGlobal";
    static constexpr const char* DUNGEON_EXPLORATION = "Exploration";
    static constexpr const char* BATTLE_CONFIG_SCENE_NAME = "BattleConfig";
    // The constant speaks from the player's side and the text from Velkhor's: VICTORY holds the
    // scene with Velkhor defeated, DEFEATED the one with Velkhor victorious.
    static constexpr const char* ENDING_VICTORY_SCENE_NAME = "Ending_Illustration_Velkhor_Defeated";
    static constexpr const char* ENDING_DEFEATED_SCENE_NAME = "Ending_Illustration_Velkhor_Victorious";
    static constexpr const char* ENDING_VICTORY_MALVESSA_SCENE_NAME = "Ending_Illustration_Malvessa_Victorious";
    static constexpr const char* ENDING_VICTORY_TELORAN_SCENE_NAME = "Ending_Illustration_Teloran_Victorious";
    static constexpr const char* ENDING_VICTORY_DLC_SCHISMAR_SCENE_NAME = "Ending_Illustration_Starhold";

    // The same object is returned on every call, so a caller may keep the reference without
    // copying until statics are destroyed at exit.
    static const std::string& CUTSCENE_01_SCENE_NAME() { return CUTSCENE_01_RAW_SCENE_NAME_TABLET(); }
    static const std::string& MAIN_MENU_SCENE_NAME() { return MAIN_MENU_RAW_SCENE_NAME_TABLET(); }
    static const std::string& CONFIG_UI_SCENE_NAME() { return CONFIG_UI_RAW_SCENE_NAME_TABLET(); }
    static const std::string& META_UI_SCENE_NAME() { return META_UI_RAW_SCENE_NAME_TABLET(); }
    static const std::string& DUNGEON_UI_SCENE_NAME() { return DUNGEON_UI_RAW_SCENE_NAME_TABLET(); }

private:
    // Made on first use, so that other classes' statics may read them whenever they are built.
    static const std::string& CUTSCENE_01_RAW_SCENE_NAME_TABLET()
    {
        // The language runs this initialiser once, even if several threads arrive together; later
        // calls just return the string.
        static const std::string name = "01_IntroTablet";
        return name;
    }
    static const std::string& MAIN_MENU_RAW_SCENE_NAME_TABLET()
    {
        static const std::string name = "MainMenuTablet";
        return name;
    }
    static const std::string& CONFIG_UI_RAW_SCENE_NAME_TABLET()
    {
        static const std::string name = "ConfigUITablet";
        return name;
    }
    static const std::string& META_UI_RAW_SCENE_NAME_TABLET()
    {
        static const std::string name = "StarholdUITablet";
        return name;
    }
    static const std::string& DUNGEON_UI_RAW_SCENE_NAME_TABLET()
    {
        static const std::string name = "DungeonUITablet";
        return name;
    }
};

} // namespace Cindral::Boot
