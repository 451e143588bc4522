#include "platform/scene/SceneTestSupport.h"

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/core/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::UI::UiButtonReference;

class Owner : public Engine::Component {};

// What is tested: a reference names an object from a root of the owner's scene, or, inside a
// template that may stand anywhere, the owner itself (".") or a child below it ("./Child").
TEST(UiButtonReferenceTest, PathsNameAnObjectFromASceneRootTheOwnerOrBelowIt)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("References");
    Engine::GameObject* root = scene->CreateGameObject("Root");
    Engine::GameObject* button = root->CreateChild("Button");
    Engine::GameObject* icon = button->CreateChild("Icon");
    auto* owner = button->AddComponent<Owner>();

    const struct {
        std::string path;
        Engine::GameObject* expected;
    } cases[] = {
        {"Root/Button/Icon", icon}, {".", button}, {"./Icon", icon}, {"./Missing", nullptr},
        {"Icon", nullptr},          {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        UiButtonReference<Engine::GameObject> reference;
        reference.path = c.path;
        EXPECT_EQ(reference.AtPathIfAny(*owner), c.expected);
    }
}

} // namespace
