#pragma once

#include "platform/scene/SceneTestSupport.h"

#include "entities/EntityContent.h"
#include "framework/FrameworkTypes.h"
#include "hub/HubContent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/SavesContent.h"
#include "tasks/exploration/ExplorationContent.h"

#include <memory>
#include <string_view>

// The shipped content with the game's asset types registered, current for the asset fields
// of scenes while it lives.
class GameContent {
public:
    GameContent() : registry(types)
    {
        RegisterAssets(registry);
        result = registry.Load(SceneTests::ContentDir());
        Brasswick::Engine::ContentRegistry::SetCurrent(&registry);
    }
    ~GameContent() { Cindral::Dungeon::Entities::EntityContent::Unregister(registry); }

    static bool RegisterAssets(Brasswick::Engine::ContentRegistry& content)
    {
        bool ok = Brasswick::FrameworkTypes::RegisterAssets(content);
        ok = Cindral::Dungeon::Entities::EntityContent::Register(content) && ok;
        ok = Cindral::Dungeon::Exploration::ExplorationContent::Register(content) && ok;
        ok = Cindral::Hub::HubContent::Register(content) && ok;
        return ok;
    }
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
    {
        bool ok = Brasswick::FrameworkTypes::RegisterComponents(components);
        ok = Cindral::Dungeon::Entities::EntityContent::RegisterComponents(components) && ok;
        ok = Cindral::Dungeon::Exploration::ExplorationContent::RegisterComponents(components) && ok;
        ok = Cindral::Saves::SavesContent::RegisterComponents(components) && ok;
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
