#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "blackbox/ITaskLoadData.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/EntityLife.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeData.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskInjectDataINodeDestroyable.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavager.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSorveth.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <memory>
#include <typeinfo>

namespace NodeLifecycleTests {
namespace {

using namespace Cindral::Dungeon::Buffs::Tasks;
using Strings = std::vector<std::string>;

// What the injectors and loaders show, as the timeline holds it.
const Strings kShown{"StepINodeTeleport",
                     "StepINodeSetLocalRotation",
                     "StepINodeAnimateState",
                     "StepINodeAnimateParameter",
                     "StepHUDINodeDestroyableHealthHide",
                     "StepHUDINodeDestroyableHealthReveal",
                     "StepHUDINodeDestroyableHealthSetStateRegenerate",
                     "StepHUDINodeDestroyableHealthSetStateNormal",
                     "StepFmodEventInstanceStart",
                     "StepFmodEventInstanceStop",
                     "StepNodeVexilRavagerWeaponLoad"};

class SavedNodeDataTest : public NodeLifecycleFixture {
protected:
    Strings Shown(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        LaneReader lanes;
        StandInCalls::Clear();
        EXPECT_TRUE(lanes.Run(*app, std::move(task)));
        return lanes.TextsOf(kShown);
    }

    static std::shared_ptr<Cindral::Saves::SavedNode> NoRecords()
    {
        auto saved = std::make_shared<Cindral::Saves::SavedNode>();
        saved->guid = Brasswick::Engine::Guid::New();
        return saved;
    }

    static void Kill(Entities::INodeDestroyable& unit) { unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0); }
};

// What: the injection of a unit whose records already hold the saved values. Actions: the node's
// saved place and pivot angles set, then the injection run. Expected: the node is teleported there
// and turned before its life is shown, and stands at the saved place once the steps played.
TEST_F(SavedNodeDataTest, InjectionPlacesTheNodeBeforeShowingItsLife)
{
    const auto record = warrior->Get()->GetNodeData();
    ASSERT_NE(record, nullptr);
    record->position = glm::vec3(4.0f, 0.0f, 6.0f);
    record->localEulerRotation = glm::vec3(0.0f, 90.0f, 0.0f);
    warrior->SetHasBeenInMainLumivell(true);

    const Strings shown = Shown(std::make_shared<TaskInjectNodeData>(warrior, NoRecords()));

    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "StepINodeTeleport");
    EXPECT_EQ(shown[1], "StepINodeSetLocalRotation");
    EXPECT_EQ(shown[2], "StepHUDINodeDestroyableHealthReveal Warrior");
    EXPECT_EQ(warrior->GetGameObject()->GetTransform().Position(), glm::vec3(4.0f, 0.0f, 6.0f));
}

// What: the destroyable injector over the states a saved unit can be in. Actions: the warrior
// made dead or not, revivable or not, ever in the main data-net range or not. Expected: a dead unit
// takes the death pose; one that cannot come back gets its bar hidden and nothing more; a bar is
// revealed only for a unit ever in range; the life display is updated otherwise (the regenerating
// bar for a downed revivable unit).
TEST_F(SavedNodeDataTest, TheDestroyableInjectorShowsTheSavedLife)
{
    const std::string death = "StepINodeAnimateState Warrior Hurt_Melee_Death";
    const struct {
        const char* what;
        bool dead;
        bool revivable;
        bool inRange;
        Strings shown;
    } rows[] = {
        {"alive, never in range", false, true, false, {"StepHUDINodeDestroyableHealthSetStateNormal Warrior"}},
        {"alive, in range", false, true, true,
         {"StepHUDINodeDestroyableHealthReveal Warrior", "StepHUDINodeDestroyableHealthSetStateNormal Warrior"}},
        {"downed and revivable, in range", true, true, true,
         {death, "StepHUDINodeDestroyableHealthReveal Warrior", "StepHUDINodeDestroyableHealthSetStateRegenerate Warrior"}},
        {"downed and revivable, never in range", true, true, false,
         {death, "StepHUDINodeDestroyableHealthSetStateRegenerate Warrior"}},
        {"dead for good, in range", true, false, true, {death, "StepHUDINodeDestroyableHealthHide Warrior"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        warrior->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.dead ? 0 : 10);
        warrior->Record().isRevivable = row.revivable;
        warrior->Record().revivedTimes = 0;
        warrior->SetHasBeenInMainLumivell(row.inRange);

        EXPECT_EQ(Shown(std::make_shared<TaskInjectDataINodeDestroyable>(warrior)), row.shown);
    }
}

// What: which kinds hand out a loader, and what each restores. Actions: a revenant, a sniper and a
// ravager spawned from the sample definitions, their records set as a save left them, their load
// tasks run. Expected: each kind's loader in the first pass and none after the scan (a line unit
// hands out none); the presence sound stopped in 0.3 s when dead, started in 1 s when alive; the
// sniper in overwatch takes its pose and re-arms, one out of it shows nothing; a loaded ravager
// shows its weapon, an unloaded one nothing.
TEST_F(SavedNodeDataTest, EachKindRestoresWhatItsRecordsCannotShow)
{
    auto* revenant = units.Spawn<Entities::VexilSpindrelRevenant>(
        *app, content.Named<Entities::VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default"), "Revenant",
        grid->GetNode(6, 6), vexil);
    auto* sniper = units.Spawn<Entities::VexilSorveth>(*app, content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"),
                                                       "Sniper", grid->GetNode(7, 7), vexil);
    auto* ravager = units.Spawn<Entities::VexilRavager>(*app, content.Named<Entities::VexilRavagerDataBase>("VexilRavager_Default"),
                                                        "Ravager", grid->GetNode(8, 8), vexil);
    ASSERT_NE(revenant, nullptr);
    ASSERT_NE(sniper, nullptr);
    ASSERT_NE(ravager, nullptr);

    EXPECT_EQ(warrior->GetLoadTask(), nullptr);
    for (Entities::INodeSaveable* kind : std::initializer_list<Entities::INodeSaveable*>{revenant, sniper, ravager}) {
        EXPECT_NE(kind->GetLoadTask(), nullptr);
        EXPECT_EQ(kind->GetLoadTaskPostAScan(), nullptr);
    }
    EXPECT_NE(std::dynamic_pointer_cast<TaskLoadDataNodeVexilSorveth>(sniper->GetLoadTask()), nullptr);

    const auto presence = [&](bool dead) {
        revenant->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, dead ? 0 : 10);
        LaneReader lanes;
        EXPECT_TRUE(lanes.Run(*app, revenant->GetLoadTask()));
        std::string text;
        for (const auto& entry : lanes.All()) {
            if (const auto* start = entry.As<Blackbox::Steps::StepFmodEventInstanceStart>()) {
                text += "start " + LaneReader::Number(start->GetFadeDuration());
                EXPECT_EQ(start->GetInstance(), revenant->sfxPresenceEvent.get());
            }
            if (const auto* stop = entry.As<Blackbox::Steps::StepFmodEventInstanceStop>()) {
                text += "stop " + LaneReader::Number(stop->GetFadeDuration());
                EXPECT_EQ(stop->GetInstance(), revenant->sfxPresenceEvent.get());
            }
        }
        return text;
    };
    EXPECT_EQ(presence(true), "stop 0.3");
    EXPECT_EQ(presence(false), "start 1");

    auto watch = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper->Data());
    ASSERT_NE(watch, nullptr);
    watch->overwatch = false;
    EXPECT_EQ(Shown(sniper->GetLoadTask()), Strings{});
    EXPECT_EQ(Notes({"TaskNodeVexilSorveth"}), Strings{});
    watch->overwatch = true;
    EXPECT_EQ(Shown(sniper->GetLoadTask()), Strings{"StepINodeAnimateState Sniper Overwatch"});
    EXPECT_EQ(Notes({"TaskNodeVexilSorveth"}), Strings{"TaskNodeVexilSorvethOverwatchRefresh Sniper"});

    auto weapon = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(ravager->Data());
    ASSERT_NE(weapon, nullptr);
    weapon->isWeaponLoaded = false;
    EXPECT_EQ(Shown(ravager->GetLoadTask()), Strings{});
    weapon->isWeaponLoaded = true;
    EXPECT_EQ(Shown(ravager->GetLoadTask()), Strings{"StepNodeVexilRavagerWeaponLoad Ravager"});
}

} // namespace
} // namespace NodeLifecycleTests
