#pragma once

#include "entities/EntityDataBase.h"
#include "entities/LiveSequence.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
class Skill;
}

namespace Cindral::Dungeon::Entities {

// What the definitions of the map objects that act with their own skills (turrets, the cross
// turret, the generator, the pillars, the static fireballs) share: their skill assets and the
// run-time skills their copy's OnCreated makes once.
class EntitySkillBearingDataBase : public EntityDataBase {
protected:
    std::vector<std::shared_ptr<Data::Skill>> skills;

public:
    // Made by OnCreated; run-time.
    std::vector<std::shared_ptr<Data::ISkill>> skillInstances;

    EntitySkillBearingDataBase();
    ~EntitySkillBearingDataBase() override;

    bool IsTroop() const override { return false; }

    // One run-time skill per asset, in order. All or nothing: a failure leaves the list as it was.
    void OnCreated() override;
    // Lazy: the run-time skills as they are at each pass.
    LiveSequence<std::shared_ptr<Data::ISkill>> GetSkills() const;
    const std::vector<std::shared_ptr<Data::Skill>>& GetRefSkills() const { return skills; }
    void SetSkills(std::vector<std::shared_ptr<Data::Skill>> value) { skills = std::move(value); }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
