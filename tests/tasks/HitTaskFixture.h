#pragma once

#include "tasks/LifeTaskFixture.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/NodeConfig.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/RagdollConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/unitturn/TaskINodeSkillableHitDefault.h"
#include "helpers/NodeName.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace HitTaskTests {

using namespace LifeTaskTests;
using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using UnitTurn::Tasks::TaskINodeSkillableHit;
using UnitTurn::Tasks::TaskINodeSkillableHitDefault;
using Library = Brasswick::Libraries::DungeonLibrary;

// A caller that runs one child the way tasks do.
class Caller : public Blackbox::Tasks::Task {
public:
    explicit Caller(std::shared_ptr<Blackbox::Tasks::ITask> child) : child(std::move(child)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_yield Task::Execute(child); }

private:
    std::shared_ptr<Blackbox::Tasks::ITask> child;
};

// How a test target is drawn (its renderer from the unit's template): no models at all, models
// without bodies, or models with one rigid bone each that fall as a full ragdoll or as the
// simple one.
enum class LOOK { NO_MODELS, NO_BODIES, BODIES, SIMPLE };

// The life-task battle with the dungeon registry holding the shipped ragdoll settings, a
// recorder of every step queued (its class and lane), and hits built on the sample hit.
class HitTaskFixture : public LifeTaskFixture {
protected:
    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        library = Library::Instance();
        if (!library) library = scene->CreateGameObject("DungeonLibrary")->AddComponent<Library>();
        ASSERT_NE(library, nullptr);
        ragdoll = content.Named<Entities::RagdollConfig>("Ragdoll_Default");
        ASSERT_NE(ragdoll, nullptr);
        library->ragdollConfig = ragdoll;
    }

    // A hit of `damage` health points from the source (none for a trap) on the target.
    static std::shared_ptr<SampleHit> Hit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target, int damage,
                                          HIT_TYPE type = HIT_TYPE::HIT)
    {
        auto hit = std::make_shared<SampleHit>(source, target, type);
        hit->values.Set(TYPE::HEALTH, damage);
        return hit;
    }

    // A hit on the target that leaves it at 0 health.
    static std::shared_ptr<SampleHit> Lethal(Entities::INodeSkillable* source, Entities::INodeDestroyable* target,
                                             HIT_TYPE type = HIT_TYPE::HIT)
    {
        return Hit(source, target, target->GetLife()->Get(TYPE::HEALTH), type);
    }

    // Dresses the unit's renderer in that look with `count` models.
    void Dress(Entities::INodeDestroyable& unit, LOOK look, int count = 2)
    {
        using Brasswick::Rendering::NodeRenderer3DModel;
        Brasswick::Rendering::NodeRenderer3D* renderer = unit.GetNodeRenderer();
        ASSERT_NE(renderer, nullptr) << "the unit templates carry a renderer";
        std::vector<NodeRenderer3DModel*> models = renderer->GetModels();
        if (look == LOOK::NO_MODELS) {
            for (auto* model : models) Brasswick::Engine::GameObject::DestroyImmediate(model->GetGameObject());
            models.clear();
        }
        Brasswick::Engine::GameObject* root = unit.Get()->GetGameObject();
        while (look != LOOK::NO_MODELS && static_cast<int>(models.size()) < count) {
            Brasswick::Engine::GameObject* body = root->CreateChild("Model" + std::to_string(models.size()));
            body->AddComponent<Brasswick::Engine::Animator>()->SetController("NodeRendererModel");
            models.push_back(body->AddComponent<NodeRenderer3DModel>());
        }
        if (look == LOOK::BODIES || look == LOOK::SIMPLE) {
            for (auto* model : models) {
                Brasswick::Engine::GameObject* bone = model->GetGameObject()->CreateChild("Spine");
                bone->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                bone->AddComponent<Brasswick::Engine::BoxCollider>();
                bone->AddComponent<Brasswick::Engine::Rigidbody>()->SetUseGravity(false);
            }
        }
        renderer->simpleRagdoll = look == LOOK::SIMPLE;
        app->Tick();
        renderer->RefreshData(true);
        ASSERT_EQ(renderer->Gets<NodeRenderer3DModel>().size(), models.size());
        ASSERT_EQ(renderer->HasRagdoll(), look == LOOK::BODIES || look == LOOK::SIMPLE);
        StandInCalls::Clear();
    }

    // The content set's swarm "Mites" on the cell (x, z), spawned with five members "M0" to "M4"
    // of 10 health each (those in `withBodies` with a rigid bone) and its health set.
    Entities::NodeMites* Swarm(int health, bool withBodies, int x = 3, int z = 6)
    {
        auto* swarm = dynamic_cast<Entities::NodeMites*>(units.Spawn<Entities::VexilMite>(
            *app, content.Named<Entities::VexilMiteDataBase>("Vexil Mite"), "Mites", grid->GetNode(x, z), vexil));
        EXPECT_NE(swarm, nullptr);
        if (!swarm) return nullptr;
        auto data = std::dynamic_pointer_cast<Entities::NodeMitesData>(swarm->Data());
        auto* entity = data ? dynamic_cast<Entities::VexilMite*>(data->entity) : nullptr;
        EXPECT_TRUE(entity && entity->baseData);
        if (!entity || !entity->baseData) return nullptr;
        entity->baseData->miteHealth = 10;
        for (int i = 0; i < 5; ++i) {
            Brasswick::Engine::GameObject* member = swarm->GetGameObject()->CreateChild("M" + std::to_string(i));
            member->AddComponent<Brasswick::Engine::Animator>()->SetController("NodeRendererModel");
            auto* model = member->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
            if (withBodies) {
                Brasswick::Engine::GameObject* bone = member->CreateChild("Spine");
                bone->AddComponent<Brasswick::Engine::BoxCollider>();
                bone->AddComponent<Brasswick::Engine::Rigidbody>()->SetUseGravity(false);
            }
            swarm->AddMite(member);
            app->Tick();
            model->Initialize(swarm->GetNodeRenderer());
        }
        EXPECT_EQ(swarm->GetMitesCount(), 5);
        swarm->GetLife()->Set(TYPE::HEALTH, health);
        StandInCalls::Clear();
        return swarm;
    }

    // A hit task of the attacker on the hit's lane CHARACTER_3.
    std::shared_ptr<TaskINodeSkillableHitDefault> Task(Entities::INodeSkillable* attacker, std::shared_ptr<SampleHit> hit,
                                                       Data::ISkill* skill, TaskINodeSkillableHit::HitCallback callback = {})
    {
        auto task = std::make_shared<TaskINodeSkillableHitDefault>(attacker, attacker,
                                                                   std::move(hit), skill, EVENT::Attack_Hit, std::move(callback),
                                                                   EVENT::Attack_Hit_End);
        task->SetStepLayer(LAYER::CHARACTER_3);
        return task;
    }

    // Runs the task to its end, recording the timeline on every frame.
    bool RunRecorded(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 200)
    {
        return recorder.Run(*app, std::move(task), frames);
    }
    // The recorded steps of the classes whose names start with `prefix`, by class name.
    std::vector<std::string> Kinds(const std::string& prefix) const
    {
        std::vector<std::string> kept;
        for (const auto& step : steps) {
            std::string name = Blackbox::BlackboxText::TypeName(typeid(*step));
            if (name.rfind(prefix, 0) == 0) kept.push_back(name);
        }
        return kept;
    }
    // The swarm animations recorded, in lane order: "StepNodeMitesAnimateState <swarm> <trigger>
    // <member>", the member "(all)" for the whole swarm.
    std::vector<std::string> MitesAnimations() const
    {
        std::vector<std::string> texts;
        for (const auto* step : Of<Cindral::Dungeon::Timelines::StepNodeMitesAnimateState>()) {
            texts.push_back("StepNodeMitesAnimateState " + Cindral::Config::NodeName::Of(step->GetMites()) + " " +
                            Cindral::Dungeon::Entities::NodeConfig::ToString(step->GetTrigger()) + " " + step->GetMemberName());
        }
        return texts;
    }
    // The start of the hurt on its lane: the first wait awaits the blow's event and the camera
    // shakes once.
    void ExpectHurtStart(EVENT event) const
    {
        const auto waits = Of<Cindral::Dungeon::Blackbox::Steps::StepWaitForNodeEvent>();
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.front()->GetEventName(), event);
        EXPECT_EQ(Kinds("StepCameraShake"), std::vector<std::string>{"StepCameraShake"});
    }
    // The hurt and push-back triggers of the recorded animation steps of single units, in lane
    // order (the death's own trigger left out).
    std::vector<std::string> HurtTriggers() const
    {
        std::vector<std::string> texts;
        for (const auto* step : Of<Cindral::Dungeon::Timelines::StepINodeAnimateState>()) {
            std::string trigger = Cindral::Dungeon::Entities::NodeConfig::ToString(step->GetTrigger());
            if (trigger.rfind("Hurt", 0) == 0 || trigger.rfind("Pushback", 0) == 0) texts.push_back(std::move(trigger));
        }
        return texts;
    }
    template <class S>
    std::vector<const S*> Of() const
    {
        std::vector<const S*> kept;
        for (const auto& step : steps) {
            if (const auto* typed = dynamic_cast<const S*>(step.get())) kept.push_back(typed);
        }
        return kept;
    }

    Library* library = nullptr;
    std::shared_ptr<Entities::RagdollConfig> ragdoll;
    std::vector<std::shared_ptr<Blackbox::Steps::IStep>> steps;
    std::vector<LAYER> lanes;
    TimelineRecorder recorder{[this](const TimelineRecorder::Step& step, LAYER lane) {
        steps.push_back(step);
        lanes.push_back(lane);
    }};
};

} // namespace HitTaskTests
