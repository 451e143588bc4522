/*
 * Gathers the game's type registrations and start-up hooks in one place, and clears shared
 * instances again on release. Assets, components and state behaviours go into three separate
 * registries; each registering method begins with the framework's types, passes the registry on to
 * the content modules and returns true when all registrations succeeded. RegisterComponents also
 * hands function pointers to classes that need the boot's code. ReleaseContent takes down the game
 * contexts, the entity content and the current registry, in that order.
 */
#include "boot/GameTypes.h"

#include "boot/GameInitialize.h"
#include "boot/GameStateSwitch.h"
#include "boot/GameInitializeLogo.h"
#include "boot/GameInitializeLogoImage.h"
#include "boot/GameInitializeVideo.h"
#include "boot/GameSettingsHBAO_Integrated.h"
#include "boot/GameSettingsPostProcessLayer.h"
#include "boot/GameSettingsPostProcessVolume.h"
#include "boot/GameSettingsScreenSpaceReflections.h"
#include "boot/GameVersionLabel.h"
#include "saves/GameplayConfig.h"
// Area shape renderers.
#include "grid/ShapeRendererCircle.h"
#include "grid/ShapeRendererCone.h"
#include "grid/ShapeRendererGrid.h"
#include "grid/ShapeRendererRectangle.h"
#include "grid/ShapeRendererRing.h"
#include "boot/GoToMainMenu.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "scene/SceneContent.h"
#include "tools/ToolsContent.h"
#include "boot/GoToStarhold.h"
#include "ui/localization/I2LocalizationConfig.h"
#include "ui/localization/I2LocalizationControllerReLocalize.h"
#include "boot/MainMenu.h"
#include "boot/MainMenuAchievements.h"
#include "boot/MainMenuArtbook.h"
#include "boot/MainMenuCredits.h"
#include "boot/MainMenuSoundtrack.h"
#include "boot/MainMenuElements.h"
#include "boot/MainMenuHiddenOption.h"
#include "boot/MainMenuLoad.h"
#include "boot/MainMenuLogo.h"
#include "boot/MainMenuNewGame.h"
#include "boot/MainMenuQuit.h"
#include "boot/MainMenuRollover.h"
#include "boot/MainMenuSettings.h"
#include "boot/OpenScene.h"
#include "entities/EntityContent.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "entities/NodeControllableData.h"
// Grid, paths and floods: the seeker and path modifiers units carry.
#include "grid/BrasswickRaycastModifier.h"
#include "grid/FastDestinationModifier.h"
#include "grid/SimplifierModifier.h"
#include "platform/pathfinding/Seeker.h"
#include "framework/FrameworkTypes.h"
#include "hub/HubContent.h"
#include "hub/StarholdTest.h"
#include "platform/content/ContentRegistry.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/ComponentRegistry.h"
#include "saves/SavesContent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/ExplorationContent.h"
#include "tasks/mission/MissionContent.h"
#include "ui/UIContent.h"
#include "ui/mission/UILoading.h"
// Presentation steps: the visual effects.
#include "vfx/VFXContent.h"

namespace Cindral::Boot {

bool GameTypes::RegisterAssets(Brasswick::Engine::ContentRegistry& registry)
{
    bool ok = Brasswick::FrameworkTypes::RegisterAssets(registry);
    // The call stands left of && so that it runs even after a failure; with ok first, one false
    // would skip the rest. If entities return false and exploration true, ok goes true, false,
    // false, and the later modules are still registered.
    ok = Dungeon::Entities::EntityContent::Register(registry) && ok;
    ok = Dungeon::Exploration::ExplorationContent::Register(registry) && ok;
    ok = Hub::HubContent::Register(registry) && ok;
    // The one asset type registered here directly; the others come from their modules.
    ok = registry.RegisterType<GameplayConfig>("GameplayConfig") && ok;
    ok = Dungeon::UI::UIContent::Register(registry) && ok;
    // Shared scene pieces: the commander sound asset.
    ok = Scene::SceneContent::Register(registry) && ok;
    return ok;
}

// The quoted names are separate from the C++ class names, so renaming a class does not change the
// name its component is registered under.
bool GameTypes::RegisterComponents(Brasswick::Engine::ComponentRegistry& registry)
{
    bool ok = Brasswick::FrameworkTypes::RegisterComponents(registry);
    ok = Dungeon::Entities::EntityContent::RegisterComponents(registry) && ok;
    ok = Dungeon::Exploration::ExplorationContent::RegisterComponents(registry) && ok;
    ok = Hub::HubContent::RegisterComponents(registry) && ok;
    ok = Saves::SavesContent::RegisterComponents(registry) && ok;
    ok = Dungeon::Mission::MissionContent::RegisterComponents(registry) && ok;
    ok = registry.Register<Dungeon::UI::UILoading>("UILoading") && ok;
    // GameStateSwitch already calls UILoading to cover and uncover the screen; handing Run over as
    // a pointer lets UILoading start a switch in return.
    Dungeon::UI::UILoading::SetStateSwitch(&GameStateSwitch::Run);
    ok = Dungeon::UI::UIContent::RegisterComponents(registry) && ok;
    // Presentation steps: the visual effects' components.
    ok = Dungeon::Effects::VFXContent::RegisterComponents(registry) && ok;
    // Shared scene pieces: one-shot and looping sounds on scene objects.
    ok = Scene::SceneContent::RegisterComponents(registry) && ok;
    // Makers' aids: the preview marker on model parts.
    ok = Tools::ToolsContent::RegisterComponents(registry) && ok;
    // State switch components of content scenes.
    ok = registry.Register<GoToStarhold>("GoToStarhold") && ok;
    ok = registry.Register<GoToMainMenu>("GoToMainMenu") && ok;
    ok = registry.Register<OpenScene>("OpenScene") && ok;
    // Start-up: the boot, its logo and intro card, the menu's version label, and the
    // platform's translated text, which the boot scenes' labels use.
    ok = registry.Register<GameInitialize>("GameInitialize") && ok;
    ok = registry.Register<GameInitializeLogo>("GameInitializeLogo") && ok;
    ok = registry.Register<GameInitializeLogoImage>("GameInitializeLogoImage") && ok;
    ok = registry.Register<GameInitializeVideo>("GameInitializeVideo") && ok;
    ok = registry.Register<GameVersionLabel>("GameVersionLabel") && ok;
    // The name comes from the class's own constant, so the two cannot drift apart.
    ok = registry.Register<Brasswick::Engine::LocalizedText>(Brasswick::Engine::LocalizedText::TypeName) && ok;
    // The main menu and its entries.
    ok = registry.Register<MainMenu>("MainMenu") && ok;
    // Each menu entry is a class of its own, so a new one needs its own line in this block.
    ok = registry.Register<MainMenuElements>("MainMenuElements") && ok;
    ok = registry.Register<MainMenuHiddenOption>("MainMenuHiddenOption") && ok;
    ok = registry.Register<MainMenuLogo>("MainMenuLogo") && ok;
    ok = registry.Register<MainMenuRollover>("MainMenuRollover") && ok;
    ok = registry.Register<MainMenuQuit>("MainMenuQuit") && ok;
    ok = registry.Register<MainMenuNewGame>("MainMenuNewGame") && ok;
    ok = registry.Register<MainMenuLoad>("MainMenuLoad") && ok;
    ok = registry.Register<MainMenuSettings>("MainMenuSettings") && ok;
    ok = registry.Register<MainMenuCredits>("MainMenuCredits") && ok;
    ok = registry.Register<MainMenuArtbook>("MainMenuArtbook") && ok;
    ok = registry.Register<MainMenuSoundtrack>("MainMenuSoundtrack") && ok;
    ok = registry.Register<MainMenuAchievements>("MainMenuAchievements") && ok;
    // The graphics settings' switches of the image effects on their objects.
    ok = registry.Register<GameSettingsHBAO_Integrated>("GameSettingsHBAO_Integrated") && ok;
    // The shared base GameSettingsApplier is abstract and is not registered; its concrete
    // subclasses are.
    ok = registry.Register<GameSettingsPostProcessLayer>("GameSettingsPostProcessLayer") && ok;
    ok = registry.Register<GameSettingsPostProcessVolume>("GameSettingsPostProcessVolume") && ok;
    ok = registry.Register<GameSettingsScreenSpaceReflections>("GameSettingsScreenSpaceReflections") && ok;
    // The game's global text parameters, and texts whose glyphs follow the input device.
    ok = registry.Register<I2LocalizationConfig>("I2LocalizationConfig") && ok;
    ok = registry.Register<I2LocalizationControllerReLocalize>("I2LocalizationControllerReLocalize") && ok;
    // Grid, paths and floods: a unit's seeker and the path modifiers it runs.
    ok = registry.Register<Dungeon::Grids::SimplifierModifier>("SimplifierModifier") && ok;
    ok = registry.Register<Dungeon::Grids::FastDestinationModifier>("FastDestinationModifier") && ok;
    ok = registry.Register<Dungeon::Grids::BrasswickRaycastModifier>("BrasswickRaycastModifier") && ok;
    // Seeker belongs to the engine; the modifiers above it are the game's own.
    ok = registry.Register<Brasswick::Engine::Seeker>("Seeker") && ok;
    // Area shape renderers: the floor meshes of discs, cone bands, rectangles, rings and cell sets.
    ok = registry.Register<Shapes::ShapeRendererCircle>("ShapeRendererCircle") && ok;
    ok = registry.Register<Shapes::ShapeRendererCone>("ShapeRendererCone") && ok;
    ok = registry.Register<Shapes::ShapeRendererGrid>("ShapeRendererGrid") && ok;
    ok = registry.Register<Shapes::ShapeRendererRectangle>("ShapeRendererRectangle") && ok;
    ok = registry.Register<Shapes::ShapeRendererRing>("ShapeRendererRing") && ok;
    // Mission state: a directly opened exploration's developer start starts the platform service.
    Dungeon::Exploration::DungeonManager::platformStarter = &GameInitialize::InitializePlatform;
    // The hub's testing start does the same.
    Hub::StarholdTest::platformStarter = &GameInitialize::InitializePlatform;
    // False when at least one registration failed. The hooks above are set even then.
    return ok;
}

// State behaviours come from the framework and the shared scene content; the other modules add
// none here.
bool GameTypes::RegisterStateBehaviours(Brasswick::Engine::StateBehaviourRegistry& registry)
{
    bool ok = Brasswick::FrameworkTypes::RegisterStateBehaviours(registry);
    ok = Scene::SceneContent::RegisterStateBehaviours(registry) && ok;
    return ok;
}

// Clears static state that would otherwise go on referring to the content. Call it while the
// registry and its assets still exist, since it reads the context list and passes the registry to
// the entity content.
void GameTypes::ReleaseContent(Brasswick::Engine::ContentRegistry& registry)
{
    using Brasswick::GameSystems::Contexts::GameContextSystem;
    // No system means no contexts to clear; the remaining steps run all the same.
    if (GameContextSystem* system = GameContextSystem::Instance()) {
        for (const auto& asset : system->availableContexts) {
            // The list holds assets of a wider type. The dynamic_cast gives null for an empty
            // entry or one that is no IGameContext, and such entries are passed over.
            if (auto* context = dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(asset.get())) {
                context->SetInstance(nullptr);
            }
        }
    }
    // Has to follow the loop, which reaches the contexts through this instance.
    GameContextSystem::SetInstance(nullptr);
    Dungeon::Entities::EntityContent::Unregister(registry);
    // An empty set replaces the behaviour trees, which are kept for the class as a whole.
    Dungeon::Entities::NodeControllableData::SetBehaviourTrees({});
    // Comes last, so that Unregister still runs with the current registry in place.
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
}

} // namespace Cindral::Boot
