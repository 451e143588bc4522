#include "ui/battle/TurnOrderFixture.h"

#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <memory>

namespace TurnOrderTests {
namespace {

using Brasswick::Input::InputManager;
using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UISkillInfoContainer;
using Cindral::Dungeon::UI::UISkillsDungeon;

// The exploration map's context current over the mission interface, with Aldren, a drudge and
// a skill of Aldren's to hover.
class ExploIdleScreensTest : public TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        InputEvents::Clean();
        InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                 std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        InputManager::SetContext<Cindral::Dungeon::UI::InputContextExploIdle>(0);
        skills = UIManager::GetUI<UISkillsDungeon>();
        tooltip = UIManager::GetUI<UISkillInfoContainer>();
        ASSERT_TRUE(skills && tooltip);
    }
    void TearDown() override
    {
        InputManager::Destroy();
        InputEvents::Clean();
        TurnOrderFixture::TearDown();
    }
    std::string NameOnBar() const
    {
        HUDTextInfo* name = skills->GetHudTextInfoName();
        return name ? name->Text(HUDTextInfo::LINE_1) : "?";
    }

    UISkillsDungeon* skills = nullptr;
    UISkillInfoContainer* tooltip = nullptr;
};

// What is tested: a portrait click on the exploration map shows that unit on the skill bar.
// Actions: show Aldren on the bar; click the drudge's portrait (the bus event its button
// raises); click Aldren's; make the empty context current and click the drudge's again.
// Expected: the bar names the drudge, then Aldren; disabled, the bar keeps Aldren.
TEST_F(ExploIdleScreensTest, APortraitClickShowsThatUnitOnTheSkillBar)
{
    auto* drudgeNode = dynamic_cast<Entities::INodeDestroyable*>(drudge);
    auto* aldrenNode = dynamic_cast<Entities::INodeDestroyable*>(commander);
    ASSERT_TRUE(drudgeNode && aldrenNode);
    skills->Display(commander);
    ASSERT_EQ(NameOnBar(), aldrenNode->GetName());
    InputEvents::OnBtnNodePlayableClicked.Dispatch(dynamic_cast<Entities::INodePlayable*>(drudge));
    EXPECT_EQ(NameOnBar(), drudgeNode->GetName());
    InputEvents::OnBtnNodePlayableClicked.Dispatch(dynamic_cast<Entities::INodePlayable*>(commander));
    EXPECT_EQ(NameOnBar(), aldrenNode->GetName());
    InputEvents::OnBtnNodePlayableClicked.Dispatch(nullptr);
    EXPECT_EQ(NameOnBar(), aldrenNode->GetName()) << "no unit: nothing";

    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    InputEvents::OnBtnNodePlayableClicked.Dispatch(dynamic_cast<Entities::INodePlayable*>(drudge));
    EXPECT_EQ(NameOnBar(), aldrenNode->GetName());
}

// What is tested: hovering a skill button on the map shows its full tooltip, outside battle and
// not as a rollover preview; leaving hides it.
// Actions: raise the bus's pointer enter with a skill, then its exit; then the enter with the
// map's context disabled.
// Expected: the tooltip shows that skill, not in battle, not rollover; hidden after the exit;
// nothing while disabled.
TEST_F(ExploIdleScreensTest, HoveringASkillShowsItsFullTooltipUntilThePointerLeaves)
{
    Cindral::Dungeon::Data::ISkill* skill = Give("Test Face Free");
    ASSERT_NE(skill, nullptr);
    ASSERT_FALSE(tooltip->IsShown());
    InputEvents::OnBtnSkillPointerEnter.Dispatch(skill);
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_EQ(tooltip->CurrentSkill(), skill);
    EXPECT_FALSE(tooltip->IsInBattle());
    EXPECT_FALSE(tooltip->IsRollover());
    InputEvents::OnBtnSkillPointerExit.Dispatch(skill);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_EQ(tooltip->CurrentSkill(), nullptr);

    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    InputEvents::OnBtnSkillPointerEnter.Dispatch(skill);
    EXPECT_FALSE(tooltip->IsShown());
}

} // namespace
} // namespace TurnOrderTests
