#include "MovePreviewFixture.h"

#include "entities/ColorConstant.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDINodeWarningHide.h"
#include "timelines/StepHUDINodeWarningShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDTacticalPointCostHide.h"
#include "timelines/StepHUDTacticalPointCostShow.h"
#include "timelines/StepUICognitionPointsPreview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MoveAimTests {
namespace {

using ::testing::ElementsAre;
using Brasswick::Engine::Color;
using Cindral::Dungeon::Timelines::StepHUDCursorShow;
using Cindral::Dungeon::Timelines::StepHUDLineDraw;
using Cindral::Dungeon::Timelines::StepHUDTacticalPointCostShow;

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class MovePreviewPathTest : public MovePreviewFixture {};

// The colour of the path line and cursor, and the cost label, by threat and price.
// Actions: hover a free cell, then show its previews again with a threat and prices of 1 and 2
// put in its place, with 1 point on the side; once with a destination selected.
// Expected: the table's colour on both line and cursor; no label when free, else -cost, white
// when payable and red when not; a hover threat no longer counts once something is selected.
TEST_F(MovePreviewPathTest, LineAndCursorShareTheColourOfTheThreatAndThePrice)
{
    auto aim = Aim();
    aim->OnHovered(Cell(13, 5));
    ASSERT_EQ(aim->hoveredNode, Cell(13, 5));
    const Prepare::ByCell<Entities::INodeControllable> threat{{Cell(10, 5), {warrior}}};
    struct Case {
        const char* name;
        bool threatened;
        int cost;
        bool selected;
        Color color;
        std::optional<int> label;
        Color labelColor;
    };
    const Case cases[] = {
        {"free, no threat", false, 0, false, Entities::ColorConstant::defaultWorldColor, std::nullopt, kWhite},
        {"cost 1 with a threat", true, 1, false, kRed, -1, kWhite},
        {"cost 2, 1 point", false, 2, false, kGrey, -2, kRed},
        {"cost 2 with a threat, 1 point", true, 2, false, kGrey, -2, kRed},
        {"cost 1, no threat", false, 1, false, Entities::ColorConstant::cognitionWorldColor, -1, kWhite},
        {"threat while selected", true, 0, true, Entities::ColorConstant::defaultWorldColor, std::nullopt, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        aim->opportunityGridNodesWithAttackersHover = c.threatened ? threat : Prepare::ByCell<Entities::INodeControllable>{};
        aim->tacticalPointCastHover = c.cost;
        aim->selectedNode = c.selected ? Cell(9, 5) : nullptr;
        aim->ShowPathHover();
        aim->ShowHudHover();
        const auto cursors = Queued<StepHUDCursorShow>();
        ASSERT_EQ(cursors.size(), 1u);
        EXPECT_EQ(cursors[0]->GetColor(), c.color);
        const auto lines = Queued<StepHUDLineDraw>();
        if (c.selected) {
            EXPECT_TRUE(lines.empty()) << "the line stays the selection's";
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0]->GetColor(), c.color);
        }
        const auto labels = Queued<StepHUDTacticalPointCostShow>();
        if (!c.label) {
            EXPECT_TRUE(labels.empty());
            EXPECT_EQ(Queued<Cindral::Dungeon::Timelines::StepHUDTacticalPointCostHide>().size(), 1u);
        } else {
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->GetValue(), *c.label);
            EXPECT_EQ(labels[0]->GetColor(), c.labelColor);
            EXPECT_EQ(labels[0]->GetIndex(), 0);
        }
    }
    aim->selectedNode = nullptr;
}

// The hover's path line and cursor.
// Actions: hover (13, 5), three cells right of the commander, then (11, 5), whose path is too
// short to draw; then, with a turret-like enemy firing on (12, 5), hover (12, 5) and (12, 6).
// Expected: the cursor 0 at the cell, scaled to the footprint, looking one cell further along
// the path's last step (or, without a line, away from the unit); the line under the unit's name
// through the path, width 4, the path material, following the unit, else a hide of that line;
// the gauge preview of the hover's price; the warning shown only while the path ends where the
// turret fires, hidden first every time.
TEST_F(MovePreviewPathTest, TheHoverDrawsItsPathAndWarnsOfTurretsFiringAtItsEnd)
{
    auto aim = Aim();
    struct Case {
        const char* name;
        int x;
        int lookAtX;
        bool line;
    };
    for (const Case& c : {Case{"three steps", 13, 14, true}, Case{"one step", 11, 12, false}}) {
        SCOPED_TRACE(c.name);
        Forget();
        aim->OnHovered(Cell(c.x, 5));
        const auto cursors = Queued<StepHUDCursorShow>();
        ASSERT_EQ(cursors.size(), 1u);
        EXPECT_EQ(cursors[0]->GetIndex(), 0);
        EXPECT_EQ(cursors[0]->GetPosition(), Cell(c.x, 5)->Position());
        EXPECT_EQ(cursors[0]->GetLookAt(), std::optional<glm::vec3>(Cell(c.lookAtX, 5)->Position()));
        EXPECT_FLOAT_EQ(cursors[0]->GetScale(), 1.0f);
        EXPECT_TRUE(cursors[0]->GetShowTile());
        EXPECT_FALSE(cursors[0]->GetForceConsolePreview());
        const auto lines = Queued<StepHUDLineDraw>();
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0]->GetId(), "Aldren");
            EXPECT_GE(lines[0]->GetPoints().size(), 2u);
            EXPECT_FLOAT_EQ(lines[0]->GetWidth(), 4.0f);
            EXPECT_EQ(lines[0]->GetMaterial(), "Materials/PathLine");
            EXPECT_EQ(lines[0]->GetFollow(), static_cast<Entities::INode*>(commander));
        } else {
            EXPECT_TRUE(lines.empty());
            const auto hides = Queued<Cindral::Dungeon::Timelines::StepHUDLineHide>();
            ASSERT_EQ(hides.size(), 1u);
            EXPECT_EQ(hides[0]->GetId(), "Aldren");
        }
        const auto previews = Queued<Cindral::Dungeon::Timelines::StepUICognitionPointsPreview>();
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(previews[0]->GetPoints(), 0);
    }

    // The content's turrets are not yet units the registry lists as enemies, so the aiming's
    // set of turret-like enemies gets one by hand: the warrior, firing on (12, 5).
    aim->turretsTarget = {{warrior, {Cell(12, 5)}}};
    Forget();
    aim->OnHovered(Cell(12, 5));
    aim->OnHovered(Cell(12, 6));
    EXPECT_THAT(Kinds({"StepHUDINodeWarning"}),
                ElementsAre("StepHUDINodeWarningHide", "StepHUDINodeWarningShow", "StepHUDINodeWarningHide"));
    aim->turretsTarget.clear();
}

// The selection's path and what follows the pointer while selected.
// Actions: select (13, 5), then hover (9, 7) and (12, 6).
// Expected: the selection draws cursor 1 and the line in its colour; later hovers queue only
// cursor 0 and cost label 0: no line, no gauge preview, no warning.
TEST_F(MovePreviewPathTest, WhileSelectedOnlyTheHoverCursorAndLabelFollowThePointer)
{
    auto aim = Aim();
    aim->turretsTarget = {{warrior, {Cell(12, 6)}}};
    ClickCell(Cell(13, 5));
    ASSERT_EQ(aim->selectedNode, Cell(13, 5));
    std::vector<int> indices;
    for (const auto& cursor : Queued<StepHUDCursorShow>()) indices.push_back(cursor->GetIndex());
    EXPECT_THAT(indices, ElementsAre(0, 1)) << "the hover, then the selection";
    EXPECT_EQ(Queued<StepHUDLineDraw>().size(), 2u);

    Forget();
    aim->OnHovered(Cell(9, 7));
    aim->OnHovered(Cell(12, 6));
    EXPECT_THAT(Kinds({"Step"}), ElementsAre("StepHUDCursorShow", "StepHUDTacticalPointCostHide", "StepHUDCursorShow",
                                             "StepHUDTacticalPointCostHide"));
    for (const auto& cursor : Queued<StepHUDCursorShow>()) EXPECT_EQ(cursor->GetIndex(), 0);
    aim->turretsTarget.clear();
}

} // namespace
} // namespace MoveAimTests
