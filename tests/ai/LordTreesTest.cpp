/*
 * Plays one AI turn for each of several shipped bosses and compares the skills used with a table.
 * A row's stage function builds the situation through the fixture's helpers and returns the acting
 * unit. The test body then records that unit's cell and armour, plays the turn and compares the
 * used skills. Last, the row's optional check reads the result, using the recorded values or the
 * fallen warrior kept on the fixture. The recording must come after staging and before the turn,
 * or the checks would have no starting state to compare with.
 */
#include "ActionNodesFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeKyrathiBossData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "grid/GridNode.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "support/MainTask.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace LordTreesTestFile {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonManager;
using E::NodeControllable;

// Declared ahead because the function types in Row name the fixture before it is defined.
class LordTreesTest;

// One situation of a shipped lord: how the room is staged (the lord returned), the lord's skills
// its turn uses (by asset name), and what else the turn must have done.
struct Row {
    // A null return from stage fails the test. The order of names in used does not matter, and an
    // empty list means no skill may be used. An empty check is skipped, which leaves the row
    // judged by its skills and by the turn having ended.
    const char* what;
    std::function<NodeControllable*(LordTreesTest&)> stage;
    std::vector<std::string> used;
    std::function<void(LordTreesTest&, NodeControllable&)> check;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace. Without
// it, a failing parameter would be printed as raw bytes instead of the situation's name.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.what;
}

// The shipped lords and the sect boss with their shipped definitions and trees, placed in the AI
// room as the battle places them, the commander far off; both sides hold 5 cognition points.
class LordTreesTest : public ActionNodesFixture, public ::testing::WithParamInterface<Row> {
public:
    using ActionNodesFixture::cindral;
    using ActionNodesFixture::content;

    // Spawns an Entity on the vexil side from the shipped definition of that asset name, then
    // gives it what the turn expects of a placed unit: an identity, an active record, fresh search
    // data and blocked cells.
    template <class Entity, class Definition>
    NodeControllable* Shipped(const std::string& definition, const std::string& name, Cell cell)
    {
        auto* unit = dynamic_cast<NodeControllable*>(
            units.Spawn<Entity>(*app, content.Named<Definition>(definition), name, At(cell), vexil));
        // The function returns a value, so a fatal assertion cannot be used here. The failure is
        // recorded and null is passed up, through the stage function, to the assertion in the test
        // body.
        EXPECT_NE(unit, nullptr) << definition;
        if (!unit) return nullptr;
        auto* id = unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        unit->Record().isActive = true;
        unit->RefreshSearch();
        // The unit's own cells are blocked while it stands on them. The teleport row relies on
        // this when it expects the starting cell to be walkable again.
        SetCellsWalkable(*unit, false);
        return unit;
    }
    NodeControllable* Tirzhel(bool awake)
    {
        NodeControllable* lord = Shipped<E::VexilLordTirzhel, E::VexilLordTirzhelDataBase>("VexilLordTirzhel_Default", "Tirzhel", {3, 3});
        // The reference cast throws if the record is of another type, so a mismatched definition
        // cannot leave the flag silently unset.
        if (lord) dynamic_cast<E::NodeVexilLordTirzhelData&>(lord->Record()).isActivated = awake;
        return lord;
    }
    NodeControllable* Quthran(bool awake)
    {
        NodeControllable* lord = Shipped<E::VexilLordQuthran, E::VexilLordQuthranDataBase>("VexilLordQuthran_Default", "Quthran", {3, 3});
        if (lord) dynamic_cast<E::NodeVexilLordQuthranData&>(lord->Record()).isActivated = awake;
        return lord;
    }
    // A warrior of the lord's side fallen beside it, still to be revived.
    NodeControllable* Fallen()
    {
        NodeControllable* warrior = Place(Kind::Warrior, {6, 3});
        if (!warrior) return nullptr;
        // The fallen state is written directly, with no damage dealt: zero health together with
        // the revivable mark.
        warrior->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
        warrior->Record().isRevivable = true;
        return warrior;
    }
    // Finds the side by identity of its player object. The -1 for an unknown side differs from
    // both 0 and 5, the values the rows expect, so a missing side cannot pass for a drained one.
    static int Points(const std::shared_ptr<E::Player>& side)
    {
        for (auto* each : DungeonManager::players) {
            if (each->GetPlayer() == side) return each->GetNodePlayerData()->tacticalPoint;
        }
        return -1;
    }
    // Filled in by a stage function or the test body and read by the row checks. These are public
    // because the row lambdas are not members of the fixture.
    NodeControllable* fallen = nullptr;
    GridNode* startCell = nullptr;
    int armourPhysical = 0;
    int armourEnergetic = 0;

protected:
    void SetUp() override
    {
        ActionNodesFixture::SetUp();
        if (HasFatalFailure()) return;
        // Opposite the cell {3, 3} where the rows put their lords: eight cells away on each axis.
        ASSERT_TRUE(Place(Kind::Aldren, {11, 11}));
        // A known starting amount lets a row tell a theft (5 down to 0) from a turn that took
        // nothing (still 5).
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }

    // The unit's AI turn from its own tree, played until the turn has ended; each story message is
    // read on as the player would.
    void PlayTurn(NodeControllable& unit)
    {
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(&unit), done));
        // The frame limit keeps a tree that never finishes from hanging the run; the expectation
        // after the loop then reports that the turn did not end.
        for (int frame = 0; frame < 8 * kStrikeFrames && !MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>();
             ++frame) {
            auto* dialogue = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
            // Messages are confirmed before the frame is ticked, on every frame, so a turn with
            // several of them keeps moving.
            if (dialogue && dialogue->InProgress()) dialogue->Validate();
            Tick();
        }
        EXPECT_TRUE(unit.HasEndedTurn());
    }
    // The names of the unit's skills used so far, in the unit's own order.
    static std::vector<std::string> Used(NodeControllable& unit)
    {
        std::vector<std::string> used;
        const Cindral::Dungeon::Data::SkillContainer* skills = unit.FindSkills();
        if (!skills) return used;
        for (const auto& skill : skills->GetAllSkills()) {
            const auto* data = skill ? skill->GetData() : nullptr;
            // The counter covers the whole fight, but each row gets a new fixture and plays a
            // single turn, so it amounts to this turn's uses. A skill is listed once however often
            // it was used, and one without a referenced asset has no name to list.
            if (data && data->nbUseInFight > 0 && skill->GetRefSkill()) used.push_back(skill->GetRefSkill()->name);
        }
        return used;
    }
};

// What: each shipped lord's and the sect boss's own tree uses that unit's abilities in the
// situations its rules name, and a sleeping lord waits for its zone.
// Actions: stage the row's room and play one AI turn of the row's unit.
// Expected: exactly the row's skills used (each paid by its own task), and the row's result.
TEST_P(LordTreesTest, ALordsTreeUsesItsAbilities)
{
    const Row& row = GetParam();
    SCOPED_TRACE(row.what);
    NodeControllable* lord = row.stage(*this);
    ASSERT_NE(lord, nullptr);
    // Kept as a node pointer, so a later comparison shows whether the unit stands on a different
    // cell.
    startCell = lord->GetGridNode();
    if (auto* life = lord->GetLife()) {
        armourPhysical = life->Get(E::EntityLife::TYPE::ARMOR_PHYSICAL);
        armourEnergetic = life->Get(E::EntityLife::TYPE::ARMOR_ENERGETIC);
    }
    PlayTurn(*lord);
    // Both missing and extra skills fail the row. The sequence is not compared, so the "then" in a
    // row's title describes the turn without being tested.
    EXPECT_THAT(Used(*lord), ::testing::UnorderedElementsAreArray(row.used));
    if (row.check) row.check(*this, *lord);
}

// Each row is staged in its own room, so rows do not depend on each other's order.
const std::vector<Row> kRows{
    {"the bleeding lord asleep waits",
     [](LordTreesTest& test) { return test.Tirzhel(false); },
     {},
     nullptr},
    {"the bleeding lord awake with fewer Raggants than allowed calls them, then mends its side",
     [](LordTreesTest& test) { return test.Tirzhel(true); },
     {"Lord Tirzhel Endless Legions", "Lord Reanimation Protocol"},
     nullptr},
    {"the first lord swaps its armour, then taunts",
     [](LordTreesTest& test) {
         return test.Shipped<E::VexilLordMorkhal, E::VexilLordMorkhalDataBase>("VexilLordMorkhal_Default", "Morkhal", {3, 3});
     },
     {"Lord Morkhal Nightmare Shroud", "Vexil Lord Morkhal Taunt"},
     [](LordTreesTest& test, NodeControllable& lord) {
         // Each armour value is compared with the other one's starting value. A lord that began
         // with 4 physical and 2 energetic would have to end with 2 and 4.
         EXPECT_EQ(lord.GetLife()->Get(E::EntityLife::TYPE::ARMOR_PHYSICAL), test.armourEnergetic);
         EXPECT_EQ(lord.GetLife()->Get(E::EntityLife::TYPE::ARMOR_ENERGETIC), test.armourPhysical);
     }},
    {"the third lord asleep waits",
     [](LordTreesTest& test) { return test.Quthran(false); },
     {},
     [](LordTreesTest& test, NodeControllable&) { EXPECT_EQ(LordTreesTest::Points(test.cindral), 5); }},
    {"the third lord awake revives a fallen warrior, then steals the player's cognition",
     [](LordTreesTest& test) {
         // The warrior is stored on the fixture so that the check can read its health after the
         // turn. If it could not be placed, null is returned and the row stops before any turn is
         // played.
         test.fallen = test.Fallen();
         return test.fallen ? test.Quthran(true) : nullptr;
     },
     {"Lord Revive Target", "Lord Quthran Reclaim Protocol"},
     [](LordTreesTest& test, NodeControllable&) {
         // Any health above zero counts as revived; the exact amount restored is left open.
         EXPECT_GE(test.fallen->GetLife()->Get(E::EntityLife::TYPE::HEALTH), 1) << "revived";
         EXPECT_EQ(LordTreesTest::Points(test.cindral), 0);
     }},
    {"the third lord awake with nobody fallen steals, then taunts",
     [](LordTreesTest& test) { return test.Quthran(true); },
     {"Lord Quthran Reclaim Protocol", "Vexil Lord Quthran Taunt"},
     [](LordTreesTest& test, NodeControllable&) { EXPECT_EQ(LordTreesTest::Points(test.cindral), 0); }},
    {"the overlord teleports toward the commander, then taunts",
     [](LordTreesTest& test) {
         return test.Shipped<E::VexilLordVelkhor, E::VexilLordVelkhorDataBase>("VexilLordVelkhor_Default", "Velkhor", {3, 3});
     },
     {"Vexil Lord Velkhor Teleport", "Vexil Lord Velkhor Taunt"},
     [](LordTreesTest& test, NodeControllable& lord) {
         EXPECT_NE(lord.GetGridNode(), test.startCell) << "moved";
         // Staging blocked this cell, so it is walkable only if the teleport released it as well
         // as moving the lord.
         EXPECT_TRUE(test.startCell->Walkable()) << "the cell left is free";
     }},
    {"the pillar lord keeps its teleport cycle, then taunts",
     [](LordTreesTest& test) {
         return test.Shipped<E::VexilLordAshbarad, E::VexilLordAshbaradDataBase>("VexilLordAshbarad_Default", "Ashbarad", {3, 3});
     },
     {"Vexil Lord Ashbarad Teleport", "Vexil Lord Ashbarad Taunt"},
     nullptr},
    {"the sect boss brings its servants, then taunts",
     [](LordTreesTest& test) {
         NodeControllable* boss = test.Shipped<E::KyrathiBoss, E::KyrathiBossDataBase>("KyrathiBoss_Default", "SectBoss", {3, 3});
         if (!boss) return boss;
         // The servant entity receives its definition before it is stored on the boss's record,
         // and both happen during staging, ahead of the turn that is expected to use the
         // reinforcement skill.
         auto servant = std::make_shared<E::KyrathiDrudge>();
         servant->RefData(test.content.Named<E::KyrathiDrudgeDataBase>("KyrathiDrudge_Default"));
         dynamic_cast<E::NodeKyrathiBossData&>(boss->Record()).drudgeStaticEntity = servant;
         return boss;
     },
     {"Kyrathi Boss Reinforcement", "Kyrathi Boss Taunt"},
     nullptr},
};

// Makes one test per row, numbered from 0 in table order, so inserting a row in the middle
// renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(ShippedLords, LordTreesTest, ::testing::ValuesIn(kRows));

} // namespace LordTreesTestFile
