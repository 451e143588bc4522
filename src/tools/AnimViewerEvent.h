#pragma once

#include "platform/scene/ObjectRef.h"
#include "tools/AnimViewerCaster.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class FieldReader;
class Routine;
} // namespace Brasswick::Engine

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Tools {

class AnimViewerEntity;

// One step the animation viewer plays on a model: which animator values to set, how long to
// wait and what else to drive. Kinds derive from it and are played through PlayEvent; the
// models' stored lists name them by type (see AnimViewerEventReader).
class AnimViewerEvent : public std::enable_shared_from_this<AnimViewerEvent> {
public:
    explicit AnimViewerEvent(std::string showName = {});
    virtual ~AnimViewerEvent();
    AnimViewerEvent(const AnimViewerEvent&) = delete;
    AnimViewerEvent& operator=(const AnimViewerEvent&) = delete;

    // Plays the event on the model; either may be null.
    virtual Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) = 0;
    // The animation names the event answers to.
    virtual std::vector<std::string> GetNames() const = 0;
    // The stored settings: "showName", "variants", "casterBefore", "casterAfter",
    // "delayCaster", "moveSpeed", "moveDirection", then the kind's own. Throws ContentError.
    virtual void LoadFields(const Brasswick::Engine::FieldReader& fields);

    AnimViewerEvent& SetCasterBefore(CASTER caster);
    AnimViewerEvent& SetCasterAfter(CASTER caster, float duration);
    AnimViewerEvent& SetMove(float speed, glm::vec3 direction);
    AnimViewerEvent& SetVariants(int count);
    // The entity that plays the event from now on.
    void Parent(AnimViewerEntity* entity);

    // isPlaying set while PlayEvent runs to its end.
    Brasswick::Engine::Routine InitEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator);
    // Back to the controller's entry state and default parameter values; nothing without one.
    static void Rebind(Brasswick::Engine::Animator* animator);
    // Reads a CASTER by its name ("ATTACK_MELEE") or its number; throws ContentError.
    static CASTER ReadCaster(const Brasswick::Engine::FieldReader& fields, std::string_view name, CASTER fallback);

    std::string showName;
    int variants = 1;
    CASTER casterBefore = CASTER::NONE;
    CASTER casterAfter = CASTER::NONE;
    float delayCaster = 0.0f;
    float moveSpeed = 0.0f;
    glm::vec3 moveDirection{0.0f};
    bool isPlaying = false;

protected:
    AnimViewerEntity* GetParent() const { return parent.Get(); }
    // Sets the animator's boolean; nothing without an animator.
    static void SetBool(Brasswick::Engine::Animator* animator, std::string_view name, bool value);
    // Waits a frame for the animator to take its new state, then while the state's normalised
    // time is below `normalizedTime`; nothing without an animator.
    static Brasswick::Engine::Routine WaitUntilPlayed(Brasswick::Engine::Animator* animator, float normalizedTime = 1.0f);
    // Waits in steps of `step` seconds until the flag is set.
    static Brasswick::Engine::Routine WaitForFlag(std::shared_ptr<const bool> flag, float step);
    // "_Blinkshifting" of the enemy material part found below the node, to `target` over
    // `duration`; nothing without one.
    static void BlinkShift(Dungeon::Entities::Node* node, float duration, float target);
    // The template as a new object under `parent` (a root when null), at local position zero;
    // null, with a warning naming this event, when it cannot be made.
    Brasswick::Engine::GameObject* Spawn(const std::string& templatePath, Brasswick::Engine::GameObject* parent) const;
    // The effect template made at the node's position plus `offset` and played; null (with a
    // warning) when it cannot be made.
    Brasswick::Engine::GameObject* MakeEffect(const std::string& templatePath, Dungeon::Entities::Node* node,
                                              glm::vec3 offset = glm::vec3(0.0f)) const;
    // The model's point switched on with the effect library's jetpack trail under it; null when
    // the model has no such point or there is no library.
    Brasswick::Engine::GameObject* MakeTrail(Dungeon::Entities::Node* node, const std::string& pointName) const;
    // The dissolve: out over 0.4 s, back over 0.4 s, ending 0.2 s into the way back.
    static Brasswick::Engine::Routine Dissolve(Dungeon::Entities::Node* node);
    // Writes the caption and the seconds since `startTime` to the log.
    void LogPlayed(double startTime) const;

private:
    Brasswick::Engine::ObjectRef<AnimViewerEntity> parent;
};

} // namespace Cindral::Tools
