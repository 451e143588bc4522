#pragma once

#include "actions/IActionINodeAttack.h"
#include "blackbox/ActionItem.h"
#include "entities/NodeConfig.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Brasswick::Libraries {
class VFXLibrary;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// The staging of one attack on the timeline: camera framing, the attacker turning to its
// targets, the weapon's animation, effects and sounds, and the relay that tells each target,
// through the "Attack_Hit" and "Attack_Hit_End" events latched on its node, when the blow lands
// and when it ends. It changes no state: the skill adds it to its task, then calls the
// operations below one by one, and each appends its steps at once on the lane set last.
class ActionINodeAttack : public Blackbox::Actions::ActionItem<Entities::INode*>, public virtual IActionINodeAttack {
public:
    using TargetInfo = Grids::TargetDestroyableInfo;
    using TargetInfoPtr = std::shared_ptr<TargetInfo>;
    using HitInfoPtr = std::shared_ptr<const Grids::IHitInfo>;
    // Destinations matched to the targets by index; a missing one (or list) aims at the target.
    using Destinations = std::optional<std::vector<std::optional<glm::vec3>>>;
    using EVENT = Entities::NodeConfig::EVENT;
    using TRIGGER = Entities::NodeConfig::TRIGGER;
    // A callback of a shot, appending its own steps between the weapon event and the effect.
    using BeforeVfx = std::function<void()>;

    static constexpr float LOOK_AT_SPEED = 500.0f;
    static constexpr float CAMERA_SPEED = 10.0f;
    static constexpr float CAMERA_FACTOR = 0.6f;
    static constexpr float CAMERA_MIN_DURATION = 0.8f;

    // No attacker nor targets yet: the form a skill's attack template makes.
    ActionINodeAttack();
    ActionINodeAttack(Entities::INode* node, TargetInfos targetInfos);
    ~ActionINodeAttack() override;

    void ManageGameEffects() override {}
    void ManageSteps() override {}
    void SetNode(Entities::INode* node) override { item = node; }
    void SetTargets(TargetInfos value) override;
    virtual EVENT GetEndEvent() const { return EVENT::Attack_Hit; }
    virtual void LookAtTargets();
    virtual void BeginAttack() = 0;
    virtual void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) = 0;
    // A shot at a bare world point; nothing unless the weapon shoots at cells.
    virtual void Attack(glm::vec3 destination);
    virtual void EndAttack() = 0;

    Entities::INode* GetNode() const { return item; }
    const TargetInfos& GetTargets() const { return targetInfos; }
    bool IsLookingAtFirstTarget() const { return lookAtFirstTarget; }

    // The lane of the steps appended from now on; none sends them to DEFAULT.
    ActionINodeAttack& SetStepLayer(std::optional<LAYER> layer);
    ActionINodeAttack& SetStepSubLayer(std::optional<SUB_LAYER> subLayer);
    // The end of a line-through-targets shot, read by the beam weapons.
    void SetCustomDesination(glm::vec3 point) { customDestination = point; }
    const std::optional<glm::vec3>& GetCustomDestination() const { return customDestination; }

    // The destination when given, else the target's aim point.
    static glm::vec3 GetDestination(const TargetInfo& targetInfo, std::optional<glm::vec3> destination);

    // The whole attack in one call: framing, facing, the weapon's parts per target, framing end.
    void DefaultAttack(const std::vector<TargetInfoPtr>& targets, const Destinations& destinations,
                       const HitInfoPtr& hitInfo);
    void CenterCamera();
    void EndCenterCamera();

protected:
    // The generic shots, for the weapons' Attack; T is the weapon's projectile container. Their
    // bodies are in ActionINodeAttackShots.h, which the weapon classes include.
    template <class T>
    void SingleShot(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, TRIGGER animTriggerStart,
                    EVENT eventVFX, const std::string& projectileTemplate, std::optional<EVENT> eventDestinationReach,
                    float wait, std::optional<EVENT> eventComplete, const std::string& vfxStartPoint,
                    TRIGGER animTriggerEnd, const BeforeVfx& beforeVfx = {});
    template <class T>
    void SingleShotInstant(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                           const std::string& projectileTemplate, std::optional<EVENT> eventDestinationReach,
                           std::optional<EVENT> eventComplete, const std::string& vfxStartPoint);
    template <class T>
    void SingleShotWithPause(bool playFXBefore, const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                             TRIGGER animTriggerStart, EVENT eventVFX, const std::string& projectileTemplate,
                             float pauseTime, float wait, std::optional<EVENT> eventDestinationReach,
                             std::optional<EVENT> eventComplete, const std::string& vfxStartPoint,
                             TRIGGER animTriggerEnd, const BeforeVfx& beforeVfx = {});
    // A projectile step of T from the attacker's model point (or any origin) to a destination,
    // with `source` told the reach and completion events; appended by the caller.
    template <class T>
    auto MakeProjectile(const std::string& projectileTemplate, Entities::INode* source,
                        std::optional<EVENT> eventDestinationReach, std::optional<EVENT> eventComplete);

    // The steps the weapons share, each appended on the lane in effect.
    // The attacker's animation trigger, instant.
    void AppendTrigger(TRIGGER trigger);
    // A wait for one of the attacker's own animation events.
    void AppendWaitForAttacker(EVENT event);
    // Raises the event on the target's node: the melee relay.
    void AppendRelay(const TargetInfo& targetInfo, EVENT event);
    // A one-shot sound attached to the attacker.
    void AppendSound(const std::string& path);
    // The shot sound pair: the path ending in "_TIR", then the same path + "_REVERB_2d".
    void AppendShotSounds(const std::string& path);
    void AppendWait(float seconds);
    // A single effect of the library at a point.
    void AppendImpact(const std::string& templatePath, glm::vec3 point);
    // The battle camera rig's shake.
    void AppendShake(float trauma);
    // The attacker's pivot turning toward the point, at the look-at speed unless given, InSine.
    void AppendLookAt(glm::vec3 point, float degreesPerSecond = LOOK_AT_SPEED);

    // The plain mean, per axis, of the aim points of the action's targets; none without targets.
    std::optional<glm::vec3> GetAimMean() const;
    // The effect library, or null with one warning naming the class.
    const Brasswick::Libraries::VFXLibrary* Effects() const;
    // The attacker's model point of that name; the model's own transform when it has none.
    Brasswick::Engine::Transform* ModelPoint(const std::string& name) const;
    // One warning naming this class.
    void Warn(const std::string& message) const;
    // The class name, as warnings and notes give it.
    std::string ClassName() const;

    bool lookAtFirstTarget = false;

private:
    TargetInfos targetInfos;
    std::optional<glm::vec3> customDestination;
};

} // namespace Cindral::Dungeon::Actions
