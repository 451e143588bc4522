/*
 * Holds what the kinds of animation event share: their stored settings, the wrapper that tracks
 * whether an event is playing, and helpers for waiting, effects and logging. An entity sets itself
 * as parent, then runs InitEvent, which awaits the kind's own PlayEvent and clears isPlaying at
 * its end. The waiting helpers are routines that PlayEvent can yield in turn. Helpers that outlast
 * a frame hold object references in place of raw pointers, since the model may go away between
 * steps.
 */
#include "tools/AnimViewerEvent.h"

#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tools/AnimViewerEntity.h"
#include "vfx/VFX.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <utility>

namespace Cindral::Tools {

namespace {

// Ordered by the values of CASTER, because ReadCaster casts the index found here: "HURT_RANGE" is
// at index 4 and so gives 4. A new enum value needs its name at the same position.
constexpr std::array<const char*, 8> kCasterNames = {"NONE",        "ATTACK_MELEE",       "ATTACK_RANGE", "HURT_MELEE",
                                                     "HURT_RANGE",  "ATTACK_MELEE_DODGE", "SHOW_RANGE",   "SHOW_MELEE"};

} // namespace

AnimViewerEvent::AnimViewerEvent(std::string showName) : showName(std::move(showName)) {}

AnimViewerEvent::~AnimViewerEvent() = default;

CASTER AnimViewerEvent::ReadCaster(const Brasswick::Engine::FieldReader& fields, std::string_view name, CASTER fallback)
{
    if (!fields.Has(name)) return fallback;
    const nlohmann::json& value = fields.Json().at(std::string(name));
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        for (std::size_t i = 0; i < kCasterNames.size(); ++i) {
            if (text == kCasterNames[i]) return static_cast<CASTER>(i);
        }
        fields.Fail(name, "unknown caster '" + text + "'");
    }
    // Whole numbers from 0 to 7 pass, so 8 or -1 is refused, and so is 2.0, which is not stored as
    // an integer. Fail throws, which is why no return follows it.
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= 0 && number < static_cast<long long>(kCasterNames.size())) return static_cast<CASTER>(number);
        fields.Fail(name, "caster out of range");
    }
    fields.Fail(name, "expected a caster name or number");
}

void AnimViewerEvent::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each read falls back on the current value, so a missing key keeps what the constructor or a
    // setter put there.
    showName = fields.GetString("showName", showName);
    variants = fields.GetInt("variants", variants);
    // AnimationCoroutine plays the event once per variant, so a count below 1 would never play it.
    if (variants < 1) fields.Fail("variants", "at least 1");
    casterBefore = ReadCaster(fields, "casterBefore", casterBefore);
    casterAfter = ReadCaster(fields, "casterAfter", casterAfter);
    delayCaster = fields.GetFloat("delayCaster", delayCaster);
    moveSpeed = fields.GetFloat("moveSpeed", moveSpeed);
    moveDirection = fields.GetVec3("moveDirection", moveDirection);
}

AnimViewerEvent& AnimViewerEvent::SetCasterBefore(CASTER caster)
{
    casterBefore = caster;
    return *this;
}

AnimViewerEvent& AnimViewerEvent::SetCasterAfter(CASTER caster, float duration)
{
    casterAfter = caster;
    // Must be above zero for AnimationCoroutine to start the caster at all.
    delayCaster = duration;
    return *this;
}

AnimViewerEvent& AnimViewerEvent::SetMove(float speed, glm::vec3 direction)
{
    moveSpeed = speed;
    // A whole offset, not a unit direction: AnimViewerEventDouble adds it to the local position,
    // so (0, 0, -1) moves the model one unit back.
    moveDirection = direction;
    return *this;
}

AnimViewerEvent& AnimViewerEvent::SetVariants(int count)
{
    variants = count;
    return *this;
}

void AnimViewerEvent::Parent(AnimViewerEntity* entity)
{
    // Both AnimationCoroutine and the entity's PlayEvent set this just before playing, so
    // GetParent gives the entity that plays the event now.
    parent = entity;
}

Brasswick::Engine::Routine AnimViewerEvent::InitEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator)
{
    isPlaying = true;
    Brasswick::Engine::Routine play = PlayEvent(node, animator);
    co_yield std::move(play);
    // Reached only when PlayEvent has run to its end. If the routine is stopped before that, the
    // flag keeps its value, so whoever stops it must not wait on the flag.
    isPlaying = false;
}

void AnimViewerEvent::Rebind(Brasswick::Engine::Animator* animator)
{
    if (!animator) return;
    // Setting the same controller again by name is what brings the reset; an animator whose
    // controller has no name is left as it is.
    const std::string controller = animator->Controller().Name();
    if (!controller.empty()) animator->SetController(controller);
}

void AnimViewerEvent::SetBool(Brasswick::Engine::Animator* animator, std::string_view name, bool value)
{
    if (animator) animator->SetBool(name, value);
}

Brasswick::Engine::Routine AnimViewerEvent::WaitUntilPlayed(Brasswick::Engine::Animator* animator, float normalizedTime)
{
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> watched(animator);
    if (!watched) co_return;
    // The animator takes a transition in its next step, after this frame's routines.
    co_yield nullptr;
    // Without the frame waited above, this could read the time of the old state, which may already
    // be past the limit, and end at once. The reference is tested on each check, so the wait also
    // ends when the animator is gone.
    Brasswick::Engine::WaitWhile playing([watched, normalizedTime] {
        return watched && watched->NormalizedTime() < normalizedTime;
    });
    co_yield playing;
}

Brasswick::Engine::Routine AnimViewerEvent::WaitForFlag(std::shared_ptr<const bool> flag, float step)
{
    // The flag is tested before the first wait, so one already set costs no time. With a step of
    // 0.1 s, a flag set after 0.25 s is noticed at about 0.3 s. There is no time limit.
    while (!*flag) {
        Brasswick::Engine::WaitForSeconds wait(step);
        co_yield wait;
    }
}

void AnimViewerEvent::BlinkShift(Dungeon::Entities::Node* node, float duration, float target)
{
    auto* part = node && node->GetGameObject()
                     ? node->GetGameObject()->GetComponentInChildren<Dungeon::Entities::NodeRendererMaterialVexil>(true)
                     : nullptr;
    if (part) part->BlinkShift(duration, target);
}

Brasswick::Engine::GameObject* AnimViewerEvent::Spawn(const std::string& templatePath,
                                                      Brasswick::Engine::GameObject* parent) const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // The reason is chosen up front for the cases where Instantiate is not called; when it is
    // called, it can write its own text here.
    std::string error = templatePath.empty() ? "no template" : "no application";
    Brasswick::Engine::GameObject* made =
        app && !templatePath.empty() ? app->Scenes().Instantiate(templatePath, parent, &error) : nullptr;
    if (!made) {
        Brasswick::Engine::Log::Warning("[AnimViewer] '" + showName + "': cannot make '" + templatePath + "': " + error);
        return nullptr;
    }
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return made;
}

Brasswick::Engine::GameObject* AnimViewerEvent::MakeEffect(const std::string& templatePath, Dungeon::Entities::Node* node,
                                                           glm::vec3 offset) const
{
    Brasswick::Engine::GameObject* made = Spawn(templatePath, nullptr);
    auto* effect = made ? made->GetComponent<Dungeon::Effects::VFX>() : nullptr;
    // A template without a VFX component is still handed back, but stays at position zero and is
    // not started.
    if (!effect) return made;
    const glm::vec3 at = node && node->GetGameObject() ? node->GetGameObject()->GetTransform().Position() : glm::vec3(0.0f);
    effect->SetPosition(at + offset, glm::vec3(0.0f), true);
    effect->Play();
    return made;
}

Brasswick::Engine::GameObject* AnimViewerEvent::MakeTrail(Dungeon::Entities::Node* node, const std::string& pointName) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = node ? node->GetNodeRenderer() : nullptr;
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(pointName) : nullptr;
    // Without the point the renderer hands its own transform: the trail needs the point itself.
    if (!point || point == &renderer->GetGameObject()->GetTransform()) {
        Brasswick::Engine::Log::Warning("[AnimViewer] '" + showName + "': the model has no point '" + pointName +
                                        "'; no trail");
        return nullptr;
    }
    // The point is switched on before the trail is made under it, and it stays on even when there
    // is no library and the result is null.
    point->GetGameObject()->SetActive(true);
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    return library ? Spawn(library->jetpackTrail, point->GetGameObject()) : nullptr;
}

Brasswick::Engine::Routine AnimViewerEvent::Dissolve(Dungeon::Entities::Node* node)
{
    // Read again at each step: if the node goes away during the first wait, BlinkShift gets null
    // and does nothing.
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    BlinkShift(model.Get(), 0.4f, 0.0f);
    Brasswick::Engine::WaitForSeconds out(0.4f);
    co_yield out;
    BlinkShift(model.Get(), 0.4f, 1.0f);
    Brasswick::Engine::WaitForSeconds back(0.2f);
    co_yield back;
}

void AnimViewerEvent::LogPlayed(double startTime) const
{
    char seconds[32];
    // The start must come from the same clock, Time::TimeSinceStartup. Started at 10.0 and logged
    // at 12.5, the event "Walk" gives "Walk: 2.50s".
    std::snprintf(seconds, sizeof(seconds), "%.2f", Brasswick::Engine::Time::TimeSinceStartup() - startTime);
    Brasswick::Engine::Log::Info(showName + ": " + seconds + "s");
}

} // namespace Cindral::Tools
