/*
 * Fills three separate registries, for content assets, scene components and state behaviours, by
 * pairing a text name with a C++ type on each line. The functions keep no state of their own: they
 * write to the registry passed in, and RegisterComponents also writes to the decal projections,
 * which are reached statically. Each function runs through its whole list whatever fails on the
 * way and folds the results into one bool. Adding a type takes its header above and a line in the
 * function for its registry.
 */
#include "framework/FrameworkTypes.h"

#include "framework/Animation/StateMachineRandom.h"
#include "framework/Animation/StateMachineSetParameter.h"
#include "framework/Animation/StateMachineSfx.h"
#include "framework/Animation/StateMachineSfxParameter.h"
#include "framework/Animation/StateMachineShowHideObjectOnStartAndExit.h"
#include "framework/DelaunayDungeon/TestGeneration.h"
#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextSystemSetupper.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/GameSystems/Events/GameEventSystem.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/Libraries/GameLibrarySystem.h"
#include "framework/Libraries/MapLibrary.h"
#include "framework/Libraries/PostProcessLibrary.h"
#include "framework/Libraries/RoomLibrary.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Log/Console.h"
#include "framework/rendering/CameraFacingBillboard.h"
#include "framework/rendering/decals/UnlitCone.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "framework/rendering/decals/UnlitEmissivePattern.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/FadeObject.h"
#include "framework/rendering/FadeObjectContainer.h"
#include "framework/rendering/Floor.h"
#include "framework/rendering/LightFollowMainCamera.h"
#include "framework/rendering/LineRendererSendScaleToShader.h"
#include "framework/rendering/MayaParentConstraint.h"
#include "framework/rendering/MeshCombiner.h"
#include "framework/rendering/NodeRendererMaterialLibrary.h"
#include "framework/rendering/occluders/OccludedObject.h"
#include "framework/rendering/occluders/Occluder.h"
#include "framework/rendering/occluders/OccluderEffect.h"
#include "framework/rendering/RenderDepth.h"
#include "framework/rendering/ReplacementShader.h"
#include "framework/rendering/TestBuffer.h"
#include "framework/rendering/UINormalizeUvInUv3.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodRandomSoundObject.h"
#include "framework/sound/FmodSingleSoundObject.h"
#include "framework/sound/UIButtonSound.h"
#include "framework/switchers/PlatformComponentFilter.h"
#include "framework/switchers/PlatformGameObjectFilter.h"
#include "framework/switchers/SwitcherAmplifyBloomEffect.h"
#include "framework/switchers/SwitcherGBufferUtils.h"
#include "framework/switchers/SwitcherHBAOIntegrated.h"
#include "framework/switchers/SwitcherPostProcessLayer.h"
#include "framework/switchers/SwitcherPostProcessVolume.h"
#include "framework/switchers/SwitcherScreenSpaceReflections.h"
#include "framework/UI/Buttons/UiButton.h"
#include "framework/UI/Buttons/UiButtonKeyboardControlButton.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextOr.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintDisableIfContext.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintGameObjectActive.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintGameObjectNotActive.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectGameObject.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectImage.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectTextMeshProUi.h"
#include "framework/UI/Buttons/Events/UiButtonEventEngineEvent.h"
#include "framework/UI/Buttons/Triggers/UiButtonTrigger.h"
#include "framework/UI/Buttons/Triggers/UiButtonTriggerEngineEvent.h"
#include "framework/Utils/CursorManager.h"
#include "framework/Utils/DistinctAllCharacters.h"
#include "framework/Utils/EventSystemDebug.h"
#include "framework/Utils/LevelEditorContainer.h"
#include "framework/Utils/TimeManager.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/content/ContentRegistry.h"
#include "platform/render/DecalProjection.h"
#include "platform/scene/ComponentRegistry.h"

namespace Brasswick {

// The result says whether every name was accepted, not which one was refused. Nothing is rolled
// back on failure: the names accepted before and after a refused one are left as registered.
bool FrameworkTypes::RegisterAssets(Engine::ContentRegistry& registry)
{
    using namespace GameSystems;
    // This line declares ok, so it has no earlier result to combine with. A type added ahead of it
    // has to take over the declaration.
    bool ok = registry.RegisterType<Contexts::GameContextSystem>("GameContextSystem");
    // The call stands to the left of && on purpose. Written as ok && call, the first failure would
    // short-circuit and skip the registrations that follow. If this name is refused, ok turns
    // false, the next line still registers its type, and true && false keeps ok false to the end.
    ok = registry.RegisterType<Contexts::GameContextNone>("GameContextNone") && ok;
    ok = registry.RegisterType<Contexts::GameContextTemporary>("GameContextTemporary") && ok;
    // The using directive above shortens GameSystems::Events to Events and does the same for
    // Contexts. Sound and Libraries below are named from the enclosing namespace instead.
    ok = registry.RegisterType<Events::GameEventSystem>("GameEventSystem") && ok;
    // Sound: descriptions of sounds to play once.
    ok = registry.RegisterType<Sound::FmodSingleSoundObject>("FmodSingleSoundObject") && ok;
    // The single and the random sound are separate asset types, so content has to name the one it
    // means.
    ok = registry.RegisterType<Sound::FmodRandomSoundObject>("FmodRandomSoundObject") && ok;
    // Registries: the global list of game libraries.
    ok = registry.RegisterType<Libraries::GameLibrarySystem>("GameLibrarySystem") && ok;
    // True only when each call above returned true; one refusal anywhere in the list is enough for
    // false.
    return ok;
}

// Unlike the asset list, this one spells out the sub-namespace of each type, since components come
// from many of them. The groups only help the reader: ok is combined the same way across all of
// them.
bool FrameworkTypes::RegisterComponents(Engine::ComponentRegistry& registry)
{
    bool ok = registry.Register<GameSystems::Contexts::GameContextSystemSetupper>("GameContextSystemSetupper");
    // The text is the name a scene uses and is independent of the C++ type. Renaming the class
    // needs only the template argument changed here; changing the text breaks the scenes that
    // still use the old name.
    ok = registry.Register<Log::Console>("Console") && ok;
    ok = registry.Register<Utils::CursorManager>("CursorManager") && ok;
    ok = registry.Register<Utils::DistinctAllCharacters>("DistinctAllCharacters") && ok;
    ok = registry.Register<Utils::EventSystemDebug>("EventSystemDebug") && ok;
    ok = registry.Register<Utils::LevelEditorContainer>("LevelEditorContainer") && ok;
    ok = registry.Register<Utils::TimeManager>("TimeManager") && ok;
    // Sound: the music channels and the button sounds.
    ok = registry.Register<Sound::FmodConfig>("FmodConfig") && ok;
    ok = registry.Register<Sound::UIButtonSound>("UIButtonSound") && ok;
    // State buttons and their keyboard control.
    ok = registry.Register<UI::UiButton>("UiButton") && ok;
    // Keyboard control is a component type of its own, so registering UiButton alone would not
    // make it available to scenes.
    ok = registry.Register<UI::UiButtonKeyboardControlButton>("UiButtonKeyboardControlButton") && ok;
    // Button constraints: what makes a framework button interactable.
    ok = registry.Register<UI::UiButtonConstraintContext>("UiButtonConstraintContext") && ok;
    ok = registry.Register<UI::UiButtonConstraintContextOr>("UiButtonConstraintContextOr") && ok;
    ok = registry.Register<UI::UiButtonConstraintDisableIfContext>("UiButtonConstraintDisableIfContext") && ok;
    ok = registry.Register<UI::UiButtonConstraintGameObjectActive>("UiButtonConstraintGameObjectActive") && ok;
    // The active and not-active conditions are two types with two names, not one type with a
    // setting; a scene picks between them by name.
    ok = registry.Register<UI::UiButtonConstraintGameObjectNotActive>("UiButtonConstraintGameObjectNotActive") && ok;
    // Button effects: what each button state shows.
    ok = registry.Register<UI::UiButtonEffectGameObject>("UiButtonEffectGameObject") && ok;
    ok = registry.Register<UI::UiButtonEffectImage>("UiButtonEffectImage") && ok;
    ok = registry.Register<UI::UiButtonEffectTextMeshProUi>("UiButtonEffectTextMeshProUi") && ok;
    // Button events and triggers: callbacks per input event, game events and callbacks on trigger.
    ok = registry.Register<UI::UiButtonEventEngineEvent>("UiButtonEventEngineEvent") && ok;
    ok = registry.Register<UI::UiButtonTrigger>("UiButtonTrigger") && ok;
    // UiButtonEventEngineEvent and UiButtonTriggerEngineEvent differ in one word only. Keep text
    // and type matched when copying such a line, because a crossed pair still compiles.
    ok = registry.Register<UI::UiButtonTriggerEngineEvent>("UiButtonTriggerEngineEvent") && ok;

    // Fading scenery and renderer utilities (the node renderer and its model and collider parts
    // are registered with the entities, whose templates carry them).
    ok = registry.Register<Rendering::NodeRendererMaterialLibrary>("NodeRendererMaterialLibrary") && ok;
    // FadeObject and FadeObjectContainer each need their own entry, as registering one type does
    // not cover the other.
    ok = registry.Register<Rendering::FadeObject>("FadeObject") && ok;
    ok = registry.Register<Rendering::FadeObjectContainer>("FadeObjectContainer") && ok;
    ok = registry.Register<Rendering::MeshCombiner>("MeshCombiner") && ok;
    ok = registry.Register<Rendering::MayaParentConstraint>("MayaParentConstraint") && ok;

    // Occluders, decals and the graphics switchers by platform.
    ok = registry.Register<Rendering::Occluder>("Occluder") && ok;
    ok = registry.Register<Rendering::OccludedObject>("OccludedObject") && ok;
    ok = registry.Register<Rendering::OccluderEffect>("OccluderEffect") && ok;
    ok = registry.Register<Rendering::UnlitConeObject>("UnlitConeObject") && ok;
    // Decal projections are registered by name with a factory, which makes a new object on each
    // call. The lambda captures nothing, so it can be kept and called after this function has
    // returned. These two calls bypass both the registry argument and ok: they run again on each
    // call of RegisterComponents, and the returned bool says nothing about them. UnlitCone is the
    // projection, while UnlitConeObject above is a scene component.
    Engine::DecalProjection::Register("UnlitCone", [] { return std::make_shared<Rendering::UnlitCone>(); });
    Engine::DecalProjection::Register("UnlitEmissivePattern",
                                      [] { return std::make_shared<Rendering::UnlitEmissivePattern>(); });
    // No platform condition surrounds the switchers, so the same names are registered on each
    // platform and a scene naming one need not differ between them.
    ok = registry.Register<Switchers::SwitcherAmplifyBloomEffect>("SwitcherAmplifyBloomEffect") && ok;
    ok = registry.Register<Switchers::SwitcherGBufferUtils>("SwitcherGBufferUtils") && ok;
    ok = registry.Register<Switchers::SwitcherHBAOIntegrated>("SwitcherHBAOIntegrated") && ok;
    ok = registry.Register<Switchers::SwitcherPostProcessLayer>("SwitcherPostProcessLayer") && ok;
    ok = registry.Register<Switchers::SwitcherPostProcessVolume>("SwitcherPostProcessVolume") && ok;
    ok = registry.Register<Switchers::SwitcherScreenSpaceReflections>("SwitcherScreenSpaceReflections") && ok;
    // There is no header above with this name; the type comes in through one of the others, so
    // check this line before removing a platform filter include.
    ok = registry.Register<Switchers::PlatformObjectFilter>("PlatformObjectFilter") && ok;
    ok = registry.Register<Switchers::PlatformComponentFilter>("PlatformComponentFilter") && ok;
    ok = registry.Register<Switchers::PlatformGameObjectFilter>("PlatformGameObjectFilter") && ok;

    // The 3D view: camera rig, scene root and rendering components (and the rig's lights).
    ok = registry.Register<Camera::CameraContainer>("CameraContainer") && ok;
    ok = registry.Register<Camera::CameraShake>("CameraShake") && ok;
    ok = registry.Register<Rendering::Engine3D>("Engine3D") && ok;
    ok = registry.Register<Rendering::Floor>("Floor") && ok;
    ok = registry.Register<Rendering::CameraFacingBillboard>("CameraFacingBillboard") && ok;
    ok = registry.Register<Rendering::LineRendererSendScaleToShader>("LineRendererSendScaleToShader") && ok;
    ok = registry.Register<Rendering::ReplacementShader>("ReplacementShader") && ok;
    ok = registry.Register<Rendering::RenderDepth>("RenderDepth") && ok;
    ok = registry.Register<Rendering::UINormalizeUvInUv3>("UINormalizeUvInUv3") && ok;
    ok = registry.Register<Rendering::TestBuffer>("TestBuffer") && ok;
    // This type lives in Cindral::Scene although its header sits in the rendering folder, hence
    // the full namespace.
    ok = registry.Register<Cindral::Scene::LightFollowMainCamera>("LightFollowMainCamera") && ok;

    // Reference registries: templates, materials, sprites and assets that scenes set up.
    ok = registry.Register<Libraries::ExplorationLibrary>("ExplorationLibrary") && ok;
    ok = registry.Register<Libraries::MapLibrary>("MapLibrary") && ok;
    ok = registry.Register<Libraries::PostProcessLibrary>("PostProcessLibrary") && ok;
    ok = registry.Register<Libraries::RoomLibrary>("RoomLibrary") && ok;
    ok = registry.Register<Libraries::ShapeLibrary>("ShapeLibrary") && ok;
    ok = registry.Register<Libraries::UIDungeonLibrary>("UIDungeonLibrary") && ok;
    // These libraries are components in scenes, in contrast to GameLibrarySystem, which
    // RegisterAssets puts in the content registry.
    ok = registry.Register<Libraries::VFXLibrary>("VFXLibrary") && ok;

    // Room graph: the development view of the generator.
    ok = registry.Register<DelaunayDungeon::TestGeneration>("TestGeneration") && ok;
    // The development view counts like any other entry: it is registered under no build condition,
    // and a refusal of its name makes the whole result false.
    return ok;
}

bool FrameworkTypes::RegisterStateBehaviours(Engine::StateBehaviourRegistry& registry)
{
    using namespace Animation;
    // The using directive above allows the bare type names here. These names go to a registry of
    // their own, apart from the component and asset names.
    bool ok = registry.Register<StateMachineRandom>("StateMachineRandom");
    ok = registry.Register<StateMachineSetParameter>("StateMachineSetParameter") && ok;
    ok = registry.Register<StateMachineSfx>("StateMachineSfx") && ok;
    // StateMachineSfx and StateMachineSfxParameter are distinct hooks, and an animator controller
    // has to give the full name of the one it wants.
    ok = registry.Register<StateMachineSfxParameter>("StateMachineSfxParameter") && ok;
    ok = registry.Register<StateMachineShowHideObjectOnStartAndExit>("StateMachineShowHideObjectOnStartAndExit") && ok;
    // As in the other two functions, false means at least one name was refused while the rest were
    // still attempted.
    return ok;
}

} // namespace Brasswick
