#include "MovePreviewFixture.h"

#include "entities/CognitionGauge.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/NodeControllableCollectableData.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MoveAimTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Around the commander on (10, 5): the store Near (2 points) on (13, 6) is collected at (12, 5),
// the store Far (3 points) on (9, 8) at (10, 7), and a fallen warrior, Body (4 points), on
// (9, 3) at (10, 4).
class MovePreviewCollectTest : public MovePreviewFixture {
protected:
    void SetUp() override
    {
        MovePreviewFixture::SetUp();
        if (HasFatalFailure()) return;
        near = Archive("Near", 2, 13, 6);
        far = Archive("Far", 3, 9, 8);
        body = Warrior("Body", 9, 3);
        ASSERT_TRUE(near && far && body);
        body->Record().isActive = true;
        auto record = std::dynamic_pointer_cast<Entities::NodeControllableCollectableData>(body->Data());
        ASSERT_NE(record, nullptr);
        record->tacticalPoint = 4;
        record->tacticalPointMax = 4;
        body->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
        body->RefreshSearch();
    }
    std::vector<GridNode*> MarkedCells(const Prepare& aim) const
    {
        std::vector<GridNode*> cells;
        for (const auto& [cell, marker] : aim.vfxCollectGridNodes) {
            EXPECT_TRUE(marker && marker->GetGameObject()->ActiveSelf());
            cells.push_back(cell);
        }
        return cells;
    }

    Entities::NodeTacticalPointVexilArchive* near = nullptr;
    Entities::NodeTacticalPointVexilArchive* far = nullptr;
    Entities::NodeVexilWarrior* body = nullptr;
};

// The commander's collection preview over a pointer run, a full gauge and selections.
// Actions: hover (12, 5), (10, 7) and (10, 8); fill the side's gauge and hover (12, 5); select
// it; cancel; hover and select (10, 3) past the fallen warrior.
// Expected: the gain text with the store's points, a marker shown at once on its cell; the gone
// store's text hidden and its marker's cell dropped; nothing new for the same collection; with
// the gauge full the hover reads the gauge-full text and the selection the gain text; a
// destroyable collectable's selection text goes to line 2.
TEST_F(MovePreviewCollectTest, TheCommanderSeesTheCognitionItsWalkWouldCollect)
{
    auto aim = Aim();
    aim->OnHovered(Cell(12, 5));
    EXPECT_THAT(Labels(), ElementsAre("Show Near +2 cognition"));
    for (const auto& label : Queued<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
        EXPECT_EQ(label->GetColor1(), Entities::ColorConstant::cognitionUIColor);
        EXPECT_FLOAT_EQ(label->GetDuration(), -1.0f);
    }
    EXPECT_THAT(MarkedCells(*aim), ElementsAre(Cell(12, 5)));

    Forget();
    aim->OnHovered(Cell(10, 7));
    EXPECT_THAT(Labels(), ElementsAre("Hide Near", "Show Far +3 cognition"));
    EXPECT_THAT(Kinds({"StepGameObjectDestroy"}), ElementsAre("StepGameObjectDestroy"));
    EXPECT_THAT(MarkedCells(*aim), ElementsAre(Cell(10, 7)));
    Forget();
    const std::size_t objects = scene->GetRootGameObjects().size();
    aim->OnHovered(Cell(10, 8));
    EXPECT_THAT(Labels(), IsEmpty()) << "the same collection";
    EXPECT_THAT(Kinds({"StepGameObjectDestroy", "StepVFXPlay"}), IsEmpty());
    EXPECT_EQ(scene->GetRootGameObjects().size(), objects) << "no effect made";

    side->GetNodePlayerData()->tacticalPoint = Entities::CognitionGauge::GetSize();
    Forget();
    aim->OnHovered(Cell(12, 5));
    EXPECT_THAT(Labels(), ElementsAre("Hide Far", "Show Near Cognition full (+2)"));
    Forget();
    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    EXPECT_THAT(Labels(), ElementsAre("Hide Near", "Show Near +2 cognition"));

    aim->DoCancelDestination();
    Forget();
    ClickCell(Cell(10, 3));
    ASSERT_EQ(aim->selectedNode, Cell(10, 3));
    EXPECT_THAT(Labels(), ElementsAre("Show Body Cognition full (+4)", "Hide Body", "Show Body line 2: +4 cognition"));
}

// A collectable leaving the collection preview while it is also listed as a threat.
// Actions: hover (10, 3) past the fallen warrior; then empty the collection preview, once with
// the warrior in the hover's threat map and once without.
// Expected: its text is force-hidden only when it is no threat: a threat keeps its label.
TEST_F(MovePreviewCollectTest, ACollectableThatStillThreatensKeepsItsLabel)
{
    for (const bool threatens : {true, false}) {
        SCOPED_TRACE(threatens ? "threatens" : "no threat");
        auto aim = Aim();
        aim->OnHovered(Cell(10, 3));
        EXPECT_THAT(Labels(), ElementsAre("Show Body +4 cognition"));
        Forget();
        aim->opportunityGridNodesWithAttackersHover.clear();
        if (threatens) aim->opportunityGridNodesWithAttackersHover.push_back({Cell(10, 5), {body}});
        aim->UpdateCollectableHover({});
        if (threatens) {
            EXPECT_THAT(Labels(), IsEmpty());
        } else {
            EXPECT_THAT(Labels(), ElementsAre("Hide Body"));
        }
        aim->opportunityGridNodesWithAttackersHover.clear();
    }
}

} // namespace
} // namespace MoveAimTests
