/*
 * Places the side in the start room at once, without a walk, then plays the mission introduction
 * if the side's record does not show it as seen. The placement and the camera step come first, so
 * they happen on every entry that has a map and a side. The introduction puts dialog and title on
 * one shared lane and sets the seen mark last.
 */
#include "tasks/exploration/TaskMapGoToStartRoom.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "gameeffects/GameEffectNodePlayerMissionIntroSeen.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionNodePlayerGoToRoom.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskExploShowMissionTitle.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapGoToStartRoom::Execute()
{
    using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapGoToStartRoom] no map; the squad is not placed");
        co_return;
    }
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    if (!side) {
        Brasswick::Engine::Log::Warning("[TaskMapGoToStartRoom] no player side; the squad is not placed");
        co_return;
    }
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerGoToRoom>(side, roomPosition, true));
    // A position without a tile loses just the camera move; the side is still sent to that
    // position.
    if (RoomTile* room = item->GetRoom(roomPosition.x, roomPosition.y)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(
            DungeonManager::ContainerCamera(), room->GetGameObject()->GetTransform().Position(), 2.0f));
    }

    const auto record = side->GetNodePlayerData();
    // Returning to a mission whose introduction was seen ends here, as does a side without a
    // record.
    if (!record || record->missionIntroSeen) co_return;
    const auto& mission = DungeonManager::mission;
    // A mission without map lines skips the dialog but still gets its title.
    if (mission && !mission->mapDialog.empty()) {
        std::vector<UI::StoryManager::StoryMessage> messages;
        messages.reserve(mission->mapDialog.size());
        for (const std::string& line : mission->mapDialog) {
            // One message per line, all spoken by the mission giver: three lines make three
            // messages.
            messages.push_back(UI::StoryManager::StoryMessage{.character = mission->missionGiver, .text = line});
        }
        AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)), LAYER::INTERACTIVE_1);
    }
    auto title = std::make_shared<TaskExploShowMissionTitle>();
    // Set before the task is yielded to, so its steps join the lane the dialog uses, behind the
    // lines.
    title->SetStepLayer(LAYER::INTERACTIVE_1);
    co_yield Execute(title);
    // Applied after the title task, so an introduction cut short before this point is not marked
    // as seen.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerMissionIntroSeen>(side));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
