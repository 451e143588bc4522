#pragma once

// The battle of the action tests: the skill-task battle (player's commander Aldren, a drudge of
// the player's, a warrior of the enemy's, sides and the task manager) in the room scene
// "TestBattleActions", with the configuration scenes the task manager loads: the effect and
// mission interface libraries of "Config" and the shown battle of "BattleConfig" with its camera
// rig and main camera. Actions are added the way a task adds them
// (Add), their steps read from the real timeline (lanes), the sounds played read from the
// recording audio backend (Played) and the draws pinned with a QueuedRandom.

#include "support/LaneReader.h"
#include "support/OneActionTask.h"
#include "support/QueuedRandom.h"
#include "tasks/LifeTaskFixture.h"

#include "blackbox/Action.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Player.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoShield.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "tasks/battle/BattleManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BattleActionTests {

using namespace LifeTaskTests;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

// A resolved hit with every part a test may set: its source (none for a trap) and target, its
// kind, its damage type, the raw and the clamped points per pool, and whether it skips the
// attacker's on-hit buffs.
class BattleHit : public Grids::IHitInfo {
public:
    BattleHit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target, HIT_TYPE type = HIT_TYPE::HIT)
        : info(std::make_shared<Grids::TargetDestroyableInfo>(source, target)), type(type)
    {
    }
    // The same points raw and clamped for one pool.
    BattleHit& Points(TYPE pool, int amount)
    {
        values.Set(pool, amount);
        clamped.Set(pool, amount);
        return *this;
    }

    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetInfo() const override { return info; }
    const Grids::HitInfoValues& GetClampedValues() const override { return clamped; }
    const Grids::HitInfoValues& GetValues() const override { return values; }
    const std::vector<Grids::HitInfoShield>& GetShieldDamages() const override { return shields; }
    DAMAGE_TYPE GetDamageType() const override { return damageType; }
    HIT_TYPE GetHitType() const override { return type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NORMAL; }
    bool HasHit() const override { return type != HIT_TYPE::DODGE && type != HIT_TYPE::MISS; }
    bool IgnoreOtherBuff() const override { return ignoreOtherBuff; }

    std::shared_ptr<Grids::TargetDestroyableInfo> info;
    HIT_TYPE type;
    DAMAGE_TYPE damageType = DAMAGE_TYPE::HEALTH;
    Grids::HitInfoValues values;
    Grids::HitInfoValues clamped;
    std::vector<Grids::HitInfoShield> shields;
    bool ignoreOtherBuff = false;
};

class BattleActionFixture : public LifeTaskFixture {
protected:
    std::string SceneName() const override { return "TestBattleActions"; }

    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Brasswick::Libraries::VFXLibrary::Instance(), nullptr);
        ASSERT_NE(Brasswick::Libraries::UIDungeonLibrary::Instance(), nullptr);
        // The battle configuration stays hidden until the battle is shown; shown, its camera rig
        // and main camera wake.
        ASSERT_NE(Battle::BattleManager::go.Get(), nullptr);
        Battle::BattleManager::go->SetActive(true);
        app->Tick();
        ASSERT_NE(Battle::BattleManager::ContainerCamera(), nullptr);
        for (Entities::INodeControllable* unit : {static_cast<Entities::INodeControllable*>(drudge),
                                                   static_cast<Entities::INodeControllable*>(warrior),
                                                   static_cast<Entities::INodeControllable*>(commander)}) {
            Enlist(*unit);
        }
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr) << "tests run on the recording audio backend";
        audio->Clear();
        StandInCalls::Clear();
    }

    // Adds the action as a task on `lane` does (its effects, then its steps) and reads the
    // steps it queued. The action run: a factory's product.
    template <class A>
    std::shared_ptr<Blackbox::Actions::Action> Add(std::shared_ptr<A> action, LAYER lane = LAYER::CHARACTER_1)
    {
        OneActionTask host(nullptr);
        host.SetStepLayer(lane);
        auto run = host.AddAction(std::shared_ptr<Blackbox::Actions::Action>(std::move(action)));
        lanes.Record();
        return run;
    }

    // Puts a unit spawned by the test in play for the side queries: active, and registered again
    // under the side it was given after its spawn.
    static void Enlist(Entities::INodeControllable& unit)
    {
        unit.SetActive(true);
        unit.RefreshSearch();
    }

    // The content asset of that type name and asset name, as T (for asset kinds looked up by
    // their own type name); null when there is none.
    template <class T>
    std::shared_ptr<T> Asset(std::string_view type, std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(content.registry.FindByName(type, name));
    }

    // Gives each model of the unit an animator on the battle units' controller (attacks raise
    // "Attack_Hit" and "Attack_Hit_End", deaths "Death_End").
    void Animate(Entities::INode& unit)
    {
        Brasswick::Rendering::NodeRenderer3D* renderer = unit.GetNodeRenderer();
        ASSERT_NE(renderer, nullptr);
        for (auto* model : renderer->GetModels()) {
            Brasswick::Engine::GameObject* object = model->GetGameObject();
            auto* animator = object->GetComponent<Brasswick::Engine::Animator>();
            if (!animator) animator = object->AddComponent<Brasswick::Engine::Animator>();
            ASSERT_TRUE(animator->SetController("Units/BattleUnit"));
        }
        app->Tick();
    }

    // The paths of the one-shots played since the last Clear of the backend, in order.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> paths;
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShot ||
                call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) {
                paths.push_back(call.path);
            }
        }
        return paths;
    }

    LaneReader lanes;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
};

} // namespace BattleActionTests
