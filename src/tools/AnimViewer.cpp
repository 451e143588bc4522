#include "tools/AnimViewer.h"

#include "framework/Animation/StateMachineRandom.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "tools/AnimViewerEntity.h"

#include <algorithm>

namespace Cindral::Tools {

namespace Engine = Brasswick::Engine;
using StateMachineRandom = Brasswick::Animation::StateMachineRandom;

namespace {

// Empty handles are ignored, so callers can pass a lookup's result, even a null pointer, without
// testing it.
void Show(const Engine::ObjectRef<AnimViewerEntity>& entity, bool shown)
{
    if (entity) entity->GetGameObject()->SetActive(shown);
}

} // namespace

AnimViewer::AnimViewer() = default;

AnimViewer::~AnimViewer()
{
    // Compared first because another viewer may have taken over instance in its own Awake.
    if (instance == this) instance = nullptr;
}

void AnimViewer::LoadFields(const Engine::FieldReader& fields)
{
    // The present path is passed as the default, so an absent field keeps it.
    animationNamePath = fields.GetString("animationNameUI", animationNamePath);
    entityNamePath = fields.GetString("entityNameUI", entityNamePath);
    containerPath = fields.GetString("UIContainer", containerPath);
    markerPath = fields.GetString("marker", markerPath);
    // GetStringList is given no default here, so Has keeps the present list when the field is
    // absent.
    if (fields.Has("entities")) entityPaths = fields.GetStringList("entities");
    rangePath = fields.GetString("placeHolderRange", rangePath);
    meleePath = fields.GetString("placeHolderMelee", meleePath);
}

void AnimViewer::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    const Engine::GameObject& owner = *GetGameObject();
    // These keys and types match the lookups in Awake; a field changed there has to change here
    // too.
    Engine::ChildPath::Check<Engine::Label>(fields, owner, "animationNameUI", animationNamePath, "label");
    Engine::ChildPath::Check<Engine::Label>(fields, owner, "entityNameUI", entityNamePath, "label");
    Engine::ChildPath::CheckObject(fields, owner, "UIContainer", containerPath);
    Engine::ChildPath::CheckObject(fields, owner, "marker", markerPath);
    for (const std::string& path : entityPaths) {
        Engine::ChildPath::Check<AnimViewerEntity>(fields, owner, "entities", path, "animation viewer entity");
    }
    Engine::ChildPath::Check<AnimViewerEntity>(fields, owner, "placeHolderRange", rangePath, "animation viewer entity");
    Engine::ChildPath::Check<AnimViewerEntity>(fields, owner, "placeHolderMelee", meleePath, "animation viewer entity");
}

void AnimViewer::Awake()
{
    instance = this;
    const Engine::GameObject& owner = *GetGameObject();
    // A reference that is already set wins; paths only fill the empty ones.
    if (!animationNameUI) animationNameUI = Engine::ChildPath::Find<Engine::Label>(owner, animationNamePath);
    if (!entityNameUI) entityNameUI = Engine::ChildPath::Find<Engine::Label>(owner, entityNamePath);
    if (!UIContainer) UIContainer = Engine::ChildPath::FindObject(owner, containerPath);
    if (!marker) marker = Engine::ChildPath::FindObject(owner, markerPath);
    if (entities.empty()) {
        // Each path adds an entry even when its lookup gives null, so entities keeps the order and
        // count of entityPaths, and users must test each handle.
        for (const std::string& path : entityPaths) entities.emplace_back(Engine::ChildPath::Find<AnimViewerEntity>(owner, path));
    }
    if (!placeHolderRange) placeHolderRange = Engine::ChildPath::Find<AnimViewerEntity>(owner, rangePath);
    if (!placeHolderMelee) placeHolderMelee = Engine::ChildPath::Find<AnimViewerEntity>(owner, meleePath);
    if (marker) marker->SetActive(false);
    ResetPlaceHolders();
}

void AnimViewer::Start()
{
    for (const auto& entity : entities) Show(entity, false);
    savedIsRandom = StateMachineRandom::isRandom;
    savedForceIndex = StateMachineRandom::forceIndex;
    // Tells OnDestroy that the saved values are real. A viewer destroyed before Start would
    // otherwise write the header's defaults, true and 0, into the global settings.
    started = true;
    StateMachineRandom::isRandom = false;
    Next();
}

void AnimViewer::OnDestroy()
{
    // Later scenes and tests get the game's own random picks back.
    if (started) {
        StateMachineRandom::isRandom = savedIsRandom;
        StateMachineRandom::forceIndex = savedForceIndex;
    }
    if (instance == this) instance = nullptr;
}

void AnimViewer::Update()
{
    const Engine::InputSystem* input = Engine::InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyUp(Engine::KeyCode::Space)) Next();
}

void AnimViewer::Next()
{
    const int count = static_cast<int>(entities.size());
    // progression is the index of the model to show now. With three entries, the calls at 0, 1 and
    // 2 each show one, hiding its predecessor from 1 on; the call at 3 skips this block, so the
    // last model stays visible.
    if (progression < count) {
        if (progression > 0) Show(entities[static_cast<std::size_t>(progression - 1)], false);
        const Engine::ObjectRef<AnimViewerEntity>& entity = entities[static_cast<std::size_t>(progression)];
        if (entity) {
            Show(entity, true);
            // The entity may end after the viewer is gone, so the callback tests a handle.
            const Engine::ObjectRef<AnimViewer> viewer(this);
            entity->OnEnd.Add([viewer] {
                if (viewer) viewer->Next();
            });
            entity->Launch();
        }
    }
    ++progression;
}

void AnimViewer::AutoFindEntities()
{
    // Replaces the whole list, including entries found by path, but leaves progression as it is.
    entities.clear();
    for (AnimViewerEntity* entity : GetGameObject()->GetComponentsInChildren<AnimViewerEntity>(true)) {
        if (entity == placeHolderRange.Get() || entity == placeHolderMelee.Get()) continue;
        // Must run before node and animator are read in the test below.
        entity->ResolveParts();
        if (entity->node && entity->animator) entities.emplace_back(entity);
    }
}

void AnimViewer::Caption(Engine::Label* label, Engine::GameObject* scaled, const std::string& name)
{
    if (!label || !scaled) return;
    Engine::Transform& transform = scaled->GetTransform();
    // Ends a caption change still running on this transform before a new one starts.
    Engine::Tweens::KillByTarget(&transform);
    const Engine::ObjectRef<Engine::Label> text(label);
    const Engine::ObjectRef<Engine::GameObject> object(scaled);
    // The height shrinks to 0 in 0.25 s, the text is swapped from OnKill, and the scale returns to
    // 1 in another 0.25 s, so an undisturbed change takes about 0.5 s. Both handles are tested
    // because either object may be gone by the swap.
    Engine::Tweens::Scale(transform, glm::vec3(1.0f, 0.0f, 1.0f), 0.25f)->OnKill([text, object, name] {
        if (!text || !object) return;
        text->SetText(name);
        Engine::Tweens::Scale(object->GetTransform(), glm::vec3(1.0f), 0.25f);
    });
}

void AnimViewer::SetAnimationName(const std::string& name)
{
    if (!instance) return;
    Engine::Label* label = instance->animationNameUI.Get();
    // This caption scales the label's own object, whereas SetEntityName scales the whole
    // UIContainer.
    Caption(label, label ? label->GetGameObject() : nullptr, name);
}

void AnimViewer::SetEntityName(const std::string& name)
{
    if (!instance) return;
    Caption(instance->entityNameUI.Get(), instance->UIContainer.Get(), name);
}

void AnimViewer::Blink(const AnimViewerEntity* entity)
{
    if (instance && entity && entity->blink) instance->StartRoutine(instance->DisplayBlink());
}

Engine::Routine AnimViewer::DisplayBlink()
{
    // Copied into the routine's own frame, so the code after the yield does not read the viewer's
    // members.
    const Engine::ObjectRef<Engine::GameObject> shown = marker;
    if (!shown) co_return;
    shown->SetActive(true);
    co_yield nullptr;
    if (shown) shown->SetActive(false);
}

void AnimViewer::ResetPlaceHolders()
{
    if (!instance) return;
    Show(instance->placeHolderRange, false);
    Show(instance->placeHolderMelee, false);
}

Engine::Routine AnimViewer::PlayCaster(CASTER caster, float delay)
{
    if (!instance) co_return;
    Engine::Routine chosen;
    switch (caster) {
    case CASTER::NONE: co_return;
    case CASTER::ATTACK_MELEE: chosen = PlayAttackMelee(); break;
    case CASTER::ATTACK_RANGE: chosen = PlayAttackRange(); break;
    case CASTER::HURT_MELEE: chosen = PlayHurtMelee(delay); break;
    case CASTER::HURT_RANGE: chosen = PlayHurtRange(delay); break;
    case CASTER::ATTACK_MELEE_DODGE: chosen = PlayAttackMeleeDodge(); break;
    case CASTER::SHOW_RANGE:
        Show(PlaceHolder(true), true);
        co_return;
    case CASTER::SHOW_MELEE:
        Show(PlaceHolder(false), true);
        co_return;
    }
    // NONE and the two SHOW cases have returned by now; the attack and hurt cases get here with
    // their routine in chosen.
    co_yield std::move(chosen);
}

AnimViewerEntity* AnimViewer::PlaceHolder(bool range)
{
    if (!instance) return nullptr;
    AnimViewerEntity* found = (range ? instance->placeHolderRange : instance->placeHolderMelee).Get();
    if (!found && !instance->warnedPlaceHolder) {
        instance->warnedPlaceHolder = true;
        Engine::Log::Warning("[AnimViewer] '" + instance->GetGameObject()->Name() + "': no " + (range ? "range" : "melee") +
                             " stand-in; the attacks around the hurts are not shown");
    }
    return found;
}

Engine::Routine AnimViewer::Attack(bool range, float seconds)
{
    if (!instance) co_return;
    const Engine::ObjectRef<AnimViewerEntity> caster(PlaceHolder(range));
    if (caster) {
        Show(caster, true);
        caster->StartRoutine(caster->PlayEvent(range ? "Attack_Range" : "Attack_Melee"));
    }
    Engine::WaitForSeconds blow(seconds);
    co_yield blow;
}

Engine::Routine AnimViewer::PlayAttackMelee()
{
    return Attack(false, 0.5f);
}

Engine::Routine AnimViewer::PlayAttackMeleeDodge()
{
    // Half the wait of the plain melee attack, with the same "Attack_Melee" event.
    return Attack(false, 0.25f);
}

Engine::Routine AnimViewer::PlayAttackRange()
{
    return Attack(true, 1.75f);
}

Engine::Routine AnimViewer::PlayHurtMelee(float delay)
{
    if (!instance) co_return;
    const Engine::ObjectRef<AnimViewerEntity> caster(PlaceHolder(false));
    Show(caster, true);
    // A negative delay gives one bare yield instead of a timed wait; a delay of 0 still goes
    // through WaitForSeconds.
    if (delay < 0.0f) {
        co_yield nullptr;
    } else {
        Engine::WaitForSeconds wait(delay);
        co_yield wait;
    }
    if (!caster) co_return;
    Engine::Routine hurt = caster->PlayEvent("Hurt_Melee");
    co_yield std::move(hurt);
}

Engine::Routine AnimViewer::PlayHurtRange(float)
{
    if (!instance) co_return;
    Show(PlaceHolder(true), true);
    co_yield nullptr;
}

} // namespace Cindral::Tools
