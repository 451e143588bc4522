// The campaign statistics of a side and a commander's sheet, counted from the game's events on
// the skill-task battle (commander Aldren and a drudge of the player's, a warrior of the enemy's).

#include "support/BattleActionFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "actions/ActionINodeDestroyableRepairCindra.h"
#include "actions/ActionINodeDestroyableRevealLife.h"
#include "data/ISkillExtensions.h"
#include "entities/EntityDataBase.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/INodeHacker.h"
#include "entities/StoryLibrary.h"
#include "hub/Canticle.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/StatsContainer.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Bounds.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleInitialize.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskExploDefeat.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploVictory.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BattleActionTests {
namespace {

using Cindral::Hub::ForgewrightStatsContainer;
using Cindral::Hub::StatsContainer;
using Entities::INodeDestroyable;
using Entities::INodeSkillable;
using VESSANT = Data::BuffVessant::TYPE;
using Execute = UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;

// Every test starts with `stats` already listening for the player's side, so it also counts the
// events of tests that look at another container.
class StatsContainerTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        // A fatal failure in the base set-up ends that function alone, so it has to be asked for
        // here before the fixture's objects are used.
        if (HasFatalFailure()) return;
        stats.SetPlayer(cindral);
        stats.StartListen();
    }
    void TearDown() override
    {
        // These are static, so whatever a test puts there would reach the next one. They are
        // cleared before the base tear-down because the map is built with the fixture's scene and
        // should go first.
        Exploration::DungeonManager::canticles.clear();
        Exploration::DungeonManager::mission.reset();
        Exploration::DungeonManager::map.reset();
        BattleActionFixture::TearDown();
    }

    // Raises a damage of `total` from `source` to `target`.
    static void Damage(INodeSkillable* source, INodeDestroyable* target, int total, HIT_TYPE type = HIT_TYPE::HIT,
                       DAMAGE_TYPE damageType = DAMAGE_TYPE::HEALTH)
    {
        // The event is raised directly, without running the action behind it, so a test chooses
        // total, type and target freely. The hit lives on this stack frame: its pointer is good
        // for the length of the Invoke and must not be kept by a listener.
        BattleHit hit(source, target, type);
        hit.damageType = damageType;
        Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Invoke(total, target, &hit);
    }
    static void Kill(INodeSkillable* source, INodeDestroyable* target)
    {
        // Source and target may be the same unit, which is how the tests stand in for a trap or a
        // damage over time.
        BattleHit hit(source, target);
        UnitTurn::Tasks::TaskINodeSkillableKill::OnExecute.Invoke(hit);
    }
    static void Heal(INodeDestroyable* target, int health, int armor)
    {
        // No source is given, since the containers credit a repair to the unit that is repaired
        // and not to whoever repairs it.
        BattleHit hit(nullptr, target);
        hit.Points(TYPE::HEALTH, health).Points(TYPE::ARMOR_PHYSICAL, armor);
        // Makes raw and clamped points differ. For Heal(self, 3, 2) the raw health is 13, so a sum
        // that used it could not come out at the 5 which the commander's sheet expects.
        hit.values.Set(TYPE::HEALTH, health + 10);  // raw points count nowhere
        Actions::ActionINodeDestroyableRepairCindra::OnRepair.Invoke(target, &hit);
    }
    static void Collect(INodeSkillable* collector, int amount)
    {
        // The event carries an INodeHacker, so the unit is cast across. For a unit that is not one
        // the cast gives null, and the event is then raised without a collector.
        Buffs::Tasks::TaskINodeTacticalPointCollect::OnCognitionCollected.Invoke(dynamic_cast<Entities::INodeHacker*>(collector),
                                                                                 nullptr, amount);
    }
    // Every event of the statistics once, with player and enemy units alike.
    void RaiseEverything()
    {
        Battle::Tasks::TaskBattleInitialize::OnExecute.Invoke();
        Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Invoke();
        Battle::Tasks::TaskBattleEnd::OnExecute.Invoke();
        // The second pass swaps the roles, so each unit is once the source and once the target.
        for (INodeSkillable* unit : {static_cast<INodeSkillable*>(commander), static_cast<INodeSkillable*>(warrior)}) {
            INodeDestroyable* other = unit == commander ? static_cast<INodeDestroyable*>(warrior) : commander;
            Damage(unit, other, 3);
            Kill(unit, other);
            UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Invoke(unit, 2.0f);
            Execute::OnAttack.Invoke(unit, nullptr, nullptr, VESSANT::CRITICAL);
            // An outcome other than NONE is needed here, because a weapon spirit without an
            // outcome is not counted.
            Execute::OnVessant.Invoke(unit, nullptr, nullptr, VESSANT::CRITICAL);
            Heal(other, 1, 1);
            Collect(unit, 1);
            Actions::ActionINodeDestroyableRevealLife::OnScanned.Invoke(other);
        }
        Exploration::Tasks::TaskDungeonAwakeIncrease::OnAwakeIncrease.Invoke(5, 5);
        // The missions and the canticle in these last calls are null. A listening container has to
        // accept that and still count the end of the mission.
        Exploration::Tasks::TaskExploVictory::OnMissionVictory.Invoke(nullptr, 0);
        Exploration::Tasks::TaskExploDefeat::OnMissionDefeat.Invoke(nullptr, 0);
        Exploration::Tasks::TaskExploIdle::OnMissionEvacute.Invoke(nullptr, 0);
        UnitTurn::Tasks::TaskINodeControllableControlMe::OnMissionEvacute.Invoke(nullptr, 0);
        Battle::Tasks::TaskCanticleActivate::OnExecute.Invoke(nullptr);
    }

    // A member, so it is destroyed after TearDown and still listening at that point: its
    // destructor has to take it off the static events.
    StatsContainer stats;
};

// One line of the table. The test takes `read` before and after `raise` and compares the
// difference with the expected amount. Flags are read as 1 or 0, so that one float serves both
// flags and counters.
struct EventRow {
    const char* name;
    // Raises the event once; `own` picks the player's unit (or the counted case) over the enemy's.
    std::function<void(bool own)> raise;
    std::function<float(const StatsContainer&)> read;
    // Expected difference for raise(true), with otherDelta for raise(false). A counter that looks
    // at the side has amounts such as 7 and 0; one that does not has the same amount twice, such
    // as 4 and 4 for cognition.
    float ownDelta;
    float otherDelta;
};

TEST_F(StatsContainerTest, EachEventMovesItsCounterForThePlayersSideOnly)
{
    // Each event raised once by a unit of the player's side and once by one of the enemy's (or,
    // for the events without a side, the counted case and the other): its counter moves by the
    // row's amounts and no other.
    using Mission = Cindral::Hub::Mission;
    const auto brought = std::make_shared<Cindral::Hub::Canticle>();
    Exploration::DungeonManager::canticles = {brought};
    // `own` and `foe` return opposite sides for the same argument, so Damage(own(mine), foe(mine),
    // 7) crosses the sides both times: commander on warrior for true, warrior on commander for
    // false. The second leaves the damage dealt where it was.
    auto own = [this](bool mine) -> INodeSkillable* { return mine ? static_cast<INodeSkillable*>(commander) : warrior; };
    auto foe = [this](bool mine) -> INodeDestroyable* { return mine ? static_cast<INodeDestroyable*>(warrior) : commander; };
    // A few rows pin down limits. A battle end adds a played turn by itself, even when no full
    // turn has ended. Awakening counts as reached at 9 of 9 and not at 8 of 9. Damage taken and
    // death have the warrior strike itself in their other case, so the enemy's own losses must not
    // be put down to the side.
    const std::vector<EventRow> rows{
        {"battle start", [](bool) { Battle::Tasks::TaskBattleInitialize::OnExecute.Invoke(); },
         [](const StatsContainer& s) { return s.inBattle ? 1.0f : 0.0f; }, 1, 1},
        {"battle end", [](bool) { Battle::Tasks::TaskBattleEnd::OnExecute.Invoke(); },
         [](const StatsContainer& s) { return float(s.playedTurns); }, 1, 1},
        {"full turn end", [](bool) { Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Invoke(); },
         [](const StatsContainer& s) { return float(s.playedTurns); }, 1, 1},
        {"damage dealt", [&](bool mine) { Damage(own(mine), foe(mine), 7); },
         [](const StatsContainer& s) { return float(s.damages); }, 7, 0},
        {"damage taken", [&](bool mine) { Damage(warrior, mine ? static_cast<INodeDestroyable*>(drudge) : warrior, 7); },
         [](const StatsContainer& s) { return float(s.pvLost); }, 7, 0},
        {"kill", [&](bool mine) { Kill(own(mine), foe(mine)); },
         [](const StatsContainer& s) { return float(s.kills); }, 1, 0},
        {"death", [&](bool mine) { Kill(warrior, mine ? static_cast<INodeDestroyable*>(drudge) : warrior); },
         [](const StatsContainer& s) { return float(s.deaths); }, 1, 0},
        {"move", [&](bool mine) { UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Invoke(own(mine), 2.5f); },
         [](const StatsContainer& s) { return s.steps; }, 2.5f, 0},
        {"attack", [&](bool mine) { Execute::OnAttack.Invoke(own(mine), nullptr, nullptr, VESSANT::NONE); },
         [](const StatsContainer& s) { return float(s.attacks); }, 1, 0},
        {"weapon spirit", [&](bool mine) { Execute::OnVessant.Invoke(own(mine), nullptr, nullptr, VESSANT::HALF); },
         [](const StatsContainer& s) { return float(s.vessantFire); }, 1, 0},
        {"weapon spirit without an outcome", [&](bool mine) { Execute::OnVessant.Invoke(own(mine), nullptr, nullptr, VESSANT::NONE); },
         [](const StatsContainer& s) { return float(s.vessantFire); }, 0, 0},
        {"repair of a commander", [&](bool mine) { Heal(mine ? static_cast<INodeDestroyable*>(commander) : drudge, 2, 1); },
         [](const StatsContainer& s) { return float(s.repairedForgewrights); }, 1, 0},
        {"cognition, whoever collects", [&](bool mine) { Collect(own(mine), 4); },
         [](const StatsContainer& s) { return float(s.cpCollected); }, 4, 4},
        {"awakening at its maximum", [](bool mine) { Exploration::Tasks::TaskDungeonAwakeIncrease::OnAwakeIncrease.Invoke(mine ? 9 : 8, 9); },
         [](const StatsContainer& s) { return s.awakeningReachedMaximum ? 1.0f : 0.0f; }, 1, 0},
        {"victory", [](bool) { Exploration::Tasks::TaskExploVictory::OnMissionVictory.Invoke(std::make_shared<Mission>(), 1); },
         [](const StatsContainer& s) { return float(s.missionDone); }, 1, 1},
        {"defeat", [](bool) { Exploration::Tasks::TaskExploDefeat::OnMissionDefeat.Invoke(std::make_shared<Mission>(), 1); },
         [](const StatsContainer& s) { return float(s.missionDone); }, 1, 1},
        {"scan of an enemy unit", [&](bool mine) { Actions::ActionINodeDestroyableRevealLife::OnScanned.Invoke(foe(mine)); },
         [](const StatsContainer& s) { return float(s.vexilScanned); }, 1, 0},
        {"canticle brought", [&](bool mine) {
             // Both canticles are made the same way and differ in nothing but their identity, so
             // the container has to look for the very object held in DungeonManager::canticles.
             auto canticle = mine ? brought : std::make_shared<Cindral::Hub::Canticle>();
             Battle::Tasks::TaskCanticleActivate::OnExecute.Invoke(canticle); },
         [](const StatsContainer& s) { return float(s.useCanticle); }, 1, 0},
        {"evacuation by the exit", [](bool) { Exploration::Tasks::TaskExploIdle::OnMissionEvacute.Invoke(std::make_shared<Mission>(), 1); },
         [](const StatsContainer& s) { return float(s.missionDone); }, 1, 1},
        {"evacuation by a unit", [](bool) { UnitTurn::Tasks::TaskINodeControllableControlMe::OnMissionEvacute.Invoke(std::make_shared<Mission>(), 1); },
         [](const StatsContainer& s) { return float(s.missionDone); }, 1, 1},
    };
    for (const EventRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The counters are not reset between rows or cases and keep growing, which is why
        // differences are compared and not totals.
        for (const bool mine : {true, false}) {
            SCOPED_TRACE(mine ? "own" : "other");
            // The two flags start down, so that each case is read from the same state.
            stats.inBattle = false;
            stats.awakeningReachedMaximum = false;
            // The copy has to stand still while the event runs. If copying a listening container
            // made the copy listen too, both would move together and every difference would be 0.
            StatsContainer before = stats;
            row.raise(mine);
            // Battle start shows why the flags are lowered first: with inBattle left up by the own
            // case, the other case would read 1 - 1 = 0 and miss its expected 1.
            EXPECT_FLOAT_EQ(row.read(stats) - row.read(before), mine ? row.ownDelta : row.otherDelta);
        }
    }
}

TEST_F(StatsContainerTest, AttacksAreCountedByTheSkillsDamageTypeAndTroopsApart)
{
    // The drudge strikes with a skill, a soldier troop attacks without one: both are attacks, each
    // under its damage type, and only the troop's is a soldier attack.
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    ASSERT_NE(strike, nullptr);
    const DAMAGE_TYPE type = Data::ISkillExtensions::GetDamageType(*strike);
    // The troop's attack has no skill and is filed under NONE. If the strike had that type as
    // well, both attacks would share one entry holding 2, and the two checks at the end could not
    // tell them apart.
    ASSERT_NE(type, DAMAGE_TYPE::NONE);
    // Spawned for the player's side, as attacks by the enemy are not counted at all.
    auto* ranger = dynamic_cast<INodeSkillable*>(units.Spawn<Entities::HalvanniRanger>(
        *app, content.Named<Entities::HalvanniRangerDataBase>("Troop_HalvanniRanger"), "Ranger", grid->GetNode(3, 3), cindral));
    ASSERT_NE(ranger, nullptr);
    Execute::OnAttack.Invoke(drudge, strike, nullptr, VESSANT::NONE);
    Execute::OnAttack.Invoke(ranger, nullptr, nullptr, VESSANT::NONE);
    EXPECT_EQ(stats.attacks, 2);
    // The troop's attack is in both counters: 1 of the 2 attacks, not a third one beside them.
    EXPECT_EQ(stats.halvanniAttacks, 1);
    EXPECT_EQ((*stats.attacksDone)[type], 1);
    EXPECT_EQ((*stats.attacksDone)[DAMAGE_TYPE::NONE], 1);
}

TEST_F(StatsContainerTest, ADodgeIsADodgeAndAHitIsLifeLostByType)
{
    // The drudge dodges a hit of the warrior, then takes 7 energetic points; the commander's dodged
    // hit on the warrior still adds its total (0) to the damage dealt.
    Damage(warrior, drudge, 0, HIT_TYPE::DODGE);
    EXPECT_EQ(stats.dodges, 1);
    EXPECT_EQ(stats.pvLost, 0);
    // A dodge must not even create an entry for its damage type, so the table is empty and not
    // filled with zeros.
    EXPECT_TRUE(stats.sufferedDamageType->empty());
    Damage(warrior, drudge, 7, HIT_TYPE::HIT, DAMAGE_TYPE::ENERGETIC);
    EXPECT_EQ(stats.pvLost, 7);
    // The table counts hits and not points: 7 energetic points in one hit raise pvLost by 7 and
    // this entry by 1.
    EXPECT_EQ((*stats.sufferedDamageType)[DAMAGE_TYPE::ENERGETIC], 1);
    Damage(commander, warrior, 0, HIT_TYPE::DODGE);
    EXPECT_EQ(stats.damages, 0);
    EXPECT_EQ(stats.dodges, 1) << "the enemy's dodge is not the side's";
    // The same pair with a real hit, to show that the 0 above came from the hit's total and not
    // from a commander who is not being counted.
    Damage(commander, warrior, 5);
    EXPECT_EQ(stats.damages, 5);
}

TEST_F(StatsContainerTest, KillsOfRevivedEnemiesCountOnceAndPlayerDeathsEveryTime)
{
    // The commander kills a never-revived warrior (its kind is listed), then a warrior revived
    // once (nothing); the warrior kills the drudge twice, though it was revived once; the drudge
    // then falls by its own hit.
    Kill(commander, warrior);
    // The list is checked with ASSERT because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(stats.kills, 1);
    ASSERT_EQ(stats.vexilsKilled->size(), 1u);
    EXPECT_EQ(stats.vexilsKilled->front(), warrior->GetEntity()->GetEntityType());
    // The warrior keeps this revival for the rest of the test, so the commander's later kill of it
    // gives 0 on the sheet as well.
    warrior->Revive();
    Kill(commander, warrior);
    EXPECT_EQ(stats.kills, 1);
    EXPECT_EQ(stats.vexilsKilled->size(), 1u);
    drudge->Revive();
    Kill(warrior, drudge);
    Kill(warrior, drudge);
    // The drudge had been revived before both kills, yet both count: the check for revived units
    // applies to kills of enemies and not to losses of the side.
    EXPECT_EQ(stats.deaths, 2);
    EXPECT_EQ(stats.kills, 1);
    // A unit that is its own hit's source (a trap, a damage over time) dies, and nobody of the
    // player's killed it.
    Kill(drudge, drudge);
    EXPECT_EQ(stats.deaths, 3);
    EXPECT_EQ(stats.kills, 1);

    // The commander's sheet follows the same rule.
    ForgewrightStatsContainer sheet;
    sheet.Listen(commander);
    Kill(commander, warrior);
    EXPECT_EQ(sheet.statEnemiesKilled, 0);
    // The drudge belongs to the player and has been revived too, yet it counts on the sheet. What
    // is left out there is the revived enemy, not the revived unit in general.
    Kill(commander, drudge);
    EXPECT_EQ(sheet.statEnemiesKilled, 1);
    // Source and target are both the sheet's unit, so the hit matches as killer and as victim. It
    // must count as the death and not as a kill as well.
    Kill(commander, commander);
    EXPECT_EQ(sheet.statEnemiesKilled, 1) << "dying on a trap kills nobody";
    EXPECT_EQ(sheet.statDeath, 1);
}

TEST_F(StatsContainerTest, ABattleCountsItsTurnsPlusOneAndClicksAndTimeComeFromTheFrames)
{
    // A battle with three full-turn ends adds four played turns and is on between start and end.
    Battle::Tasks::TaskBattleInitialize::OnExecute.Invoke();
    EXPECT_TRUE(stats.inBattle);
    // The three turn ends give 3 and the battle end adds the last one, which makes the 4 checked
    // below.
    for (int turn = 0; turn < 3; ++turn) Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Invoke();
    Battle::Tasks::TaskBattleEnd::OnExecute.Invoke();
    EXPECT_FALSE(stats.inBattle);
    EXPECT_EQ(stats.playedTurns, 4);

    // Then, over scripted frames, a fresh container: its first update listens; button 0 and 1
    // presses are clicks, button 2 is not; battle time grows only in battle.
    StatsContainer run;
    // StartListen is deliberately absent: the first Update has to do it, and the check inside the
    // loop already holds on frame 0.
    run.SetPlayer(cindral);
    auto& script = app->Input().Script();
    // The loop ticks before it updates, so its first pass runs on the frame after the current one.
    // Six passes cover `first` to `first + 5` and with them all three clicks, the last on `first +
    // 4`.
    const std::int64_t first = Brasswick::Engine::Time::FrameCount() + 1;
    script.Click(first, 0, {5.0f, 5.0f});
    script.Click(first + 2, 1, {5.0f, 5.0f});
    script.Click(first + 4, 2, {5.0f, 5.0f});
    float inBattleTime = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {
        app->Tick();
        // Comes after the tick and before the update, so frame 3 already counts as battle time.
        // Frames 3, 4 and 5 are added up, and frames 0 to 2 are not.
        if (frame == 3) Battle::Tasks::TaskBattleInitialize::OnExecute.Invoke();
        run.Update();
        EXPECT_TRUE(run.IsListening());
        // Adds the same frame time that Update has just seen, so the expected sum does not depend
        // on how long a frame is.
        if (run.inBattle) inBattleTime += Brasswick::Engine::Time::DeltaTime();
    }
    EXPECT_EQ(run.clicks, 2);
    EXPECT_GT(inBattleTime, 0.0f);
    EXPECT_FLOAT_EQ(run.battleTime, inBattleTime);
}

TEST_F(StatsContainerTest, MissionEndsCountMissionsCanticlesAndBosses)
{
    // Victories, defeats and evacuations with and without canticles, on plain, lord and star-god
    // missions; an evacuation counts as won when the primary objective has succeeded.
    auto* story = const_cast<Entities::StoryLibrary*>(Entities::StoryLibrary::Instance());
    ASSERT_NE(story, nullptr);
    // The fatal checks stand before the swap. After it the test uses EXPECT, so a failed row
    // cannot leave the function before the mission is restored.
    ASSERT_NE(story->lordMorkhalMission, nullptr);
    const auto lord = story->lordMorkhalMission;
    const auto starGod = std::make_shared<Cindral::Hub::Mission>();
    const auto savedStarGod = story->orrivaxMission;
    story->orrivaxMission = starGod;
    const auto plain = std::make_shared<Cindral::Hub::Mission>();
    // The current mission: its primary objective succeeds once a map without its events is up.
    const auto current = std::make_shared<Cindral::Hub::Mission>();
    current->primaryObjective = std::make_shared<Cindral::Hub::MissionObjective>();
    current->primaryObjective->completeSpecificsEvents = std::make_shared<Cindral::Hub::ObjectiveCompleteSpecificsEvents>();
    // Set apart from the missions that the rows pass with their events: an evacuation is judged by
    // the objective of this current mission, while the mission in the event decides whether a boss
    // was beaten.
    Exploration::DungeonManager::mission = current;
    enum class END { VICTORY, DEFEAT, EVACUATE };
    // `canticles` is the number passed with the event. The expected `withoutCanticle` follows from
    // it alone: 1 for 0 canticles, on a defeat or an evacuation too, and 0 for one or more.
    struct Row {
        const char* name;
        END end;
        std::shared_ptr<Cindral::Hub::Mission> mission;
        int canticles;
        bool objectiveDone;
        int done, withoutCanticle, bosses;
        bool starGodKilled;
    };
    // The lord mission appears with each kind of end. It gives a boss when won or when evacuated
    // with the objective done, and none on a defeat or an evacuation without it. The star-god
    // mission counts as a boss and raises its own flag besides.
    const std::vector<Row> rows{
        {"victory without canticles", END::VICTORY, plain, 0, false, 1, 1, 0, false},
        {"victory with a canticle", END::VICTORY, plain, 1, false, 1, 0, 0, false},
        {"lord mission won", END::VICTORY, lord, 2, false, 1, 0, 1, false},
        {"star-god mission won", END::VICTORY, starGod, 0, false, 1, 1, 1, true},
        {"defeat", END::DEFEAT, lord, 0, false, 1, 1, 0, false},
        {"evacuation, objective done: a victory", END::EVACUATE, lord, 0, true, 1, 1, 1, false},
        {"evacuation, objective not done", END::EVACUATE, lord, 1, false, 1, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh container for each row, so the expected numbers are totals. No side is set on
        // it, as the end of a mission is counted without one.
        StatsContainer run;
        run.StartListen();
        // The map is what decides the objective here: with one present, the objective without
        // events counts as succeeded.
        if (row.objectiveDone) {
            Brasswick::Engine::Bounds bounds;
            bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(10.0f, 10.0f, 0.0f));
            Exploration::DungeonManager::map = std::make_unique<Exploration::Map>(nullptr, bounds, scene);
        } else {
            // Needed for the last row, which follows the one that put up a map. With that map
            // still there its evacuation would count as a victory and add a boss.
            Exploration::DungeonManager::map.reset();
        }
        if (row.end == END::VICTORY) Exploration::Tasks::TaskExploVictory::OnMissionVictory.Invoke(row.mission, row.canticles);
        if (row.end == END::DEFEAT) Exploration::Tasks::TaskExploDefeat::OnMissionDefeat.Invoke(row.mission, row.canticles);
        if (row.end == END::EVACUATE) Exploration::Tasks::TaskExploIdle::OnMissionEvacute.Invoke(row.mission, row.canticles);
        EXPECT_EQ(run.missionDone, row.done);
        EXPECT_EQ(run.missionDoneWithoutCanticle, row.withoutCanticle);
        EXPECT_EQ(run.bossKilled, row.bosses);
        EXPECT_EQ(run.orrivaxKilled, row.starGodKilled);
    }
    story->orrivaxMission = savedStarGod;
}

TEST_F(StatsContainerTest, ListeningIsOnceAndEndsWithTheContainer)
{
    // Listening twice counts an event once; after EndListen nothing counts; a listening
    // container destroyed, then every event raised, touches no freed memory.
    StatsContainer run;
    run.SetPlayer(cindral);
    run.StartListen();
    // A second registration would count the next event twice and give 2 played turns where 1 is
    // expected.
    run.StartListen();
    Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Invoke();
    EXPECT_EQ(run.playedTurns, 1);
    run.EndListen();
    Battle::Tasks::TaskBattleFullTurnEnd::OnExecute.Invoke();
    // Still 1: EndListen stops the counting but keeps what has been counted.
    EXPECT_EQ(run.playedTurns, 1);
    {
        // Both objects leave this block while listening, without EndListen or Unlisten, so their
        // destructors alone must remove them from the events.
        auto gone = std::make_unique<StatsContainer>();
        gone->SetPlayer(cindral);
        gone->StartListen();
        auto sheet = std::make_unique<ForgewrightStatsContainer>();
        sheet->Listen(commander);
    }
    // A handler left behind by the two destroyed objects would be called here. That shows as a
    // crash or in a memory checker rather than in an expectation.
    RaiseEverything();
    EXPECT_GT(stats.missionDone, 0) << "the side's own container still counts";
}

TEST_F(StatsContainerTest, TheLogNamesTheSideWhenVerbose)
{
    LogCapture log;
    stats.Log("counted");
    // No player is set and `verbose` is not touched, so this shows two things at once: Log works
    // without a side to name, and messages are on by default.
    StatsContainer sideless;
    sideless.Log("alone");
    sideless.verbose = false;
    sideless.Log("silent");
    stats.LogStats();
    // Read from the faction and not written out, so the test holds whatever the side is called.
    const std::string faction = cindral->Faction()->displayName;
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"[" + faction + "] counted"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"alone"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"silent"}), 0);
    // The total is the one "counted" and the one "alone". It also catches lines whose text the
    // three checks above do not look for.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log), 2) << "LogStats writes nothing";
}

TEST_F(StatsContainerTest, TheCommandersSheetCountsItsOwnUnitOnly)
{
    // The sheet bound to Aldren counts his damage, kills, death, moves, repairs and cognition;
    // the drudge's deeds change nothing; after Unlisten nothing counts; a clone copies the
    // counters and listens to nothing.
    ForgewrightStatsContainer sheet;
    sheet.Listen(commander);
    // The drudge goes first with exactly the same deeds as the commander, so a sheet that ignored
    // who acted would end with double the numbers, such as 20 damage dealt in place of 10.
    for (INodeSkillable* unit : {static_cast<INodeSkillable*>(drudge), static_cast<INodeSkillable*>(commander)}) {
        INodeDestroyable* self = dynamic_cast<INodeDestroyable*>(unit);
        Damage(unit, warrior, 6);
        // A critical hit counts twice over: its 4 points join the 6 of the plain hit to make 10,
        // and it adds 1 to the critical attacks.
        Damage(unit, warrior, 4, HIT_TYPE::HIT_CRITICAL);
        Damage(warrior, self, 5);
        // Adds to the dodges and leaves the damage suffered at 5.
        Damage(warrior, self, 0, HIT_TYPE::DODGE);
        Kill(unit, warrior);
        Kill(warrior, self);
        UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Invoke(unit, 1.5f);
        Heal(self, 3, 2);
        Collect(unit, 4);
    }
    EXPECT_EQ(sheet.statDamageDealt, 10);
    EXPECT_EQ(sheet.statCriticalAttacks, 1);
    EXPECT_EQ(sheet.statDamageSuffered, 5);
    EXPECT_EQ(sheet.statDodgeAttack, 1);
    EXPECT_EQ(sheet.statEnemiesKilled, 1);
    EXPECT_EQ(sheet.statDeath, 1);
    EXPECT_FLOAT_EQ(sheet.statFoot, 1.5f);
    // Health and armour are added together, 3 + 2 = 5.
    EXPECT_EQ(sheet.statPointsRepaired, 5) << "the clamped points";
    // Checked on condition, since Collect raises its event with a null collector when the
    // commander is not an INodeHacker, and nothing could then be credited to him.
    if (dynamic_cast<Entities::INodeHacker*>(static_cast<INodeSkillable*>(commander))) EXPECT_EQ(sheet.statCPExtracted, 4);
    EXPECT_EQ(sheet.statEnemiesScanned, 0);
    EXPECT_EQ(sheet.statArmorBroken, 0);

    // Deployments and equipped augments are added by direct calls, so they do not depend on the
    // sheet being bound to a unit.
    sheet.AddDeployment();
    sheet.AddAugmentEquipped();
    // Taken while the sheet is still bound, so that the clone really has a unit and a listening
    // state to leave behind.
    const auto clone = sheet.Clone();
    EXPECT_FALSE(clone->IsListening());
    EXPECT_EQ(clone->GetUnit(), nullptr);
    EXPECT_EQ(clone->statDamageDealt, 10);
    EXPECT_EQ(clone->statDeployments, 1);
    EXPECT_EQ(clone->statAugmentEquiped, 1);
    EXPECT_FLOAT_EQ(clone->statFoot, 1.5f);
    EXPECT_EQ(clone->statPointsRepaired, 5);

    // Lets go of the unit as well as the events, and keeps the counters. The deeds that follow
    // repeat the counted kinds, and the totals must stay as they were.
    sheet.Unlisten();
    EXPECT_EQ(sheet.GetUnit(), nullptr);
    Damage(commander, warrior, 6);
    Damage(warrior, commander, 5);
    Kill(warrior, commander);
    UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Invoke(commander, 1.0f);
    Heal(commander, 1, 1);
    Collect(commander, 1);
    EXPECT_EQ(sheet.statDamageDealt, 10);
    EXPECT_EQ(sheet.statDamageSuffered, 5);
    EXPECT_EQ(sheet.statDeath, 1);
    EXPECT_FLOAT_EQ(sheet.statFoot, 1.5f);
    EXPECT_EQ(sheet.statPointsRepaired, 5);
    // The clone was made before Unlisten and the commander has dealt 6 more since. Had it been
    // listening, it would now hold 16.
    EXPECT_EQ(clone->statDamageDealt, 10) << "the clone never listened";
}

} // namespace
} // namespace BattleActionTests
