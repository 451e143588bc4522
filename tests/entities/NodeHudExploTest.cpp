/*
 * Checks where an exploration HUD is anchored and when its interface elements are switched on and
 * off. Spawning depends on the static exploration view, which one test clears to get a HUD without
 * an interface part. The other test moves the node frame by frame and reads the elements' active
 * flags after each update.
 */
#include "NodeHudTestSupport.h"

#include "entities/Node.h"
#include "entities/NodeHUDExplo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace EntityTests {
namespace {

using Cindral::Config::Search;
using Cindral::Dungeon::Entities::NodeHUDExplo;
using ::testing::ElementsAre;
using Brasswick::Engine::GameObject;

class NodeHudExploTest : public NodeHudFixture {};

// Spawns the same template twice, with the exploration view and then without it, since the anchor
// is made during the spawn.
TEST_F(NodeHudExploTest, AnchorsInTheExplorationLayerOnItsOwnObjectAndIsNoRoomItem)
{
    auto* hud = Spawn<NodeHUDExplo>("Tests/NodeHud/ExploUnit");
    ASSERT_NE(hud->uiHud.Get(), nullptr);
    EXPECT_THAT(exploLayer->GetHuds(), ElementsAre(hud->uiHud.Get()));
    EXPECT_TRUE(battleLayer->GetHuds().empty());
    EXPECT_EQ(hud->uiHud->GetTarget(), hud->GetGameObject()) << "no uiPoint: the node's own object";
    // The cast gives null for entries of other kinds, so the loop fails just when an exploration
    // HUD has registered itself.
    for (auto* entry : Search::IRoomItems.GetAll()) {
        EXPECT_EQ(dynamic_cast<NodeHUDExplo*>(entry), nullptr);
    }
    Cindral::Dungeon::Exploration::DungeonManager::engine3D = nullptr;
    hudJournal.clear();
    auto* blind = Spawn<NodeHUDExplo>("Tests/NodeHud/ExploUnit");
    EXPECT_EQ(blind->uiHud.Get(), nullptr) << "no exploration view, no interface HUD";
    // A frame is run so that the update is also exercised on a HUD without an interface part.
    app->Tick();
}

// The interface elements follow the distance from the table the map camera looks at.
// Actions: move the node's position (not its anchor) across 8.5 from rig + (-1, 0, 1), and
// meddle with the elements between frames. End: one show and one hide per crossing, no more.
TEST_F(NodeHudExploTest, InterfaceElementsShowInsideTheTableRadiusOncePerCrossing)
{
    auto* hud = Spawn<NodeHUDExplo>("Tests/NodeHud/ExploUnit");
    ASSERT_EQ(hud->uiHudElements.size(), 2u);
    GameObject* life = hud->uiHudElements[0]->GetGameObject();
    GameObject* marker = hud->uiHudElements[1]->GetGameObject();
    const glm::vec3 rig = view->containerCamera->GetTransform()->Position();
    const glm::vec3 tableCenter = rig + glm::vec3(-1.0f, 0.0f, 1.0f);
    // The offset lies along x alone, so the distance to the table centre equals the argument:
    // at(3.0f) puts the node 3 units away.
    const auto at = [&](float distance) { hud->Node->SetPosition(tableCenter + glm::vec3(distance, 0.0f, 0.0f)); };

    struct Step {
        const char* what;
        float distance;
        GameObject* meddled;  // set to the opposite state before the frame, or none
        bool meddledTo;
        bool displayed;
        bool lifeActive;
        bool markerActive;
    };
    // The steps share one HUD, and each starts from the state the last one left, so their order
    // matters. Meddling reveals repeated work: the marker switched off at 8.49 stays off because
    // the HUD already counts as displayed. At 8.5 the node is no longer inside, and both elements
    // are hidden.
    const Step steps[] = {
        {"far: the template's state is left", 12.0f, nullptr, false, false, true, false},
        {"inside: every element shown", 8.49f, nullptr, false, true, true, true},
        {"still inside: no second show", 8.49f, marker, false, true, true, false},
        {"on the radius: hidden", 8.5f, nullptr, false, false, false, false},
        {"still outside: no second hide", 9.0f, life, true, false, true, false},
        {"back inside", 3.0f, nullptr, false, true, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        at(step.distance);
        // The change is made before the frame, so an update that showed or hid again without a
        // crossing would undo it and fail the check.
        if (step.meddled) step.meddled->SetActive(step.meddledTo);
        app->Tick();
        EXPECT_EQ(hud->uiDisplayed, step.displayed);
        EXPECT_EQ(life->ActiveSelf(), step.lifeActive);
        EXPECT_EQ(marker->ActiveSelf(), step.markerActive);
        EXPECT_TRUE(Shown(*hud)) << "the anchor stays where the camera looks";
    }
}

} // namespace
} // namespace EntityTests
