/*
 * Checks how missions hand out their objectives by GUID, and what a deployment drops when it is
 * reset. Mission::GetObjective looks within one mission, while the static Mission::FindObjective
 * searches the missions of the current content registry. The lookups run first on the shipped
 * content, then on small definitions written for the test. That second case swaps the global
 * current registry, so it has to put the previous one back before its own folder goes away. The
 * deployment case needs no content.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"

#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Cindral::Hub {
namespace {

using Brasswick::Engine::Guid;
using Dungeon::Exploration::DungeonEvent;

// A text that does not parse fails the test without stopping it, because a function that returns a
// value cannot use a fatal assertion.
Guid Parse(const char* text)
{
    Guid guid;
    EXPECT_TRUE(Guid::TryParse(text, guid)) << text;
    return guid;
}

// Shared pointers compare by address, so these checks demand the very objects the content holds;
// equal copies would fail.
TEST(MissionObjectiveTest, ShippedMissionHoldsItsObjectiveEventsAndCustomEventsByIdentity)
{
    GameContent content;
    ASSERT_TRUE(content.result.errors.empty()) << content.result.errors.front();
    const auto mission = content.Named<Mission>("Mission_Sethnar_01");
    const auto ambush = content.Named<DungeonEvent>("Event_Sethnar_Ambush");
    const auto forge = content.Named<DungeonEvent>("DungeonEvent_AbandonedForge");
    const auto niche = content.Named<DungeonEvent>("DungeonEvent_NicheOffering");
    // Checked first because two null pointers compare equal: a misspelt event name could otherwise
    // match an empty entry in the mission.
    ASSERT_TRUE(mission && ambush && forge && niche);
    ASSERT_NE(mission->primaryObjective, nullptr);
    EXPECT_EQ(mission->primaryObjective->GetEvents(), std::vector<std::shared_ptr<DungeonEvent>>{ambush});
    // Vector equality also fixes the order, forge before niche.
    EXPECT_EQ(mission->customEvents, (std::vector<std::shared_ptr<DungeonEvent>>{forge, niche}));

    const auto objective = mission->primaryObjective->GetObjective();
    ASSERT_NE(objective, nullptr);
    const Guid own = objective->guid;
    EXPECT_EQ(own, Parse("d11027fa-dca5-4b4f-afb4-8c25d56b3c75"));
    EXPECT_EQ(mission->GetObjective(own), objective);
    // A default GUID stands for "none" and must not match anything.
    EXPECT_EQ(mission->GetObjective(Guid{}), nullptr);
    // Another mission's objective is not this mission's.
    EXPECT_EQ(mission->GetObjective(Parse("71b9f6b6-0679-44f6-89e3-26f88c11e7e8")), nullptr);
    // Over every mission, the other one is found again.
    const auto other = content.Named<Mission>("Mission_Sethnar_02");
    ASSERT_TRUE(other && other->primaryObjective && other->primaryObjective->GetObjective());
    // The search is static and gets only the GUID, so it has to reach a mission other than the one
    // used above.
    EXPECT_EQ(Mission::FindObjective(other->primaryObjective->GetObjective()->guid), other->primaryObjective->GetObjective());
}

TEST(MissionObjectiveTest, FindingAnObjectiveOverEveryMissionTakesTheFirstInLoadOrder)
{
    DefinitionFolder folder;
    // Two missions share one objective GUID (a copy-paste slip); the file loaded first wins.
    folder.Write("Mission", "A_First", R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
        "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "guid": "aaaaaaaa-0000-4000-8000-000000000001"}})");
    // Same GUID as A_First in a separate objective object, so the two can be told apart by address
    // alone.
    folder.Write("Mission", "B_Second", R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
        "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "guid": "aaaaaaaa-0000-4000-8000-000000000001"}})");
    folder.Write("Mission", "C_Own", R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
        "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "guid": "aaaaaaaa-0000-4000-8000-000000000002"}})");
    // No objective at all, and an objective without a GUID: neither answers the empty GUID.
    folder.Write("Mission", "D_None", R"("tileset": 1)");
    // This objective's GUID stays at its default, so a plain comparison would match it when the
    // empty GUID is looked up.
    folder.Write("Mission", "E_Blank", R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
        "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents"}})");
    ASSERT_TRUE(folder.Load().errors.empty()) << folder.result.errors.front();
    // Kept so that it can be restored at the end; `folder` is local, and its registry must not
    // stay current once the test returns.
    auto* previous = Brasswick::Engine::ContentRegistry::Current();
    Brasswick::Engine::ContentRegistry::SetCurrent(&folder.registry);

    const auto first = folder.registry.FindByName<Mission>("A_First");
    const auto own = folder.registry.FindByName<Mission>("C_Own");
    ASSERT_TRUE(first && own && first->primaryObjective && own->primaryObjective);
    // Compared by address, so finding B_Second's objective would fail even though its GUID is the
    // same.
    EXPECT_EQ(Mission::FindObjective(Parse("aaaaaaaa-0000-4000-8000-000000000001")), first->primaryObjective->GetObjective());
    EXPECT_EQ(Mission::FindObjective(Parse("aaaaaaaa-0000-4000-8000-000000000002")), own->primaryObjective->GetObjective());
    // Well formed but used by no mission, unlike the empty GUID on the next line, which E_Blank
    // does carry.
    EXPECT_EQ(Mission::FindObjective(Parse("aaaaaaaa-0000-4000-8000-000000000003")), nullptr);
    EXPECT_EQ(Mission::FindObjective(Guid{}), nullptr);

    // Without content there is nothing to search.
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
    // The same GUID was found above, so the null comes from the missing registry and not from the
    // GUID.
    EXPECT_EQ(Mission::FindObjective(Parse("aaaaaaaa-0000-4000-8000-000000000001")), nullptr);
    Brasswick::Engine::ContentRegistry::SetCurrent(previous);
}

TEST(MissionObjectiveTest, ResettingADeploymentEmptiesTheRunButKeepsItsGauge)
{
    Deployment deployment;
    deployment.mission = std::make_shared<Mission>();
    deployment.troops = {std::make_shared<ForgewrightData>(), std::make_shared<ForgewrightData>()};
    deployment.canticles = {std::make_shared<Canticle>()};
    deployment.awakeGauge = std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>();
    // A second handle on the gauge, taken before the reset, so that the last check can tell the
    // kept gauge from a newly made one.
    const auto gauge = deployment.awakeGauge;

    deployment.Reset();

    // Read back through the accessors, while the setup wrote the fields directly.
    EXPECT_EQ(deployment.Mission(), nullptr);
    EXPECT_TRUE(deployment.Troops().empty());
    EXPECT_TRUE(deployment.Canticles().empty());
    EXPECT_EQ(deployment.awakeGauge, gauge);
}

} // namespace
} // namespace Cindral::Hub
