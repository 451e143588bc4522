#include "MoveAimFixture.h"
#include "support/MissingScreenErrors.h"
#include "support/OneCellBarriers.h"
#include "support/TextInfoShown.h"

#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/BuffContainer.h"
#include "data/BuffImmobilize.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "entities/AreaTriggerAll.h"
#include "entities/ColorConstant.h"
#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "blackbox/Timeline.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/GridBorderLine3.h"
#include "grid/GridBorderOutsideOutline.h"
#include "helpers/Search.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDLinesDraw.h"
#include "timelines/StepHUDLinesHide.h"
#include "ui/HUDLibrary.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MoveAimTests {
namespace {

using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;
using Prepare = TaskINodeSkillableSkillMovePrepare;
using ::testing::ElementsAre;
using GridNode = Grids::GridNode;
using UnitControl = Cindral::Dungeon::UI::InputContextControlUnit;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Brasswick::Input::InputManager;

class MoveAimTest : public MoveAimFixture {
protected:
    void SetUp() override
    {
        MoveAimFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        ASSERT_NE(effects, nullptr);
        effects->forbiddenGridNode = "Effects/VFX/forbiddenGridNode";
        effects->attackLine = "Effects/VFX/attackLine";
        effects->highlightGridNodeOpportunity = "Effects/VFX/highlightGridNodeOpportunity";
        auto* hud = scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>();
        hud->matAreaLine = "Materials/AreaLine";
        side->GetNodePlayerData()->tacticalPoint = 1;
        Place(*warrior, 14, 1);
    }

    std::vector<std::string> Outlines() const
    {
        std::vector<std::string> ids;
        for (const auto& draw : Queued<Cindral::Dungeon::Timelines::StepHUDLinesDraw>()) ids.push_back(draw->GetId());
        return ids;
    }
    void Barrier(int x, int z) { barriers.Close(*scene, Cell(x, z)); }
    // The largest walking distance from the commander's cell among the area's cells.
    float Reach(const Prepare& aim) const
    {
        const auto flood = Flood(commander, 30.0f);
        float reach = 0.0f;
        for (GridNode* cell : aim.baseWalkableNodes) {
            const auto record = flood->GetNodeData(cell);
            EXPECT_NE(record, nullptr);
            if (record) reach = std::max(reach, record->totalDistance);
        }
        return reach;
    }
    OneCellBarriers barriers;
};

// The ranges by the distance walked, and when the move aiming may be dispatched.
// Actions: range 10 with 7 and 9.5 walked, with the campaign's extra moves paid or free, and
// with an immobilise buff.
// Expected: the rest, the first range (a full use under one unit left) and the full use; no
// dispatch when moving is refused, or when the next step costs points the unit cannot pay.
TEST_F(MoveAimTest, RangesFollowTheWalkedDistanceAndTheDispatchNeedsAPayableMove)
{
    struct Case {
        const char* name;
        float walked;
        int option;
        float real, first, full;
        bool can;
    };
    const Case cases[] = {
        {"3 left", 7.0f, 1, 3.0f, 3.0f, 10.0f, true},
        {"0.5 left, paid", 9.5f, 1, 0.5f, 10.0f, 10.0f, true},
        {"3 left, extra moves free", 7.0f, 0, 3.0f, 3.0f, 10.0f, true},
        {"0.5 left, extra moves free", 9.5f, 0, 0.5f, 10.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign(c.option);
        Metering(10.0f, c.walked, 0);
        Prepare aim(commander);
        EXPECT_FLOAT_EQ(aim.GetRealFirstMoveRange(), c.real);
        EXPECT_FLOAT_EQ(aim.GetFirstMoveRange(), c.first);
        EXPECT_FLOAT_EQ(aim.GetMoveRange(), c.full);
        EXPECT_EQ(aim.CanExecute(), c.can);
    }
    Campaign(1);
    Metering(10.0f, 0.0f, 0);
    commander->GetBuffs().Add(std::make_shared<Data::BuffImmobilize>());
    EXPECT_FALSE(Prepare(commander).CanExecute()) << "the move action is refused";
}

// The area routine: nine frames, the reachable area and its two outlines.
// Actions: range 10, 7 walked, one extra use priced 1; run the routine with 1 point, 0 points,
// and for a unit that cannot pay.
// Expected: eight one-frame waits, then the hover replay; the area reaches past the free rest
// (3) but not past one paid use (13) only when the side can pay; "B" drawn in the free colour,
// "A" in the cognition colour only with points, never on a piece of "B".
TEST_F(MoveAimTest, TheAreaTakesNineFramesAndHoldsAtMostOnePaidUse)
{
    Metering(10.0f, 7.0f, 0);
    {
        Prepare aim(commander);
        Brasswick::Engine::Routine routine = aim.Initialize();
        EXPECT_EQ(Drive(routine), 8);
        Keep();
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(std::string(typeid(*seen.back()).name()).find("StepInputInterpreterTriggerOnHovered"), std::string::npos)
            << "the hover replay comes last";
        EXPECT_GT(Reach(aim), 3.5f) << "one paid use";
        EXPECT_LE(Reach(aim), 13.0f);
        EXPECT_THAT(Outlines(), ElementsAre("B", "A"));
        const auto draws = Queued<Cindral::Dungeon::Timelines::StepHUDLinesDraw>();
        EXPECT_EQ(draws[0]->GetColor(), Entities::ColorConstant::defaultWorldColor);
        EXPECT_EQ(draws[1]->GetColor(), Entities::ColorConstant::cognitionWorldColor);
        std::set<int> free;
        for (const auto& piece : draws[0]->GetLines()) free.insert(piece.GetCustomHashCode());
        for (const auto& draw : draws) {
            EXPECT_FLOAT_EQ(draw->GetWidth(), 4.0f);
            EXPECT_EQ(draw->GetMaterial(), "Materials/AreaLine");
        }
        ASSERT_FALSE(draws[1]->GetLines().empty());
        for (const auto& piece : draws[1]->GetLines()) EXPECT_FALSE(free.contains(piece.GetCustomHashCode()));
    }
    struct Case {
        const char* name;
        int points;
        int option;
        std::vector<std::string> outlines;
    };
    for (const Case& c : {Case{"no points", 0, 1, {"B"}}, Case{"cannot pay", 5, 0, {"B"}}}) {
        SCOPED_TRACE(c.name);
        seen.clear();
        PlayTimeline(5);
        side->GetNodePlayerData()->tacticalPoint = c.points;
        Campaign(c.option);
        Prepare aim(commander);
        Brasswick::Engine::Routine routine = aim.Initialize();
        Drive(routine);
        Keep();
        EXPECT_FALSE(aim.baseWalkableNodes.empty());
        EXPECT_LE(Reach(aim), 3.0f) << "the free rest only";
        EXPECT_EQ(Outlines(), c.outlines);
    }
}

// The forbidden-cell markers belong to the preparation.
// Actions: a barrier over a walkable cell; dispatch the aiming, suspend and resume it, then
// replace it; and once with the effect library lacking the marker's template.
// Expected: one hidden marker, shown while active, hidden while suspended, destroyed with the
// preparation; without the template one error naming the field and no marker.
TEST_F(MoveAimTest, ForbiddenMarkersAreShownWhileActiveAndGoWithThePreparation)
{
    Barrier(12, 7);
    auto aim = Aim();
    ASSERT_TRUE(aim->IsPrepared());
    ASSERT_EQ(aim->forbiddenGridNodes.size(), 1u);
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::Effects::VFX> marker = aim->forbiddenGridNodes.front();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    BlackboxManager::Deactivate(Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
    BlackboxManager::Activate(Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());

    auto next = std::make_shared<Prepare>(commander);
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(next));
    aim.reset();
    Frames(12);
    EXPECT_FALSE(marker) << "the replaced preparation took its marker with it";
    EXPECT_EQ(next->forbiddenGridNodes.size(), 1u);

    Brasswick::Libraries::VFXLibrary::Instance()->forbiddenGridNode.clear();
    log.entries.clear();
    auto bare = Aim();
    EXPECT_TRUE(bare->forbiddenGridNodes.empty());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error) - MissingScreenErrors(log), 1) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"forbiddenGridNode"}), 1);
    EXPECT_TRUE(bare->IsPrepared()) << "the flow goes on";
}

// Activation and deactivation of the aiming.
// Actions: dispatch it, select a cell, suspend it.
// Expected: the four handlers on the unit-control interpreters while active, none once
// suspended; suspended it drops the selection flag and the hover but keeps the selected cell.
TEST_F(MoveAimTest, TheAimingListensWhileActiveAndKeepsItsSelectionWhenSuspended)
{
    Metering(10.0f, 0.0f, 0);
    auto aim = Aim();
    EXPECT_EQ(Grid()->OnSelected.Count(), 1u);
    EXPECT_EQ(Buttons()->OnCancel.Count(), 1u);
    EXPECT_EQ(Buttons()->OnValidate.Count(), 1u);
    EXPECT_EQ(Scans()->OnScan.Count(), 1u);

    ClickCell(Cell(12, 6));
    EXPECT_TRUE(aim->hasMoveSelected);
    EXPECT_EQ(aim->selectedNode, Cell(12, 6));
    EXPECT_EQ(aim->hoveredNode, Cell(12, 6));
    Frames(1);

    StandInCalls::Clear();
    lanes.Clear();
    BlackboxManager::Deactivate(Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL);
    Frames(2);
    EXPECT_EQ(Grid()->OnSelected.Count(), 0u);
    EXPECT_EQ(Buttons()->OnCancel.Count() + Buttons()->OnValidate.Count() + Scans()->OnScan.Count(), 0u);
    EXPECT_FALSE(aim->hasMoveSelected);
    EXPECT_EQ(aim->hoveredNode, nullptr);
    EXPECT_EQ(aim->selectedNode, Cell(12, 6)) << "kept";
    std::vector<std::string> outlinesHidden;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDLinesHide>()) {
        outlinesHidden.push_back(entry.As<Cindral::Dungeon::Timelines::StepHUDLinesHide>()->GetId());
    }
    EXPECT_THAT(outlinesHidden, ElementsAre("B", "A")) << "the move outline, then the outline of all moves";
    EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepUISkillsAggroMeleeHide"}), ElementsAre("StepUISkillsAggroMeleeHide"))
        << "the melee marker hidden";
    EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepUIBtnTouchCancelHide", "StepUIBtnTouchValidateHide"}),
                ElementsAre("StepUIBtnTouchCancelHide", "StepUIBtnTouchValidateHide"))
        << "the touch buttons hidden";
}

// The hover: the path, its price and what leaves the previews alone.
// Actions: range 4, nothing walked, one point; hover a cell two steps away, a cell of the paid
// use twice, a cell beyond one paid use, then an area cell after the move has started.
// Expected: the path ends on the cell, priced 0, the previews run; the paid cell costs 1; the
// same cell again clears the hover; beyond the area nothing changes; after the start hovers
// are ignored.
TEST_F(MoveAimTest, AHoverPricesThePathToAnAreaCellAndLeavesTheRestAlone)
{
    Metering(4.0f, 0.0f, 0);
    auto aim = Aim();
    StandInCalls::Clear();
    aim->OnHovered(Cell(12, 5));
    ASSERT_EQ(aim->hoveredNode, Cell(12, 5));
    ASSERT_TRUE(aim->pathHover.has_value());
    EXPECT_EQ(aim->pathHover->GetLast(), Cell(12, 5));
    EXPECT_EQ(aim->pathHover->GetPath().front(), Cell(10, 5)) << "from the unit's cell";
    EXPECT_FLOAT_EQ(aim->pathDistanceHover, 2.0f);
    EXPECT_EQ(aim->tacticalPointCastHover, 0);
    Keep();
    const auto cursors = Queued<Cindral::Dungeon::Timelines::StepHUDCursorShow>();
    ASSERT_FALSE(cursors.empty()) << "the hover preview ran";
    EXPECT_EQ(cursors.back()->GetPosition(), Cell(12, 5)->Position());

    aim->OnHovered(Cell(7, 1));
    EXPECT_EQ(aim->hoveredNode, Cell(7, 1)) << "a cell of the paid use";
    EXPECT_EQ(aim->tacticalPointCastHover, 1);
    aim->OnHovered(Cell(7, 1));
    EXPECT_EQ(aim->hoveredNode, nullptr) << "the same cell again";
    aim->OnHovered(Cell(26, 5));
    EXPECT_EQ(aim->hoveredNode, nullptr) << "beyond the area: unchanged";
    aim->OnHovered(Cell(9, 7));
    EXPECT_EQ(aim->hoveredNode, Cell(9, 7));

    aim->moveStarted = true;
    aim->OnHovered(Cell(12, 6));
    EXPECT_EQ(aim->hoveredNode, Cell(9, 7)) << "ignored once the move started";
}

// Validation: the side's points decide.
// Actions: select a paid cell with no points left and validate; then, in a fresh aiming with one
// point, select and validate it.
// Expected: the refusal shows the commander's line and runs no move, and the aiming then ignores
// hovers and selections; paid for, the move sound plays on the camera, the execution and the
// end of the skill run.
TEST_F(MoveAimTest, ValidationRefusesWhatTheSideCannotPayAndElseRunsTheMove)
{
    Metering(4.0f, 0.0f, 0);
    auto aim = Aim();
    ClickCell(Cell(7, 1));
    ASSERT_EQ(aim->selectedNode, Cell(7, 1));
    ASSERT_EQ(aim->tacticalPointCastSelected, 1);
    side->GetNodePlayerData()->tacticalPoint = 0;
    StandInCalls::Clear();
    using TextShow = Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;
    const std::size_t shownBefore = Queued<TextShow>().size();
    Buttons()->PressValidate();
    Frames(3);
    const auto refusals = Queued<TextShow>();
    ASSERT_EQ(refusals.size(), shownBefore + 1);
    EXPECT_EQ(TextInfoShown(*refusals.back()), "StepHUDINodeTextInfoShow Aldren 2 I can't do that right now.");
    EXPECT_THAT(Notes({"ActionINodeSkillableMoveBeganFactory"}), ::testing::IsEmpty());
    EXPECT_TRUE(aim->moveStarted) << "kept";
    aim->OnHovered(Cell(12, 5));
    EXPECT_NE(aim->hoveredNode, Cell(12, 5)) << "hovers are ignored from then on";

    side->GetNodePlayerData()->tacticalPoint = 1;
    aim = Aim();
    ClickCell(Cell(7, 1));
    StandInCalls::Clear();
    Recorder().Clear();
    Buttons()->PressValidate();
    Frames(3);
    EXPECT_THAT(Notes({"ActionINodeSkillableMoveBeganFactory"}), ElementsAre("ActionINodeSkillableMoveBeganFactory Aldren"))
        << "the execution walks the path";
    EXPECT_THAT(Sounds({Brasswick::Engine::AudioCall::Kind::OneShotAttached}),
                ::testing::Contains("one-shot-attached event:/UI/M_UI_Move"));
}

// The sniper preview along the hovered path.
// Actions: two snipers in overwatch, one watching two cells of the path, one watching elsewhere;
// hover the path's end and show the sniper preview; then a stealthed commander.
// Expected: one aim line, at the first watched cell plus the centre offset, one marker, the
// overwatch text for the first sniper and a forced hide for the other; no danger for stealth.
TEST_F(MoveAimTest, ASniperWatchingThePathGetsOneAimLineAtItsFirstWatchedCell)
{
    auto sniper = [&](const char* name, int x, std::vector<GridNode*> cells) {
        auto* made = dynamic_cast<Entities::NodeVexilSorveth*>(
            Spawn<Entities::VexilSorveth>(content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"), name, x, 9, vexil));
        EXPECT_NE(made, nullptr);
        auto* zone = scene->CreateGameObject(std::string(name) + " zone")->AddComponent<Entities::AreaTriggerAll>();
        zone->GetGridNodes() = std::move(cells);
        made->overwatchArea = std::shared_ptr<Entities::IAreaTrigger>(std::shared_ptr<void>(), zone);
        std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(made->Data())->overwatch = true;
        return made;
    };
    auto* watching = sniper("Watcher", 20, {Cell(11, 5), Cell(12, 5)});
    auto* elsewhere = sniper("Elsewhere", 24, {Cell(2, 2)});
    Metering(4.0f, 0.0f, 0);
    auto aim = Aim();
    ASSERT_EQ(aim->sorvethTargets.size(), 2u);
    aim->OnHovered(Cell(13, 5));
    ASSERT_TRUE(aim->pathHover.has_value());
    PlayTimeline(3);
    StandInCalls::Clear();
    using TextHide = Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide;
    const std::size_t hiddenBefore = Queued<TextHide>().size();
    const std::size_t seenBefore = seen.size();
    aim->ShowSorvethTargets();
    Frames(2);
    ASSERT_EQ(aim->vfxSorvethAttackLines.size(), 1u);
    const glm::vec3 expected = Cell(11, 5)->Position() + commander->Get()->GetCenterOffset();
    ASSERT_TRUE(aim->vfxSorvethAttackLines.front());
    EXPECT_EQ(aim->vfxSorvethAttackLines.front()->GetTarget(), std::optional<glm::vec3>(expected));
    EXPECT_EQ(aim->vfxSorvethTargetGridNodes.size(), 1u);
    // The aim lines taken off and the texts shown, in the order queued.
    std::vector<std::string> marks;
    for (std::size_t i = seenBefore; i < seen.size(); ++i) {
        if (const auto* show = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow*>(seen[i].get())) {
            marks.push_back(TextInfoShown(*show));
        } else if (const auto* unaim = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDINodeUnAimTarget*>(seen[i].get())) {
            marks.push_back("StepHUDINodeUnAimTarget " + unaim->GetNodeName());
        }
    }
    EXPECT_THAT(marks, ElementsAre("StepHUDINodeUnAimTarget Watcher", "StepHUDINodeUnAimTarget Elsewhere",
                                   "StepHUDINodeTextInfoShow Watcher -1 Overwatch"));
    const auto textHides = Queued<TextHide>();
    ASSERT_EQ(textHides.size(), hiddenBefore + 1) << "the sniper out of reach has its text hidden";
    EXPECT_EQ(textHides.back()->GetNodeName(), "Elsewhere");

    aim->HideSorvethTargetGridNodes();
    EXPECT_TRUE(aim->vfxSorvethAttackLines.empty());
    (void)elsewhere;
    (void)watching;

    commander->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    auto hidden = Aim();
    EXPECT_TRUE(hidden->sorvethTargets.empty()) << "a stealthed unit sees no danger";
    EXPECT_TRUE(hidden->turretsTarget.empty());
}

// A scan from the move aiming.
// Actions: press a prop's scan button while the commander's aiming listens; then scan from a
// warrior's aiming.
// Expected: the commander scans the prop and the skill ends (a fresh control pass follows);
// another unit runs the scan with no scanner.
TEST_F(MoveAimTest, AScanRunsThePropsScanThenEndsTheSkill)
{
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Crate");
    object->AddComponent<Entities::Node>();
    auto* prop = object->AddComponent<Entities::NodeVexilProps>();
    auto aim = Aim();
    StandInCalls::Clear();
    const auto turns = [] { return BlackboxManager::GetTimeline()->LogSteps().find("StepINodeLookAt") != std::string::npos; };
    Scans()->PressScan(prop);
    Frames(3);
    EXPECT_TRUE(prop->GetNodeVexilPropsData()->isScanned);
    EXPECT_TRUE(turns()) << "the commander turns to the prop";
    EXPECT_THAT(Notes({"TaskINodeSkillableSkillMoveExecute"}), ElementsAre());
    EXPECT_FALSE(aim->moveStarted) << "a scan is no move";

    Frames(300);
    ASSERT_FALSE(turns()) << "the scan's presentation has played";
    prop->GetNodeVexilPropsData()->isScanned = false;
    Prepare other(warrior);
    BlackboxManager::StartBlackboxRoutine(other.StartScan(prop));
    Frames(2);
    EXPECT_TRUE(prop->GetNodeVexilPropsData()->isScanned);
    EXPECT_FALSE(turns()) << "no scanner turns";
}

} // namespace
} // namespace MoveAimTests
