// The hurt actions of a hit: the damage taken, the flinch (shake, flash, impact, blood, hurt
// sound and trigger) and the relay with the attacker's lane through the node's events.

#include "support/BattleActionFixture.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "actions/ActionINodeDestroyableHurt.h"
#include "actions/ActionINodeDestroyableHurtBegin.h"
#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "actions/ActionINodeDestroyableHurtInit.h"
#include "blackbox/StepCallback.h"
#include "support/LogCapture.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BattleActionTests {
namespace {

using Actions::ActionINodeDestroyableHurt;
using Actions::ActionINodeDestroyableHurtBegin;
using Actions::ActionINodeDestroyableHurtEnd;
using Actions::ActionINodeDestroyableHurtInit;
using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;

using HurtTest = BattleActionFixture;

TEST_F(HurtTest, HurtInitTakesTheClampedPointsAndShowsThePlayersBar)
{
    // A hit of 9 raw health points clamped to 4, and 1 physical, on a unit of each side.
    struct Row {
        const char* name;
        Entities::INodeDestroyable* unit;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows{
        {"the player's drudge", drudge, {"StepHUDINodeDestroyableHealthShow Drudge -1", "StepUICharactersRefresh Drudge"}},
        {"the player's commander", commander, {"StepHUDINodeDestroyableHealthShow Aldren -1", "StepUICharactersRefresh Aldren"}},
        {"an enemy", warrior, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        Entities::EntityLife& life = *row.unit->GetLife();
        life.SetMax(TYPE::HEALTH, 10);
        life.SetMax(TYPE::ARMOR_PHYSICAL, 2);
        life.Set(TYPE::HEALTH, 10);
        life.Set(TYPE::ARMOR_PHYSICAL, 2);
        auto hit = std::make_shared<BattleHit>(warrior, row.unit);
        hit->values.Set(TYPE::HEALTH, 9);
        hit->clamped.Set(TYPE::HEALTH, 4);
        hit->Points(TYPE::ARMOR_PHYSICAL, 1);
        Add(std::make_shared<ActionINodeDestroyableHurtInit>(row.unit, hit));
        EXPECT_EQ(life.Get(TYPE::HEALTH), 6);
        EXPECT_EQ(life.Get(TYPE::ARMOR_PHYSICAL), 1);
        EXPECT_EQ(lanes.Texts(), row.expected);
    }
}

TEST_F(HurtTest, HurtBeginWaitsShakesFlashesBySideAndMarksTheImpact)
{
    // A unit of each faction hit (or not) with and without a start event.
    auto* kyrathi = SpawnRisen(true, "Sect");
    auto* neutral = SpawnRisen(true, "Bystander");
    ASSERT_TRUE(kyrathi && neutral);
    kyrathi->SetPlayer(content.Named<Entities::Player>("Player_Kyrathi"));
    neutral->SetPlayer(content.Named<Entities::Player>("Player_Neutral"));
    struct Row {
        const char* name;
        Entities::INodeDestroyable* unit;
        EVENT event;
        HIT_TYPE type;
        std::vector<std::string> expected;
    };
    const auto impact = [](Entities::INodeDestroyable* unit) {
        return "StepVFXPlay impactDeformation at " + LaneReader::Vector(BattleHit(nullptr, unit).info->GetTargetPoint());
    };
    const std::string shake = "StepCameraShake 0.6";
    const std::string flash = "StepUIPostFXShow UI/PostFXHurt 1";
    const std::vector<Row> rows{
        {"the player's unit", drudge, EVENT::Attack_Hit, HIT_TYPE::HIT,
         {"StepWaitForNodeEvent Drudge Attack_Hit", shake, flash, impact(drudge)}},
        {"an enemy without a start event", warrior, EVENT::None, HIT_TYPE::HIT,
         {shake, "StepUIPostFXHurtVexil UI/PostFXHurtVexil 0.3", impact(warrior)}},
        {"the sect", kyrathi, EVENT::None, HIT_TYPE::HIT_CRITICAL, {shake, flash, impact(kyrathi)}},
        {"a neutral unit", neutral, EVENT::None, HIT_TYPE::HIT, {shake, impact(neutral)}},
        {"a dodged blow", drudge, EVENT::Attack_Hit, HIT_TYPE::DODGE, {"StepWaitForNodeEvent Drudge Attack_Hit", shake, flash}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        auto hit = std::make_shared<BattleHit>(commander, row.unit, row.type);
        Add(std::make_shared<ActionINodeDestroyableHurtBegin>(row.unit, hit, row.event));
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), row.expected);
    }
}

TEST_F(HurtTest, HurtBleedsAwayFromTheSourceAndFiresItsTriggerWithoutWaiting)
{
    // Blood at the aimed point along target centre minus source centre; a trap's hit bleeds in no
    // direction; the trigger step is instant.
    ContentUnits::Place(*commander, grid->GetNode(4, 4));
    ContentUnits::Place(*warrior, grid->GetNode(6, 4));
    ASSERT_TRUE(warrior->HasBlood()) << "the warrior of the content set bleeds";
    const std::string point = LaneReader::Vector(BattleHit(nullptr, warrior).info->GetTargetPoint());
    struct Row {
        const char* name;
        Entities::INodeSkillable* source;
        std::string blood;
    };
    const std::vector<Row> rows{
        {"from the commander's side", commander, "StepVFXPlay bloodDamage at " + point + " towards (2, 0, 0)"},
        {"from a trap", nullptr, "StepVFXPlay bloodDamage at " + point},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        auto hit = std::make_shared<BattleHit>(row.source, warrior);
        Add(std::make_shared<ActionINodeDestroyableHurt>(warrior, TRIGGER::Hurt_Melee, hit));
        const auto read = lanes.Lane(LAYER::CHARACTER_1);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].Text(), row.blood);
        EXPECT_EQ(read[1].kind, "StepINodeAnimateState");
        EXPECT_TRUE(read[1].instant);
    }
}

TEST_F(HurtTest, BothFireballsHaveTheirHurtSound)
{
    // By exact class the two fireballs play their own sound on their object (the turret is not
    // a destroyable unit yet); a fireball that does not bleed gets no blood.
    struct Row {
        const char* name;
        Entities::INodeDestroyable* unit;
        std::string sound;
    };
    const auto make = [&](auto* typed, const char* name) {
        typed->GetGameObject()->SetName(name);
        return static_cast<Entities::INodeDestroyable*>(typed);
    };
    const auto node = [&](const char* name) {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        return object;
    };
    const std::vector<Row> rows{
        {"moving fireball", make(node("Fireball")->AddComponent<Entities::NodeVexilOrrivaxFireballMoveable>(), "Fireball"),
         "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Hurt on Fireball"},
        {"static fireball", make(node("Static")->AddComponent<Entities::NodeVexilOrrivaxFireballStatic>(), "Static"),
         "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Hurt on Static"},
        {"a unit of another class", warrior, ""},
    };
    app->Tick();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        auto hit = std::make_shared<BattleHit>(commander, row.unit);
        Add(std::make_shared<ActionINodeDestroyableHurt>(row.unit, TRIGGER::Hurt_Range, hit));
        std::vector<std::string> sounds;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepFmodEventPlayOneShotAttached>()) sounds.push_back(entry.arguments);
        EXPECT_EQ(sounds, row.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.sound});
        if (!row.unit->HasBlood()) {
            EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>().empty());
        }
    }
}

// A destroyable whose life is gone, as a broken save might leave one.
class LifelessFireball : public Entities::NodeVexilOrrivaxFireballStatic {
public:
    Entities::EntityLife* GetLife() override { return nullptr; }
};

TEST_F(HurtTest, AUnitWithoutLifeIsLeftAloneWithAnErrorNamingIt)
{
    // The hurt and the damage of a hit on a unit without life: one error each naming it, no
    // step from the damage, no damaged event.
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Husk");
    object->AddComponent<Entities::Node>();
    auto* husk = object->AddComponent<LifelessFireball>();
    app->Tick();
    static int heard = 0;
    heard = 0;
    auto listen = +[](int, Entities::INodeDestroyable*, const Grids::IHitInfo*) { ++heard; };
    Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Add(listen);
    auto hit = std::make_shared<BattleHit>(commander, husk);
    hit->Points(TYPE::HEALTH, 3);
    LogCapture errors;
    Add(std::make_shared<ActionINodeDestroyableHurtInit>(husk, hit));
    Add(std::make_shared<Actions::ActionINodeDestroyableDamage>(husk, hit, nullptr));
    Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Remove(listen);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"ActionINodeDestroyableHurtInit", "Husk"}), 1);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"ActionINodeDestroyableDamage", "Husk"}), 1);
    EXPECT_TRUE(lanes.All().empty());
    EXPECT_EQ(heard, 0);
}

// The frame (from 1) at which the step after the wait started, 0 when it never did.
class HurtRelayTest : public BattleActionFixture {
protected:
    int FrameAfterWait(const std::function<void(int)>& onFrame, int frames, bool end)
    {
        // Shared with the step: a step left queued outlives this call.
        auto clock = std::make_shared<std::pair<int, int>>(0, 0);
        auto hit = std::make_shared<BattleHit>(commander, warrior);
        if (end) {
            Add(std::make_shared<ActionINodeDestroyableHurtEnd>(warrior, commander, EVENT::Attack_Hit_End, TRIGGER::Hurt_End));
        } else {
            Add(std::make_shared<ActionINodeDestroyableHurtBegin>(warrior, hit, EVENT::Attack_Hit));
        }
        OneActionTask host(nullptr);
        host.SetStepLayer(LAYER::CHARACTER_1);
        host.AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([clock] { clock->second = clock->first; }));
        for (clock->first = 1; clock->first <= frames && !clock->second; ++clock->first) {
            if (onFrame) onFrame(clock->first);
            app->Tick();
        }
        const int reached = clock->second;
        // A later run of the step notes nothing.
        clock->first = -1000;
        return reached > 0 ? reached : 0;
    }
};

TEST_F(HurtRelayTest, TheWaitEndsWhenTheEventIsRaisedOnEitherSideOfIt)
{
    // The attacker's lane raises "Attack_Hit" (or its end) on the target's node before the
    // wait, during it, twice, or never; the hurt lane goes on then, once, or after 10 s (300
    // frames at 30 per second), or at once with the animator disabled.
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end ? "the end of the blow" : "the blow");
        const std::string name = end ? "Attack_Hit_End" : "Attack_Hit";
        Entities::Node* node = warrior->Get();
        ASSERT_NE(node, nullptr);

        node->TriggerEvent(name);
        EXPECT_EQ(FrameAfterWait({}, 20, end), 1) << "raised before the wait";

        const int later = FrameAfterWait([&](int frame) { if (frame == 10) node->TriggerEvent(name); }, 40, end);
        EXPECT_GE(later, 10);
        EXPECT_LE(later, 11);

        // Raised twice before: the first wait takes it, the second waits again.
        node->TriggerEvent(name);
        node->TriggerEvent(name);
        EXPECT_EQ(FrameAfterWait({}, 20, end), 1);
        EXPECT_EQ(FrameAfterWait({}, 20, end), 0) << "a second raise is not kept";
        Frames(320);

        const int never = FrameAfterWait({}, 330, end);
        EXPECT_GE(never, 299);
        EXPECT_LE(never, 302);
    }
    Animate(*warrior);
    for (auto* model : warrior->GetNodeRenderer()->GetModels()) model->Animator()->SetEnabled(false);
    EXPECT_LE(FrameAfterWait({}, 20, false), 2) << "the animator disabled";
}

} // namespace
} // namespace BattleActionTests
