#pragma once

#include "blackbox/TaskItem.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodeConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
struct Ray;
}
namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodePlayer;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A resolved hit played out on its target: the damage on the life pools, the hurt or death
// animation or a ragdoll fall, the damage feedback, the battle's reaction pass and the kill.
// The item is the node that hit. Every step goes to the lane the task inherits.
class TaskINodeSkillableHit : public Blackbox::Tasks::TaskItem<Entities::INode*> {
public:
    using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
    using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
    // Makes the routine the hit runs (and waits for) once the hit has begun: given the target
    // and the hit's lane.
    using HitCallback = std::function<Brasswick::Engine::Routine(Entities::INodeDestroyable*, LAYER)>;

    // How a killed target falls for this hit.
    enum class RAGDOLL_STATE : std::int32_t { NONE = 0, SIMPLE = 1, COMPLEX = 2 };

    TaskINodeSkillableHit(Entities::INode* node, Entities::INodePlayer* killer, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                          Data::ISkill* skill, Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                          Entities::NodeConfig::EVENT eventNameHitEnd);

    TaskINodeSkillableHit& SetDisableDialog(bool value);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // The node that hit.
    std::string AddToStringInfo() const override;

    virtual Brasswick::Engine::Routine Hurt(Entities::INodeDestroyable* target);
    // The push-back in place of the hurt, on the hit's second sub-lane, then the kill.
    Brasswick::Engine::Routine Pushback(Entities::INodeDestroyable* target, float value);
    Brasswick::Engine::Routine Kill(Entities::INodeDestroyable* target);

    // Hurt-init, hurt-begin, then the callback's routine, awaited.
    Brasswick::Engine::Routine BeginHurt(Entities::INodeDestroyable* target);
    // Hurt_Range for a ranged skill, else Hurt_Melee; the death form of either.
    Entities::NodeConfig::TRIGGER ChooseTrigger(bool dead) const;
    // From the source's centre, else from 3 cells before the target, raised by one; aimed at
    // the hit's target point.
    Brasswick::Engine::Ray ImpulseRay(Entities::INodeDestroyable* target) const;
    // The explosion or the push on the model, by the ragdoll settings.
    void AppendImpulse(Brasswick::Rendering::NodeRenderer3DModel* model, const Brasswick::Engine::Ray& ray, bool explosion,
                       float strength);
    // The ragdoll settings of the dungeon registry, or the base push without them.
    static void ReadRagdollConfig(bool& explosion, float& strength);

    Entities::INodePlayer* killer;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Data::ISkill* skill;
    Entities::NodeConfig::EVENT eventNameHitStart;
    HitCallback hitCallback;
    Entities::NodeConfig::EVENT eventNameHitEnd;
    bool disableDialog = false;

private:
    void ComplexRagdoll(Entities::INodeDestroyable* target, const std::vector<Brasswick::Rendering::NodeRenderer3DModel*>& models);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
