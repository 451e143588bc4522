/*
 * Gives sweep attacks their fire visuals and the point their flame starts from. A weapon class
 * picks a muzzle name with SlotPoint and passes it to MuzzlePoint, while Effect turns a library
 * field into the path played. Missing data leads to a fallback or a skipped effect, so the attack
 * itself still runs.
 */
#include "tasks/attacks/TaskSkillFlamerExecute.h"

#include "data/ISkill.h"
#include "data/SkillData.h"
#include "entities/INodeSkillable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/NodeName.h"
#include "hub/SLOT.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillFlamerExecute::TaskSkillFlamerExecute() = default;

TaskSkillFlamerExecute::TaskSkillFlamerExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillAttackConeAreaTargetSweepExecute(owner, skill)
{
}

TaskSkillFlamerExecute::~TaskSkillFlamerExecute() = default;

Brasswick::Engine::Routine TaskSkillFlamerExecute::Impact(Entities::INodeDestroyable* target, glm::vec3 destination, LAYER layer)
{
    // An empty path drops only the fire step; the base's impact still follows.
    const std::string path = Effect(&Brasswick::Libraries::VFXLibrary::fireDamage);
    if (!path.empty()) AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, destination), layer);
    // The qualified name is needed: a plain call would enter this override again.
    co_yield TaskSkillAttackConeAreaTargetSweepExecute::Impact(target, destination, layer);
}

glm::vec3 TaskSkillFlamerExecute::MuzzlePoint(const std::string& name) const
{
    // Without an item there is nothing to measure from, so the result is the world origin, with no
    // warning.
    if (!item) return glm::vec3(0.0f);
    // The model's own point of that name: the node's object is no muzzle, and a renderer without
    // the point answers with its own transform.
    if (Brasswick::Rendering::NodeRenderer3D* renderer = item->GetNodeRenderer()) {
        const Brasswick::Engine::Transform* point = renderer->GetPoint(name);
        if (point && point != renderer->GetTransform()) return point->Position();
    }
    // The flag is shared by all names: after one missing point is logged, a different missing name
    // on this task stays silent.
    if (!warned) {
        warned = true;
        Brasswick::Engine::Log::Warning("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " + Config::NodeName::Of(item) +
                                        " has no point \"" + name + "\": its flame starts from its centre");
    }
    return item->GetCenterPosition();
}

std::string TaskSkillFlamerExecute::SlotPoint(const std::string& left, const std::string& right) const
{
    const Data::ISkill* skill = GetSkill();
    const Data::SkillData* data = skill ? skill->GetData() : nullptr;
    // The comparison binds before the &&, so a missing skill or missing data selects the right
    // name, as does any slot other than WEAPON_LEFT.
    return data && data->GetEquipmentSlot() == ::Cindral::Hub::SLOT::WEAPON_LEFT ? left : right;
}

std::string TaskSkillFlamerExecute::Effect(std::string Brasswick::Libraries::VFXLibrary::*field)
{
    // The field is a pointer to member, so it can be named before the library instance exists and
    // is read only here.
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    return library ? library->*field : std::string();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
