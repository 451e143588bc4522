// The typed walks over a unit's equipment: the items that have a behaviour kind, the behaviours
// of a kind and the skills the items give, over a unit wearing 8 items of the shipped content.
// Each walk is lazy and must allocate nothing; the counters report time and heap allocations
// per walk.

#include "CountedAllocations.h"

#include "boot/GameTypes.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "entities/EntityContent.h"
#include "entities/NodeControllable.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Cindral::Dungeon::Data;

// The shipped content and a unit wearing 8 initialised items.
struct Setup {
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    Cindral::Dungeon::Entities::NodeControllable unit;

    Setup()
    {
        Cindral::Boot::GameTypes::RegisterAssets(content);
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        for (const char* name : {"Ember Glaive", "Field Mending Kit", "Breaching Charge", "Vanguard Gauntlets",
                                 "Orbdrone Cradle", "Warrior Carapace", "Ember Glaive", "Field Mending Kit"}) {
            auto item = std::make_shared<EquipmentInstance>(content.FindByName<Equipment>(name), false);
            item->Initialize(&unit);
            unit.GetEquipments().Add(item);
        }
    }
    ~Setup() { Cindral::Dungeon::Entities::EntityContent::Unregister(content); }
};

Setup& Unit()
{
    static Setup setup;
    return setup;
}

template <class Walk>
void Run(benchmark::State& state, Walk walk)
{
    const EquipmentContainer& equipments = Unit().unit.GetEquipments();
    long long walks = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(equipments));
        ++walks;
    }
    state.counters["allocs/walk"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(walks);
}

void BM_GetsOfAKind(benchmark::State& state)
{
    Run(state, [](const EquipmentContainer& equipments) {
        int tagged = 0;
        for (const auto& item : equipments.Gets<EquipmentBehaviourTag>()) tagged += item ? 1 : 0;
        return tagged;
    });
}
BENCHMARK(BM_GetsOfAKind);

void BM_GetEquipmentsBehaviour(benchmark::State& state)
{
    Run(state, [](const EquipmentContainer& equipments) {
        int stock = 0;
        for (const auto& consumable : equipments.GetEquipmentsBehaviour<EquipmentBehaviourConsumable>()) {
            stock += consumable->GetMaxCapacity();
        }
        return stock;
    });
}
BENCHMARK(BM_GetEquipmentsBehaviour);

void BM_GetAdditionalSkills(benchmark::State& state)
{
    Run(state, [](const EquipmentContainer& equipments) {
        int skills = 0;
        for (const auto& item : equipments.Gets()) {
            for (const auto& skill : item->GetAdditionalSkills()) skills += skill ? 1 : 0;
        }
        return skills;
    });
}
BENCHMARK(BM_GetAdditionalSkills);

} // namespace
