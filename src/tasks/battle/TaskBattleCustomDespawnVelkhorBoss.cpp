/*
 * Removes from the battle the lords already beaten, and moves the objectives on when all of them
 * are gone. Execute first looks up the five lords, then tries each through a wrapper that hands
 * the shared Despawn the lord, its story mission and its room test flag. Each success is counted,
 * and a full count leads to SkipToVelkhor, which completes the first objective, starts the last
 * and refreshes them.
 */
#include "tasks/battle/TaskBattleCustomDespawnVelkhorBoss.h"

#include "actions/ActionNodeDespawn.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "entities/Node.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/StoryLibrary.h"
#include "gameeffects/GameEffectObjectiveComplete.h"
#include "gameeffects/GameEffectObjectiveStart.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "hub/Mission.h"
#include "hub/ObjectiveBattle.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTest.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Search = Config::SearchINodeDestroyableFactory;
using MissionField = std::shared_ptr<Hub::Mission> Entities::StoryLibrary::*;
using DefeatedField = bool Exploration::RoomTest::*;

// The lord's own mission is done in the campaign, or the room test says it is beaten.
bool IsBeaten(MissionField mission, DefeatedField defeated)
{
    // The test flag can only add a beaten lord: when it is false, or there is no room test, the
    // campaign check below still decides.
    if (Exploration::DungeonManager::TestMod() == Exploration::DungeonManager::TEST_MOD::ROOM) {
        const Exploration::RoomTest* test = Exploration::RoomTest::OfBattleRoom();
        if (test && test->*defeated) return true;
    }
    // Every link of this chain may be null, and each step passes the null on, so a missing
    // library, save, campaign, story or mission makes the lord count as not beaten.
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const Saves::SaveState* save = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* campaign = save ? save->dataStarhold.get() : nullptr;
    const Saves::SaveDataStarholdStory* story = campaign ? campaign->story.get() : nullptr;
    const Hub::Mission* own = library ? (library->*mission).get() : nullptr;
    return story && own && story->IsMissionDone(own);
}

bool Despawn(Blackbox::Tasks::Task& task, Entities::INode* lord, MissionField mission, DefeatedField defeated)
{
    // True means the lord was found and its removal queued; an absent lord and an unbeaten one
    // both give false, and the caller cannot tell them apart.
    Entities::Node* node = lord ? lord->Get() : nullptr;
    if (!node || !IsBeaten(mission, defeated)) return false;
    // The despawn action is handed over before the step that destroys the object it works on.
    task.AddAction(std::make_shared<Dungeon::Actions::ActionNodeDespawn>(node));
    task.AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(node->GetGameObject()));
    return true;
}

} // namespace

// In this wrapper and the four below, the lord, the mission and the flag must name the same lord.
// The member pointers share one type across lords, so the compiler would accept a mismatched pair.
bool TaskBattleCustomDespawnVelkhorBoss::DespawnSethnar()
{
    return Despawn(*this, sethnar, &Entities::StoryLibrary::lordSethnarMission, &Exploration::RoomTest::sethnarDefeated);
}
bool TaskBattleCustomDespawnVelkhorBoss::DespawnMorkhal()
{
    return Despawn(*this, morkhal, &Entities::StoryLibrary::lordMorkhalMission, &Exploration::RoomTest::morkhalDefeated);
}
bool TaskBattleCustomDespawnVelkhorBoss::DespawnTirzhel()
{
    return Despawn(*this, tirzhel, &Entities::StoryLibrary::lordTirzhelMission, &Exploration::RoomTest::tirzhelDefeated);
}
bool TaskBattleCustomDespawnVelkhorBoss::DespawnAshbarad()
{
    return Despawn(*this, ashbarad, &Entities::StoryLibrary::lordAshbaradMission, &Exploration::RoomTest::ashbaradDefeated);
}
bool TaskBattleCustomDespawnVelkhorBoss::DespawnQuthran()
{
    return Despawn(*this, quthran, &Entities::StoryLibrary::lordQuthranMission, &Exploration::RoomTest::quthranDefeated);
}

Brasswick::Engine::Routine TaskBattleCustomDespawnVelkhorBoss::Execute()
{
    // The wrappers read these members, so the lookups have to come first; they are renewed at each
    // run.
    sethnar = Search::GetNodeLordSethnar();
    morkhal = Search::GetNodeLordMorkhal();
    tirzhel = Search::GetNodeLordTirzhel();
    ashbarad = Search::GetNodeLordAshbarad();
    quthran = Search::GetNodeLordQuthran();
    // Counts removals made in this run, not missions done: a beaten lord that the search does not
    // find adds nothing.
    int removed = 0;
    if (DespawnSethnar()) ++removed;
    if (DespawnMorkhal()) ++removed;
    if (DespawnTirzhel()) ++removed;
    if (DespawnAshbarad()) ++removed;
    if (DespawnQuthran()) ++removed;
    if (removed == LORD_COUNT) co_yield SkipToVelkhor();
}

Brasswick::Engine::Routine TaskBattleCustomDespawnVelkhorBoss::SkipToVelkhor()
{
    const Exploration::Room* room = BattleManager::room;
    const Exploration::RoomTemplate* layout = room ? room->roomTemplate : nullptr;
    // The emptiness test also protects front() and back() below, which are undefined on an empty
    // list.
    if (!layout || layout->data.objectives.empty()) co_return;
    const auto& objectives = layout->data.objectives;
    // Only the two ends of the list are touched: with three objectives, the first is completed,
    // the third started and the second given no effect here.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectObjectiveComplete>(objectives.front()));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectObjectiveStart>(objectives.back()));
    auto refresh = std::make_shared<TaskBattleObjectivesRefresh>();
    // Runs after both effects have been applied, so the refresh follows the change of objective.
    co_yield Task::Execute(refresh);
}

} // namespace Cindral::Dungeon::Battle::Tasks
