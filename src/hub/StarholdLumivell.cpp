/*
 * Turns a held input into a view that blends in on press and out on release. Update reads the
 * active device and calls EnterLumivell or ExitLumivell when the hold begins or ends. Both start
 * Blend, which tweens a global shader value and a post-process weight together, and then raise
 * their event. Leaving may also move the gamepad focus from one mission button to another. Those
 * buttons can live in a scene that loads later, so they are looked up at Start and again on exit
 * while one is missing.
 */
#include "hub/StarholdLumivell.h"

#include "config/GameConfigKeyBinding.h"
#include "config/SceneConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputMapping.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touch.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIObjectPath.h"
#include "timelines/TweenConfig.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"
#include "ui/contexts/GameContextStarholdMission.h"
#include "ui/input/ControllerManager.h"

#include <tuple>

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::PostProcessVolume;
using Brasswick::Engine::Tweens;
using Brasswick::Engine::UIObjectPath;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::Timelines::TweenConfig;
using Dungeon::UI::ControllerManager;
using TYPE = ControllerManager::CONTROLLER_TYPE;

namespace {

// Fixed ids let a new blend replace the running one and let OnDestroy stop both. Another tween
// given the same id would be stopped along with them.
constexpr int kBlendId = static_cast<int>(TweenConfig::ID::TWEEN_ADJUST_COLOR);
constexpr int kWeightId = static_cast<int>(TweenConfig::ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT);

// The hub's interface scene, where the mission screen and its buttons live; null while it is
// not loaded.
Brasswick::Engine::Scene* InterfaceScene()
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    return app ? app->Scenes().GetSceneByName(Boot::SceneConfig::META_UI_SCENE_NAME()) : nullptr;
}

// An object named by a scene path of the view's own scene or, failing that, of the interface
// scene.
GameObject* FindButton(const GameObject& owner, const std::string& path)
{
    if (path.empty()) return nullptr;
    // The view's own scene wins when both scenes hold an object at that path.
    if (GameObject* found = UIObjectPath::Find(owner, path)) return found;
    Brasswick::Engine::Scene* ui = InterfaceScene();
    // The interface scene being the owner's own means it was searched just above.
    if (!ui || ui == owner.GetScene()) return nullptr;
    const auto roots = ui->GetRootGameObjects();
    // The search starts from an object of the scene, so the first root serves as the way in; a
    // scene without roots gives null.
    return roots.empty() ? nullptr : UIObjectPath::Find(*roots.front(), path);
}

} // namespace

StarholdLumivell::StarholdLumivell() : onLumivellEnter(this), onLumivellExit(this) {}

void StarholdLumivell::Start()
{
    const GameObject& owner = *GetGameObject();
    if (!lumivellPostProcessVolume && !volumePath.empty()) {
        if (GameObject* found = UIObjectPath::Find(owner, volumePath)) {
            lumivellPostProcessVolume = found->GetComponent<PostProcessVolume>();
        }
    }
    FindGamepadButtons();
}

void StarholdLumivell::FindGamepadButtons()
{
    const GameObject& owner = *GetGameObject();
    // Only an empty reference is looked up, so repeated calls keep the buttons already found.
    if (!halcorinGamepadButton) halcorinGamepadButton = FindButton(owner, halcorinPath);
    if (!tollemarGamepadButton) tollemarGamepadButton = FindButton(owner, tollemarPath);
    // Named buttons the interface lacks are a content fault: said once, then the focus stays.
    if (buttonsReported || !InterfaceScene()) return;
    for (const auto& [field, path, found] : {std::tuple{"halcorinGamepadButton", &halcorinPath, halcorinGamepadButton.Get()},
                                             std::tuple{"tollemarGamepadButton", &tollemarPath, tollemarGamepadButton.Get()}}) {
        if (path->empty() || found) continue;
        // Set inside the loop but tested only before it, so the first pass can still report both
        // buttons and later calls report none.
        buttonsReported = true;
        Brasswick::Engine::Log::Error("[StarholdLumivell] " + std::string(field) + " names no object '" + *path
                                      + "' in the hub's scenes");
    }
}

void StarholdLumivell::OnDestroy()
{
    // The tweens stop before the value is reset; one still running would write its own blend over
    // the 0.
    Tweens::KillById(kBlendId);
    Tweens::KillById(kWeightId);
    // The blend is global: a view left while held would come back drawn with the next hub.
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat(kBlendName, 0.0f);
}

void StarholdLumivell::Update()
{
    if (Dungeon::UI::UIWindowSaveGame::isDisplayed) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    const TYPE device = ControllerManager::GetControllerType();
    if (device == TYPE::TOUCH) {
        // A touch lifted this frame is still listed, as ended.
        int touches = 0;
        for (const Brasswick::Engine::Touch& touch : app->Input().GetTouchscreen().Touches()) {
            if (touch.phase != Brasswick::Engine::Touch::Phase::Ended && touch.phase != Brasswick::Engine::Touch::Phase::Canceled) {
                ++touches;
            }
        }
        // Only crossing two fingers counts: 1 to 2 enters, 2 to 3 does nothing, 3 to 1 exits.
        if (touchesBefore < 2 && touches >= 2) EnterLumivell();
        else if (touchesBefore >= 2 && touches < 2) ExitLumivell();
        // Stored even when EnterLumivell refused, so lifting the fingers still calls ExitLumivell.
        touchesBefore = touches;
        return;
    }
    // Forgets the touches once another device is active, so two fingers down when touch comes back
    // count as a new press.
    touchesBefore = 0;
    if (device == TYPE::GAMEPAD) {
        const Brasswick::Engine::InputMapping* player = ControllerManager::Player();
        if (!player) return;
        const int id = ControllerManager::GetActionId(ControllerManager::CONTROLLER_MAPPING::LEFT_SHOULDER_2);
        // Two separate tests: if press and release are both reported in one frame, enter runs
        // before exit and the view ends blended out.
        if (player->GetButtonDown(id)) EnterLumivell();
        if (player->GetButtonUp(id)) ExitLumivell();
        return;
    }
    // Looked up each frame, so a changed key binding applies without restarting the view.
    const Brasswick::Engine::KeyCode key = Boot::GameConfigKeyBinding::Get(Boot::GameConfigKeyBinding::GameAction::ActionLumivell);
    const auto& keyboard = app->Input().GetKeyboard();
    if (keyboard.GetKeyDown(key)) EnterLumivell();
    if (keyboard.GetKeyUp(key)) ExitLumivell();
}

void StarholdLumivell::Blend(float end)
{
    // Two tweens writing the same value would fight, so the old one goes first. The new one reads
    // its start through the getter: released at 0.4, the view fades from 0.4 to 0 without a jump,
    // still over the full kBlendDuration.
    Tweens::KillById(kBlendId);
    Tweens::To<float>([] { return Brasswick::Engine::ShaderGlobals::GetGlobalFloat(kBlendName); },
                      [](const float& value) { Brasswick::Engine::ShaderGlobals::SetGlobalFloat(kBlendName, value); }, end,
                      kBlendDuration)
        ->SetId(kBlendId);

    // The weight has its own id and tween because the volume is optional; without one the shader
    // value blends alone.
    Tweens::KillById(kWeightId);
    if (PostProcessVolume* volume = lumivellPostProcessVolume.Get()) {
        // The tween may outlive the volume, so it holds a reference that can turn empty instead of
        // a raw pointer. The getter then answers 0 and the setter writes nothing.
        ObjectRef<PostProcessVolume> target(volume);
        Tweens::To<float>([target] { return target ? target->weight : 0.0f; },
                          [target](const float& value) {
                              if (PostProcessVolume* alive = target.Get()) alive->weight = value;
                          },
                          end, kBlendDuration)
            ->SetId(kWeightId);
    }
}

void StarholdLumivell::EnterLumivell()
{
    // Only the two-finger gesture is refused while this context is present; keyboard and gamepad
    // still enter.
    if (ControllerManager::GetControllerType() == TYPE::TOUCH
        && GameContextSystem::HasContext(Contexts::GameContextStarholdCohortCustomize::Instance())) {
        return;
    }
    // Without a main camera just the sound is left out; the blend and the event still follow.
    if (Brasswick::Engine::Camera* main = Brasswick::Engine::Camera::Main()) {
        Scene::FmodExtensions::SafePlayOneShotAttached(main->GetGameObject(), kEnterSound);
    }
    Blend(1.0f);
    onLumivellEnter.Invoke();
}

void StarholdLumivell::ExitLumivell()
{
    // May run without an enter before it, as after a refused touch. Blending to 0 again does no
    // harm, but listeners of onLumivellExit must accept an exit they saw no enter for.
    Blend(0.0f);
    onLumivellExit.Invoke();
    // The interface may have loaded after the ship.
    if ((!halcorinGamepadButton && !halcorinPath.empty()) || (!tollemarGamepadButton && !tollemarPath.empty())) {
        FindGamepadButtons();
    }
    GameObject* halcorin = halcorinGamepadButton.Get();
    GameObject* tollemar = tollemarGamepadButton.Get();
    // The focus needs both buttons: one to recognise as selected and one to move to.
    if (!halcorin || !tollemar) return;
    if (!GameContextSystem::HasContext(Contexts::GameContextStarholdMission::Instance())) return;
    if (ControllerManager::GetControllerType() != TYPE::GAMEPAD) return;
    Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
    // Focus moves only when the first button holds it, so any other selection the player made
    // stays.
    if (events && events->CurrentSelectedGameObject() == halcorin) ControllerManager::SetSelectedObject(tollemar, 0);
}

void StarholdLumivell::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Just the paths are read here. Start turns them into objects, so the fields must be loaded
    // before it runs.
    volumePath = fields.GetString("lumivellPostProcessVolume", volumePath);
    halcorinPath = fields.GetString("halcorinGamepadButton", halcorinPath);
    tollemarPath = fields.GetString("tollemarGamepadButton", tollemarPath);
    onLumivellEnter.Persistent().Load(fields, "onLumivellEnter");
    onLumivellExit.Persistent().Load(fields, "onLumivellExit");
}

void StarholdLumivell::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    // An empty path means the volume is not used and passes the check. A path that is given must
    // lead to an object, and that object must carry the volume component.
    if (!volumePath.empty()) {
        GameObject* found = UIObjectPath::Find(owner, volumePath);
        if (!found) fields.Fail("lumivellPostProcessVolume", "names no object '" + volumePath + "' in the scene");
        else if (!found->GetComponent<PostProcessVolume>()) {
            fields.Fail("lumivellPostProcessVolume", "object '" + volumePath + "' has no PostProcessVolume");
        }
    }
    // The buttons may name the interface scene's objects: unless that scene is loaded already,
    // the check waits for the first use.
    const bool canTell = InterfaceScene() != nullptr;
    // FindButton searches both scenes, so this fails only when neither has the object. The result
    // is not kept; FindGamepadButtons does its own lookup at run time.
    if (canTell && !halcorinPath.empty() && !FindButton(owner, halcorinPath)) {
        fields.Fail("halcorinGamepadButton", "names no object '" + halcorinPath + "' in the hub's scenes");
    }
    if (canTell && !tollemarPath.empty() && !FindButton(owner, tollemarPath)) {
        fields.Fail("tollemarGamepadButton", "names no object '" + tollemarPath + "' in the hub's scenes");
    }
    onLumivellEnter.Persistent().CheckTargets(fields, "onLumivellEnter", owner);
    onLumivellExit.Persistent().CheckTargets(fields, "onLumivellExit", owner);
}

} // namespace Cindral::Hub
