/*
 * Runs the facing task over small staged battles and checks the look-at steps it puts on the
 * timeline: which units turn, in what order, toward what point and how fast. A case first adds
 * units to the fixture's battle and may stealth one or mark a target. Run then registers the units
 * again, starts the task, plays one frame and hands back the steps it finds. The table test
 * compares these with a list of unit and target names, so spawn order and unit names are part of
 * each case. A separate test covers the speed of -1, where the turns are already over after that
 * frame.
 */
#include "../MoveAimFixture.h"

#include "blackbox/BlackboxManager.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "helpers/SearchPlayerSide.h"
#include "saves/UniqueId.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "data/BuffContainer.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "timelines/StepINodeLookAt.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MoveAimTests {
namespace {

using Cindral::Dungeon::Battle::Tasks::TaskUnitsLookAtClosestEnemies;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using LookAt = Cindral::Dungeon::Timelines::StepINodeLookAt;

// The skill bar's battle: Aldren on (10, 5) and the warrior on (14, 5); each case adds units.
class LookAtClosestEnemiesTest : public MoveAimFixture {
public:
    // Call this once the battle is fully arranged: units spawned later are neither registered
    // again here nor present when the task runs.
    std::vector<std::shared_ptr<LookAt>> Run(float degreesPerSecond)
    {
        seen.clear();
        // The units join their side's set as a mission registers them, their side given.
        for (auto* unit : Cindral::Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
            // Taking the unit out first lets Add file it afresh under the side it has now, rather
            // than adding it on top of its earlier entry.
            Cindral::Config::Search::INodeControllables.Remove(unit);
            Cindral::Config::Search::INodeControllables.Add(unit);
        }
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(degreesPerSecond)));
        // A single frame is enough for the task to queue its steps, and the -1 test relies on
        // there being no more than one.
        Frames(1);
        return Queued<LookAt>();
    }
    Entities::INodeControllable* Enemy(const std::string& name, int x, int z) { return Warrior(name, x, z); }
    Entities::INodeControllable* Commander() const { return commander; }
    // The player's side marks the unit as the Raggants' target.
    void Mark(Entities::INodeControllable* marked)
    {
        // The side keeps its target by identity.
        Brasswick::Engine::GameObject* object = marked->Get()->GetGameObject();
        auto* identity = object->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = object->AddComponent<Cindral::Saves::UniqueId>();
        // The node leaves the set before its identifier changes and returns after, so it is never
        // in the set while the identifier is being swapped.
        Cindral::Config::Search::Nodes.Remove(marked->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(marked->Get());
        side->GetNodePlayerData()->RaggantsTarget(dynamic_cast<Entities::INodeBuffable*>(marked));
        // A fatal assertion leaves only this helper, not the test that called it; the table test
        // therefore checks HasFatalFailure after arranging.
        ASSERT_NE(side->GetNodePlayerData()->RaggantsTarget(), nullptr);
    }
    Entities::INodeControllable* Forgewright(const std::string& name, int x, int z)
    {
        auto aldren = content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren");
        return Spawn<Entities::Forgewright>(aldren, name, x, z, cindral);
    }
    Entities::INodeControllable* Sniper(const std::string& name, int x, int z, bool overwatch)
    {
        auto* made = dynamic_cast<Entities::NodeVexilSorveth*>(Spawn<Entities::VexilSorveth>(
            content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"), name, x, z, vexil));
        // The fatal ASSERT macros need a function returning void, so this one records the failure
        // and the check below guards the access to the data.
        EXPECT_NE(made, nullptr);
        if (made) std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(made->Data())->overwatch = overwatch;
        return made;
    }
    Entities::INodeControllable* Raggant(const std::string& name, int x, int z)
    {
        return Spawn<Entities::VexilRaggant>(content.Named<Entities::VexilRaggantDataBase>("Vexil Raggant"), name, x, z,
                                             vexil);
    }
    // The active unit of that name.
    static Entities::INodeControllable* Units(const std::string& name)
    {
        // The first match wins, so names within a case must be unique.
        for (auto* unit : Cindral::Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
            if (Cindral::Config::NodeName::Of(unit) == name) return unit;
        }
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }
    static void Stealth(Entities::INodeControllable* unit)
    {
        dynamic_cast<Entities::INodeBuffable*>(unit)->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    }
};

struct Look {
    std::string unit;
    std::string target;
};
// One row of the table. The looks are the full expected sequence, so a unit that must not turn is
// simply absent from them. The name becomes part of the test's name and must be unique and valid
// there.
struct FacingCase {
    const char* name;
    std::function<void(LookAtClosestEnemiesTest&)> arrange;
    std::vector<Look> looks;
};

// The parameter is added in a subclass because googletest does not let TEST_F and TEST_P share one
// fixture class; the -1 test uses the plain one.
class LookAtClosestEnemiesTable : public LookAtClosestEnemiesTest, public ::testing::WithParamInterface<FacingCase> {
};

// Who looks at what, in order: the player's units first, then the enemies.
TEST_P(LookAtClosestEnemiesTable, EachUnitFacesItsNearestVisibleOpponentPlayersFirst)
{
    const FacingCase& c = GetParam();
    c.arrange(*this);
    if (HasFatalFailure()) return;
    const auto steps = Run(180.0f);
    std::vector<std::string> got;
    std::vector<std::string> want;
    for (const auto& step : steps) got.push_back(step->GetNodeName());
    for (const Look& look : c.looks) want.push_back(look.unit);
    // Comparing whole sequences catches a missing, extra or misplaced unit, and being fatal it
    // also keeps the index into the looks below in range.
    ASSERT_EQ(got, want);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        SCOPED_TRACE(c.looks[index].unit);
        // The step holds a point, not a unit, so the target is looked up by name and its centre
        // compared.
        EXPECT_EQ(steps[index]->GetPoint(), Units(c.looks[index].target)->GetCenterPosition());
        EXPECT_FLOAT_EQ(steps[index]->GetDegreesPerSecond(), 180.0f);
        EXPECT_EQ(steps[index]->GetEase(), Brasswick::Engine::Ease::Linear);
        EXPECT_TRUE(steps[index]->IsInstant());
    }
}

// In the first row Second on (6, 5) and the warrior on (14, 5) are both 4 cells from Aldren, and
// the tie goes to the warrior, who was there first.
INSTANTIATE_TEST_SUITE_P(
    Facing, LookAtClosestEnemiesTable,
    ::testing::Values(
        FacingCase{"EarlierOfEquals", [](LookAtClosestEnemiesTest& t) { t.Enemy("Second", 6, 5); },
                   {{"Aldren", "Warrior"}, {"Warrior", "Aldren"}, {"Second", "Aldren"}}},
        FacingCase{"NearestByStraightDistance",
                   [](LookAtClosestEnemiesTest& t) {
                       // Close is about 2.2 cells from Aldren against the warrior's 4. For Far the
                       // warrior is nearer, 11 cells against about 14.1.
                       t.Enemy("Close", 11, 7);
                       t.Forgewright("Far", 25, 5);
                   },
                   {{"Aldren", "Close"}, {"Far", "Warrior"}, {"Warrior", "Aldren"}, {"Close", "Aldren"}}},
        FacingCase{"StealthedOpponentLeftOut",
                   [](LookAtClosestEnemiesTest& t) {
                       // Hidden is 1 cell from Aldren, yet he faces the warrior 4 cells away.
                       // Stealth does not stop Hidden from turning itself.
                       t.Enemy("Hidden", 11, 5);
                       LookAtClosestEnemiesTest::Stealth(LookAtClosestEnemiesTest::Units("Hidden"));
                   },
                   {{"Aldren", "Warrior"}, {"Warrior", "Aldren"}, {"Hidden", "Aldren"}}},
        FacingCase{"SniperOnOverwatchKeepsItsAim",
                   [](LookAtClosestEnemiesTest& t) {
                       // Watching gets no step at all, while Idle, the same kind of unit without
                       // overwatch, turns as usual.
                       t.Sniper("Watching", 20, 5, true);
                       t.Sniper("Idle", 20, 7, false);
                   },
                   {{"Aldren", "Warrior"}, {"Warrior", "Aldren"}, {"Idle", "Aldren"}}},
        FacingCase{"RaggantLooksAtTheSidesTarget",
                   [](LookAtClosestEnemiesTest& t) {
                       // Aldren is only 2 cells from the Raggant and Marked about 13.3, so the
                       // mark, not the distance, decides where it looks.
                       auto* marked = t.Forgewright("Marked", 25, 8);
                       t.Raggant("Raggant", 12, 5);
                       t.Mark(marked);
                   },
                   {{"Aldren", "Raggant"}, {"Marked", "Warrior"}, {"Warrior", "Aldren"}, {"Raggant", "Marked"}}},
        FacingCase{"NoVisibleOpponentEndsThePass",
                   [](LookAtClosestEnemiesTest& t) {
                       auto* marked = t.Forgewright("Marked", 25, 8);
                       t.Raggant("Raggant", 12, 5);
                       t.Mark(marked);
                       // With both player units stealthed the warrior has nobody to face, and
                       // neither enemy gets a step, even though the Raggant's target is marked.
                       // The player's units still turn, since their own stealth does not matter to
                       // them.
                       LookAtClosestEnemiesTest::Stealth(t.Commander());
                       LookAtClosestEnemiesTest::Stealth(marked);
                   },
                   {{"Aldren", "Raggant"}, {"Marked", "Warrior"}}}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

// At -1 every unit faces its target within the frame the task runs, and the timeline does not
// wait for the turns.
TEST_F(LookAtClosestEnemiesTest, AtOnceEveryUnitFacesItsTargetInOneFrame)
{
    Warrior("Second", 12, 9);
    Forgewright("Other", 8, 2);
    const auto steps = Run(-1.0f);
    // Aldren, the fixture's warrior, Second and Other: one step each.
    ASSERT_EQ(steps.size(), 4u);
    for (const auto& step : steps) {
        SCOPED_TRACE(step->GetNodeName());
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_TRUE(step->IsInstant());
    }
    EXPECT_TRUE(NothingQueued());
}

} // namespace
} // namespace MoveAimTests
