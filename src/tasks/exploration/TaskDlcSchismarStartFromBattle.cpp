/*
 * Leads from a finished battle to the mission's ending in one routine: it sets up the view, waits
 * for the timeline to empty, then picks the ending from the battle record's state and yields to
 * it. The room reference is resolved once, and the resulting pointer is not used after the
 * following yield. The endings are separate tasks, so this routine only frames them with the
 * shader value and the music.
 */
#include "tasks/exploration/TaskDlcSchismarStartFromBattle.h"

#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionExploHide.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DlcSchismarRoomView.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskDlcSchismarDefeat.h"
#include "tasks/exploration/TaskDlcSchismarVictory.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUILoadingHide.h"

#include <glm/vec3.hpp>

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDlcSchismarStartFromBattle::TaskDlcSchismarStartFromBattle(std::shared_ptr<BattleData> battleData, Room* room)
    : battleData(std::move(battleData)), room(room)
{
}

TaskDlcSchismarStartFromBattle::~TaskDlcSchismarStartFromBattle() = default;

Brasswick::Engine::Routine TaskDlcSchismarStartFromBattle::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    AddAction(std::make_shared<Battle::Actions::ActionExploHide>());
    // Stays at the origin when the room is gone, so the show action below has a position in both
    // cases.
    glm::vec3 position(0.0f);
    if (Room* held = room.Get()) {
        DlcSchismarRoomView::ShowCinematic(*held);
        position = held->GetGameObject()->GetTransform().Position();
    } else {
        // Without its room the ending still plays, over no view.
        DlcSchismarRoomView::SetExplorationRig(false);
        DlcSchismarRoomView::SetBattleRig(false);
    }
    auto show = std::make_shared<Battle::Actions::ActionExploShow>(true, position);
    // Set before the action is handed over, so it is already configured when AddAction receives
    // it.
    show->SetShowExploration(false);
    AddAction(show);
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunHide>());
    AppendStep(std::make_shared<Timelines::StepUILoadingHide>(2.0f));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    AppendStep(std::make_shared<Blackbox::Steps::StepShaderGlobalFloat>("CinematicMode", 1.0f));
    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StartExploMusic();

    // Only a record in state DEFEAT loses; a missing record or a different state takes the victory
    // branch.
    if (battleData && battleData->state == Battle::BattleManager::STATE::DEFEAT) {
        co_yield Defeat();
    } else {
        co_yield Victory();
    }
    // Queued after the yielded ending returns, so the value stays 1 for the ending's whole run.
    AppendStep(std::make_shared<Blackbox::Steps::StepShaderGlobalFloat>("CinematicMode", 0.0f));
}

// Calls the inherited Execute overload that takes a task. The class's using declaration keeps it
// visible, since the override would otherwise hide it.
Brasswick::Engine::Routine TaskDlcSchismarStartFromBattle::Victory()
{
    co_yield Execute(std::make_shared<TaskDlcSchismarVictory>());
}

Brasswick::Engine::Routine TaskDlcSchismarStartFromBattle::Defeat()
{
    co_yield Execute(std::make_shared<TaskDlcSchismarDefeat>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
