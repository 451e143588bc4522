#pragma once

#include "entities/AreaTrigger.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::Entities {

// A trap laid on the floor: every unit that steps on it, on every entry, takes 2 health. Its idle
// particles play while it is awake, its action particles when it fires; both start switched off.
//
// Scene fields: "vfxIdle", "vfxAction" (paths of particle objects below this one).
class AreaTriggerGroundTrap : public AreaTrigger {
public:
    AreaTriggerGroundTrap();
    ~AreaTriggerGroundTrap() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    void Prepare() override;

    bool HasSomethingToTrigger() const override { return true; }
    bool TriggerOnlyOnce() const override { return false; }
    bool TriggeredWhenAldreadyOnArea() const override { return false; }
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override;
    bool ActiveVexilActivityUI() const override { return false; }

    // Played by its timeline steps: the idle particles switched on and played, stopped emitting
    // (what was emitted lives on); the action particles switched on and played.
    void Activate();
    void Deactivate();
    void TriggerTrap();

    // Taken from the scene fields when prepared.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> vfxIdle;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> vfxAction;

protected:
    void InitializeKind() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AwakableActivate() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AwakableDeactivate() override;

private:
    Brasswick::Engine::ParticleSystem* FindParticles(const std::string& path) const;

    std::string vfxIdlePath;
    std::string vfxActionPath;
};

} // namespace Cindral::Dungeon::Entities
