/*
 * Builds animation components by type name from JSON fields and checks how they behave as the
 * application's frame loop moves them on. The components go onto one shared game object, and
 * app.Tick() is the sole clock, so expected times are counted in frames of 1/30 s.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Brasswick::Engine;

namespace {

class QuietHook : public StateMachineBehaviour {};

class AnimationComponentsTest : public ::testing::Test {
protected:
    AnimationComponentsTest() : app(SceneTests::ContentDir())
    {
        object = app.Scenes().CreateScene("Effects")->CreateGameObject("Flash");
    }

    // Made by name through the registry, as a scene file would, with the given fields.
    template <class T>
    T* AddByName(const char* type, const nlohmann::json& fields)
    {
        auto component = app.Components().Create(type);
        EXPECT_TRUE(component);
        component->LoadFields(FieldReader(fields, "test"));
        // The cast is unchecked, so T has to be the class registered under the given type name.
        // Fields are loaded before the component is attached, so a throw from LoadFields leaves
        // the object as it was.
        return static_cast<T*>(object->AddComponent(std::move(component)));
    }

    // Declared ahead of app, so it already listens while the application starts up and is
    // destroyed after it.
    LogCapture log;
    Application app;
    GameObject* object = nullptr;
};

TEST_F(AnimationComponentsTest, ScenesCanNameAnAnimatorWithItsController)
{
    app.Animation().Hooks().Register<QuietHook>("TestRecordingHook");
    auto* animator = AddByName<Animator>("Animator", {{"controller", "TestUnit"}, {"speed", 2.0}});
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    app.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // One tick at speed 2 covers 2 × 1/30 s; reading 2/30 as normalized time fits a state one
    // second long.
    EXPECT_NEAR(animator->NormalizedTime(), 2.0f / 30.0f, 1e-5f);
}

TEST_F(AnimationComponentsTest, ClipPlayerPlaysStopsAndLoops)
{
    auto* once = AddByName<ClipPlayer>("ClipPlayer", {{"duration", 0.1}, {"playAutomatically", true}});
    auto* looping = AddByName<ClipPlayer>("ClipPlayer", {{"duration", 0.1}, {"loop", true}});
    looping->Play();
    for (int i = 0; i < 4; ++i) app.Tick();  // Start, then 3 frames: 0.1 s
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_THROW(AddByName<ClipPlayer>("ClipPlayer", {{"duration", -1}}), ContentError);
}

} // namespace
