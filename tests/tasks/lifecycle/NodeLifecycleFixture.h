#pragma once

#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"

#include <memory>
#include <string>
#include <vector>

namespace NodeLifecycleTests {

using namespace SkillTaskBaseTests;

// The skill-task battle (the player's drudge, the enemy's warrior) with more warriors of the
// content set on free cells and the buffs of the content set given to units by name.
class NodeLifecycleFixture : public SkillTaskBaseFixture {
protected:
    Entities::NodeVexilWarrior* SpawnWarrior(const std::string& name, int x, int z, bool enemy = true)
    {
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                         name, grid->GetNode(x, z), enemy ? vexil : cindral);
        StandInCalls::Clear();
        return unit;
    }

    // The held copy of the content buff, added straight to the container (no add effects).
    std::shared_ptr<Data::Buff> Hold(Entities::INodeBuffable& unit, const std::string& type, const std::string& name)
    {
        const auto asset = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName(type, name));
        EXPECT_NE(asset, nullptr) << name;
        return asset ? unit.GetBuffs().Add(asset) : nullptr;
    }

    static std::vector<std::string> Held(Entities::INodeBuffable& unit)
    {
        std::vector<std::string> names;
        for (const auto& buff : unit.GetBuffs().GetList()) names.push_back(buff->name);
        return names;
    }
};

} // namespace NodeLifecycleTests
