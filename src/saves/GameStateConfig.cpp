/*
 * Describes each top-level state as the scenes to load, the one to make active and the ones to
 * unload on leaving. The states are static objects told apart by address, and one shared pointer
 * marks the current one. What a mission must unload depends on what is in progress, so the dungeon
 * state carries a function besides its fixed list, and GetUnloadScenes runs that function at the
 * time of the call.
 */
#include "saves/GameStateConfig.h"

#include "config/SceneConfig.h"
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
    // Works on a copy, so the extra scenes of one call don't pile up in the state for the next.
    std::vector<std::string> scenes = unloadScenes;
    // States without extra scenes hold an empty std::function, which would throw if called.
    if (unloadAdditionalScenes) {
        for (std::string& scene : unloadAdditionalScenes()) {
            scenes.push_back(std::move(scene));
        }
    }
    return scenes;
}

namespace {

// A state of one scene: unloaded on leaving, loaded and made active on entering, the switch
// hiding the loading screen.
GameStateConfig::State OneScene(const std::string& scene)
{
    // State can't be copied, so this has to return an unnamed object, which is built directly in
    // the static it initializes.
    return GameStateConfig::State({scene}, {scene}, scene, {}, true, 0);
}

} // namespace

const GameStateConfig::State GameStateConfig::mainMenu = OneScene(SceneConfig::MAIN_MENU_SCENE_NAME());
const GameStateConfig::State GameStateConfig::intro = OneScene(SceneConfig::CUTSCENE_01_SCENE_NAME());
const GameStateConfig::State GameStateConfig::meta({SceneConfig::META_UI_SCENE_NAME(),
                                                    SceneConfig::META_STARHOLD_SCENE_NAME},
                                                   {SceneConfig::META_STARHOLD_SCENE_NAME},
                                                   SceneConfig::META_STARHOLD_SCENE_NAME, {}, false, 0);
// Loads one scene but unloads three, plus whatever the function finds when the mission is left.
const GameStateConfig::State GameStateConfig::dungeon({SceneConfig::DUNGEON_EXPLORATION,
                                                       SceneConfig::DUNGEON_UI_SCENE_NAME(),
                                                       SceneConfig::BATTLE_CONFIG_SCENE_NAME},
                                                      {SceneConfig::DUNGEON_EXPLORATION},
                                                      SceneConfig::DUNGEON_EXPLORATION,
                                                      &GameStateConfig::GetDungeonAdditionalUnloadScenes, false, 0);
const GameStateConfig::State GameStateConfig::endingDefeat = OneScene(SceneConfig::ENDING_DEFEATED_SCENE_NAME);
const GameStateConfig::State GameStateConfig::endingVictory = OneScene(SceneConfig::ENDING_VICTORY_SCENE_NAME);
const GameStateConfig::State GameStateConfig::endingVictoryMalvessa =
    OneScene(SceneConfig::ENDING_VICTORY_MALVESSA_SCENE_NAME);
const GameStateConfig::State GameStateConfig::endingVictoryTeloran =
    OneScene(SceneConfig::ENDING_VICTORY_TELORAN_SCENE_NAME);
const GameStateConfig::State GameStateConfig::endingVictoryDlcSchismar =
    OneScene(SceneConfig::ENDING_VICTORY_DLC_SCHISMAR_SCENE_NAME);

const GameStateConfig::State& GameStateConfig::Current()
{
    // Because of this fallback, even a plain query such as InMeta() sets the pointer when no state
    // was set before.
    if (!current) {
        current = &mainMenu;
    }
    return *current;
}

std::vector<std::string> GameStateConfig::GetDungeonAdditionalUnloadScenes()
{
    std::vector<std::string> scenes;
    const auto& mission = DungeonManager::mission;
    // The mission pointer is tested first, as there may be no mission; one without room data adds
    // nothing.
    if (mission && mission->IsMissionDlcSchismar() && mission->dlcSchismarRoomData) {
        scenes.push_back(mission->dlcSchismarRoomData->GetSceneName());
    }
    // The battle room is read only while a battle is running, and an object that belongs to no
    // scene adds nothing.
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
