/*
 * Does the placement work that needs no template parameters: drawing a random definition,
 * resolving an authored path and reading a list of integers. The EntityDataMb template calls the
 * draw while a room is set up and the list reader while fields load.
 */
#include "entities/EntityDataMb.h"

#include "hub/Mission.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::shared_ptr<EntityDataBase> EntityDataMbBase::DrawRandomDefinition(RANDOM_DEFINITION kind, const std::string& placement)
{
    std::shared_ptr<Exploration::RandomSpawnConfig> config;
    if (const auto& mission = Exploration::DungeonManager::mission) {
        config = mission->GetRandomSpawnConfig();
    } else if (const auto* library = Brasswick::Libraries::DungeonLibrary::Instance()) {
        config = library->GetDefaultSpawnConfig();
    }
    if (!config) throw std::runtime_error(placement + ": no random spawn configuration to draw a definition from");
    try {
        switch (kind) {
        case RANDOM_DEFINITION::GENERATOR: return config->CreateGeneratorEntity();
        case RANDOM_DEFINITION::VEXIL_PROPS: return config->CreateVexilPropsEntity();
        case RANDOM_DEFINITION::TURRET: return config->CreateTurretEntity();
        case RANDOM_DEFINITION::TURRET_CROSS: return config->CreateTurretCrossEntity();
        }
    } catch (const std::runtime_error& error) {
        // Puts the placement in front of the cause, so the message tells which object failed.
        // Other exception types pass through unchanged.
        throw std::runtime_error(placement + ": " + error.what());
    }
    // Reached only by a value outside the four kinds; TakeRandomDefinition then reports the null
    // as "(none)".
    return nullptr;
}

Brasswick::Engine::GameObject* EntityDataMbBase::FindByPath(Brasswick::Engine::GameObject* self, const std::string& path)
{
    if (path.empty() || !self) return nullptr;
    if (path.front() != '/') return self->FindChild(path);
    // Climbs to the object without a parent and searches below it, so "/A/B" asks that top object
    // for "A/B" and its own name is no part of the path.
    Brasswick::Engine::GameObject* top = self;
    while (top->GetTransform().Parent()) top = top->GetTransform().Parent()->GetGameObject();
    return top->FindChild(std::string_view(path).substr(1));
}

std::vector<int> EntityDataMbBase::GetIntList(const Brasswick::Engine::FieldReader& fields, std::string_view name)
{
    std::vector<int> values;
    auto found = fields.Json().find(std::string(name));
    if (found == fields.Json().end()) return values;
    if (!found->is_array()) fields.Fail(name, "expected a list of whole numbers");
    for (const auto& value : *found) {
        // The JSON type decides, not the value: 3 passes, while 3.0 is stored as a float and
        // fails.
        if (!value.is_number_integer()) fields.Fail(name, "expected a list of whole numbers");
        values.push_back(value.get<int>());
    }
    return values;
}

} // namespace Cindral::Dungeon::Entities
