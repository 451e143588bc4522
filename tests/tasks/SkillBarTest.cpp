#include "tasks/SkillBarFixture.h"
#include "support/MissingScreenErrors.h"

#include "entities/StoryLibrary.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

namespace SkillBarTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::UI::InputContextControlSkill;
using Cindral::Dungeon::UI::InputContextControlUnit;

class SkillBarTest : public SkillBarFixture {
protected:
    // The live hover rings of the scene, by object name.
    static Names Rings()
    {
        Names names;
        for (VFX* ring : Brasswick::Engine::GameObject::FindObjectsOfType<VFX>(true)) {
            if (!ring->GetGameObject()->IsDestroyPending()) names.push_back(ring->GetGameObject()->Name());
        }
        return names;
    }
    // How many handlers each of the eight events holds on the interpreter.
    static std::vector<std::size_t> Handlers(InputInterpreterUINodeControllableAction* bar)
    {
        return {bar->OnTimelineTurnEntityPointerEnter.Count(), bar->OnTimelineTurnEntityPointerExit.Count(),
                bar->OnBtnSkillPointerEnter.Count(),           bar->OnBtnSkillPointerExit.Count(),
                bar->OnBtnSkillPrepareClicked.Count(),         bar->OnBtnSkillExecuteClicked.Count(),
                bar->OnActionSkill.Count(),                    bar->OnCancel.Count()};
    }
};

// What is tested: a control pass's skill bar wires itself and its rings, and leaves nothing
// behind when the next pass replaces it.
// Actions: run a control pass; run a second pass over it; then a third.
// Expected: two inactive rings and the eight handlers on both contexts, the refresh queued;
// each new pass the same, the old bar's rings destroyed (still two rings in the scene), its
// handlers gone, its hides queued.
TEST_F(SkillBarTest, TheBarWiresBothContextsAndAPassLeavesNoRingOrHandlerBehind)
{
    const auto first = Control();
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(Rings(), ::testing::UnorderedElementsAre("highlightGridNodeRed", "highlightGridNodeBlue"));
    ASSERT_TRUE(first->GetVfxTurnEntityHoverRed() && first->GetVfxTurnEntityHoverBlue());
    EXPECT_FALSE(first->GetVfxTurnEntityHoverRed()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first->GetVfxTurnEntityHoverBlue()->GetGameObject()->ActiveSelf());
    const std::vector<std::size_t> once(8, 1u);
    EXPECT_EQ(Handlers(Action<InputContextControlUnit>()), once);
    EXPECT_EQ(Handlers(Action<InputContextControlSkill>()), once);
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillsRefreshSkills"}), ::testing::Contains("StepUISkillsRefreshSkills"));
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepUISkillsStartShining>().empty()) << "not the tutorial's first fight";

    for (int pass = 2; pass <= 3; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        StandInCalls::Clear();
        lanes.Clear();
        const auto next = Control();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, first);
        EXPECT_THAT(Rings(), ::testing::UnorderedElementsAre("highlightGridNodeRed", "highlightGridNodeBlue"))
            << "the old bar's rings are gone";
        EXPECT_EQ(Handlers(Action<InputContextControlUnit>()), once);
        EXPECT_EQ(Handlers(Action<InputContextControlSkill>()), once);
        EXPECT_FALSE(lanes.TextsOf(Names{"StepUISkillInfoHide"}).empty());
        EXPECT_FALSE(lanes.TextsOf(Names{"StepUIBtnTurnEndHoldStop"}).empty());
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error) - MissingScreenErrors(log), 0) << log.Text();
}

// What is tested: a suspension of the bar undoes its hover and destroys its rings, and its
// return takes new ones.
// Actions: run a pass; point at the warrior's turn entry; suspend the UI sub-tasks, play;
// resume them, play.
// Expected: suspended: the panel and hold display hidden, the hover undone on the live rings,
// then no ring left and no handler; back: two new inactive rings, handlers once.
TEST_F(SkillBarTest, ASuspendedBarUnhoversDestroysItsRingsAndTakesNewOnesWhenItComesBack)
{
    const auto bar = Control();
    ASSERT_NE(bar, nullptr);
    VFX* oldRed = bar->GetVfxTurnEntityHoverRed();
    ASSERT_NE(oldRed, nullptr);
    Cindral::Dungeon::Battle::TurnEntityControllable warriorEntry(warrior);
    Action()->OnTimelineTurnEntityPointerEnter.Invoke(&warriorEntry);
    Frame(2);
    StandInCalls::Clear();
    lanes.Clear();
    using SUBTASK_TYPE = Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;
    BlackboxManager::Deactivate(SUBTASK_TYPE::UI);
    Frame(2);
    EXPECT_THAT(lanes.TextsOf({"StepUISkillInfoHide", "StepUIBtnTurnEndHoldStop", "StepGameObjectHide",
                               "StepHUDINodeDestroyableHealthHide"}),
                ElementsAre("StepUISkillInfoHide", "StepUIBtnTurnEndHoldStop", "StepGameObjectHide highlightGridNodeRed",
                            "StepGameObjectHide highlightGridNodeBlue", "StepHUDINodeDestroyableHealthHide Warrior"));
    const auto textHides = lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide>();
    ASSERT_EQ(textHides.size(), 1u) << "the hovered unit's name hidden";
    EXPECT_EQ(textHides.front().As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide>()->GetNodeName(), "Warrior");
    EXPECT_EQ(bar->GetLastNodeTurnEntityHover(), nullptr);
    EXPECT_TRUE(Rings().empty());
    EXPECT_EQ(Action()->OnBtnSkillPrepareClicked.Count(), 0u);

    BlackboxManager::Activate(SUBTASK_TYPE::UI);
    Frame(2);
    EXPECT_THAT(Rings(), ::testing::UnorderedElementsAre("highlightGridNodeRed", "highlightGridNodeBlue"));
    ASSERT_NE(bar->GetVfxTurnEntityHoverRed(), nullptr);
    EXPECT_FALSE(bar->GetVfxTurnEntityHoverRed()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Action()->OnBtnSkillPrepareClicked.Count(), 1u);
}

// What is tested: in the tutorial's first fight the executable skills shine while the bar is on.
// Actions: make the battle's room the story library's first fight; give the commander a skill it
// can pay and one it cannot; run a pass, then the next pass.
// Expected: the shine of the skills it can use (its own stride, blaster, blessing, provocation and weapons too),
// queued before the refresh; the stop when the first bar leaves.
TEST_F(SkillBarTest, InTheFirstFightTheExecutableSkillsShineWhileTheBarIsOn)
{
    auto* library = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
    library->tutorialFirstFight = std::make_shared<Cindral::Dungeon::Exploration::RoomData>();
    room->roomData = library->tutorialFirstFight;
    side->GetNodePlayerData()->tacticalPoint = 1;
    Give("Test Bar Study");
    Give("Test Bar Shot");

    const Names shine = {"StepUISkillsStartShining", "StepUISkillsRefreshSkills", "StepUISkillsStopShining"};
    const std::string shining = "StepUISkillsStartShining Test Bar Study, Stride, Scorvane Blaster, Zephel Rifle, Bless, Provocation, Glare Pistol, Forge Axe";
    lanes.Clear();
    Control();
    EXPECT_THAT(lanes.TextsOf(shine), ElementsAre(shining, "StepUISkillsRefreshSkills"));
    StandInCalls::Clear();
    lanes.Clear();
    Control();
    EXPECT_THAT(lanes.TextsOf(Names{"StepUISkillsStartShining", "StepUISkillsStopShining"}), ElementsAre("StepUISkillsStopShining", shining));
}

} // namespace
} // namespace SkillBarTests
