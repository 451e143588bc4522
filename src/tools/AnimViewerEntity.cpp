/*
 * Plays a list of animation events on one model, one after another. Loading fills the paths, flags
 * and event lists, waking finds the node and animator and completes the list, and Launch starts
 * AnimationCoroutine, which walks it by progression. The current event's isPlaying flag ties the
 * parts together: the coroutine waits on it, InitEvent clears it when the event is done, and
 * Update clears it to skip ahead. PlayEvent is a separate path that plays one event by name and
 * leaves progression alone.
 */
#include "tools/AnimViewerEntity.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/Animation/StateMachineRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "tools/AnimViewer.h"
#include "tools/AnimViewerEvent.h"
#include "tools/AnimViewerEventDouble.h"
#include "tools/AnimViewerEventReader.h"
#include "tools/AnimViewerEventReset.h"
#include "tools/AnimViewerEventSimple.h"
#include "tools/AnimViewerEventSimpleDeath.h"
#include "tools/AnimViewerEventSimpleReanimate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Cindral::Tools {

namespace Engine = Brasswick::Engine;

namespace {

// An empty path means the owner itself; ResolveParts checks the result for null before it asks for
// a component.
Engine::GameObject* PartObject(Engine::GameObject& owner, const std::string& path)
{
    return path.empty() ? &owner : owner.FindChild(path);
}

} // namespace

AnimViewerEntity::AnimViewerEntity() = default;

AnimViewerEntity::~AnimViewerEntity() = default;

void AnimViewerEntity::LoadFields(const Engine::FieldReader& fields)
{
    entityName = fields.GetString("entityName", entityName);
    nodePath = fields.GetString("node", nodePath);
    animatorPath = fields.GetString("animator", animatorPath);
    if (fields.Has("parameters")) {
        const nlohmann::json& list = fields.Json().at("parameters");
        // A stored list replaces the current one as a whole, while a missing key keeps it. Each
        // entry's context carries its index, such as "parameters[2]", so an error can name the
        // entry.
        parameters.clear();
        if (!list.is_null() && !list.is_array()) fields.Fail("parameters", "expected a list");
        for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const std::string field = "parameters[" + std::to_string(i) + "]";
            if (!list[i].is_object()) fields.Fail(field, "expected an object");
            const Engine::FieldReader entry(list[i], fields.Context() + ", " + field);
            parameters.push_back({entry.GetString("name", ""), entry.GetFloat("value", 0.0f)});
        }
    }
    events = AnimViewerEventReader::ReadList(fields, "events");
    afterReset = AnimViewerEventReader::ReadList(fields, "afterReset");
    beforeBase = AnimViewerEventReader::ReadList(fields, "beforeBase");
    specialEvents = AnimViewerEventReader::ReadList(fields, "specialEvents");
    skipBase = fields.GetBool("skipBase", skipBase);
    canRevive = fields.GetBool("canRevive", canRevive);
    blink = fields.GetBool("blink", blink);
    noPushback = fields.GetBool("noPushback", noPushback);
    walkSpeed = fields.GetFloat("walkSpeed", walkSpeed);
    walkDistance = fields.GetFloat("walkDistance", walkDistance);
    // Becomes the variant count of the Idle event, and AnimationCoroutine loops that many times. A
    // stored 0 is raised to 1, or the event would be passed over; nbReanimates is held to the same
    // minimum.
    nbIdles = std::max(1, fields.GetInt("nbIdles", nbIdles));
    nbDodges = fields.GetInt("nbDodges", nbDodges);
    nbReanimates = std::max(1, fields.GetInt("nbReanimates", nbReanimates));
}

void AnimViewerEntity::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    const Engine::GameObject& owner = *GetGameObject();
    Engine::ChildPath::CheckObject(fields, owner, "node", nodePath);
    Engine::ChildPath::CheckObject(fields, owner, "animator", animatorPath);
}

void AnimViewerEntity::ResolveParts()
{
    Engine::GameObject* owner = GetGameObject();
    if (!owner) return;
    // A part that is already set is kept, so Awake, Launch and PlayEvent can each call this and
    // look up just what is still unset.
    if (!node) {
        Engine::GameObject* at = PartObject(*owner, nodePath);
        node = at ? at->GetComponent<Dungeon::Entities::Node>() : nullptr;
    }
    if (!animator) {
        Engine::GameObject* at = PartObject(*owner, animatorPath);
        animator = at ? at->GetComponent<Engine::Animator>() : nullptr;
    }
}

void AnimViewerEntity::Awake()
{
    ResolveParts();
    Setup();
}

void AnimViewerEntity::Start()
{
    BindNode();
}

void AnimViewerEntity::BindNode()
{
    if (nodeBound) return;
    Dungeon::Entities::Node* model = node.Get();
    // Once the model's own parts are awake: the renderer knows its model parts by then.
    if (!model || !model->GetNodeRenderer() || !model->GetNodeRenderer()->GetGameObject()->ActiveInHierarchy()) return;
    // Set only after the checks above have passed: a try from Start that comes too early is
    // repeated by Launch or PlayEvent.
    nodeBound = true;
    model->RefreshNodeRenderer();
}

void AnimViewerEntity::Setup()
{
    if (setUp) return;
    setUp = true;
    // The stored events stay in front, followed by beforeBase, specialEvents and then the base
    // list.
    events.insert(events.end(), beforeBase.begin(), beforeBase.end());
    events.insert(events.end(), specialEvents.begin(), specialEvents.end());
    if (skipBase) return;

    events.push_back(std::make_shared<AnimViewerEventSimple>("Idle", "Idle"));
    events.back()->SetVariants(nbIdles);
    // Walk is held for 1.75 s, Walk_End for 1 s, then 1 s passes with both off: 3.75 s in all. The
    // model covers walkDistance in the first 1.75 s, whatever positive walkSpeed is set.
    events.push_back(std::make_shared<AnimViewerEventDouble>("Walk", "Walk", 1.75f, "Walk_End", 1.0f, 1.0f));
    events.back()->SetMove(walkSpeed, glm::vec3(0.0f, 0.0f, walkDistance));
    events.push_back(std::make_shared<AnimViewerEventSimple>("Hurt Melee", "Hurt_Melee"));
    events.back()->SetCasterBefore(CASTER::ATTACK_MELEE);
    events.push_back(std::make_shared<AnimViewerEventSimpleDeath>("Hurt Melee Death", "Hurt_Melee_Death"));
    events.back()->SetCasterBefore(CASTER::ATTACK_MELEE);
    events.push_back(std::make_shared<AnimViewerEventReset>());
    events.push_back(std::make_shared<AnimViewerEventDouble>("Hurt Range", "Hurt_Range", 1.5f, "Hurt_End", 2.0f, 1.0f));
    events.back()->SetCasterBefore(CASTER::ATTACK_RANGE);
    events.push_back(std::make_shared<AnimViewerEventDouble>("Hurt Range Death", "Hurt_Range_Death", 1.5f, "Hurt_End", 2.0f, 3.0f));
    events.back()->SetCasterBefore(CASTER::ATTACK_RANGE);
    events.push_back(std::make_shared<AnimViewerEventReset>());
    if (!noPushback) {
        events.push_back(std::make_shared<AnimViewerEventDouble>("Pushback", "Pushback", 0.25f, "Pushback_End", 2.0f, 1.0f));
        events.back()->SetMove(0.25f, glm::vec3(0.0f, 0.0f, -1.0f)).SetCasterBefore(CASTER::ATTACK_MELEE);
        events.push_back(std::make_shared<AnimViewerEventReset>());
        events.push_back(
            std::make_shared<AnimViewerEventDouble>("Pushback Death", "Pushback_Death", 0.25f, "Pushback_End", 4.0f, 1.0f));
        events.back()->SetMove(0.25f, glm::vec3(0.0f, 0.0f, -1.0f)).SetCasterBefore(CASTER::ATTACK_MELEE);
    }
    if (canRevive) {
        events.push_back(std::make_shared<AnimViewerEventSimpleReanimate>("Reanimate", "Reanimate"));
        events.back()->SetVariants(nbReanimates);
    }
    events.push_back(std::make_shared<AnimViewerEventReset>());
}

void AnimViewerEntity::SetParameters()
{
    Engine::Animator* target = animator.Get();
    if (!target) return;
    for (const AnimatorParameter& parameter : parameters) target->SetFloat(parameter.name, parameter.value);
}

void AnimViewerEntity::Launch()
{
    ResolveParts();
    BindNode();
    AnimViewer::SetEntityName(entityName);
    SetParameters();
    StartRoutine(AnimationCoroutine());
}

Engine::RoutineHandle AnimViewerEntity::StartEventRoutine(const std::shared_ptr<AnimViewerEvent>& event, Engine::Routine routine)
{
    routine.SetOwner(event);
    return StartRoutine(std::move(routine));
}

void AnimViewerEntity::OnAnimatorReset()
{
    // Called while event 4 of a list of 6 plays, this inserts at index 5, so the afterReset events
    // come next and the old event 5 follows them. The cap at the list's size keeps the position
    // valid once progression has reached the end. The shared event objects themselves are
    // inserted, not copies.
    const auto at = events.begin() + std::min<std::ptrdiff_t>(progression + 1, static_cast<std::ptrdiff_t>(events.size()));
    events.insert(at, afterReset.begin(), afterReset.end());
}

Engine::Routine AnimViewerEntity::AnimationCoroutine()
{
    Engine::WaitForSeconds opening(1.0f);
    co_yield opening;
    while (progression < static_cast<int>(events.size())) {
        // Held here: a reset may grow the list while the event plays.
        const std::shared_ptr<AnimViewerEvent> event = events[static_cast<std::size_t>(progression)];
        animViewerEvent = event;
        event->Parent(this);
        for (int i = 0; i < event->variants; ++i) {
            // Every variant after the first starts clean: the last routine stopped, every tween killed.
            if (currentAnimation.IsValid()) {
                // An event skipped by Update still has its routine running. Left alone, it would
                // go on setting animator values during the next event and could clear isPlaying on
                // a later variant of the same event.
                StopRoutine(currentAnimation);
                Engine::Tweens::KillAll();
            }
            AnimViewer::ResetPlaceHolders();
            Dungeon::Entities::Node* model = node.Get();
            // Events that move the model leave it displaced: after a walk of 2 units the next
            // event would start at z = 2. This comes after KillAll so that no running tween pulls
            // the model away again.
            if (model) model->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            AnimViewer::SetAnimationName(event->variants > 1 ? event->showName + " " + std::to_string(i + 1) : event->showName);
            if (event->delayCaster > 0.0f) {
                // Started on the viewer and not awaited, so it runs alongside the event, whereas
                // casterBefore below is awaited before the event begins. Without a positive
                // delayCaster, casterAfter is never started here.
                if (AnimViewer* viewer = AnimViewer::instance) {
                    viewer->StartRoutine(AnimViewer::PlayCaster(event->casterAfter, event->delayCaster));
                }
            }
            if (event->casterBefore != CASTER::NONE) {
                Engine::Routine caster = AnimViewer::PlayCaster(event->casterBefore, -1.0f);
                co_yield std::move(caster);
            }
            // Rebind also clears booleans that a skipped event left on. It puts parameters back to
            // their defaults, so SetParameters has to follow it.
            AnimViewerEvent::Rebind(animator.Get());
            SetParameters();
            AnimViewer::Blink(this);
            Brasswick::Animation::StateMachineRandom::forceIndex = i;
            // Set before the routine starts, so the wait below cannot end early on a false flag,
            // and an event that finishes at once can still clear it.
            event->isPlaying = true;
            currentAnimation = StartEventRoutine(event, event->InitEvent(node.Get(), animator.Get()));
            Engine::WaitWhile playing([event] { return event->isPlaying; });
            co_yield playing;
            co_yield nullptr;
        }
        // Moves on only after the last variant, so OnAnimatorReset, when called during the event,
        // inserts right behind it.
        ++progression;
    }
    animViewerEvent.reset();
    OnEnd.Invoke();
}

Engine::Routine AnimViewerEntity::PlayEvent(std::string name)
{
    std::shared_ptr<AnimViewerEvent> found;
    // The first match in list order wins. Both "Hurt Range" and "Hurt Range Death" answer to
    // "Hurt_End", and of these two "Hurt Range" stands first in the base list.
    for (const auto& event : events) {
        const std::vector<std::string> names = event->GetNames();
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            found = event;
            break;
        }
    }
    if (!found) co_return;
    ResolveParts();
    BindNode();
    found->Parent(this);
    // Calls the event's PlayEvent directly, not InitEvent, so isPlaying stays untouched and the
    // caller waits on the routine itself. No rebind, caster or position reset happens on this
    // path.
    Engine::Routine play = found->PlayEvent(node.Get(), animator.Get());
    play.SetOwner(found);
    co_yield std::move(play);
}

void AnimViewerEntity::Update()
{
    Engine::InputSystem* input = Engine::InputSystem::Current();
    if (!input || !input->GetKeyboard().GetKeyUp(Engine::KeyCode::X)) return;
    if (!blink || !animViewerEvent) return;
    // Ends the wait in AnimationCoroutine, which then goes to the next variant, not straight to
    // the next event: skipping "Idle 1" of three leads to "Idle 2". With blink off the key does
    // nothing.
    animViewerEvent->isPlaying = false;
}

void AnimViewerEntity::LateUpdate()
{
    if (Engine::Animator* target = animator.Get()) {
        // Undoes, every frame, a deactivation of the animator's object, unless the animator sits
        // on this entity's own object.
        if (target->GetGameObject() != GetGameObject()) target->GetGameObject()->SetActive(true);
    }
}

} // namespace Cindral::Tools
