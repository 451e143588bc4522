#pragma once

#include "framework/sound/SoundTestSupport.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "framework/Animation/StateMachineRandom.h"
#include "framework/Animation/StateMachineSetParameter.h"
#include "framework/Animation/StateMachineSfx.h"
#include "framework/Animation/StateMachineSfxParameter.h"
#include "framework/Animation/StateMachineShowHideObjectOnStartAndExit.h"
#include "framework/Utils/TimeManager.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimationTests {

namespace Engine = Brasswick::Engine;
using Brasswick::Animation::StateMachineRandom;

// A unit with an animator on the shipped hook test controller (Tests/StateHooks), a time
// manager for delayed sounds, the recording audio backend and a fixed random source. The
// random hook is made through a factory that records every index its OnPicked raises; the
// others are the plain hooks.
class StateHookFixture : public SoundTests::SoundFixture {
protected:
    StateHookFixture()
    {
        auto& hooks = app.Animation().Hooks();
        hooks.Register("StateMachineRandom", [this] {
            auto hook = std::make_unique<StateMachineRandom>();
            hook->OnPicked.Add([this](int index) { picks.push_back(index); });
            return std::unique_ptr<Engine::StateMachineBehaviour>(std::move(hook));
        });
        hooks.Register<Brasswick::Animation::StateMachineSetParameter>("StateMachineSetParameter");
        hooks.Register<Brasswick::Animation::StateMachineSfx>("StateMachineSfx");
        hooks.Register<Brasswick::Animation::StateMachineSfxParameter>("StateMachineSfxParameter");
        hooks.Register<Brasswick::Animation::StateMachineShowHideObjectOnStartAndExit>(
            "StateMachineShowHideObjectOnStartAndExit");
        // One source for both streams: the picks draw from the presentation one, the random
        // sounds from the game's, and the tests count their draws together.
        Engine::Random::SetSource(random);
        Engine::PresentationRandom::SetSource(random);

        scene->CreateGameObject("Timers")->AddComponent<Brasswick::Utils::TimeManager>();
        unit = scene->CreateGameObject("Unit");
        sheath = unit->CreateChild("Body")->CreateChild("Sheath");
        // Not under the unit: the hooks must not reach it.
        visor = scene->CreateGameObject("Visor");
        animator = unit->AddComponent<Engine::Animator>();
        EXPECT_TRUE(animator->SetController("Tests/StateHooks"));
    }
    ~StateHookFixture() override
    {
        StateMachineRandom::isRandom = true;
        StateMachineRandom::forceIndex = 0;
        Engine::Random::ResetSource();
        Engine::PresentationRandom::ResetSource();
        Engine::ContentRegistry::SetCurrent(nullptr);
    }

    // Goes to the state now (exit and enter hooks run) with the recorder cleared.
    void Enter(const std::string& state)
    {
        Recorder().Clear();
        ASSERT_TRUE(animator->Play(state));
    }
    // The attached one-shots recorded since the recorder was last cleared.
    std::vector<std::string> OneShots()
    {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached) {
                EXPECT_EQ(call.attachedObject, "Unit") << call.path;
                paths.push_back(call.path);
            }
            EXPECT_NE(call.kind, Engine::AudioCall::Kind::OneShot) << "hook sounds follow the unit: " << call.path;
        }
        return paths;
    }

    GameContent content;
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>(4);  // not 0, which draws over odd spans reject
    std::vector<int> picks;
    Engine::GameObject* unit = nullptr;
    Engine::GameObject* sheath = nullptr;
    Engine::GameObject* visor = nullptr;
    Engine::Animator* animator = nullptr;
};

} // namespace AnimationTests
