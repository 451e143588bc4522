#include "MovePreviewFixture.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "platform/scene/Transform.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepNodeVexilPropsScanShow.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace MoveAimTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Distance = Cindral::Dungeon::Timelines::StepHUDINodeDestroyableFOVDistanceShow;

class MovePreviewFovScanTest : public MovePreviewFixture {
protected:
    // The distances queued since the last Forget, by the unit's name.
    std::map<std::string, float> Distances()
    {
        std::map<std::string, float> found;
        for (const auto& step : Queued<Distance>()) {
            EXPECT_TRUE(step->GetInFov());
            found[Cindral::Config::NodeName::Of(static_cast<Entities::INode*>(step->GetNode()))] = step->GetDistance();
        }
        return found;
    }
    // An enemy prop not yet scanned with a scan point on each cell (and any extra world points),
    // registered as the room's props are.
    Entities::NodeVexilProps* Prop(const std::string& name, const std::vector<std::pair<int, int>>& cells,
                                   const std::vector<glm::vec3>& extraPoints = {})
    {
        std::vector<glm::vec3> points = extraPoints;
        for (const auto& [x, z] : cells) points.push_back(Cell(x, z)->Position());
        return RoomObjects::Prop(*scene, name, points);
    }
};

// The field-of-view distances.
// Actions: an active enemy on (14, 7); hover (12, 5); select (13, 5); then show the distances
// with no hovered cell.
// Expected: the distance from the hovered cell to the enemy's centre floored to 0.1 (2.83 ->
// 2.8), in view; from the selected cell once selected (2.24 -> 2.2); nothing but the hides
// without a hovered cell.
TEST_F(MovePreviewFovScanTest, DistancesAreFlooredToATenthFromTheHoveredCell)
{
    auto* target = Warrior("Target", 14, 7);
    ASSERT_NE(target, nullptr);
    target->Record().isActive = true;
    target->RefreshSearch();
    auto aim = Aim();
    aim->OnHovered(Cell(12, 5));
    auto distances = Distances();
    ASSERT_TRUE(distances.contains("Target"));
    EXPECT_NEAR(distances.at("Target"), 2.8f, 1e-4f);

    Forget();
    ClickCell(Cell(13, 5));
    distances = Distances();
    ASSERT_TRUE(distances.contains("Target"));
    EXPECT_NEAR(distances.at("Target"), 2.2f, 1e-4f);

    Forget();
    aim->hoveredNode = nullptr;
    aim->ShowFov(Cell(13, 5));
    EXPECT_THAT(Distances(), IsEmpty());
    EXPECT_FALSE(Kinds({"StepHUDINodeDestroyableFOVDistanceHide"}).empty()) << "the old distances are hidden";
}

// The commander's scan marks.
// Actions: a prop with scan points on the commander's cell and on (11, 6), another on (3, 3), and
// a scanned one on (12, 5); run the aiming; hide the marks; show them again; then run a warrior's
// aiming.
// Expected: one mark per scan point of an unscanned prop, the button enabled
// only for the prop the commander stands on; the hide destroys every mark through the timeline
// and empties the lists at once; a unit that is not the commander gets no marks.
TEST_F(MovePreviewFovScanTest, TheCommanderGetsAMarkOnEachScanCellAndTheButtonWhereItStands)
{
    auto* here = Prop("Here", {{10, 5}, {11, 6}});
    auto* there = Prop("There", {{3, 3}});
    auto* scanned = Prop("Scanned", {{12, 5}});
    scanned->GetNodeVexilPropsData()->isScanned = true;
    auto aim = Aim();
    EXPECT_EQ(here->vfxHackGridNode.size(), 2u);
    EXPECT_EQ(there->vfxHackGridNode.size(), 1u);
    EXPECT_THAT(scanned->vfxHackGridNode, IsEmpty());

    aim->HideScan();
    EXPECT_THAT(here->vfxHackGridNode, IsEmpty()) << "at once";
    EXPECT_THAT(there->vfxHackGridNode, IsEmpty());
    EXPECT_THAT(Kinds({"StepNodeVexilPropsScan", "StepGameObjectDestroy"}),
                ElementsAre("StepNodeVexilPropsScanHide", "StepGameObjectDestroy", "StepGameObjectDestroy",
                            "StepNodeVexilPropsScanHide", "StepGameObjectDestroy"));

    Forget();
    aim->ShowScan();
    std::map<std::string, bool> enabled;
    for (const auto& show : Queued<Cindral::Dungeon::Timelines::StepNodeVexilPropsScanShow>()) {
        enabled[Cindral::Config::NodeName::Of(show->GetProp())] = show->GetEnabled();
    }
    EXPECT_EQ(enabled, (std::map<std::string, bool>{{"Here", true}, {"There", false}}));
    EXPECT_EQ(Kinds({"StepVFXPlay"}).size(), 3u);
    Frames(2);
    for (const auto& mark : here->vfxHackGridNode) {
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->GetGameObject()->ActiveSelf()) << "played";
    }

    aim->HideScan();
    Forget();
    Prepare other(warrior);
    other.ShowScan();
    EXPECT_THAT(here->vfxHackGridNode, IsEmpty());
    EXPECT_THAT(Kinds({"StepNodeVexilPropsScan", "StepVFXPlay"}), IsEmpty());
}

} // namespace
} // namespace MoveAimTests
