#include "ui/battle/SkillButtonFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIPanel.h"
#include "ui/mission/UISkillButton.h"

#include <gtest/gtest.h>

namespace SkillButtonTests {
namespace {

using Cindral::Dungeon::UI::UIPanel;
using Cindral::Dungeon::UI::UISkillButton;

class SkillButtonFaceTest : public SkillButtonFixture {
protected:
    void SetUp() override
    {
        SkillButtonFixture::SetUp();
        if (HasFatalFailure()) return;
        face = Make<UISkillButton>("UI/BtnEquipment");
        ASSERT_NE(face, nullptr);
        ASSERT_TRUE(face->IsCooldownSetup()) << "the shipped face has both cooldown parts";
    }

    int LitPoints() const
    {
        int lit = 0;
        Brasswick::Engine::GameObject* points = face->GetCognitionContainer();
        for (std::size_t i = 0; i < points->ChildCount(); ++i) lit += points->GetChild(i)->ActiveSelf() ? 1 : 0;
        return lit;
    }
    float IconAlpha() { return face->GetIcon()->Alpha(); }

    UISkillButton* face = nullptr;
};

// What is tested: the cost points of one face set up with one skill after another.
// Actions: set up the shipped face (five points) with costs 3, 7, 0 and a skill without cost.
// Expected: three, five, none, none lit; the icon is the skill's.
TEST_F(SkillButtonFaceTest, CostPointsLightOnePerCostPointAsFarAsPointsExist)
{
    ASSERT_EQ(face->GetCognitionContainer()->ChildCount(), 5u);
    const struct {
        const char* skill;
        int lit;
    } rows[] = {{"Test Face Aimed", 3}, {"Test Face Heavy", 5}, {"Test Face Free", 0}, {"Test Face Aimed", 3}, {"Test Face Plain", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        face->Setup(Give(row.skill));
        EXPECT_EQ(LitPoints(), row.lit);
    }
    face->Setup(Give("Test Face Aimed"));
    EXPECT_EQ(face->GetIcon()->SpriteName(), "sprites/skills/stride.png");
}

// What is tested: the cooldown display of a skill in a mission.
// Actions: set up the face with a skill of full cooldown 3 with 2 turns left, then 0 left; with
// a skill whose full cooldown is 0 but 2 turns left.
// Expected: 2 of 3: fill 2/3 shown, "2", panel open, icon alpha 0.1; 0: panel closed, fill
// hidden, icon opaque; full cooldown 0: the fill full instead of a division by nothing.
TEST_F(SkillButtonFaceTest, ACooldownFillsCountsAndDimsUntilItEnds)
{
    const struct {
        const char* what;
        const char* skill;
        int left;
        bool running;
        float fill;
        float alpha;
    } rows[] = {
        {"2 of 3 left", "Test Face Aimed", 2, true, 2.0f / 3.0f, 0.1f},
        {"over", "Test Face Aimed", 0, false, 0.0f, 1.0f},
        {"2 left of a full cooldown of 0", "Test Face Instant", 2, true, 1.0f, 0.1f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        face->Setup(Give(row.skill, row.left));
        EXPECT_EQ(face->GetCooldownFillImage()->GetGameObject()->ActiveSelf(), row.running);
        EXPECT_EQ(face->GetCooldownPanel()->GetState(), row.running ? UIPanel::STATE::OPEN : UIPanel::STATE::CLOSE);
        EXPECT_FLOAT_EQ(IconAlpha(), row.alpha);
        if (!row.running) continue;
        EXPECT_NEAR(face->GetCooldownFillImage()->FillAmount(), row.fill, 1e-5f);
        EXPECT_TRUE(face->GetCooldownText()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(face->GetCooldownText()->Text(), std::to_string(row.left));
    }
}

// What is tested: a once-per-battle skill already used, under the campaign's cooldown option.
// Actions: the skill used once in the battle with 1 turn of cooldown left; set up in a mission,
// then in the hub.
// Expected: in the mission the icon at 0.1 and no count, no fill; in the hub its plain
// cooldown: the count 1, fill 1/2, panel open.
TEST_F(SkillButtonFaceTest, AnUsedOncePerBattleSkillShowsNoCountInAMissionButItsCooldownInTheHub)
{
    CampaignWithSkillCooldown();
    Data::ISkill* once = Give("Test Face Once", 1);
    once->GetData()->nbUseInFight = 1;

    face->Setup(once);
    EXPECT_FLOAT_EQ(IconAlpha(), 0.1f);
    EXPECT_FALSE(face->GetCooldownText()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(face->GetCooldownFillImage()->GetGameObject()->ActiveSelf());

    GameStateConfig::Current(GameStateConfig::meta);
    face->Setup(once);
    EXPECT_TRUE(face->GetCooldownText()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(face->GetCooldownText()->Text(), "1");
    EXPECT_NEAR(face->GetCooldownFillImage()->FillAmount(), 0.5f, 1e-5f);
    EXPECT_EQ(face->GetCooldownPanel()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_FLOAT_EQ(IconAlpha(), 0.1f);
}

// What is tested: the empty look and the selection mark.
// Actions: set up, focus, empty, set up again.
// Expected: focus shows the mark; empty hides the points, the face and its filled look and
// shows the empty look; a new set-up brings the face back blurred with the empty look off.
TEST_F(SkillButtonFaceTest, EmptyingAndSelectionSwitchTheirLooks)
{
    face->Setup(Give("Test Face Aimed"));
    EXPECT_FALSE(face->GetImgSelected()->GetGameObject()->ActiveSelf());
    face->Focus();
    EXPECT_TRUE(face->GetImgSelected()->GetGameObject()->ActiveSelf());

    face->Empty();
    EXPECT_EQ(LitPoints(), 0);
    EXPECT_FALSE(face->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(face->GetContainerButton()->ActiveSelf());
    EXPECT_TRUE(face->GetImgEmpty()->GetGameObject()->ActiveSelf());

    face->Setup(Give("Test Face Heavy"));
    EXPECT_TRUE(face->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(face->GetContainerButton()->ActiveSelf());
    EXPECT_FALSE(face->GetImgEmpty()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(face->GetImgSelected()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LitPoints(), 5);
}

} // namespace
} // namespace SkillButtonTests
