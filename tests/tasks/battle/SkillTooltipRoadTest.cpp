// The skill tooltip in the shipped fight room, reached by the pointer alone.

#include "WeaponStageRoadFixture.h"
#include "data/ISkill.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace SkillTooltipRoadTests {
namespace {

namespace UI = Cindral::Dungeon::UI;

class SkillTooltipRoadTest : public WeaponStageRoadFixture {
protected:
    static glm::vec2 CentreOf(const Brasswick::Engine::GameObject& object)
    {
        const Brasswick::Engine::UIRect rect = object.GetComponent<Brasswick::Engine::RectTransform>()->ScreenRect();
        return rect.Min() + rect.Size() * 0.5f;
    }
    bool Settle()
    {
        return TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300);
    }
};

// What is tested: the tooltip of a skill of the bar while the pointer rests on its button.
// Actions: the warriors' first turn; at Aldren's control the pointer moved onto the Scorvane
//   Blaster's button of his skill bar (no click); the frame photographed; the pointer moved to
//   the middle of the screen.
// Expected: the tooltip shown as a hover preview for the blaster with its translated name and
//   description; battle-skill-tooltip-headless.png written; gone once the pointer leaves.
TEST_F(SkillTooltipRoadTest, RestingThePointerOnASkillButtonShowsItsTooltip)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    UI::IBtnEquipment* blaster = BarButton("Scorvane Blaster");
    ASSERT_NE(blaster, nullptr) << "the blaster is on Aldren's skill bar";
    auto* tooltip = UI::UIManager::GetUI<UI::UISkillInfoContainer>();
    ASSERT_NE(tooltip, nullptr) << "the mission screen holds the tooltip";
    EXPECT_FALSE(tooltip->IsShown());

    PointAt(CentreOf(*blaster->GetGameObject()), false);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(tooltip->IsShown());
    EXPECT_EQ(tooltip->CurrentSkill(), blaster->GetSkill());
    EXPECT_TRUE(tooltip->IsRollover());
    const std::string name = tooltip->SkillName()->Text();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.rfind("Skill/", 0), std::string::npos) << "a translated name, not its term: " << name;
    EXPECT_EQ(name, UI::UISkillInfoContainer::NameOf(*blaster->GetSkill()));
    EXPECT_FALSE(tooltip->Description()->Text().empty());
    Capture("battle-skill-tooltip-headless.png");

    PointAt(glm::vec2(640.0f, 360.0f), false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(tooltip->IsShown()) << "the pointer left the button";
}

} // namespace
} // namespace SkillTooltipRoadTests
