#include "tasks/interactive/MapObjectSkillFixture.h"

#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "grid/TargetBuffableInfo.h"
#include "tasks/enemy/TaskSkillBuffTargetExecute.h"
#include "tasks/enemy/TaskSkillCrawlithWendriskExecute.h"
#include "tasks/enemy/TaskSkillDeflectionShieldExecute.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

// The shared routine with a hook that writes down, at each call, how many buffs every unit of the
// test holds.
class RecordingBuffTarget : public Enemy::Tasks::TaskSkillBuffTargetExecute {
public:
    RecordingBuffTarget(Entities::INodeSkillable* owner, Data::ISkill* skill, std::vector<Entities::INodeBuffable*> watched)
        : TaskSkillBuffTargetExecute(owner, skill), watched(std::move(watched))
    {
    }

    std::vector<std::string> calls;

protected:
    Brasswick::Engine::Routine BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target) override
    {
        std::string call = Cindral::Config::NodeName::Of(target->GetTarget()) + ":";
        for (Entities::INodeBuffable* unit : watched) call += " " + std::to_string(unit->GetBuffs().GetList().size());
        calls.push_back(call);
        co_return;
    }

private:
    std::vector<Entities::INodeBuffable*> watched;
};

class BuffTargetSkillTest : public MapObjectSkillFixture {
protected:
    void SetUp() override
    {
        MapObjectSkillFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->vexilArea = "Effects/VFX/vexilArea";
        effects->vexilGeneratorLightning = "Effects/VFX/vexilGeneratorLightning";
        lanes.DescribeProjectiles<Effects::VFXProjectileContainer>();
    }
    // Three warriors of the enemy's side beside the fixture's, at (6, 2), who uses the skill.
    std::vector<Entities::NodeVexilWarrior*> Squad()
    {
        std::vector<Entities::NodeVexilWarrior*> squad;
        for (const auto& [name, x] : {std::pair{"Warrior2", 7}, std::pair{"Warrior3", 8}, std::pair{"Warrior4", 9}}) {
            squad.push_back(Activate(units.Spawn<Entities::VexilWarrior>(
                *app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), name, grid->GetNode(x, 2), vexil)));
        }
        return squad;
    }
};

// What is tested: the routine every buff-target skill shares.
// Expected: each unit found gets both of the skill's buffs, then its hook runs, before the next
// unit gets any.
TEST_F(BuffTargetSkillTest, EachUnitGetsAllItsBuffsAndItsHookBeforeTheNext)
{
    const auto squad = Squad();
    ASSERT_EQ(squad.size(), 3u);
    Data::ISkill* skill = Give(*warrior, "Sample Deflection Shield");
    ASSERT_NE(skill, nullptr);
    auto task = std::make_shared<RecordingBuffTarget>(warrior, skill, std::vector<Entities::INodeBuffable*>(squad.begin(), squad.end()));
    ASSERT_TRUE(RunRead(task));
    ASSERT_EQ(task->calls.size(), 3u);
    // At each hook the units before it and itself hold two buffs, the ones after none.
    int withBuffs = 0;
    for (const std::string& call : task->calls) {
        ++withBuffs;
        std::string expected = call.substr(0, call.find(':') + 1);
        for (std::size_t i = 0; i < squad.size(); ++i) {
            const auto name = Cindral::Config::NodeName::Of(squad[i]);
            const auto position = std::find_if(task->calls.begin(), task->calls.end(),
                                               [&](const std::string& c) { return c.rfind(name + ":", 0) == 0; });
            const int order = static_cast<int>(position - task->calls.begin()) + 1;
            expected += order <= withBuffs ? " 2" : " 0";
        }
        EXPECT_EQ(call, expected);
    }
}

// What is tested: the deflection shield's presentation around the routine.
// Expected: the shield animation, the wait for its hit event, a buff effect per unit parented to
// its pivot, the events cleared and 1 s at the end.
TEST_F(BuffTargetSkillTest, TheDeflectionShieldRaisesItsShieldThenMarksEachUnit)
{
    const auto squad = Squad();
    Data::ISkill* skill = Give(*warrior, "Sample Deflection Shield");
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(RunRead(std::make_shared<Enemy::Tasks::TaskSkillDeflectionShieldExecute>(warrior, skill)));
    const auto triggers = Read({"StepINodeAnimateState", "StepINodeAnimateStateFactory"});
    ASSERT_FALSE(triggers.empty());
    EXPECT_NE(triggers.front().find("DeflectionShield"), std::string::npos) << triggers.front();
    const auto texts = Read({"StepWaitForNodeEvent", "StepNodeCleanTriggerEvents", "StepWait"});
    ASSERT_GE(texts.size(), 3u);
    EXPECT_NE(texts[0].find("Attack_Hit"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[texts.size() - 2].rfind("StepNodeCleanTriggerEvents", 0), 0u) << texts[texts.size() - 2];
    EXPECT_EQ(texts.back(), "StepWait 1");
    const auto effects = lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>();
    EXPECT_EQ(effects.size(), squad.size()) << "one buff effect per unit";
    for (const auto& unit : squad) EXPECT_EQ(unit->GetBuffs().GetList().size(), 2u);
}

// What is tested: the construct's device with three units in range.
// Expected: its area effect scaled to the range, then per unit on lanes 100000 to 100002 side by
// side: 0.8 s, the lightning from 0.7 above the owner's centre to 0.7 above the unit's, the buff
// effect and the energy armour text in its colour for 2 s, then 2 s. Without an energy armour buff
// the text says 1.
TEST_F(BuffTargetSkillTest, TheDeviceShowsEachUnitOnItsOwnLane)
{
    using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
    const auto squad = Squad();
    for (const auto& [name, shown] : {std::pair{"Sample Wendrisk Device", 2}, std::pair{"Sample Wendrisk Device Plain", 1}}) {
        SCOPED_TRACE(name);
        lanes.Clear();
        Data::ISkill* skill = Give(*warrior, name);
        ASSERT_NE(skill, nullptr);
        auto task = std::make_shared<Enemy::Tasks::TaskSkillCrawlithWendriskExecute>(warrior, skill);
        ASSERT_TRUE(RunRead(task));
        EXPECT_EQ(task->index, 3);
        for (int i = 0; i < 3; ++i) {
            const auto lane = lanes.Texts(static_cast<LAYER>(100000 + i));
            ASSERT_EQ(lane.size(), 5u) << i;
            EXPECT_EQ(lane[0], "StepWait 0.8");
            EXPECT_NE(lane[1].find("StepVFXProjectileContainerPlay"), std::string::npos) << lane[1];
            EXPECT_NE(lane[3].find(std::string("energy armour")), std::string::npos) << lane[3];
            EXPECT_NE(lane[3].find("+" + std::to_string(shown)), std::string::npos) << lane[3];
            EXPECT_NE(lane[3].find(" 2 |"), std::string::npos) << "for 2 s: " << lane[3];
            EXPECT_EQ(lane[4], "StepWait 2");
        }
        EXPECT_TRUE(lanes.Texts(static_cast<LAYER>(100003)).empty());
    }
}

} // namespace
} // namespace SkillTaskBaseTests
