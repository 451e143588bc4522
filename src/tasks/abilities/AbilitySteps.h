#pragma once

#include "entities/NodeConfig.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/localization/FormatArgument.h"
#include "platform/routines/Routine.h"

#include <glm/vec3.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class IHitInfo;
class TargetDestroyableInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The pieces every ability's presentation is made of, built the one way the abilities share:
// the owner's animation triggers, waits, sounds on a unit, effects of the effect library at a
// unit's centre, translated terms, and the heal through the repair task.
class AbilitySteps {
public:
    using Step = std::shared_ptr<Blackbox::Steps::IStep>;
    using Effect = std::string Brasswick::Libraries::VFXLibrary::*;

    // The term translated and formatted by our formatter; the term itself when untranslated.
    static std::string Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args = {});
    // The unit's animation trigger, instant.
    static Step Trigger(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger);
    static Step Wait(float seconds);
    // The sound played once on the unit's scene object, delay 0.
    static Step Sound(const std::string& path, Entities::INode* node);
    // The library's effect at the point; an empty path without the library (the step warns).
    static Step EffectAt(Effect effect, glm::vec3 point);
    static Step EffectAtCentre(Effect effect, const Entities::INode* node);
    // Turns the unit toward the point at 360 degrees a second, easing in.
    static std::shared_ptr<Blackbox::Steps::IStep> LookAt(Entities::INode* node, glm::vec3 point, bool isTarget, bool instant);
    // A floating text over the unit whose line 1 is the text, in white (-1: until hidden).
    static Step WhiteText(Entities::INode* node, float duration, std::string text);
    // The battle's camera rig moved to the point at its default speed, the lane waiting for it.
    static Step CameraCentre(glm::vec3 point, float tolerance);

    // The skill asset's use sound, once, on the interface sounds' object.
    static void PlayUseSound(const Data::ISkill* skill);
    // The skill asset's name for messages; "(no skill)" without one.
    static std::string SkillName(const Data::ISkill* skill);

    // A target result from the owner to the unit whose only damage is `amount` health.
    static std::shared_ptr<Grids::TargetDestroyableInfo> FixedHeal(Entities::INodeSkillable* owner,
                                                                   Entities::INodeDestroyable* target, int amount);
    // The heal hit on the result, its amounts drawn and clamped now.
    static std::shared_ptr<const Grids::IHitInfo> HealHit(std::shared_ptr<Grids::TargetDestroyableInfo> info);
    // The hit through the repair task on its unit, to its end; nothing without a unit.
    static Brasswick::Engine::Routine Repair(Blackbox::Tasks::Task& task, Entities::INodeDestroyable* target,
                                             std::shared_ptr<const Grids::IHitInfo> hit);

    // Of the units, the one whose centre is nearest the battle's camera rig; the first of
    // equals stays chosen; null for none.
    template <class T>
    static T* NearestToCamera(const std::vector<T*>& units)
    {
        T* nearest = nullptr;
        float best = 0.0f;
        for (T* unit : units) {
            const float distance = CameraDistance(unit);
            if (!nearest || distance < best) {
                nearest = unit;
                best = distance;
            }
        }
        return nearest;
    }

private:
    static float CameraDistance(const Entities::INode* node);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
