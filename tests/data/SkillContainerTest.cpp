#include "helpers/QueryStandIns.h"

#include "data/Skill.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillInstance.h"

#include <gtest/gtest.h>

namespace SkillTests {
namespace {

using namespace QueryTests;
using TAG = Data::SkillBehaviourTag::TAG;
using Skills = Data::SkillContainer::Skills;

class SkillContainerTest : public QueryFixture {
protected:
    std::shared_ptr<Data::ISkill> Bound(const std::string& name)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false);
        skill->Initialize(nullptr, &owner);
        return skill;
    }
    // The skills' asset names, "-" for a skill of no asset.
    static std::string Names(const Skills& skills)
    {
        std::string text;
        for (const auto& skill : skills) {
            text += (text.empty() ? "" : " ") + (skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("-"));
        }
        return text;
    }

    Probe& owner = *Make("owner");
    const std::shared_ptr<Data::ISkill> strike = Bound("Sample Strike");
    const std::shared_ptr<Data::ISkill> shot = Bound("Sample Shot");
    const std::shared_ptr<Data::ISkill> mend = Bound("Sample Mend");
    const std::shared_ptr<Data::ISkill> stride = Bound("Sample Stride");
    const std::shared_ptr<Data::ISkill> vigil = Bound("Sample Vigil");
};

// What is tested: adding only joins the set; the lists are the enabling's and disabling's.
// Actions: add null, three skills and one of them again; then enable, enable twice, disable
// and remove.
// Expected: a skill only added is found over the whole set, not among the enabled ones; a
// double enabling lists twice, one disabling takes one entry, removing takes one from each.
TEST_F(SkillContainerTest, AddingJoinsTheSetOnlyAndTheListsFollowEnablingAndDisabling)
{
    Data::SkillContainer skills;
    skills.Add(nullptr);
    skills.Add(Skills{strike, stride, mend, strike});
    EXPECT_EQ(Names(skills.GetAllSkills()), "Sample Strike Sample Stride Sample Mend");
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "");
    EXPECT_EQ(skills.Get(TAG::BASE_ATTACK), nullptr) << "added, never enabled";
    EXPECT_EQ(skills.GetSkillMove(), nullptr);
    EXPECT_EQ(skills.GetInAllSkill(TAG::BASE_ATTACK), strike);
    EXPECT_EQ(skills.GetInAllSkill(TAG::MOVE), stride);

    skills.Enable(nullptr);
    skills.Disable(nullptr);
    skills.Enable(strike);
    skills.Enable(strike);
    skills.Enable(stride);
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "Sample Stride Sample Strike Sample Strike");
    EXPECT_EQ(skills.GetSkillMove(), stride);
    skills.Disable(strike);
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "Sample Stride Sample Strike") << "one entry taken";
    EXPECT_EQ(Names(skills.GetDisabledSkills()), "Sample Strike");
    EXPECT_EQ(skills.Get(TAG::BASE_ATTACK), strike) << "still enabled once";

    skills.Enable(strike);
    skills.Enable(strike);
    skills.Disable(strike);
    ASSERT_EQ(Names(skills.GetEnabledSkills()), "Sample Strike Sample Strike Sample Stride");
    ASSERT_EQ(Names(skills.GetDisabledSkills()), "Sample Strike");
    skills.Remove(strike);
    EXPECT_EQ(Names(skills.GetAllSkills()), "Sample Stride Sample Mend");
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "Sample Strike Sample Stride") << "one entry of each list goes";
    EXPECT_EQ(Names(skills.GetDisabledSkills()), "");
    skills.Add(strike);
    EXPECT_EQ(Names(skills.GetAllSkills()), "Sample Stride Sample Mend Sample Strike") << "a removed skill comes back last";
}

// What is tested: the walking order of each lookup.
// Actions: enable strike, shot, mend, stride and a second strike in that order; then disable
// the first strike twice and mend, and enable vigil (no tag, no sound behaviour).
// Expected: the tag search forwards; the enabled enumerations backwards; the behaviour search
// backwards over enabled, then backwards over disabled skills, skills without one passed over.
TEST_F(SkillContainerTest, TagSearchWalksForwardsAndEnumerationsBackwards)
{
    const std::shared_ptr<Data::ISkill> secondStrike = Bound("Sample Strike");
    Data::SkillContainer skills;
    skills.Add(Skills{strike, shot, mend, stride, secondStrike, vigil});
    for (const auto& skill : {strike, shot, mend, stride, secondStrike}) skills.Enable(skill);
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "Sample Strike Sample Stride Sample Mend Sample Shot Sample Strike");
    EXPECT_EQ(skills.GetEnabledSkills().front(), secondStrike);
    EXPECT_EQ(skills.Get(TAG::BASE_ATTACK), strike) << "the first enabled, not the last";
    const Skills barred = skills.GetEnabledSkillsBehaviours<Data::SkillBehaviourMainBar>();
    EXPECT_EQ(barred, (Skills{secondStrike, mend, shot, strike})) << "stride has no main-bar behaviour";

    skills.Disable(strike);
    skills.Disable(strike);
    skills.Disable(mend);
    skills.Enable(vigil);
    EXPECT_EQ(Names(skills.GetEnabledSkills()), "Sample Vigil Sample Strike Sample Stride Sample Shot");
    EXPECT_EQ(skills.Get(TAG::BASE_ATTACK), secondStrike);
    std::vector<Data::ISkill*> soundOwners;
    for (const auto& sound : skills.GetSkillsBehaviour<Data::SkillBehaviourSound>()) {
        soundOwners.push_back(sound->GetSkill());
    }
    EXPECT_EQ(soundOwners, (std::vector<Data::ISkill*>{secondStrike.get(), stride.get(), shot.get(), mend.get(),
                                                       strike.get(), strike.get()}));
}

} // namespace
} // namespace SkillTests
