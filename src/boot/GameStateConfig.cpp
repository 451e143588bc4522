/*
 * Holds the table of the game's top-level states, each naming the scenes to load on entry, the
 * scenes to unload on leaving and the scene to make active. GameStateSwitch asks the current state
 * for its unload list, makes the target current and then loads the target's scenes. A state can
 * add names found at run time through a function, which the dungeon uses. Current() falls back on
 * the main menu until a state has been set.
 */
#include "boot/GameStateConfig.h"

#include "boot/SceneConfig.h"
#include "hub/Mission.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"

namespace Cindral::Boot {

using Dungeon::Battle::BattleManager;
using Dungeon::Exploration::DungeonManager;

// Inside each initializer's parentheses the name means the by-value parameter, which is moved
// from, not the member.
GameStateConfig::State::State(std::vector<std::string> unloadScenes, std::vector<std::string> loadScenes,
                              std::string activeScene, AdditionalScenes unloadAdditionalScenes,
                              bool automaticalyHideLoading, std::int32_t nbWaitFrameAfterLoading)
    : unloadScenes(std::move(unloadScenes)),
      loadScenes(std::move(loadScenes)),
      activeScene(std::move(activeScene)),
      unloadAdditionalScenes(std::move(unloadAdditionalScenes)),
      automaticalyHideLoading(automaticalyHideLoading),
      nbWaitFrameAfterLoading(nbWaitFrameAfterLoading)
{
}

std::vector<std::string> GameStateConfig::State::GetUnloadScenes() const
{
    // Works on a copy, so names added for one call do not stay in the constant state.
    std::vector<std::string> scenes = unloadScenes;
    // Empty when the state was built with None(); otherwise the function runs at every call, so
    // the answer follows the game's situation at that moment.
    if (unloadAdditionalScenes) {
        for (std::string& scene : unloadAdditionalScenes()) {
            scenes.push_back(std::move(scene));
        }
    }
    return scenes;
}

namespace {

// No additional scenes to unload.
GameStateConfig::State::AdditionalScenes None()
{
    return {};
}

} // namespace

// The arguments are the scenes to unload on leaving, those to load on entry, the active scene, the
// function for further unloads, whether the loading screen lifts by itself and how many extra
// frames to wait.
const GameStateConfig::State GameStateConfig::mainMenu({SceneConfig::MAIN_MENU_SCENE_NAME()},
                                                       {SceneConfig::MAIN_MENU_SCENE_NAME()},
                                                       SceneConfig::MAIN_MENU_SCENE_NAME(), None(), true, 0);
const GameStateConfig::State GameStateConfig::intro({SceneConfig::CUTSCENE_01_SCENE_NAME()},
                                                    {SceneConfig::CUTSCENE_01_SCENE_NAME()},
                                                    SceneConfig::CUTSCENE_01_SCENE_NAME(), None(), true, 0);
// Unloads the UI scene as well as the one it loads. With false, the switch keeps the loading
// screen up unless a scene failed to load.
const GameStateConfig::State GameStateConfig::meta({SceneConfig::META_UI_SCENE_NAME(),
                                                    SceneConfig::META_STARHOLD_SCENE_NAME},
                                                   {SceneConfig::META_STARHOLD_SCENE_NAME},
                                                   SceneConfig::META_STARHOLD_SCENE_NAME, None(), false, 0);
// Unloads three fixed scenes though it loads one; a battle in a room's own scene adds a fourth
// name.
const GameStateConfig::State GameStateConfig::dungeon({SceneConfig::DUNGEON_EXPLORATION,
                                                       SceneConfig::DUNGEON_UI_SCENE_NAME(),
                                                       SceneConfig::BATTLE_CONFIG_SCENE_NAME},
                                                      {SceneConfig::DUNGEON_EXPLORATION},
                                                      SceneConfig::DUNGEON_EXPLORATION,
                                                      &GameStateConfig::GetDungeonAdditionalUnloadScenes, false, 0);
const GameStateConfig::State GameStateConfig::endingDefeat({SceneConfig::ENDING_DEFEATED_SCENE_NAME},
                                                           {SceneConfig::ENDING_DEFEATED_SCENE_NAME},
                                                           SceneConfig::ENDING_DEFEATED_SCENE_NAME, None(), true, 0);
const GameStateConfig::State GameStateConfig::endingVictory({SceneConfig::ENDING_VICTORY_SCENE_NAME},
                                                            {SceneConfig::ENDING_VICTORY_SCENE_NAME},
                                                            SceneConfig::ENDING_VICTORY_SCENE_NAME, None(), true, 0);
const GameStateConfig::State GameStateConfig::endingVictoryMalvessa(
    {SceneConfig::ENDING_VICTORY_MALVESSA_SCENE_NAME}, {SceneConfig::ENDING_VICTORY_MALVESSA_SCENE_NAME},
    SceneConfig::ENDING_VICTORY_MALVESSA_SCENE_NAME, None(), true, 0);
const GameStateConfig::State GameStateConfig::endingVictoryTeloran(
    {SceneConfig::ENDING_VICTORY_TELORAN_SCENE_NAME}, {SceneConfig::ENDING_VICTORY_TELORAN_SCENE_NAME},
    SceneConfig::ENDING_VICTORY_TELORAN_SCENE_NAME, None(), true, 0);
const GameStateConfig::State GameStateConfig::endingVictoryDlcSchismar(
    {SceneConfig::ENDING_VICTORY_DLC_SCHISMAR_SCENE_NAME}, {SceneConfig::ENDING_VICTORY_DLC_SCHISMAR_SCENE_NAME},
    SceneConfig::ENDING_VICTORY_DLC_SCHISMAR_SCENE_NAME, None(), true, 0);

const GameStateConfig::State& GameStateConfig::Current()
{
    if (!current) {
        current = &mainMenu;
    }
    return *current;
}

// Reads live managers, so it has to run before their scenes are unloaded; GameStateSwitch takes
// the list first. Outside a battle and such a mission the result is empty.
std::vector<std::string> GameStateConfig::GetDungeonAdditionalUnloadScenes()
{
    std::vector<std::string> scenes;
    const auto& mission = DungeonManager::mission;
    if (mission && mission->IsMissionDlcSchismar() && mission->dlcSchismarRoomData) {
        scenes.push_back(mission->dlcSchismarRoomData->GetSceneName());
    }
    // The room is used without a null check, so it must be set whenever InBattle() is true.
    if (BattleManager::InBattle()) {
        const Brasswick::Engine::GameObject* object = BattleManager::room->GetGameObject();
        const Brasswick::Engine::Scene* scene = object ? object->GetScene() : nullptr;
        if (scene) {
            scenes.push_back(scene->Name());
        }
    }
    return scenes;
}

} // namespace Cindral::Boot
