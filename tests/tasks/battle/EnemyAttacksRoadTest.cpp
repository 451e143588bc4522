#include "BattleRoadFixture.h"

#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackFactory.h"
#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/NodePlayer.h"
#include "grid/HitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "vfx/VFX.h"
#include "vfx/VFXNerrowShredderContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Actions::ActionINodeAttack;
using Cindral::Dungeon::Actions::ActionINodeAttackFactory;

// The shipped battle with a skin-wearer beside the drudge and Warrior A a few cells from Aldren,
// the skin-wearer with the skills of its shipped definition, the warrior with the shipped
// nerrow shredder besides its own.
class EnemyAttacksRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 6}, {5, 9}, {11, 6}, {14, 14}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        skinWearer = Enlist(dynamic_cast<E::NodeVexilRaggant*>(units.Spawn<E::VexilRaggant>(
            *app, content.Named<E::VexilRaggantDataBase>("Vexil Raggant"), "Skin-wearer", At({6, 9}), vexil)));
        ASSERT_NE(skinWearer, nullptr);
        // The warrior's shot: the shipped skill, learnt for this fight.
        shredder = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(content.Named<Cindral::Dungeon::Data::Skill>("Nerrow Shredder"), false);
        shredder->Initialize(nullptr, warriorA);
        warriorA->GetSkills().Add(shredder);
    }

    // The unit's own skill of that name, or null.
    static Cindral::Dungeon::Data::ISkill* SkillOf(E::INodeSkillable& unit, const std::string& name)
    {
        for (const auto& skill : unit.GetSkills().GetAllSkills()) {
            const auto asset = skill ? skill->GetRefSkill() : nullptr;
            if (asset && asset->name == name) return skill.get();
        }
        return nullptr;
    }

    // The attack of the unit's skill at the target, played as an attack skill plays it: built by
    // the factory inside a task on `lane`, the whole choreography appended with a landed hit.
    std::shared_ptr<ActionINodeAttack> Strike(E::INodeSkillable& attacker, E::INodeDestroyable& target,
                                              const std::string& skill, LAYER lane)
    {
        auto targets = std::make_shared<std::vector<std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo>>>();
        targets->push_back(std::make_shared<Cindral::Dungeon::Grids::TargetDestroyableInfo>(&attacker, &target));
        OneActionTask host(nullptr);
        host.SetStepLayer(lane);
        Cindral::Dungeon::Data::ISkill* used = SkillOf(attacker, skill);
        EXPECT_NE(used, nullptr) << "the shipped unit has " << skill;
        std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> factory =
            std::make_shared<ActionINodeAttackFactory>(&attacker, targets, used);
        auto attack = std::dynamic_pointer_cast<ActionINodeAttack>(host.AddAction(std::move(factory)));
        EXPECT_NE(attack, nullptr) << "the factory gives the skill's attack";
        if (attack) attack->DefaultAttack(*targets, std::nullopt, Cindral::Dungeon::Grids::HitInfo::EmptyHit());
        return attack;
    }

    // Whether a shredder bolt is on its way, not yet at its target.
    static bool BoltFlies()
    {
        for (auto* bolt : Brasswick::Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFXNerrowShredderContainer>()) {
            if (bolt->IsPlaying() && !bolt->HasReached()) return true;
        }
        return false;
    }
    // Whether an effect of that template shows.
    static bool Shows(const std::string& name)
    {
        for (auto* effect : Brasswick::Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFX>()) {
            if (effect->GetGameObject()->Name() == name) return true;
        }
        return false;
    }

    E::NodeVexilRaggant* skinWearer = nullptr;
    std::shared_ptr<Cindral::Dungeon::Data::SkillInstance> shredder;
};

// What is tested: enemy attacks staged as a player sees them in the shipped battle.
// Actions: Warrior A fires its nerrow shredder at Aldren while the skin-wearer claws the drudge,
// both from shipped skills; frames play until the bolt flies and the claws have landed;
// photograph; then the rest plays out.
// Expected: the claws' impact on screen, then the shredder's bolt in flight, each target
// told "Attack_Hit" and then "Attack_Hit_End" (twice for the bolt), and the timeline empty again.
TEST_F(EnemyAttacksRoadTest, AWarriorShootsAldrenWhileASkinWearerClawsTheDrudge)
{
    std::vector<std::string> aldrenHeard;
    std::vector<std::string> drudgeHeard;
    const int aldrenId = aldren->Get()->AddOnEventTriggered([&](const std::string& name) { aldrenHeard.push_back(name); });
    const int drudgeId = drudge->Get()->AddOnEventTriggered([&](const std::string& name) { drudgeHeard.push_back(name); });

    ASSERT_NE(Strike(*warriorA, *aldren, "Nerrow Shredder", LAYER::CHARACTER_1), nullptr);
    ASSERT_NE(Strike(*skinWearer, *drudge, "Raggant Claws", LAYER::CHARACTER_2), nullptr);

    // The skin-wearer's animator lands the claws on its own clip's beat, before the bolt leaves.
    bool clawsLanded = false;
    ASSERT_TRUE(TickUntil([&] {
        clawsLanded = clawsLanded || Shows("raggantsImpact");
        return BoltFlies() && clawsLanded;
    }, 600)) << "the claws' impact has shown and the bolt flies";
    Capture("enemy-attacks.png");

    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 600));
    // The bolt tells its end at the container's completion and again at its step's own end.
    EXPECT_EQ(aldrenHeard, (std::vector<std::string>{"Attack_Hit", "Attack_Hit_End", "Attack_Hit_End"}));
    EXPECT_EQ(drudgeHeard, (std::vector<std::string>{"Attack_Hit", "Attack_Hit_End"}));
    aldren->Get()->RemoveOnEventTriggered(aldrenId);
    drudge->Get()->RemoveOnEventTriggered(drudgeId);
}

// What is tested: the skin-wearer's walk as the hunt goes. Actions: its walk starts while the
// player's side has Aldren marked as the skin-wearers' target, then again once the mark is gone.
// Expected: its hunting walk first, its plain walk after.
TEST_F(EnemyAttacksRoadTest, TheSkinWearerWalksHuntingWhileThePlayersSideHasAMarkedTarget)
{
    E::NodePlayer* side = DungeonManager::GetCindral();
    ASSERT_NE(side, nullptr);
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(
            std::make_shared<Cindral::Dungeon::Battle::Actions::ActionNodePlayerRaggantsTargetSet>(side, marked ? aldren : nullptr))));
        lanes.Clear();
        OneActionTask host(nullptr);
        host.SetStepLayer(LAYER::CHARACTER_1);
        host.AddAction(std::make_shared<Cindral::Dungeon::Actions::ActionINodeSkillableMoveBeganFactory>(skinWearer));
        lanes.Record();
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1),
                  std::vector<std::string>{std::string("StepINodeAnimateState Skin-wearer ") + (marked ? "Walk_Target" : "Walk")});
    }
}

} // namespace
