/*
 * Fades a canvas group according to two conditions, the active controller type and the presence of
 * a context. While enabled it listens for changes to either, and both events lead to Refresh,
 * which evaluates the conditions afresh and starts a fade to 1 or 0. Awake has to find the group
 * first, since without one Refresh returns early.
 */
#include "ui/input/ConstraintGamepadAndContext.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/content/ContentAsset.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/ChildPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::GameSystems::Contexts::IGameContext;

void ConstraintGamepadAndContext::LoadFields(const FieldReader& fields)
{
    targetPath = fields.GetString("target", targetPath);
    context = fields.GetAsset("context");
    // A wrong asset type is reported at load; later the same cast just gives null and the element
    // counts as not valid.
    if (context && !dynamic_cast<IGameContext*>(context.get())) fields.Fail("context", "is not a context");
    // Drops the cached lookup so that a newly loaded asset is cast again.
    gameContextResolved = false;
}

void ConstraintGamepadAndContext::CheckFieldPaths(const FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<CanvasGroup>(fields, *GetGameObject(), "target", targetPath, "canvas group");
}

void ConstraintGamepadAndContext::Awake()
{
    if (targetPath.empty()) return;
    target = Brasswick::Engine::ChildPath::Find<CanvasGroup>(*GetGameObject(), targetPath);
}

IGameContext* ConstraintGamepadAndContext::GameContext()
{
    // A separate flag is used because null is a legitimate result: testing the pointer would
    // repeat a failed cast at every call.
    if (!gameContextResolved) {
        gameContextResolved = true;
        gameContext = dynamic_cast<IGameContext*>(context.get());
    }
    return gameContext;
}

bool ConstraintGamepadAndContext::IsValid()
{
    IGameContext* watched = GameContext();
    // The null test comes before HasContext, so a missing context makes the result false without
    // asking the context system.
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD && watched
           && GameContextSystem::HasContext(watched, -1);
}

void ConstraintGamepadAndContext::OnEnable()
{
    // Alpha starts at zero on every enable, so a valid element fades in instead of appearing with
    // the alpha it had when disabled.
    if (CanvasGroup* group = target.Get()) group->SetAlpha(0.0f);
    ControllerManager::AddControllerTypeChangeEvent({this, &ConstraintGamepadAndContext::DeviceChanged});
    GameContextSystem::OnUpdateContext.Add({this, &ConstraintGamepadAndContext::Refresh});
    Refresh();
}

void ConstraintGamepadAndContext::OnDisable()
{
    // The same object and method pairs as in OnEnable are removed, so a disabled component no
    // longer gets these events.
    ControllerManager::RemoveControllerTypeChangeEvent({this, &ConstraintGamepadAndContext::DeviceChanged});
    GameContextSystem::OnUpdateContext.Remove({this, &ConstraintGamepadAndContext::Refresh});
}

void ConstraintGamepadAndContext::Refresh()
{
    CanvasGroup* group = target.Get();
    if (!group) return;
    const float alpha = IsValid() ? 1.0f : 0.0f;
    // Ends the previous fade before the next begins, otherwise two tweens would write the same
    // alpha.
    Tweens::KillByTarget(group);
    // The fade starts from the current alpha: one interrupted at 0.4 on its way in goes from 0.4
    // to 0, still over the full duration.
    Tweens::To<float>([group] { return group->Alpha(); }, [group](const float& value) { group->SetAlpha(value); }, alpha,
                      kFadeDuration)
        ->SetTarget(group)
        .SetEase(Ease::InSine);
}

} // namespace Cindral::Dungeon::UI
