#pragma once

#include "platform/scene/SceneTestSupport.h"

#include "boot/GameTypes.h"
#include "entities/EntityContent.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Application.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <filesystem>
#include <memory>
#include <string_view>

// The shipped content with the game's asset types registered, current for the asset fields
// of scenes while it lives.
class GameContent {
public:
    // The tests' content folder (the shipped one with the tests' own laid over it) unless told
    // another.
    explicit GameContent(const std::filesystem::path& folder = SceneTests::ContentDir()) : registry(types)
    {
        RegisterAssets(registry);
        result = registry.Load(folder);
        Brasswick::Engine::ContentRegistry::SetCurrent(&registry);
    }
    ~GameContent() { Cindral::Dungeon::Entities::EntityContent::Unregister(registry); }

    static bool RegisterAssets(Brasswick::Engine::ContentRegistry& content)
    {
        return Cindral::Boot::GameTypes::RegisterAssets(content);
    }
    // The game's components; registered for the running application, its animation hooks go
    // with them, as the game's start registers both.
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
    {
        bool ok = Cindral::Boot::GameTypes::RegisterComponents(components);
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        if (app && &app->Components() == &components) {
            ok = Cindral::Boot::GameTypes::RegisterStateBehaviours(app->Animation().Hooks()) && ok;
        }
        return ok;
    }

    template <class T>
    std::shared_ptr<T> Named(std::string_view name) const
    {
        return registry.FindByName<T>(name);
    }

    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry;
    Brasswick::Engine::ContentLoadResult result;
};
