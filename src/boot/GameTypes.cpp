#include "boot/GameTypes.h"

#include "boot/GameplayConfig.h"
#include "boot/GoToMainMenu.h"
#include "boot/GoToStarhold.h"
#include "boot/OpenScene.h"
#include "entities/EntityContent.h"
#include "framework/FrameworkTypes.h"
#include "hub/HubContent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "saves/SavesContent.h"
#include "tasks/exploration/ExplorationContent.h"
#include "ui/UILoading.h"

namespace Cindral::Boot {

bool GameTypes::RegisterAssets(Brasswick::Engine::ContentRegistry& registry)
{
    bool ok = Brasswick::FrameworkTypes::RegisterAssets(registry);
    ok = Dungeon::Entities::EntityContent::Register(registry) && ok;
    ok = Dungeon::Exploration::ExplorationContent::Register(registry) && ok;
    ok = Hub::HubContent::Register(registry) && ok;
    ok = registry.RegisterType<GameplayConfig>("GameplayConfig") && ok;
    return ok;
}

bool GameTypes::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    bool ok = Brasswick::FrameworkTypes::RegisterComponents(registry);
    ok = Dungeon::Entities::EntityContent::RegisterComponents(registry) && ok;
    ok = Dungeon::Exploration::ExplorationContent::RegisterComponents(registry) && ok;
    ok = Hub::HubContent::RegisterComponents(registry) && ok;
    ok = Saves::SavesContent::RegisterComponents(registry) && ok;
    ok = registry.Register<Dungeon::UI::UILoading>("UILoading") && ok;
    // State switch components of content scenes.
    ok = registry.Register<GoToStarhold>("GoToStarhold") && ok;
    ok = registry.Register<GoToMainMenu>("GoToMainMenu") && ok;
    ok = registry.Register<OpenScene>("OpenScene") && ok;
    return ok;
}

} // namespace Cindral::Boot
