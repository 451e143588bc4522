#include "actions/DeathFixture.h"

#include "entities/NodeMites.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableDead.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableLoad.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableRevive.h"
#include "timelines/StepNodeRendererVexilRevivableDead.h"
#include "timelines/StepNodeRendererVexilRevivableRevive.h"
#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"

#include <functional>

namespace DeathTests {
namespace {

using Brasswick::Engine::Animator;
using Brasswick::Engine::LogType;
using TRIGGER = Entities::NodeConfig::TRIGGER;

class DeathStepsTest : public DeathFixture {
protected:
    // A body with a renderer and one model per controller name, each with its animator.
    Entities::NodeVexilWarrior* Dressed(const std::vector<std::string>& controllers, std::vector<Animator*>& animators)
    {
        auto* body = Body<Entities::NodeVexilWarrior>("Body", 12, 3);
        Brasswick::Engine::GameObject* root = body->GetGameObject();
        auto* renderer = root->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        for (std::size_t index = 0; index < controllers.size(); ++index) {
            Brasswick::Engine::GameObject* model = root->CreateChild("Model" + std::to_string(index));
            Animator* animator = model->AddComponent<Animator>();
            EXPECT_TRUE(animator->SetController(controllers[index]));
            model->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
            animators.push_back(animator);
        }
        app->Tick();
        renderer->RefreshData(true);
        return body;
    }

    // Plays the step a frame at a time (the animators step between two updates); the number of
    // frames until it completed, or -1 after `frames`.
    int FramesToComplete(Blackbox::Steps::IStep& step, int frames = 90, const std::function<void(int)>& onFrame = {})
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (onFrame) onFrame(frame);
            if (step.Execute(1.0f / 30.0f)) return frame;
            app->Tick();
        }
        return -1;
    }
};

// What is tested: the animation trigger step that a death, a dodge or a prayer appends.
// Actions: the factory is appended for a swarm and for another unit; the step plays on bodies
// whose models have the trigger or not.
// Expected: the swarm gets its members' step, any other unit the model step; the trigger reaches
// only the animators that have it; instant, the step is done at once; held, it is done when the
// triggered state has played to its end (0.5 s, its end hook), at once when no animator has the
// trigger, and after 10 s when the animator it waits on is disabled.
TEST_F(DeathStepsTest, TheAnimateStateStepFiresTheTriggerAndHoldsUntilTheStateEnds)
{
    auto* swarm = Body<Entities::NodeMites>("Mites", 14, 3);
    std::vector<Animator*> unused;
    auto* other = Dressed({}, unused);
    EXPECT_EQ(typeid(*Timelines::StepINodeAnimateStateFactory(swarm, TRIGGER::Death, false).GetStep()),
              typeid(Timelines::StepNodeMitesAnimateState));
    const auto built = Timelines::StepINodeAnimateStateFactory(other, TRIGGER::Death, true).GetStep();
    ASSERT_EQ(typeid(*built), typeid(Timelines::StepINodeAnimateState));
    const auto& step = dynamic_cast<const Timelines::StepINodeAnimateState&>(*built);
    EXPECT_EQ(step.GetTrigger(), TRIGGER::Death);
    EXPECT_TRUE(step.GetInstant());
    Brasswick::Engine::GameObject::DestroyImmediate(other->GetGameObject());

    struct Row {
        const char* what;
        std::vector<std::string> controllers;
        bool instant;
        // Frames until done: at least and at most.
        int least, most;
        // Disables the first animator at that frame (-1: never).
        int disableAt = -1;
    };
    const std::vector<Row> rows{
        {"instant", {"Tests/DyingUnit"}, true, 0, 0},
        {"held until the death state ends", {"Tests/DyingUnit", "NodeRendererModel"}, false, 14, 18},
        {"no animator has the trigger", {"NodeRendererModel"}, false, 0, 0},
        // A switched-off controller never leaves its state: the wait gives up after 10 s.
        {"its animator disabled", {"Tests/DyingUnit"}, false, 299, 301, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<Animator*> animators;
        auto* body = Dressed(row.controllers, animators);
        Timelines::StepINodeAnimateState animate(body, TRIGGER::Death, row.instant);
        const int frames = FramesToComplete(animate, 400, [&](int frame) {
            if (frame == row.disableAt) animators.front()->SetEnabled(false);
        });
        EXPECT_GE(frames, row.least);
        EXPECT_LE(frames, row.most);
        for (int frame = 0; frame < 3; ++frame) app->Tick();
        for (Animator* animator : animators) {
            const bool hasTrigger = animator->HasParameter("Death");
            if (!hasTrigger) {
                EXPECT_EQ(animator->CurrentStateName(), "Idle");
            } else if (row.disableAt < 0) {
                EXPECT_TRUE(animator->IsInState("Death") || animator->IsInState("Dead")) << animator->CurrentStateName();
            }
        }
        Brasswick::Engine::GameObject::DestroyImmediate(body->GetGameObject());
    }
}

// What is tested: the renderer-part steps call the part they were given, and the blink-shift
// death needs an enemy material. Actions: the sect boss's reactor part revives and loads; the
// steps play without a part, and the blink-shift on a body without enemy materials.
// Expected: the reactor enters its reanimation, then the restored boss's state; without a part
// each step does nothing but warn once, and the blink-shift warns once.
TEST_F(DeathStepsTest, TheRendererPartStepsCallTheirPartOrWarnOnce)
{
    Brasswick::Engine::GameObject* boss = scene->CreateGameObject("Boss");
    Brasswick::Engine::GameObject* reactor = boss->CreateChild("Reactor");
    Animator* animator = reactor->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController("Units/KyrathiReactor"));
    auto* part = boss->AddComponent<Entities::NodeRendererKyrathiBossRevivable>();
    part->reactorAnimator = animator;
    app->Tick();

    LogCapture log;
    Timelines::StepNodeRendererKyrathiBossRevivableRevive revive(part);
    EXPECT_TRUE(revive.Execute(0.0f)) << "done at once";
    app->Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Reanimate");
    Timelines::StepNodeRendererKyrathiBossRevivableLoad load(part);
    EXPECT_TRUE(load.Execute(0.0f));
    app->Tick();
    EXPECT_EQ(animator->CurrentStateName(), "State2");
    Timelines::StepNodeRendererKyrathiBossRevivableDead dead(part);
    EXPECT_TRUE(dead.Execute(0.0f));
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    std::vector<std::shared_ptr<Blackbox::Steps::IStep>> partless{
        std::make_shared<Timelines::StepNodeRendererVexilRevivableDead>(nullptr),
        std::make_shared<Timelines::StepNodeRendererVexilRevivableRevive>(nullptr),
        std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableDead>(nullptr),
        std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableRevive>(nullptr),
        std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableLoad>(nullptr),
    };
    for (const auto& step : partless) EXPECT_TRUE(step->Execute(0.0f));
    EXPECT_EQ(log.Count(LogType::Warning, {"renderer part"}), static_cast<int>(partless.size()));

    auto* body = Body<Entities::NodeVexilWarrior>("Body", 12, 3);
    body->GetGameObject()->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    Timelines::StepNodeVexilsBlinkShiftingDeath blink(body, 2.0f);
    EXPECT_TRUE(blink.Execute(0.0f));
    EXPECT_EQ(log.Count(LogType::Warning, {"enemy material"}), 1);
}

} // namespace
} // namespace DeathTests
