#include "tasks/MoveFixture.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "blackbox/ITaskLoadData.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillData.h"
#include "data/SkillContainer.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSorvethShootTrigger.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "platform/core/Random.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchActive.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchDeactive.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"
#include "tasks/interactive/TaskSorvethTriggerShoot.h"
#include "timelines/StepINodeLookAt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace MoveTests {
namespace {

using Entities::IAreaTrigger;
using Entities::NodeVexilSorveth;
using Entities::NodeVexilSorvethData;
using Entities::NodeVexilSorvethShootTrigger;

// The move battle with a sniper of the shipped content on (12, 5), its neural unmaker one use a
// turn, watching along column 12 towards the drudge's row (z = 1). Draws answer near the top of
// their range, so a shot neither misses nor crits.
class SniperOverwatchTest : public MoveFixture {
protected:
    void SetUp() override
    {
        MoveFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFD000000u));
        sniper = Sniper("Sniper", "VexilSorveth_Default", {12, 5});
        ASSERT_NE(sniper, nullptr);
        ASSERT_NE(Weapon(), nullptr) << "the shipped sniper holds its line skill";
    }

    NodeVexilSorveth* Sniper(const std::string& name, const std::string& definition, Cell cell)
    {
        auto* unit = dynamic_cast<NodeVexilSorveth*>(units.Spawn<Entities::VexilSorveth>(
            *app, content.Named<Entities::VexilSorvethDataBase>(definition), name, At(cell), vexil));
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        // As the battle's launch does: the unit takes the skills its equipments give.
        EXPECT_TRUE(Run(std::make_shared<Buffs::Tasks::TaskNodeInit>(unit)));
        StandInCalls::Clear();
        return unit;
    }
    NodeVexilSorvethData& Record() const { return *std::dynamic_pointer_cast<NodeVexilSorvethData>(sniper->Data()); }
    Data::ISkill* Weapon() const { return sniper->GetSkills().Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER).get(); }
    // The uses of this turn of the weapon's item, which holds the weapon's uses.
    int& UsesThisTurn() const { return Weapon()->GetEquipment()->GetDefaultData().nbUseInTurn; }

    // Starts the overwatch towards the cell, as the sniper's ability does.
    void Watch(Cell cell)
    {
        ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(sniper, At(cell)->Position())));
    }
    void Refresh() { ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchRefresh>(sniper))); }
    // The registry's zones that belong to the sniper.
    std::vector<IAreaTrigger*> ZonesOf(const NodeVexilSorveth* owner) const
    {
        std::vector<IAreaTrigger*> found;
        for (IAreaTrigger* zone : Cindral::Config::SearchIAreaTriggerFactory::GetAll()) {
            auto* shot = dynamic_cast<NodeVexilSorvethShootTrigger*>(zone);
            if (shot && shot->GetSorveth() == owner) found.push_back(zone);
        }
        return found;
    }
    std::vector<Cell> CellsOf(IAreaTrigger* zone) const
    {
        std::vector<Cell> cells;
        for (Grids::GridNode* cell : zone->GetGridNodes()) cells.emplace_back(cell->x, cell->z);
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    int Health() const { return drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); }

    NodeVexilSorveth* sniper = nullptr;
};

// What is tested: the zone the start builds, and the one a refresh builds in its place.
// Actions: start the overwatch towards (12, 1); refresh twice.
// Expected: the record watches along the point minus the sniper's position; the zone is the
// line's cells of column 12 within range 8, never a cell linked to the sniper's (12, 4 among
// them), its coordinates the cells' positions in order; each refresh registers a new zone of
// the sniper in place of the old, so exactly one is there, the newest, over the same cells.
TEST_F(SniperOverwatchTest, TheZoneIsTheWeaponsLineLessTheSnipersNeighboursAndOneRefreshReplacesIt)
{
    Watch({12, 1});
    EXPECT_TRUE(Record().overwatch);
    EXPECT_EQ(Record().lookAtDir, At({12, 1})->Position() - sniper->GetPosition()) << "not normalised";

    IAreaTrigger* zone = sniper->GetOverwatchArea();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(ZonesOf(sniper), std::vector<IAreaTrigger*>{zone});
    const std::vector<Cell> cells = CellsOf(zone);
    EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{12, 1}), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{12, 3}), cells.end());
    for (const Cell& cell : cells) {
        EXPECT_EQ(cell.first, 12) << "on the line";
        EXPECT_LE(5 - cell.second, 8) << "within range";
    }
    for (Grids::GridNode* next : At({12, 5})->GetBFSConnectedNodes()) {
        EXPECT_EQ(std::find(zone->GetGridNodes().begin(), zone->GetGridNodes().end(), next), zone->GetGridNodes().end())
            << "a cell next to the sniper: " << next->x << ", " << next->z;
    }
    const std::vector<glm::vec3> coordinates = zone->GetCoordinates();
    ASSERT_EQ(coordinates.size(), zone->GetGridNodes().size());
    for (std::size_t index = 0; index < coordinates.size(); ++index) {
        EXPECT_EQ(coordinates[index], zone->GetGridNodes()[index]->Position());
    }

    // The sniper has turned to the watched point once its steps have played: the refreshes
    // build their zones from the stance it then holds.
    for (int frame = 0; frame < 60; ++frame) app->Tick();
    Refresh();
    IAreaTrigger* second = sniper->GetOverwatchArea();
    ASSERT_NE(second, nullptr);
    const std::vector<Cell> refreshed = CellsOf(second);
    Refresh();
    IAreaTrigger* third = sniper->GetOverwatchArea();
    EXPECT_NE(second, third);
    EXPECT_EQ(ZonesOf(sniper), std::vector<IAreaTrigger*>{third});
    EXPECT_EQ(CellsOf(third), refreshed);
}

// What is tested: the zone's answers to the area-trigger contract, one row per member.
// Actions: start the overwatch and read the zone; end it and read again.
// Expected: the designed answers; active only while the record watches; a stealthy unit cannot set
// it off, an open one and a node without buffs can; the player's units can, the enemy's cannot.
TEST_F(SniperOverwatchTest, TheZoneAnswersTheContractAndOnlyOpenPlayerUnitsSetItOff)
{
    Watch({12, 1});
    IAreaTrigger* zone = sniper->GetOverwatchArea();
    ASSERT_NE(zone, nullptr);
    struct Row {
        const char* member;
        bool answer;
        bool expected;
    };
    const Row rows[] = {
        {"GetPlayerTriggerables is the player's side", zone->GetPlayerTriggerables() == std::vector{cindral}, true},
        {"IsTriggered", zone->GetIsTriggered(), false},
        {"IsActive while watching", zone->GetIsActive(), true},
        {"HasSomethingToTrigger", zone->HasSomethingToTrigger(), true},
        {"TriggerOnlyOnce", zone->TriggerOnlyOnce(), false},
        {"TriggeredWhenAldreadyOnArea", zone->TriggeredWhenAldreadyOnArea(), true},
        {"awake level 0", zone->GetAwakeLevel() == Exploration::AWAKE_LEVEL::LEVEL_0, true},
        {"Trigger is a shot", dynamic_cast<Interactive::Tasks::TaskSorvethTriggerShoot*>(zone->Trigger().get()) != nullptr, true},
        {"the sniper's object", zone->GetSceneObject() == sniper->GetGameObject(), true},
        {"Position", zone->GetPosition() == sniper->GetPosition(), true},
        {"BasePosition", zone->BasePosition() == sniper->GetPosition(), true},
        {"IsShown", zone->IsShown(), false},
        {"StopMove", zone->StopMove(), false},
        {"ActiveVexilActivityUI", zone->ActiveVexilActivityUI(), false},
        {"CanBeTriggeredBy an open unit", zone->CanBeTriggeredBy(drudge), true},
        {"CanBeTriggeredBy a node without buffs", zone->CanBeTriggeredBy(scene->CreateGameObject("Post")->AddComponent<Entities::Node>()), true},
        {"the player's unit on a zone cell", !Cindral::Config::SearchIAreaTriggerFactory::GetAreaTriggers(At({12, 1}), drudge, cindral).empty(), true},
        {"the enemy's unit on a zone cell", !Cindral::Config::SearchIAreaTriggerFactory::GetAreaTriggers(At({12, 1}), warrior, vexil).empty(), false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.answer, row.expected) << row.member;

    zone->SetIsTriggered(true);
    zone->SetIsActive(false);
    zone->SetPosition({40.0f, 0.0f, 40.0f});
    EXPECT_FALSE(zone->GetIsTriggered()) << "set calls are ignored";
    EXPECT_TRUE(zone->GetIsActive());
    EXPECT_EQ(zone->GetPosition(), sniper->GetPosition());
    dynamic_cast<Entities::INodeBuffable&>(*drudge).GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    EXPECT_FALSE(zone->CanBeTriggeredBy(drudge)) << "hidden by stealth";

    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchDeactive>(sniper)));
    EXPECT_FALSE(Record().overwatch);
    EXPECT_EQ(sniper->GetOverwatchArea(), zone) << "the last zone is kept";
    EXPECT_FALSE(zone->GetIsActive());
    EXPECT_TRUE(ZonesOf(sniper).empty()) << "and no longer registered";
}

// What is tested: the overwatch cycle through a walk, one row per case.
// Actions: start the overwatch; the drudge walks the row through (12, 1), or walks within the
// zone, with the weapon's one use free or spent; the warrior's walks are not tried (the zone
// takes only the player's side, above).
// Expected: a free use shoots the drudge once at its first hit point, turns the sniper back to its
// pivot plus the watched direction, and that last use ends the overwatch (zone kept,
// unregistered); a spent use shoots nothing and the overwatch stays on.
TEST_F(SniperOverwatchTest, AWalkIntoTheZoneIsShotOnceWhileTheWeaponHasAUse)
{
    struct Case {
        const char* what;
        std::vector<Cell> path;
        bool used;
        bool shot;
    };
    const std::vector<Cell> kRow{{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}};
    const Case cases[] = {
        {"entering the zone", kRow, false, true},
        {"moving within the zone", {{12, 1}, {12, 2}}, false, true},
        {"no use left", kRow, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        ContentUnits::Place(*drudge, At(c.path.front()));
        UsesThisTurn() = c.used ? 1 : 0;
        Watch({12, 1});
        IAreaTrigger* zone = sniper->GetOverwatchArea();
        ASSERT_NE(zone, nullptr);
        steps.clear();
        const int before = Health();

        ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf(c.path), nullptr), 1200));
        EXPECT_EQ(Health() < before, c.shot);
        EXPECT_EQ(UsesThisTurn(), 1);
        EXPECT_EQ(Record().overwatch, !c.shot) << "the last use ends the overwatch";
        if (c.shot) EXPECT_NE(sniper->GetOverwatchArea(), nullptr) << "the last zone kept";
        EXPECT_EQ(ZonesOf(sniper).size(), c.shot ? 0u : 1u);
        EXPECT_GE(StepsOf("StepINodeLookAt"), c.shot ? 1 : 0);
        if (!c.shot) {
            // Clean slate for the next row.
            ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchDeactive>(sniper)));
        }
    }
}

// What is tested: the shot's aim and the turn that follows it.
// Actions: start the overwatch; run the shot for the drudge on (12, 1), as the zone hands it out.
// Expected: the sniper's last turn on the timeline faces its pivot plus the watched direction,
// after the shot; the drudge is hit.
TEST_F(SniperOverwatchTest, AShotTurnsTheSniperBackToItsWatchedDirection)
{
    ContentUnits::Place(*drudge, At({12, 1}));
    Watch({12, 1});
    auto shot = std::dynamic_pointer_cast<Interactive::Tasks::TaskSorvethTriggerShoot>(sniper->GetOverwatchArea()->Trigger());
    ASSERT_NE(shot, nullptr);
    shot->SetINodeSkillable(drudge);
    const int before = Health();
    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, shot, 1200));
    EXPECT_LT(Health(), before);
    std::vector<const Timelines::StepINodeLookAt*> turns;
    for (const auto& entry : lanes.Of<Timelines::StepINodeLookAt>()) {
        const auto* turn = entry.As<Timelines::StepINodeLookAt>();
        if (turn->GetNodeName() == "Sniper") turns.push_back(turn);
    }
    ASSERT_FALSE(turns.empty());
    const glm::vec3 pivot = sniper->GetPivot()->GetTransform().Position();
    EXPECT_EQ(turns.back()->GetPoint(), pivot + Record().lookAtDir);
}

// What is tested: the refresh outside an overwatch and on a restore.
// Actions: refresh a sniper that never watched; then give its record a saved overwatch along
// column 12 and run its load task, with no start.
// Expected: no zone at first; the restore rebuilds the zone along the saved direction.
TEST_F(SniperOverwatchTest, ARefreshWithoutOverwatchDoesNothingAndARestoreRebuildsTheZone)
{
    Refresh();
    EXPECT_EQ(sniper->GetOverwatchArea(), nullptr);
    EXPECT_TRUE(ZonesOf(sniper).empty());

    Record().overwatch = true;
    Record().lookAtDir = At({12, 1})->Position() - sniper->GetPosition();
    ASSERT_TRUE(Run(sniper->GetLoadTask()));
    IAreaTrigger* zone = sniper->GetOverwatchArea();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(ZonesOf(sniper), std::vector<IAreaTrigger*>{zone});
    const std::vector<Cell> cells = CellsOf(zone);
    EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{12, 2}), cells.end());
    for (const Cell& cell : cells) EXPECT_EQ(cell.first, 12) << "along the saved direction";
}

// What is tested: the zone of a sniper that leaves the battle.
// Actions: start the overwatch; destroy the sniper's object.
// Expected: its zone is no longer in the registry.
TEST_F(SniperOverwatchTest, ADespawnedSniperLeavesNoZoneBehind)
{
    Watch({12, 1});
    IAreaTrigger* zone = sniper->GetOverwatchArea();
    ASSERT_NE(zone, nullptr);
    Brasswick::Engine::GameObject::Destroy(sniper->GetGameObject());
    sniper = nullptr;
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    const auto all = Cindral::Config::SearchIAreaTriggerFactory::GetAll();
    EXPECT_EQ(std::find(all.begin(), all.end(), zone), all.end());
}

// What is tested: a sniper that can have no zone, one row per cause.
// Actions: a watching sniper with a zone registered loses its weapon skill, or gets a direction
// that is not finite; it is refreshed.
// Expected: the old zone leaves the registry, the sniper keeps none, nothing is registered and one
// error names the unit and what is missing; the record keeps its overwatch and direction.
TEST_F(SniperOverwatchTest, ASniperWithoutItsWeaponOrWithABadDirectionHasNoZone)
{
    struct Case {
        const char* what;
        const char* said;
        bool dropSkill;
    };
    const Case cases[] = {
        {"no skill tagged NEURAL_UNMAKER", "NEURAL_UNMAKER", true},
        {"a direction that is not finite", "lookAtDir", false},
    };
    int column = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodeVexilSorveth* broken = Sniper(std::string("Broken ") + c.what, "VexilSorveth_Default", {column++, 7});
        ASSERT_NE(broken, nullptr);
        ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(broken, At({3, 1})->Position())));
        ASSERT_NE(broken->GetOverwatchArea(), nullptr);
        auto record = std::dynamic_pointer_cast<NodeVexilSorvethData>(broken->Data());
        if (c.dropSkill) {
            auto& skills = broken->GetSkills();
            skills.Remove(skills.Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER));
        } else {
            record->lookAtDir.x = std::numeric_limits<float>::quiet_NaN();
        }
        const glm::vec3 direction = record->lookAtDir;

        LogCapture log;
        ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchRefresh>(broken)));
        EXPECT_EQ(broken->GetOverwatchArea(), nullptr);
        EXPECT_TRUE(ZonesOf(broken).empty());
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {broken->GetGameObject()->Name(), c.said}), 1);
        EXPECT_TRUE(record->overwatch);
        EXPECT_EQ(std::isnan(record->lookAtDir.x), std::isnan(direction.x));
    }
}

} // namespace
} // namespace MoveTests
