#include "BattleRoadFixture.h"

#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackFactory.h"
#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/Node.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/NodePlayer.h"
#include "grid/HitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"
#include "vfx/VFXNerrowShredderContainer.h"

#include <map>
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

using Cindral::Dungeon::Blackbox::Steps::StepWaitForNodeEvent;

// The shipped battle with the warriors two cells from the player's pair: in full turn 1 both walk
// up and strike on their own before Aldren's control.
class WarriorStrikeRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{8, 8}, {9, 8}, {8, 10}, {10, 10}}; }

    // What one warrior's model and timeline did, in game seconds since the loop started.
    struct Strikes {
        // When its animator entered an attack state, each time.
        std::vector<float> swings;
        // When its model raised "Attack_Hit", each time.
        std::vector<float> hits;
        // When each of its waits for "Attack_Hit" ended.
        std::vector<float> waitsEnded;
    };

    static Brasswick::Engine::Animator* AnimatorOf(E::INode* unit)
    {
        E::Node* node = unit ? unit->Get() : nullptr;
        auto* renderer = node ? node->GetNodeRenderer() : nullptr;
        return renderer ? renderer->GetGameObject()->GetComponentInChildren<Brasswick::Engine::Animator>(true) : nullptr;
    }

    // Frames until Aldren's control, reading each warrior's animator, its raised events and its
    // waits on every frame.
    bool PlayToAldren()
    {
        std::map<std::string, E::INode*> warriors{{"Warrior A", warriorA}, {"Warrior B", warriorB}};
        std::vector<std::pair<E::Node*, int>> listeners;
        for (auto& [name, unit] : warriors) {
            E::Node* node = unit->Get();
            const std::string key = name;
            const int id = node->AddOnEventTriggered([this, key](const std::string& raised) {
                if (raised == "Attack_Hit") strikes[key].hits.push_back(clock);
            });
            listeners.emplace_back(node, id);
        }
        std::map<std::string, std::string> lastState;
        std::map<const void*, bool> ended;
        std::map<const void*, float> seenAt;
        StartLoop();
        const bool reached = TickUntil([&] {
            clock += Brasswick::Engine::Time::DeltaTime();
            for (auto& [name, unit] : warriors) {
                const Brasswick::Engine::Animator* animator = AnimatorOf(unit);
                const std::string state = animator ? animator->CurrentStateName() : std::string();
                if (state != lastState[name] && state.rfind("Attack_", 0) == 0) strikes[name].swings.push_back(clock);
                lastState[name] = state;
            }
            for (const auto& entry : lanes.Of<StepWaitForNodeEvent>()) {
                auto* wait = entry.As<StepWaitForNodeEvent>();
                if (!wait || wait->GetEventName() != E::NodeConfig::EVENT::Attack_Hit || ended[wait]) continue;
                if (!seenAt.count(wait)) seenAt[wait] = clock;
                if (!wait->IsCompleted()) continue;
                ended[wait] = true;
                held.push_back(clock - seenAt[wait]);
                for (auto& [name, unit] : warriors) {
                    if (wait->ToString().find(" " + name + " wait for") != std::string::npos) strikes[name].waitsEnded.push_back(clock);
                }
            }
            return UntilControlOfNow(aldren);
        });
        for (auto& [node, id] : listeners) node->RemoveOnEventTriggered(id);
        return reached;
    }

    // The loop at the unit's control, its end-turn button up and the timeline empty.
    bool UntilControlOfNow(const E::INodeControllable* unit)
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        const auto* entry = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
        return button && timeline && timeline->IsEmpty() && entry && entry->NodeControllable() == unit;
    }

    float clock = 0.0f;
    std::map<std::string, Strikes> strikes;
    // How long each wait for "Attack_Hit" (the strikers' and their targets') stood queued.
    std::vector<float> held;
};

// What is tested: the warriors' strikes in the shipped fight room as their models play them.
// Actions: the loop starts; the warriors walk up and strike on their own until Aldren's control.
// Expected: each warrior's model swings, raises "Attack_Hit" within a second of the swing, and
//   each wait of its strike for that cue ends on the frame it is raised; no wait for a hit, the
//   targets' too, stands queued 3 s, far inside the 10 s such a wait gives up after.
TEST_F(WarriorStrikeRoadTest, EachWarriorsStrikeEndsOnItsModelsHitCue)
{
    ASSERT_NE(AnimatorOf(warriorA), nullptr) << "the shipped warrior carries its animator";
    ASSERT_TRUE(PlayToAldren());
    int struck = 0;
    for (const auto& [name, seen] : strikes) {
        SCOPED_TRACE(name);
        if (seen.waitsEnded.empty()) continue;
        ++struck;
        ASSERT_FALSE(seen.swings.empty()) << "the model swung";
        ASSERT_EQ(seen.hits.size(), seen.waitsEnded.size()) << "a cue for every wait";
        for (std::size_t i = 0; i < seen.hits.size(); ++i) {
            EXPECT_GT(seen.hits[i], seen.swings[i]);
            EXPECT_LT(seen.hits[i] - seen.swings[i], 1.0f) << "the cue lands early in the clip";
            EXPECT_LE(seen.waitsEnded[i] - seen.hits[i], 0.25f) << "the wait ends on the cue";
            EXPECT_LT(seen.waitsEnded[i] - seen.swings[i], 2.0f) << "not the give-up";
        }
    }
    EXPECT_GE(struck, 1) << "a warrior struck";
    ASSERT_FALSE(held.empty());
    for (float queued : held) EXPECT_LT(queued, 3.0f) << "no wait for a hit holds to its give-up";
}

} // namespace
