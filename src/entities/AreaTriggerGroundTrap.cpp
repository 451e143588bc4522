/*
 * Plays the particles of a floor trap and builds the timeline steps for waking, sleeping and
 * firing. LoadFields stores paths, Prepare resolves them to particle systems below this object,
 * and InitializeKind switches those objects off, so it has an effect only once the references are
 * filled. Either effect may be absent, in which case the methods that play or stop it do nothing.
 */
#include "entities/AreaTriggerGroundTrap.h"

#include "entities/AreaTriggerGroundTrapData.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskIAreaTriggerGroundTrapTrigger.h"
#include "tasks/interactive/TaskINodeAwakableGroundTrapActivate.h"
#include "tasks/interactive/TaskINodeAwakableGroundTrapDeactivate.h"

namespace Cindral::Dungeon::Entities {

AreaTriggerGroundTrap::AreaTriggerGroundTrap() : AreaTrigger(std::make_shared<AreaTriggerGroundTrapData>()) {}
AreaTriggerGroundTrap::~AreaTriggerGroundTrap() = default;

void AreaTriggerGroundTrap::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    vfxIdlePath = fields.GetString("vfxIdle", vfxIdlePath);
    vfxActionPath = fields.GetString("vfxAction", vfxActionPath);
}

void AreaTriggerGroundTrap::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    if (!vfxIdlePath.empty() && !FindParticles(vfxIdlePath)) {
        fields.Fail("vfxIdle", "no particle object '" + vfxIdlePath + "' below this one");
    }
    if (!vfxActionPath.empty() && !FindParticles(vfxActionPath)) {
        fields.Fail("vfxAction", "no particle object '" + vfxActionPath + "' below this one");
    }
}

Brasswick::Engine::ParticleSystem* AreaTriggerGroundTrap::FindParticles(const std::string& path) const
{
    // An object that does not exist and one without particles both come back as null, which is why
    // a single test in CheckFieldPaths covers both.
    Brasswick::Engine::GameObject* object = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
    return object ? object->GetComponent<Brasswick::Engine::ParticleSystem>() : nullptr;
}

void AreaTriggerGroundTrap::Prepare()
{
    AreaTrigger::Prepare();
    // An empty path skips the lookup, so a reference assigned directly beforehand is kept.
    if (!vfxIdlePath.empty()) vfxIdle = FindParticles(vfxIdlePath);
    if (!vfxActionPath.empty()) vfxAction = FindParticles(vfxActionPath);
}

void AreaTriggerGroundTrap::InitializeKind()
{
    if (auto* idle = vfxIdle.Get()) idle->GetGameObject()->SetActive(false);
    if (auto* action = vfxAction.Get()) action->GetGameObject()->SetActive(false);
}

void AreaTriggerGroundTrap::Activate()
{
    auto* idle = vfxIdle.Get();
    if (!idle) return;
    // InitializeKind left the object off, so it is switched on before Play. On a later waking it
    // is still on, because Deactivate stops only the emission.
    idle->GetGameObject()->SetActive(true);
    idle->Play(true);
}

void AreaTriggerGroundTrap::Deactivate()
{
    if (auto* idle = vfxIdle.Get()) idle->Stop(true, Brasswick::Engine::ParticleSystem::StopBehavior::StopEmitting);
}

void AreaTriggerGroundTrap::TriggerTrap()
{
    auto* action = vfxAction.Get();
    if (!action) return;
    // Nothing in this class switches the object off after a firing, so the second time the trap
    // fires it can already be on, and Play alone starts the effect.
    action->GetGameObject()->SetActive(true);
    action->Play(true);
}

std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> AreaTriggerGroundTrap::Trigger()
{
    return std::make_shared<Interactive::Tasks::TaskIAreaTriggerGroundTrapTrigger>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AreaTriggerGroundTrap::AwakableActivate()
{
    // Takes no pointer to this trap, unlike the step built by Trigger; the same holds for the
    // deactivating step below.
    return std::make_shared<Interactive::Tasks::TaskINodeAwakableGroundTrapActivate>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AreaTriggerGroundTrap::AwakableDeactivate()
{
    return std::make_shared<Interactive::Tasks::TaskINodeAwakableGroundTrapDeactivate>();
}

} // namespace Cindral::Dungeon::Entities
