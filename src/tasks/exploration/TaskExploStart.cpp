/*
 * Opens an exploration as one routine that mixes queued steps, added actions and child tasks it
 * yields to one after another. The first half sets up the camera, objectives, pointers and room
 * and runs in both modes; the second half presents the exploration to the player and runs only in
 * a full start. The map, mission and cinematic come from DungeonManager, so they must be in place
 * before the task runs.
 */
#include "tasks/exploration/TaskExploStart.h"

#include "blackbox/StepCameraBounds.h"
#include "blackbox/StepCameraCenter.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "entities/StoryLibrary.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/ActionMapHide.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskMapGoToRoom.h"
#include "tasks/exploration/TaskMapPointerAdd.h"
#include "timelines/StepUIEventIndicatorInitialize.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// Both sources are optional: without a story library or dialog the message list stays empty, and
// without a complete save the state keeps its default. The popup task is built in either case, so
// the caller can yield to the result without a null test.
std::shared_ptr<Battle::Tasks::TaskTutorialPopup> ExplorationTutorial()
{
    std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
    if (const Entities::StoryLibrary* story = Entities::StoryLibrary::Instance()) {
        if (const auto dialog = story->TutoExploExplained()) messages = dialog->messages;
    }
    Battle::Tasks::TaskTutorialPopup::State state;
    const Saves::SaveState* save = Saves::SaveManager::Get();
    if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoExploExplained;
    return std::make_shared<Battle::Tasks::TaskTutorialPopup>(Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE,
                                                              std::move(messages), std::move(state), 0.0f);
}

} // namespace

Brasswick::Engine::Routine TaskExploStart::Execute()
{
    RoomTile* tile = room.Get();
    // The zero position only keeps this line valid for a missing tile; the check below leaves
    // before it could be used.
    const glm::vec2 gridPosition = tile ? tile->GetPosition() : glm::vec2(0.0f);
    Map* map = DungeonManager::map.get();
    // A missing tile is reported as the start room even when the map is missing too; the map is
    // named only when the tile was found.
    if (!tile || !map) {
        Brasswick::Engine::Log::Error(std::string("[TaskExploStart] no ") + (tile ? "map" : "start room") +
                                      "; the exploration is not started");
        co_return;
    }
    Brasswick::Camera::CameraContainer* camera = DungeonManager::ContainerCamera();
    // Taken by value before the first yield, so the later camera and view steps do not depend on
    // the tile still being there.
    const glm::vec3 worldPosition = tile->GetGameObject()->GetTransform().Position();

    // Last use of the local map pointer. After a yield the routine asks DungeonManager for the map
    // again, so it does not hold on to a raw pointer while suspended.
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraBounds>(camera, map->GetCameraBounds()));
    co_yield Execute(std::make_shared<TaskDungeonObjectivesRefresh>(DungeonManager::mission));
    AddAction(std::make_shared<Battle::Actions::ActionMapHide>(DungeonManager::map.get()));

    const auto* ui = Brasswick::Libraries::UIDungeonLibrary::Instance();
    const std::string pointerTemplate = ui ? ui->prefabPointerCindral : std::string();
    // One map pointer per commander, for the first four of them; troops have none.
    int pointers = 0;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        // Troops are skipped without being counted. With the units commander, troop, commander,
        // commander, commander, commander, the first, third, fourth and fifth get a pointer and
        // the loop stops at the sixth.
        if (pointers >= kMaxPointers) break;
        if (Entities::INodeExtensions::IsTroop(unit)) continue;
        co_yield Execute(std::make_shared<TaskMapPointerAdd>(DungeonManager::map.get(), gridPosition, pointerTemplate, unit));
        ++pointers;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, worldPosition, 0.0f, 0.0f));
    co_yield Execute(std::make_shared<TaskMapGoToRoom>(DungeonManager::map.get(), gridPosition, true));
    AppendStep(std::make_shared<Timelines::StepUIEventIndicatorInitialize>());
    // The dividing line between the two modes: work that a restored exploration also needs must
    // stay above it.
    if (initializeOnly) co_return;

    co_yield Execute(std::make_shared<TaskCinematicCheck>(DungeonManager::cinematic.Get(),
                                                          Interactive::Cinematic::TRIGGERS::DUNGEON_START));
    AddAction(std::make_shared<Battle::Actions::ActionExploShow>(true, worldPosition));
    co_yield Execute(std::make_shared<TaskExploRefreshIdle>());
    co_yield Execute(ExplorationTutorial());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
