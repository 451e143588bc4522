/*
 * Turns the chain's room into a battlefield in stages. The context reset and the loading screen
 * each get an emptied timeline before the next stage, and the camera and rig changes each get a
 * frame. BattleManager::room is shared state that can change across a yield, so the pointer is
 * fetched again after the waits rather than carried over them. The launch itself goes to the
 * BlackboxManager instead of being yielded to as a child routine.
 */
#include "tasks/exploration/TaskDlcSchismarStartBattle.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionExploHide.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/exploration/DlcSchismarRoomView.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUILoadingShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarStartBattle::Execute()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopExploMusic();
    AppendStep(std::make_shared<Timelines::StepUILoadingShow>(1.0f));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    AppendStep(std::make_shared<Blackbox::Steps::StepShaderGlobalFloat>("CinematicMode", 0.0f));
    AddAction(std::make_shared<Battle::Actions::ActionExploHide>());
    // This pointer lives for this statement only; without a room the camera change is skipped and
    // the routine goes on to the check below.
    if (Room* room = Battle::BattleManager::room) DlcSchismarRoomView::SetCinematicCamera(*room, false);
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    DlcSchismarRoomView::SetBattleRig(true);
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // Read now: the room may have gone with its scene during the waits.
    Room* room = Battle::BattleManager::room;
    if (!room) {
        Brasswick::Engine::Log::Error("[TaskDlcSchismarStartBattle] the chain's room is gone; no battle starts");
        co_return;
    }
    DlcSchismarRoomView::SetTemplatesActive(*room, true);
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    // Without a player side or its data the battle falls back to TEMPLATE_1 and START_POSITION_1.
    // Holding the shared_ptr keeps the data alive while both fields are read.
    const std::shared_ptr<Entities::NodePlayerData> data = side ? side->GetNodePlayerData() : nullptr;
    const auto layout = data ? data->dlcSchismarTemplate : RoomTemplateData::TEMPLATE::TEMPLATE_1;
    const auto start = data ? data->dlcSchismarStartPosition : Room::START_POSITION::START_POSITION_1;
    room->SetTemplateDlc(layout, start);
    Blackbox::BlackboxManager::StartCleanTask(std::make_shared<Battle::Tasks::TaskBattleLaunch>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
