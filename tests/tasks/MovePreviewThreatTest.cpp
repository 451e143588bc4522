#include "MovePreviewFixture.h"

#include "blackbox/StepGameObjectDestroy.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/SkillData.h"
#include "entities/ColorConstant.h"
#include "helpers/NodeName.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDMoveOpportunityShow.h"
#include "timelines/StepVFXPlay.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace MoveAimTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;
using Cindral::Dungeon::Effects::VFX;

const Brasswick::Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Around the commander on (10, 5): Start on (9, 6) touches the start cell and the whole first
// column up to (10, 7); Right on (12, 4) touches (11, 5); Up on (11, 7) touches (10, 6).
class MovePreviewThreatTest : public MovePreviewFixture {
protected:
    void SetUp() override
    {
        MovePreviewFixture::SetUp();
        if (HasFatalFailure()) return;
        start = Attacker("Start", 9, 6);
        right = Attacker("Right", 12, 4);
        up = Attacker("Up", 11, 7);
        ASSERT_TRUE(start && right && up);
    }
    // The hover map as "x,z: name" lines.
    static std::vector<std::string> Threats(const Prepare::ByCell<Entities::INodeControllable>& map)
    {
        std::vector<std::string> lines;
        for (const auto& [cell, attackers] : map) {
            for (Entities::INodeControllable* attacker : attackers) {
                lines.push_back(std::to_string(cell->x) + "," + std::to_string(cell->z) + ": " +
                                Cindral::Config::NodeName::Of(attacker));
            }
        }
        return lines;
    }
    // The markers by cell, as raw effects.
    static std::map<GridNode*, VFX*> Markers(const Prepare& aim)
    {
        std::map<GridNode*, VFX*> markers;
        for (const auto& [cell, marker] : aim.vfxOpportunityGridNodes) markers.emplace(cell, marker.Get());
        return markers;
    }
    Entities::NodeVexilWarrior* start = nullptr;
    Entities::NodeVexilWarrior* right = nullptr;
    Entities::NodeVexilWarrior* up = nullptr;
};

// One pointer run over three cells, then a selection of the last.
// Actions: hover (12, 5), then (10, 7), then (10, 8), whose threats are those of (10, 7); then
// select (10, 8).
// Expected: (12, 5): Start at the start cell, Right at (11, 5), a red label each, the warning at
// the hovered cell, a marker on each cell, active before any tick and with no step queued for
// it; (10, 7): Start stays untouched, Right's label is force-hidden and its cell's marker goes
// through a destroy step, Up gets a label and a marker; (10, 8): no label, no marker step and
// no new effect; the selection shows both labels again and reuses both markers.
TEST_F(MovePreviewThreatTest, AHoverChangesOnlyTheThreatsThatDiffer)
{
    auto aim = Aim();
    aim->OnHovered(Cell(12, 5));
    EXPECT_THAT(Threats(aim->opportunityGridNodesWithAttackersHover), ElementsAre("10,5: Start", "11,5: Right"));
    EXPECT_THAT(Labels(), ElementsAre("Show Start Opportunity attack", "Show Right Opportunity attack"));
    for (const auto& label : Queued<StepHUDINodeTextInfoShow>()) {
        EXPECT_EQ(label->GetColor1(), kRed);
        EXPECT_FLOAT_EQ(label->GetDuration(), -1.0f);
    }
    const auto warnings = Queued<Cindral::Dungeon::Timelines::StepHUDMoveOpportunityShow>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->GetPosition(), Cell(12, 5)->Position());
    auto markers = Markers(*aim);
    ASSERT_EQ(markers.size(), 2u);
    for (const auto& [cell, marker] : markers) {
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->GetGameObject()->ActiveSelf()) << "shown at once";
        EXPECT_EQ(marker->GetGameObject()->GetTransform().Position(), cell->Position());
    }
    EXPECT_TRUE(Queued<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<VFX>>().empty()) << "no step for a marker";
    for (const auto& cursor : Queued<Cindral::Dungeon::Timelines::StepHUDCursorShow>()) EXPECT_EQ(cursor->GetColor(), kRed);

    Forget();
    VFX* startMarker = markers.at(Cell(10, 5));
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> rightMarker = markers.at(Cell(11, 5))->GetGameObject();
    aim->OnHovered(Cell(10, 7));
    EXPECT_THAT(Threats(aim->opportunityGridNodesWithAttackersHover), ElementsAre("10,5: Start", "10,6: Up"));
    EXPECT_THAT(Labels(), ElementsAre("Hide Right", "Show Up Opportunity attack"));
    EXPECT_EQ(Queued<Cindral::Dungeon::Blackbox::Steps::StepGameObjectDestroy>().size(), 1u);
    EXPECT_TRUE(rightMarker) << "its removal waits for the timeline";
    Frames(2);
    EXPECT_FALSE(rightMarker);
    markers = Markers(*aim);
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers.at(Cell(10, 5)), startMarker) << "kept";
    ASSERT_NE(markers.at(Cell(10, 6)), nullptr);
    EXPECT_TRUE(markers.at(Cell(10, 6))->GetGameObject()->ActiveSelf());

    Forget();
    const std::size_t objects = scene->GetRootGameObjects().size();
    aim->OnHovered(Cell(10, 8));
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_THAT(Kinds({"StepGameObjectDestroy", "StepVFXPlay"}), IsEmpty());
    EXPECT_EQ(Markers(*aim), markers);
    EXPECT_EQ(scene->GetRootGameObjects().size(), objects) << "no effect made";

    Forget();
    ClickCell(Cell(10, 8));
    ASSERT_EQ(aim->selectedNode, Cell(10, 8));
    EXPECT_THAT(Labels(), ElementsAre("Hide Start", "Hide Up", "Show Start Opportunity attack", "Show Up Opportunity attack"));
    EXPECT_EQ(Markers(*aim), markers) << "the shared markers serve the selection";
    EXPECT_EQ(scene->GetRootGameObjects().size(), objects);
}

// Who threatens, by the path and the mover.
// Actions: a one-cell move to (11, 5); the move to (10, 7) along Start's whole side; the move to
// (12, 5) with Right's strike already used; then a stealthed commander hovering (12, 5).
// Expected: only Start at the own cell (Right touches only the destination); Start once, at the
// start; Start alone; nothing at all for the stealthed one: no label, no marker, the warning
// hidden and a path that is not red.
TEST_F(MovePreviewThreatTest, ThreatsFollowThePathTheMoverAndTheStrikesLeft)
{
    auto aim = Aim();
    aim->OnHovered(Cell(11, 5));
    EXPECT_THAT(Threats(aim->opportunityGridNodesWithAttackersHover), ElementsAre("10,5: Start"));
    aim->OnHovered(Cell(10, 7));
    EXPECT_THAT(Threats(aim->opportunityGridNodesWithAttackersHover), ElementsAre("10,5: Start", "10,6: Up"));

    for (const auto& skill : right->GetSkills().GetAllSkills()) {
        if (Data::SkillData* data = skill->GetData()) data->hasOpportunityAttack = true;
    }
    aim->OnHovered(Cell(12, 5));
    EXPECT_THAT(Threats(aim->opportunityGridNodesWithAttackersHover), ElementsAre("10,5: Start"));

    commander->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    auto hidden = Aim();
    hidden->OnHovered(Cell(12, 5));
    EXPECT_THAT(hidden->opportunityGridNodesWithAttackersHover, IsEmpty());
    EXPECT_THAT(hidden->vfxOpportunityGridNodes, IsEmpty());
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_THAT(Kinds({"StepHUDMoveOpportunity"}), ElementsAre("StepHUDMoveOpportunityHide"));
    for (const auto& cursor : Queued<Cindral::Dungeon::Timelines::StepHUDCursorShow>()) EXPECT_NE(cursor->GetColor(), kRed);
}

} // namespace
} // namespace MoveAimTests

namespace MoveAimTests {
namespace {

// What a selection shows again and what a missing marker template does.
// Actions: select (12, 5), cancel, select it again; then, with the effect library lacking the
// threat marker's template, hover (10, 7) in a fresh aiming.
// Expected: each selection labels both attackers; the cancel hides them and empties the
// selection's map; without the template one error naming the field, no marker, and the labels
// and warning still shown.
TEST_F(MovePreviewThreatTest, ASelectionAfterACancelShowsEveryThreatAgain)
{
    auto aim = Aim();
    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    Forget();
    aim->DoCancelDestination();
    EXPECT_THAT(Labels(), ElementsAre("Hide Start", "Hide Right", "Hide Start", "Hide Right"))
        << "the hover's labels, then the selection's";
    EXPECT_THAT(aim->opportunityGridNodesWithAttackersSelected, IsEmpty());
    Forget();
    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    EXPECT_THAT(Labels(), ::testing::IsSupersetOf({"Show Start Opportunity attack", "Show Right Opportunity attack"}));
    const auto labels = Labels();
    EXPECT_EQ(labels.back(), "Show Right Opportunity attack") << "the selection's labels come last";

    Brasswick::Libraries::VFXLibrary::Instance()->highlightGridNodeOpportunity.clear();
    auto bare = Aim();
    log.entries.clear();
    bare->OnHovered(Cell(10, 7));
    EXPECT_THAT(bare->vfxOpportunityGridNodes, IsEmpty());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"highlightGridNodeOpportunity"}), 1);
    EXPECT_THAT(Labels(), ElementsAre("Show Start Opportunity attack", "Show Up Opportunity attack"));
    EXPECT_THAT(Kinds({"StepHUDMoveOpportunity"}), ElementsAre("StepHUDMoveOpportunityShow"));
}

} // namespace
} // namespace MoveAimTests
