#include "tasks/HitTaskFixture.h"

#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/ReactionHookBuff.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"

#include <gtest/gtest.h>

namespace HitTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeSkillableHitFactory;

class HitTaskSwarmTest : public HitTaskFixture {
protected:
    std::vector<std::string> StepKinds() const
    {
        std::vector<std::string> kinds;
        for (const auto& step : steps) {
            std::string name = Blackbox::BlackboxText::TypeName(typeid(*step));
            for (const char* prefix : {"StepNodeRenderer3DModelRagdoll", "StepFmodEventPlayOneShotAttached", "StepNodeMitesAnimateState"}) {
                if (name.rfind(prefix, 0) == 0) kinds.push_back(name);
            }
        }
        return kinds;
    }
};

// What is tested: a hit on a swarm animates or drops its members by the member rule.
// Actions: for each row, a swarm of five (10 health each) at the row's health before the hit,
// hit by the drudge's strike for 5 through the factory with dialogs off.
// Expected: members walked from 4 down with the row's triggers or falls (two sounds attached to
// each fallen member, no animation after a fall), hurt-end only without a fall, the damage with
// dialogs allowed, the dead members removed (each dying on its own lane), then the reaction pass.
TEST_F(HitTaskSwarmTest, MembersFallByTheSwarmsHealth)
{
    struct Row {
        const char* name;
        int health;  // before the 5 points of the hit
        bool withBodies;
        std::vector<std::string> animations;
        std::vector<std::string> kinds;
        bool hurtEnd;
        int left;
    };
    const std::string anim = "StepNodeMitesAnimateState";
    const std::string on = "StepNodeRenderer3DModelRagdollActivate";
    const std::string push = "StepNodeRenderer3DModelRagdollRayPush";
    const std::string sound = "StepFmodEventPlayOneShotAttached";
    auto states = [](std::vector<std::string> triggers) {
        std::vector<std::string> notes;
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            notes.push_back("StepNodeMitesAnimateState Mites " + triggers[i] + " M" + std::to_string(4 - i));
        }
        return notes;
    };
    const std::vector<Row> rows{
        {"health 25, no bodies", 30, false,
         states({"Hurt_Melee_Death", "Hurt_Melee_Death", "Hurt_Melee", "Hurt_Melee", "Hurt_Melee"}),
         {anim, anim, anim, anim, anim}, true, 3},
        {"health 25, bodies", 30, true, {}, {on, push, sound, sound, on, push, sound, sound}, false, 3},
        {"health 0", 5, false, states({"Hurt_Melee_Death", "Hurt_Melee_Death", "Hurt_Melee_Death", "Hurt_Melee_Death",
                                       "Hurt_Melee_Death"}),
         {anim, anim, anim, anim, anim}, true, 0},
    };
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entities::NodeMites* swarm = Swarm(row.health, row.withBodies);
        ASSERT_NE(swarm, nullptr);
        ASSERT_NE(swarm->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
        auto* recorder = new Brasswick::Engine::RecordingAudioBackend();
        app->Audio().SetBackend(std::unique_ptr<Brasswick::Engine::IAudioBackend>(recorder));
        auto factory = std::make_shared<TaskINodeSkillableHitFactory>(drudge, drudge, Hit(drudge, swarm, 5), strike, EVENT::Attack_Hit,
                                                                      TaskINodeSkillableHit::HitCallback{}, EVENT::Attack_Hit_End);
        factory->SetDisableDialog(true);
        factory->SetStepLayer(LAYER::CHARACTER_3);
        steps.clear();
        // The attacker's lane has landed its blow and ended it: the hurt lane's waits take them.
        swarm->Get()->TriggerEvent("Attack_Hit");
        swarm->Get()->TriggerEvent("Attack_Hit_End");

        ASSERT_TRUE(RunRecorded(std::make_shared<Caller>(factory)));

        // The end of the hurt fires its trigger on every member.
        std::vector<std::string> kinds = row.kinds;
        std::vector<std::string> animations = row.animations;
        if (row.hurtEnd) {
            kinds.push_back(anim);
            animations.push_back("StepNodeMitesAnimateState Mites Hurt_End (all)");
        }
        EXPECT_EQ(swarm->GetLife()->Get(TYPE::HEALTH), row.health - 5) << "the hit's damage taken";
        ExpectHurtStart(EVENT::Attack_Hit);
        EXPECT_EQ(StepKinds(), kinds);
        EXPECT_EQ(MitesAnimations(), animations);
        std::vector<std::string> expected;
        expected.push_back("Damaged Mites");
        expected.push_back("hook hit Mites Drudge");
        EXPECT_EQ(Notes({"ActionINodeDestroyableHurt", "Damaged", "hook hit"}), expected);
        EXPECT_EQ(swarm->GetMitesCount(), row.left) << "the members the hit killed left the swarm";
        std::vector<std::string> sounds;
        for (const auto& call : recorder->Calls()) {
            // The living members' walk cycles play their own footsteps.
            const bool mites = call.path.rfind("event:/ANIMATIONS_PERSONNAGES/MITES/", 0) == 0;
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && mites) {
                sounds.push_back(call.path + " " + call.attachedObject);
            }
        }
        std::vector<std::string> falls;
        if (row.withBodies) {
            const std::string shot = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_DeathShot";
            const std::string ground = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_IMPACTauSOL";
            falls = {shot + " M4", ground + " M4", shot + " M3", ground + " M3"};
        }
        EXPECT_EQ(sounds, falls);
        // The fallen members die side by side, each on its own lane.
        for (const LAYER lane : lanes) {
            const int death = static_cast<int>(lane) - static_cast<int>(Blackbox::Timelines::TimelineConfig::GetFlyingPlatformLayer(0));
            if (lane != LAYER::CHARACTER_3) EXPECT_TRUE(death >= row.left && death < 5) << static_cast<int>(lane);
        }
    }
}

} // namespace
} // namespace HitTaskTests
