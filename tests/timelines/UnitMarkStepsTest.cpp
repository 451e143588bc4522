#include "UnitStepsFixture.h"

#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeHUD.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepHUDINodeWarningHide.h"
#include "timelines/StepHUDINodeWarningShow.h"
#include "timelines/StepHUDOpportunityHide.h"
#include "timelines/StepHUDOpportunityShow.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepHUDTacticalPointBarShowCustom.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDOpportunity.h"
#include "ui/hud/HUDSelectable.h"
#include "ui/hud/HUDSelectableOrbdrone.h"
#include "ui/hud/HUDTacticalPointBar.h"
#include "ui/hud/HUDWarning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
using Cindral::Dungeon::Entities::INode;
using Cindral::Dungeon::Entities::NodeHUD;

// The unit with every unit mark on its world HUD (a warrior, so it can strike and be collected).
constexpr const char* kMarked = "Tests/UnitHud/Unit";
// A unit whose world HUD holds only its floating text panel.
constexpr const char* kUnmarked = "Entities/StepTextInfoMarker";

class UnitMarkStepsTest : public UnitStepsFixture {
protected:
    static NodeHUD* HudOf(GameObject* unit) { return NodeOf(unit) ? NodeOf(unit)->GetHud() : nullptr; }
    template <class T>
    static GameObject* MarkOf(GameObject* unit)
    {
        NodeHUD* hud = HudOf(unit);
        T* mark = hud ? hud->GetHud<T>() : nullptr;
        return mark ? mark->GetGameObject() : nullptr;
    }
    static Cindral::Dungeon::Entities::INodeSkillable* Skillable(GameObject* unit)
    {
        return unit ? unit->GetComponent<Cindral::Dungeon::Entities::INodeSkillable>() : nullptr;
    }
    int RolloverSounds() const
    {
        int count = 0;
        for (const auto& call : audio->Calls()) {
            if (call.path == UI::HUDHoverable::SOUND_ROLLOVER) ++count;
        }
        return count;
    }
};

struct MarkRow {
    const char* name;
    std::function<std::shared_ptr<IStep>(INode*, Cindral::Dungeon::Entities::INodeSkillable*)> show;
    std::function<std::shared_ptr<IStep>(INode*, Cindral::Dungeon::Entities::INodeSkillable*)> hide;
    std::function<GameObject*(GameObject*)> mark;
};

// What is tested: each unit mark step makes its one call on the unit's mark and is done in the
// frame it starts, the next step of the lane starting in that frame. Actions: per row, queue the
// show and the hide on one lane, play one frame; queue the show again, play one frame.
// Expected: after the first frame both steps are done and the mark is off; after the second it
// is on. Hover plays the rollover sound once per hover.
TEST_F(UnitMarkStepsTest, EachMarkStepCallsItsMarkAndIsDoneInItsFirstFrame)
{
    GameObject* unit = Spawn(kMarked, "Marked");
    ASSERT_NE(HudOf(unit), nullptr);
    INode* node = NodeOf(unit);
    ASSERT_NE(Skillable(unit), nullptr);
    using Skill = Cindral::Dungeon::Entities::INodeSkillable;
    const std::vector<MarkRow> rows = {
        {"hover", [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeHover>(n); },
         [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeUnHover>(n); }, MarkOf<UI::HUDHoverable>},
        {"select", [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeSelect>(n); },
         [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeUnSelect>(n); }, MarkOf<UI::HUDSelectable>},
        {"drone select", [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeSelectOrbdrone>(n); },
         [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeUnSelectOrbdrone>(n); },
         MarkOf<UI::HUDSelectableOrbdrone>},
        {"warning", [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeWarningShow>(n); },
         [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDINodeWarningHide>(n); }, MarkOf<UI::HUDWarning>},
        {"opportunity", [](INode*, Skill* s) { return std::make_shared<Steps::StepHUDOpportunityShow>(s); },
         [](INode*, Skill* s) { return std::make_shared<Steps::StepHUDOpportunityHide>(s); }, MarkOf<UI::HUDOpportunity>},
        {"cognition bar", [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDTacticalPointBarShowCustom>(n, 3); },
         [](INode* n, Skill*) { return std::make_shared<Steps::StepHUDTacticalPointBarHide>(n); },
         MarkOf<UI::HUDTacticalPointBar>},
    };
    for (const MarkRow& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* mark = row.mark(unit);
        ASSERT_NE(mark, nullptr);
        const int rollovers = RolloverSounds();
        const auto show = row.show(node, Skillable(unit));
        const auto hide = row.hide(node, Skillable(unit));
        Append(show);
        Append(hide);
        Tick();
        EXPECT_TRUE(show->IsCompleted());
        EXPECT_TRUE(hide->IsCompleted()) << "the next step starts and ends in the same frame";
        EXPECT_FALSE(mark->ActiveSelf());

        const auto again = row.show(node, Skillable(unit));
        Append(again);
        EXPECT_EQ(FramesUntilDone(*again), 1);
        EXPECT_TRUE(mark->ActiveSelf());
        if (std::string(row.name) == "hover") EXPECT_EQ(RolloverSounds(), rollovers + 2);
    }
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the opportunity mark pulses while shown and is put back when hidden. Actions:
// show it and sample its scale every 0.125 s for 0.75 s, then hide it. Expected: the scale
// swings between the base and the base + 0.5 (reached once 0.4 s have run) and comes back;
// after the hide the base scale, kept while time runs on.
TEST_F(UnitMarkStepsTest, TheOpportunityMarkPulsesAndHidesAtItsBaseScale)
{
    Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
    GameObject* unit = Spawn(kMarked, "Striker");
    GameObject* mark = MarkOf<UI::HUDOpportunity>(unit);
    ASSERT_NE(mark, nullptr);
    const glm::vec3 base = mark->GetTransform().LocalScale();
    Append(std::make_shared<Steps::StepHUDOpportunityShow>(Skillable(unit)));
    std::vector<float> samples;
    for (int frame = 0; frame < 6; ++frame) {
        Tick();
        samples.push_back(mark->GetTransform().LocalScale().x);
    }
    const float widest = *std::max_element(samples.begin(), samples.end());
    EXPECT_NEAR(widest, base.x + 0.5f, 0.05f);
    EXPECT_LT(samples.back(), widest - 0.1f) << "and back toward the base";
    for (float sample : samples) {
        EXPECT_GE(sample, base.x - 1e-4f);
        EXPECT_LE(sample, base.x + 0.5f + 1e-4f);
    }
    Append(std::make_shared<Steps::StepHUDOpportunityHide>(Skillable(unit)));
    Tick();
    EXPECT_EQ(mark->GetTransform().LocalScale(), base);
    EXPECT_FALSE(mark->ActiveSelf());
    Tick(4);
    EXPECT_EQ(mark->GetTransform().LocalScale(), base) << "the pulse stopped";
}

// What is tested: the cognition bar shows the points the unit held when the step was built.
// Actions: build the show step on a collectable, collect a point, play it; then a custom show.
// Expected: the bar shows the first count, then the custom value.
TEST_F(UnitMarkStepsTest, ThePointBarShowsTheCountOfItsConstruction)
{
    GameObject* pylon = Spawn("Entities/VexilTacticalPointCollectableArchive", "Pylon");
    auto* collectable = pylon ? pylon->GetComponent<Cindral::Dungeon::Entities::INodeTacticalPointCollectable>() : nullptr;
    ASSERT_NE(collectable, nullptr);
    // The template's store holds nothing: the room's pylons say how much.
    pylon->GetComponent<Cindral::Dungeon::Entities::NodeTacticalPointVexilArchive>()->tacticalPointMax = 3;
    collectable->Refill(2);
    const int before = collectable->GetTacticalPoint();
    ASSERT_GT(before, 0);
    const auto show = std::make_shared<Steps::StepHUDTacticalPointBarShow>(collectable);
    collectable->Collect(1);
    ASSERT_NE(collectable->GetTacticalPoint(), before);
    Append(show);
    EXPECT_EQ(FramesUntilDone(*show), 1);
    auto* bar = HudOf(pylon)->GetHud<UI::HUDTacticalPointBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->GetCount(), before);

    Append(std::make_shared<Steps::StepHUDTacticalPointBarShowCustom>(NodeOf(pylon), 5));
    Tick();
    EXPECT_EQ(bar->GetCount(), 5);
}

// What is tested: what a mark step needs missing when it starts. Actions: on a unit without
// marks a select; a drone select; a hover on a unit with no node HUD at all; a select on a unit
// destroyed since it was queued. Expected: the select logs one error naming the step and the
// unit and is done in frame 2; the drone mark is optional: no error, done in frame 1; the unit
// without node HUD: one error naming the step, the unit and its node HUD, frame 2; the gone
// unit: one error, frame 2.
TEST_F(UnitMarkStepsTest, AMissingMarkOrUnitIsOneErrorAndTheLaneGoesOnNextFrame)
{
    GameObject* bare = Spawn(kUnmarked, "Bare");
    ASSERT_NE(HudOf(bare), nullptr);

    const auto select = std::make_shared<Steps::StepHUDINodeSelect>(NodeOf(bare));
    Append(select);
    EXPECT_EQ(FramesUntilDone(*select), 2);
    EXPECT_EQ(log->Count(LogType::Error), 1) << log->Text();
    EXPECT_EQ(log->Count(LogType::Error, {"StepHUDINodeSelect", "Bare", "HUDSelectable"}), 1) << log->Text();

    log->entries.clear();
    const auto drone = std::make_shared<Steps::StepHUDINodeSelectOrbdrone>(NodeOf(bare));
    Append(drone);
    EXPECT_EQ(FramesUntilDone(*drone), 1);
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();

    log->entries.clear();
    GameObject* hudless = Spawn("Tests/UnitState/Bare", "Hudless");
    ASSERT_EQ(HudOf(hudless), nullptr);
    const auto hover = std::make_shared<Steps::StepHUDINodeHover>(NodeOf(hudless));
    Append(hover);
    EXPECT_EQ(FramesUntilDone(*hover), 2);
    EXPECT_EQ(log->Count(LogType::Error), 1) << log->Text();
    EXPECT_EQ(log->Count(LogType::Error, {"StepHUDINodeHover", "Hudless", "node HUD"}), 1) << log->Text();

    GameObject* gone = Spawn(kMarked, "Gone");
    const auto late = std::make_shared<Steps::StepHUDINodeWarningShow>(NodeOf(gone));
    GameObject::DestroyImmediate(gone);
    Append(late);
    EXPECT_EQ(FramesUntilDone(*late), 2);
    EXPECT_EQ(log->Count(LogType::Error, {"StepHUDINodeWarningShow", "Gone"}), 1) << log->Text();
}

} // namespace
} // namespace TimelineTests
