/*
 * Tallies what one player does over battles and missions by hooking handlers onto static events of
 * the battle, exploration and action code. Update starts the listening if it is off, and itself
 * counts clicks and battle time; the destructor ends the listening. Handlers that must tell sides
 * apart ask IsOfPlayer, which compares a unit's player with the container's own. The kill list and
 * the two damage tables are optional, and Initialize makes them before a handler writes to them.
 * Containers can be added together, and Serialize saves and restores the tallies.
 */
#include "hub/StatsContainer.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "actions/ActionINodeDestroyableRepairCindra.h"
#include "actions/ActionINodeDestroyableRevealLife.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "entities/Faction.h"
#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/NodeUtils.h"
#include "entities/Player.h"
#include "entities/StoryLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/serialization/Archive.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleInitialize.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskExploCheckEnd.h"
#include "tasks/exploration/TaskExploDefeat.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploVictory.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <algorithm>

#include <string>

namespace Cindral::Hub {

StatsContainer::~StatsContainer()
{
    // The events are static and outlive this object, and their delegates hold a plain pointer to
    // it, so they must be removed here.
    EndListen();
}

void StatsContainer::StartListen()
{
    // A second start would register each handler twice and double the counts.
    if (listening.on) return;
    listening.on = true;
    Wire(true);
}

void StatsContainer::EndListen()
{
    // Does nothing when not listening, so an explicit end followed by the destructor removes the
    // handlers once.
    if (!listening.on) return;
    listening.on = false;
    Wire(false);
}

// One list serves both adding and removing, so a handler added here is also taken off again. A
// delegate must be built from the same object and method both times to be matched.
void StatsContainer::Wire(bool add)
{
    using Brasswick::Delegates::Delegate;
    using namespace Dungeon;
    using Data::BuffVessant;
    using Entities::INodeDestroyable;
    using Entities::INodeSkillable;
    using Grids::IHitInfo;
    using Grids::TargetDestroyableInfo;
    using Attack = Delegate<INodeSkillable*, Data::ISkill*, TargetDestroyableInfo*, BuffVessant::TYPE>;
    using MissionEnd = Delegate<std::shared_ptr<Mission>, int>;
    Battle::Tasks::TaskBattleInitialize::OnExecute.Wire(add, Delegate<>(this, &StatsContainer::BattleStart));
    Battle::Tasks::TaskBattleEnd::OnExecute.Wire(add, Delegate<>(this, &StatsContainer::BattleEnd));
    Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Wire(add, Delegate<>(this, &StatsContainer::AddTurnPlayed));
    Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Wire(
        add, Delegate<int, INodeDestroyable*, const IHitInfo*>(this, &StatsContainer::OnUnitDamaged));
    UnitTurn::Tasks::TaskINodeSkillableKill::OnExecute.Wire(add, Delegate<const IHitInfo&>(this, &StatsContainer::OnKill));
    UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Wire(add, Delegate<INodeSkillable*, float>(this, &StatsContainer::OnMove));
    using Execute = UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;
    Execute::OnAttack.Wire(add, Attack(this, &StatsContainer::OnAttack));
    Execute::OnVessant.Wire(add, Attack(this, &StatsContainer::OnVessant));
    Actions::ActionINodeDestroyableRepairCindra::OnRepair.Wire(
        add, Delegate<INodeDestroyable*, const IHitInfo*>(this, &StatsContainer::OnHeal));
    Buffs::Tasks::TaskINodeTacticalPointCollect::OnCognitionCollected.Wire(
        add, Delegate<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>(
                 this, &StatsContainer::AddCognitionCollected));
    Exploration::Tasks::TaskDungeonAwakeIncrease::OnAwakeIncrease.Wire(add, Delegate<int, int>(this, &StatsContainer::OnAwakeIncrease));
    Exploration::Tasks::TaskExploVictory::OnMissionVictory.Wire(add, MissionEnd(this, &StatsContainer::OnMissionVictory));
    Exploration::Tasks::TaskExploDefeat::OnMissionDefeat.Wire(add, MissionEnd(this, &StatsContainer::OnMissionDefeat));
    Actions::ActionINodeDestroyableRevealLife::OnScanned.Wire(add, Delegate<INodeDestroyable*>(this, &StatsContainer::OnScanned));
    Battle::Tasks::TaskCanticleActivate::OnExecute.Wire(
        add, Delegate<std::shared_ptr<Canticle>>(this, &StatsContainer::OnExecuteCanticle));
    // Evacuation is reported by two different tasks, and both lead to the same handler.
    Exploration::Tasks::TaskExploIdle::OnMissionEvacute.Wire(add, MissionEnd(this, &StatsContainer::OnMissionEvacuate));
    UnitTurn::Tasks::TaskINodeControllableControlMe::OnMissionEvacute.Wire(add, MissionEnd(this, &StatsContainer::OnMissionEvacuate));
}

// Accepts null and units that belong to no side, answering false for both. The test of player
// comes first because a container without a player would otherwise equal a unit without one, null
// against null.
bool StatsContainer::IsOfPlayer(const Dungeon::Entities::INode* unit) const
{
    const auto* side = dynamic_cast<const Dungeon::Entities::INodePlayer*>(unit);
    return player && side && side->GetPlayer() == player;
}

// Decides whether a fall counts, for kills and deaths alike. Units of the CINDRAL faction count
// each time they fall; others count only while they have never been revived. An enemy that falls,
// is revived once and falls again therefore adds one, not two.
bool StatsContainer::CheckKill(const Dungeon::Entities::INodeDestroyable* unit)
{
    if (!unit) return false;
    const auto* side = dynamic_cast<const Dungeon::Entities::INodePlayer*>(unit);
    const std::shared_ptr<Dungeon::Entities::Player> asset = side ? side->GetPlayer() : nullptr;
    if (asset && asset->Faction() && asset->Faction()->type == Dungeon::Entities::Faction::TYPE::CINDRAL) return true;
    return unit->GetRevivedTimes() == 0;
}

void StatsContainer::BattleStart()
{
    inBattle = true;
}

void StatsContainer::AddTurnPlayed()
{
    ++playedTurns;
}

void StatsContainer::BattleEnd()
{
    inBattle = false;
    // The turn in which the battle ends is added here. Three full turn ends followed by the
    // battle's end give four played turns.
    ++playedTurns;
}

// Looks at the hit from both sides, as target and as source. If one of the player's units deals 12
// to another of them, pvLost and damages both grow by 12.
void StatsContainer::OnUnitDamaged(int total, Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit)
{
    if (!hit) return;
    using HIT_TYPE = Dungeon::Grids::DamageConstant::HIT_TYPE;
    if (IsOfPlayer(target)) {
        if (hit->GetHitType() == HIT_TYPE::DODGE) {
            // A dodged hit adds neither to pvLost nor to the table of suffered damage types.
            ++dodges;
        } else {
            pvLost += total;
            Initialize();
            // A type not yet in the table starts at zero, so its first hit makes it 1.
            ++(*sufferedDamageType)[hit->GetDamageType()];
        }
    }
    const auto& info = hit->GetInfo();
    if (info && IsOfPlayer(info->Source())) damages += total;
}

// Kills and deaths are judged separately, so one hit can add to both: a player's unit felling a
// comrade is a kill and a death. A player's unit that is its own source gives a death only.
void StatsContainer::OnKill(const Dungeon::Grids::IHitInfo& hit)
{
    const auto& info = hit.GetInfo();
    if (!info) return;
    Dungeon::Entities::INodeDestroyable* target = info->GetTarget();
    // A unit that is its own hit's source (a trap, a damage over time) fell to the enemy side's
    // doing or its own, never to a kill of the player's.
    const bool byItself = static_cast<const Dungeon::Entities::INode*>(info->Source()) == target;
    if (!byItself && IsOfPlayer(info->Source()) && CheckKill(target)) {
        // Only controllable units with an entity have a type to record, so vexilsKilled can be
        // shorter than the kills count.
        if (const auto* unit = dynamic_cast<const Dungeon::Entities::INodeControllable*>(target)) {
            if (const Dungeon::Entities::IEntity* entity = unit->GetEntity()) {
                Initialize();
                vexilsKilled->push_back(entity->GetEntityType());
            }
        }
        ++kills;
    }
    if (IsOfPlayer(target) && CheckKill(target)) ++deaths;
}

void StatsContainer::OnMove(Dungeon::Entities::INodeSkillable* unit, float distance)
{
    if (IsOfPlayer(unit)) steps += distance;
}

void StatsContainer::OnAttack(Dungeon::Entities::INodeSkillable* unit, Dungeon::Data::ISkill* skill,
                              Dungeon::Grids::TargetDestroyableInfo*, Dungeon::Data::BuffVessant::TYPE)
{
    if (!IsOfPlayer(unit)) return;
    ++attacks;
    Initialize();
    // An attack without a skill is still counted, under the type NONE.
    const DAMAGE_TYPE type = skill ? Dungeon::Data::ISkillExtensions::GetDamageType(*skill) : DAMAGE_TYPE::NONE;
    ++(*attacksDone)[type];
    // Halvanni attacks are a subset of attacks, already counted above.
    if (Dungeon::Entities::INodeExtensions::IsHalvanni(unit)) ++halvanniAttacks;
}

void StatsContainer::OnVessant(Dungeon::Entities::INodeSkillable* unit, Dungeon::Data::ISkill*,
                               Dungeon::Grids::TargetDestroyableInfo*, Dungeon::Data::BuffVessant::TYPE vessant)
{
    // NONE means that no vessant was involved, so nothing is added.
    if (IsOfPlayer(unit) && vessant != Dungeon::Data::BuffVessant::TYPE::NONE) ++vessantFire;
}

void StatsContainer::OnHeal(Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo*)
{
    if (Dungeon::Entities::INodeExtensions::IsForgewright(target)) ++repairedForgewrights;
}

void StatsContainer::AddCognitionCollected(Dungeon::Entities::INodeHacker*, Dungeon::Entities::INodeTacticalPointCollectable*,
                                           int amount)
{
    cpCollected += amount;
}

void StatsContainer::OnAwakeIncrease(int value, int maximum)
{
    // The flag follows the latest report: 4 of 10 gives false, 10 of 10 gives true.
    awakeningReachedMaximum = value >= maximum;
}

// Shared by victory, defeat and evacuation, and to be called once per mission end, or missionDone
// would count the same mission twice.
void StatsContainer::CountMissionEnd(int canticlesUsed)
{
    ++missionDone;
    if (canticlesUsed == 0) ++missionDoneWithoutCanticle;
}

void StatsContainer::OnMissionVictory(std::shared_ptr<Mission> mission, int canticlesUsed)
{
    // Counted before the checks below, so that a mission still counts when the story library or
    // the mission itself is absent.
    CountMissionEnd(canticlesUsed);
    const Dungeon::Entities::StoryLibrary* story = Dungeon::Entities::StoryLibrary::Instance();
    // Without the test for a null mission, an unset entry in the library could match it and count
    // as a boss.
    if (!story || !mission) return;
    // The bosses are recognised by their missions, compared by identity. Winning a lord's mission
    // without a canticle adds one each to missionDone, missionDoneWithoutCanticle and bossKilled.
    for (const auto* lord : {&story->lordMorkhalMission, &story->lordSethnarMission, &story->lordQuthranMission,
                             &story->lordAshbaradMission, &story->lordTirzhelMission, &story->lordVelkhorMission}) {
        if (*lord == mission) ++bossKilled;
    }
    // This one adds to bossKilled like the lords and also sets a flag of its own.
    if (story->orrivaxMission == mission) {
        orrivaxKilled = true;
        ++bossKilled;
    }
}

void StatsContainer::OnMissionDefeat(std::shared_ptr<Mission>, int canticlesUsed)
{
    CountMissionEnd(canticlesUsed);
}

void StatsContainer::OnMissionEvacuate(std::shared_ptr<Mission> mission, int canticlesUsed)
{
    // Leaving after the goal is reached counts as a victory, including its boss. Each branch
    // reaches CountMissionEnd exactly once.
    if (Dungeon::Exploration::Tasks::TaskExploCheckEnd::CheckVictory()) {
        OnMissionVictory(std::move(mission), canticlesUsed);
    } else {
        CountMissionEnd(canticlesUsed);
    }
}

void StatsContainer::OnScanned(Dungeon::Entities::INodeDestroyable* target)
{
    // The cast gives null for a target that belongs to no side, and IsVexil receives that null.
    if (Dungeon::Entities::INodePlayerExtensions::IsVexil(dynamic_cast<const Dungeon::Entities::INodePlayer*>(target))) {
        ++vexilScanned;
    }
}

void StatsContainer::OnExecuteCanticle(std::shared_ptr<Canticle> canticle)
{
    const auto& brought = Dungeon::Exploration::DungeonManager::canticles;
    // Only canticles in the dungeon's own list count; the comparison is by object, so another
    // canticle with equal contents would not match.
    if (canticle && std::find(brought.begin(), brought.end(), canticle) != brought.end()) ++useCanticle;
}

void StatsContainer::Update()
{
    // Checked on each call, so listening resumes by itself if EndListen was called while updates
    // go on.
    if (!IsListening()) StartListen();
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        const Brasswick::Engine::Mouse& mouse = app->Input().GetMouse();
        // Pressing both buttons in the same frame counts as one click.
        if (mouse.GetButtonDown(0) || mouse.GetButtonDown(1)) ++clicks;
    }
    // Time is added only between BattleStart and BattleEnd, which switch inBattle.
    if (inBattle) battleTime += Brasswick::Engine::Time::DeltaTime();
}

// Makes only the containers that are absent and leaves filled ones alone, so it can be called
// before each write. Until then, an absent container means that nothing has been recorded in it.
void StatsContainer::Initialize()
{
    if (!sufferedDamageType) sufferedDamageType.emplace();
    if (!attacksDone) attacksDone.emplace();
    if (!vexilsKilled) vexilsKilled.emplace();
}

std::shared_ptr<StatsContainer> StatsContainer::GetRandom()
{
    auto made = std::make_shared<StatsContainer>();
    made->SetRandom();
    return made;
}

// Fills the container with made-up figures. The values are drawn independently, so they need not
// agree with one another: kills may be in the hundreds while vexilsKilled gains no entries.
// Mission, boss and canticle counts are left as they were.
void StatsContainer::SetRandom()
{
    using Brasswick::Engine::Random;
    Initialize();
    clicks = Random::Range(10000, 30000);
    battleTime = Random::Range(1000.0f, 100000.0f);
    steps = Random::Range(1000.0f, 100000.0f);
    attacks = Random::Range(10, 200);
    damages = Random::Range(1, 150);
    kills = Random::Range(10, 1000);
    dodges = Random::Range(10, 1000);
    deaths = Random::Range(0, 20);
    pvLost = Random::Range(0, 200);
    playedTurns = Random::Range(1, 30);
    discoveredRooms = Random::Range(5, 25);
    using TYPE = DAMAGE_TYPE;
    for (const TYPE type : {TYPE::PHYSICAL, TYPE::ENERGETIC, TYPE::RANDOM_ARMOR, TYPE::ALL_ARMOR, TYPE::ALL,
                            TYPE::HEALTH_PHYSICAL, TYPE::HEALTH_ENERGETIC, TYPE::HEALTH_RANDOM, TYPE::HEALTH,
                            TYPE::NONE}) {
        (*sufferedDamageType)[type] = Random::Range(0, 50);
        (*attacksDone)[type] = Random::Range(0, 50);
    }
    repairedForgewrights = Random::Range(0, 12);
    cpCollected = Random::Range(0, 30);
    halvanniAttacks = Random::Range(0, 30);
}

// Builds a new tally from two others without changing either. The player is not carried over, so
// the sum belongs to nobody until one is set.
StatsContainer operator+(const StatsContainer& a, const StatsContainer& b)
{
    StatsContainer sum;
    sum.clicks = a.clicks + b.clicks;
    sum.battleTime = a.battleTime + b.battleTime;
    sum.steps = a.steps + b.steps;
    sum.attacks = a.attacks + b.attacks;
    sum.damages = a.damages + b.damages;
    sum.kills = a.kills + b.kills;
    sum.dodges = a.dodges + b.dodges;
    sum.deaths = a.deaths + b.deaths;
    sum.pvLost = a.pvLost + b.pvLost;
    sum.playedTurns = a.playedTurns + b.playedTurns;
    sum.discoveredRooms = a.discoveredRooms + b.discoveredRooms;
    for (const StatsContainer* side : {&a, &b}) {
        if (side->vexilsKilled) sum.vexilsKilled->insert(sum.vexilsKilled->end(), side->vexilsKilled->begin(),
                                                         side->vexilsKilled->end());
        if (side->sufferedDamageType) {
            for (const auto& [type, count] : *side->sufferedDamageType) (*sum.sufferedDamageType)[type] += count;
        }
        if (side->attacksDone) {
            for (const auto& [type, count] : *side->attacksDone) (*sum.attacksDone)[type] += count;
        }
    }
    sum.halvanniAttacks = a.halvanniAttacks + b.halvanniAttacks;
    sum.repairedForgewrights = a.repairedForgewrights + b.repairedForgewrights;
    sum.cpCollected = a.cpCollected + b.cpCollected;
    // The flags are joined with or: it is enough that one side has reached the maximum.
    sum.awakeningReachedMaximum = a.awakeningReachedMaximum || b.awakeningReachedMaximum;
    sum.missionDone = a.missionDone + b.missionDone;
    sum.missionDoneWithoutCanticle = a.missionDoneWithoutCanticle + b.missionDoneWithoutCanticle;
    sum.bossKilled = a.bossKilled + b.bossKilled;
    sum.vexilScanned = a.vexilScanned + b.vexilScanned;
    sum.orrivaxKilled = a.orrivaxKilled || b.orrivaxKilled;
    sum.useCanticle = a.useCanticle + b.useCanticle;
    sum.vessantFire = a.vessantFire + b.vessantFire;
    // The sum counts as in battle if either side is.
    sum.inBattle = a.inBattle || b.inBattle;
    return sum;
}

void StatsContainer::LogStats() const {}

void StatsContainer::Log(const std::string& text) const
{
    // Text is written only when verbose is set, with the faction's name in front when the player
    // has one.
    if (!verbose) return;
    if (player && player->Faction()) {
        Brasswick::Engine::Log::Info("[" + player->Faction()->displayName + "] " + text);
    } else {
        Brasswick::Engine::Log::Info(text);
    }
}

// Runs for both writing and reading, so each name is a key of the saved data and changing one cuts
// the link to existing saves. The player and the listening state are not stored.
void StatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("clicks", clicks);
    archive.Field("battleTime", battleTime);
    archive.Field("steps", steps);
    archive.Field("attacks", attacks);
    archive.Field("damages", damages);
    archive.Field("kills", kills);
    archive.Field("dodges", dodges);
    archive.Field("deaths", deaths);
    archive.Field("pvLost", pvLost);
    archive.Field("playedTurns", playedTurns);
    archive.Field("discoveredRooms", discoveredRooms);
    archive.Field("vexilsKilled", vexilsKilled);
    archive.Field("halvanniAttacks", halvanniAttacks);
    archive.Field("sufferedDamageType", sufferedDamageType);
    archive.Field("attacksDone", attacksDone);
    archive.Field("repairedForgewrights", repairedForgewrights);
    archive.Field("cpCollected", cpCollected);
    archive.Field("awakeningReachedMaximum", awakeningReachedMaximum);
    archive.Field("missionDone", missionDone);
    archive.Field("missionDoneWithoutCanticle", missionDoneWithoutCanticle);
    archive.Field("bossKilled", bossKilled);
    archive.Field("vexilScanned", vexilScanned);
    archive.Field("orrivaxKilled", orrivaxKilled);
    archive.Field("useCanticle", useCanticle);
    archive.Field("vessantFire", vessantFire);
    // Stored so that a tally saved during a battle goes on adding battle time once restored.
    archive.Field("inBattle", inBattle);
    // The checks below concern values that came from outside, so writing ends here.
    if (!archive.IsReading()) return;
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
    if (vexilsKilled) {
        for (TYPE kind : *vexilsKilled) {
            // The range check relies on the enum's order, with NONE lowest and KYRATHI_BOSS
            // highest; a kind added outside those bounds would be refused on reading.
            if (kind < TYPE::NONE || kind > TYPE::KYRATHI_BOSS) archive.Fail("unknown value of vexilsKilled");
        }
    }
    // The damage type is the key of each table, so it is the key that is checked, not the count.
    // An absent table passes.
    const auto checkTable = [&](const std::optional<std::map<DAMAGE_TYPE, int>>& table, const char* name) {
        if (!table) return;
        for (const auto& entry : *table) {
            if (!Dungeon::Grids::DamageConstant::IsValid(entry.first)) {
                std::string message = "unknown value of ";
                message += name;
                archive.Fail(message);
            }
        }
    };
    checkTable(sufferedDamageType, "sufferedDamageType");
    checkTable(attacksDone, "attacksDone");
}

} // namespace Cindral::Hub
