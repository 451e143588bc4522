#include "tasks/abilities/AbilityFixture.h"

#include "entities/Brulgoth.h"
#include "entities/BrulgothDataBase.h"
#include "entities/ColorConstant.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/abilities/TaskSkillFleshProtocolsExecute.h"
#include "tasks/abilities/TaskSkillFleshProtocolsPrepare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace AbilityTests::FleshProtocolsTests {

using ::testing::ElementsAre;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillFleshProtocolsExecute;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillFleshProtocolsPrepare;

class FleshProtocolsTest : public AbilityFixture {
protected:
    template <class E, class D>
    Entities::INodeControllable* Servant(const std::string& definition, const std::string& name, int x, int z,
                                         const std::shared_ptr<Entities::Player>& owner)
    {
        auto found = content.Named<D>(definition);
        EXPECT_NE(found, nullptr) << definition;
        auto* unit = dynamic_cast<Entities::INodeControllable*>(Spawn<E>(found, name, x, z, owner));
        Activate(unit);
        GiveLife(unit);
        return unit;
    }
    // The noted markers of the units among the steps.
    static std::vector<std::string> Highlights(const std::vector<Step>& steps, const char* kind)
    {
        std::vector<std::string> out;
        for (const std::string& entry : Shown(steps)) {
            if (entry.rfind(kind, 0) == 0) out.push_back(entry);
        }
        return out;
    }
    int Cognition() const { return side->GetNodePlayerData()->tacticalPoint; }
};

// What is tested: the protocols reach the drudges and Brulgoths of every side, however far,
// and never the sect's servant, a dead or an inactive drudge. Actions: aim, then use from the
// bar. Expected: the aim hovers exactly the three servants in registry order; each takes the
// protocol with its effect and its own 0.5 s wait, one after another, before the payment; the
// aim's end takes the highlight off the units found then.
TEST_F(FleshProtocolsTest, EveryServantOfEverySideIsDrivenOneAfterAnother)
{
    auto* ours = Drudge("Ours", 11, 6);
    auto* brute = Servant<Entities::Brulgoth, Entities::BrulgothDataBase>("Troop_Brulgoth", "Brute", 3, 2, cindral);
    auto* theirs = Servant<Entities::Brulgoth, Entities::BrulgothDataBase>("Troop_Brulgoth", "Theirs", 20, 6, vexil);
    auto* sect = Servant<Entities::KyrathiDrudge, Entities::KyrathiDrudgeDataBase>("KyrathiDrudge_Default", "Sect", 15, 3, vexil);
    auto* dead = Drudge("Dead", 12, 8);
    auto* resting = Drudge("Resting", 13, 8);
    ASSERT_TRUE(ours && brute && theirs && sect && dead && resting);
    for (auto* unit : {ours, resting}) GiveLife(unit);
    GiveLife(dead, 0);
    auto* inactive = dynamic_cast<Entities::NodeControllable*>(resting);
    inactive->Record().isActive = false;
    inactive->RefreshSearch();

    auto aim = Start<TaskSkillFleshProtocolsPrepare>("Flesh Protocols");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(Highlights(kept, "StepHUDINodeHover"),
                ElementsAre("StepHUDINodeHover Ours", "StepHUDINodeHover Brute", "StepHUDINodeHover Theirs"));
    EXPECT_LT(IndexOf(Shown(kept), "StepHUDINodeUnSelect Aldren"), IndexOf(Shown(kept), "StepHUDINodeHover Ours"));

    const auto played = Shown(ExecuteFromBar());
    EXPECT_THAT(Highlights(kept, "StepHUDINodeUnHover"),
                ElementsAre("StepHUDINodeUnHover Ours", "StepHUDINodeUnHover Brute", "StepHUDINodeUnHover Theirs"));
    std::vector<std::string> sequence;
    for (const std::string& entry : played) {
        if (entry.rfind("Effect", 0) == 0 || entry.rfind("Wait", 0) == 0 || entry == "Paid") sequence.push_back(entry);
    }
    const auto at = [](Entities::INode* unit) { return "Effect genericBuffAdded at " + LaneReader::Vector(unit->GetCenterPosition()); };
    EXPECT_THAT(sequence, ElementsAre(at(ours), "Wait 0.5", at(brute), "Wait 0.5", at(theirs), "Wait 0.5", "Paid"))
        << ::testing::PrintToString(played);
    for (auto* unit : {ours, brute, theirs}) {
        EXPECT_THAT(Buffs(*dynamic_cast<Entities::INodeBuffable*>(unit)), ElementsAre("BuffFleshProtocol_Drive"));
    }
    for (auto* unit : {sect, dead, resting}) EXPECT_TRUE(Buffs(*dynamic_cast<Entities::INodeBuffable*>(unit)).empty());
    EXPECT_EQ(Uses(), 1);
}

// What is tested: with no servant on the field the protocols fizzle: a text over the owner in
// the attack colour for 1.3 s, a 1.3 s wait, the skill's end, and nothing paid.
TEST_F(FleshProtocolsTest, WithoutAServantTheProtocolsFizzleUnpaid)
{
    Servant<Entities::KyrathiDrudge, Entities::KyrathiDrudgeDataBase>("KyrathiDrudge_Default", "Sect", 15, 3, vexil);
    const int cognition = Cognition();
    auto aim = Start<TaskSkillFleshProtocolsPrepare>("Flesh Protocols");
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(Highlights(kept, "StepHUDINodeHover").empty());
    const auto steps = ExecuteFromBar();
    const auto played = Shown(steps);
    EXPECT_EQ(IndexOf(played, "Paid"), -1) << ::testing::PrintToString(played);
    const int text = IndexOf(played, "Text Aldren 1.30 |  |  |  | No target");
    ASSERT_GE(text, 0) << ::testing::PrintToString(played);
    EXPECT_EQ(played.at(static_cast<std::size_t>(text) + 1), "Wait 1.3");
    for (const auto& shown : Of<TextInfo>(steps)) {
        if (shown->GetLine3() == "No target") EXPECT_EQ(shown->GetColor3(), Entities::ColorConstant::attackColor);
    }
    EXPECT_EQ(Uses(), 0);
    EXPECT_EQ(used->GetData()->nbUseInTurn, 0);
    EXPECT_EQ(Cognition(), cognition);
}

} // namespace AbilityTests::FleshProtocolsTests
