#pragma once

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/core/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIObjectPath.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Brasswick::UI::Testing {

// Always valid; counts how often its button asks. Placed before the constraint under test, it
// counts the button's refreshes (the button asks every enabled constraint on each one).
class RefreshCounter : public UiButtonConstraint {
public:
    int refreshes = 0;
    bool IsValid() override
    {
        ++refreshes;
        return true;
    }
};

// What the constraint tests need of the component registry: the game's types and the counter.
inline void RegisterButtonComponents(Engine::ComponentRegistry& components)
{
    EXPECT_TRUE(GameContent::RegisterComponents(components));
    EXPECT_TRUE(components.Register<RefreshCounter>("RefreshCounter"));
}

// One button of a test scene, found by its path: the button, its counter, its constraint.
template <class C>
struct ButtonAt {
    UiButton* button = nullptr;
    RefreshCounter* counter = nullptr;
    C* constraint = nullptr;

    ButtonAt(Engine::GameObject* object, std::string_view path)
    {
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            return;
        }
        button = object->GetComponent<UiButton>();
        counter = object->GetComponent<RefreshCounter>();
        constraint = object->GetComponent<C>();
        EXPECT_TRUE(button && counter && constraint) << path;
    }

    bool Interactable() const { return button && button->IsInteractable(); }
    int Refreshes() const { return counter ? counter->refreshes : -1; }
};

// A scene of framework buttons with their constraints, loaded into the headless application.
class ButtonConstraintScene {
public:
    explicit ButtonConstraintScene(Engine::Application& app, std::string_view name) : app(app)
    {
        RegisterButtonComponents(app.Components());
        // Additive: whatever the test set up beforehand (a campaign's registries) stays loaded.
        std::string error;
        scene = app.Scenes().LoadScene(name, Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
    }

    template <class C>
    ButtonAt<C> Button(std::string_view path) const
    {
        return ButtonAt<C>(Object(path), path);
    }
    Engine::GameObject* Object(std::string_view path) const
    {
        const auto roots = scene->GetRootGameObjects();
        return roots.empty() ? nullptr : Engine::UIObjectPath::Find(*roots.front(), path);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    Engine::Application& app;
    Engine::Scene* scene = nullptr;
};

} // namespace Brasswick::UI::Testing
