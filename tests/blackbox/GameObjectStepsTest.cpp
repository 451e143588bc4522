#include "BlackboxTestSupport.h"

#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"

#include <gtest/gtest.h>

#include <functional>

namespace BlackboxTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;

enum class Target { Live, None, Destroyed };

// What is tested: the scene-object steps act on their object when they start and are done at once.
// Actions: play each step on a live object, on none, and on one destroyed after it was queued.
// Expected: hide deactivates, show activates, destroy removes the object at the frame's end;
// none and destroyed objects are left alone; every step completes on its first update.
TEST(GameObjectStepsTest, EachStepActsOnItsObjectAtStartAndIsDoneAtOnce)
{
    using Make = std::function<std::shared_ptr<Steps::IStep>(GameObject*)>;
    const struct {
        const char* what;
        Make make;
        bool startActive;
        bool activeAfter;
        bool aliveAfter;
    } kinds[] = {
        {"hide", [](GameObject* o) { return std::make_shared<Steps::StepGameObjectHide>(o); }, true, false, true},
        {"show", [](GameObject* o) { return std::make_shared<Steps::StepGameObjectShow>(o); }, false, true, true},
        {"destroy", [](GameObject* o) { return std::make_shared<Steps::StepGameObjectDestroy>(o); }, true, true, false},
    };
    ManagerFixture fixture;
    for (const auto& kind : kinds) {
        for (Target target : {Target::Live, Target::None, Target::Destroyed}) {
            SCOPED_TRACE(std::string(kind.what) + (target == Target::Live ? " live" : target == Target::None ? " none" : " destroyed"));
            GameObject* object = fixture.scene->CreateGameObject("Unit");
            object->SetActive(kind.startActive);
            const ObjectRef<GameObject> handle(object);
            std::shared_ptr<Steps::IStep> step = kind.make(target == Target::None ? nullptr : object);
            if (target == Target::Destroyed) GameObject::DestroyImmediate(object);

            EXPECT_TRUE(step->Execute(Brasswick::Engine::Application::kHeadlessStep));
            fixture.Tick();

            if (target == Target::Live) {
                EXPECT_EQ(static_cast<bool>(handle), kind.aliveAfter);
                if (handle) {
                    EXPECT_EQ(handle->ActiveSelf(), kind.activeAfter);
                }
            } else if (target == Target::None) {
                ASSERT_TRUE(handle);
                EXPECT_EQ(handle->ActiveSelf(), kind.startActive) << "untouched";
                GameObject::DestroyImmediate(handle.Get());
            }
        }
    }
}

} // namespace
} // namespace BlackboxTests
