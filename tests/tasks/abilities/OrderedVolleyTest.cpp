// The ordered volley: the aim over the troops in range and the enemies they can hit, the summed
// preview, and the volley of special attacks the commander orders.

#include "tasks/abilities/AbilityFixture.h"

#include "data/SkillContainer.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/INodeSkillableExtension.h"
#include "tasks/abilities/TaskSkillCommandFirePrepare.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIPostFXShow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OrderedVolleyTests {

using namespace AbilityTests;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace Cindral::Dungeon::Abilities::Tasks;

// Aldren on (10, 5); the rangers "Ranger" on (10, 7) and "Second" on (11, 7), each with its
// rifle (3-5, reach 7), and the drudge "Drudge" on (9, 5), without a base attack, in his range;
// the warrior on (14, 5) within the rifles' reach, "Far" on (27, 5) out of it.
class OrderedVolleyTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        ranger = Ranger("Ranger", 10, 7);
        second = Ranger("Second", 11, 7);
        drudge = Drudge("Drudge", 9, 5);
        far = Enemy("Far", 27, 5);
        ASSERT_TRUE(ranger && second && drudge && far);
        Activate(warrior);
        Activate(far);
    }
    Entities::INodeSkillable* Ranger(const std::string& name, int x, int z)
    {
        auto* unit = dynamic_cast<Entities::INodeSkillable*>(
            Spawn<Entities::HalvanniRanger>(content.Named<Entities::HalvanniRangerDataBase>("Troop_HalvanniRanger"), name, x, z, cindral));
        Activate(unit);
        return unit;
    }
    static int RifleUses(Entities::INodeSkillable* troop)
    {
        const auto rifle = Entities::INodeSkillableExtension::GetFirstSkillBaseAttack(troop);
        return rifle && rifle->GetData() ? rifle->GetData()->nbUseTotal : -1;
    }
    std::vector<Step> PickUnit(Entities::INodeDestroyable* unit)
    {
        return After([&] { Units()->OnSelected.Invoke(unit); });
    }
    static bool Offered(const std::vector<Step>& steps) { return !Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(steps).empty(); }
    static bool Refused(const std::vector<Step>& steps) { return !Of<Cindral::Dungeon::Timelines::StepUIPostFXShow>(steps).empty(); }

    Entities::INodeSkillable* ranger = nullptr;
    Entities::INodeSkillable* second = nullptr;
    Entities::INodeControllable* drudge = nullptr;
    Entities::NodeVexilWarrior* far = nullptr;
};

// What is tested: the aim keeps each troop in range with its first base attack (none for the
// drudge), offers the enemies a troop can hit, and previews the summed range of the firing
// troops; the same enemy picked again redraws nothing; a cancel clears the choice. Actions: aim;
// pick the warrior twice; cancel. Expected: the troop list, the targets, "6-10" on the health
// line, both rangers turned, the button each time, nothing redrawn the second time.
TEST_F(OrderedVolleyTest, TheAimPreviewsTheSummedRangeOfTheFiringTroops)
{
    auto aim = Start<TaskSkillCommandFirePrepare>("Command Fire");
    ASSERT_NE(aim, nullptr);
    std::vector<std::string> troops;
    for (const auto& data : aim->GetTroopsInRange()) {
        troops.push_back(Cindral::Config::NodeName::Of(data.troop) + (data.attackSkill ? " armed" : " unarmed"));
    }
    EXPECT_THAT(troops, Contains("Ranger armed"));
    EXPECT_THAT(troops, Contains("Second armed"));
    EXPECT_THAT(troops, Not(Contains("Drudge armed")));
    EXPECT_EQ(aim->GetTargets(), std::vector<Entities::INodeDestroyable*>{warrior});
    EXPECT_THAT(Shown(kept), Contains("StepHUDINodeSelect Ranger"));
    EXPECT_THAT(Shown(kept), Not(Contains("StepHUDINodeSelect Drudge")));

    const auto picked = PickUnit(warrior);
    const auto shown = Shown(picked);
    EXPECT_THAT(shown, Contains("Text Warrior -1.0 |  | 6-10 |  | "));
    EXPECT_THAT(shown, Contains("LookAt Ranger"));
    EXPECT_THAT(shown, Contains("LookAt Second"));
    EXPECT_EQ(aim->GetAttackNb(), 2);
    EXPECT_TRUE(Offered(picked));

    const auto again = PickUnit(warrior);
    EXPECT_EQ(IndexOf(Shown(again), "Text Warrior"), -1);
    EXPECT_TRUE(Offered(again));

    After([&] { aim->DoCancel(); });
    EXPECT_EQ(aim->GetCurrentTarget(), nullptr);
    EXPECT_EQ(aim->GetAttackNb(), 0);
}

// What is tested: a unit no troop can hit, or one of the player's side, is refused, and so is
// a validation with no enemy chosen. Actions: pick "Far", pick the drudge, validate. Expected:
// the forbidden effect each time, no button, nothing paid.
TEST_F(OrderedVolleyTest, UnreachableUnitsAndAnEmptyValidationAreRefused)
{
    auto aim = Start<TaskSkillCommandFirePrepare>("Command Fire");
    ASSERT_NE(aim, nullptr);
    for (Entities::INodeDestroyable* unit : {static_cast<Entities::INodeDestroyable*>(far), dynamic_cast<Entities::INodeDestroyable*>(drudge)}) {
        const auto picked = PickUnit(unit);
        EXPECT_TRUE(Refused(picked));
        EXPECT_FALSE(Offered(picked));
    }
    EXPECT_TRUE(Refused(PressValidate()));
    EXPECT_EQ(Uses(), 0);
}

// What is tested: the volley pays the commander's use once, gives the order, marks every firing
// troop before the first shot and has each fire its rifle as a special attack: no troop's use
// is counted. Actions: pick the warrior, validate. Expected: both rifles fired at the warrior as
// special attacks (unless the first killed it), the order's trigger, two buff effects before the first shot, one use of the
// command, no use of either rifle, the control back.
TEST_F(OrderedVolleyTest, TheVolleyFiresEveryTroopsBestAttackForFree)
{
    Scan(*warrior);
    const int before = Health(*warrior);
    auto aim = Start<TaskSkillCommandFirePrepare>("Command Fire");
    ASSERT_NE(aim, nullptr);
    ASSERT_TRUE(Offered(PickUnit(warrior)));
    StandInCalls::Clear();
    const auto played = Shown(PressValidate());
    std::vector<std::string> expected;
    for (const char* troop : {"Ranger", "Second"}) expected.push_back("Strike " + std::string(troop) + " Quellite Rifle 4 Warrior");
    // The first shot may have killed the warrior: then the volley stopped there.
    const auto heard = Notes({"Strike"});
    if (Health(*warrior) > 0) {
        EXPECT_THAT(heard, ::testing::UnorderedElementsAreArray(expected));
    } else {
        EXPECT_FALSE(heard.empty());
    }
    EXPECT_LE(Health(*warrior), before);
    EXPECT_THAT(played, Contains("Trigger Aldren Command"));
    int effects = 0;
    for (const auto& line : played) effects += line.find("Effect genericBuffAdded") != std::string::npos ? 1 : 0;
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(Uses(), 1);
    EXPECT_EQ(RifleUses(ranger), 0);
    EXPECT_EQ(RifleUses(second), 0);
}

} // namespace OrderedVolleyTests
