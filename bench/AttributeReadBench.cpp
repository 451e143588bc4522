/*
 * Times ten thousand GetValue calls per iteration on one damage attribute carrying ten modifiers,
 * and reports counted allocations per read beside the time. ArmedUnit builds the modifier
 * container and the skill's constraint list once, before the timed loop. The benchmark makes one
 * warm-up read, then takes the difference of the shared countedAllocations counter around each
 * batch. The batches read the same container with the same list, so the input does not change
 * between them.
 */
#include "data/Attribute.h"
#include "data/AttributeConstraintElectricGenerator.h"
#include "data/AttributeConstraintPlasmaPowerCell.h"
#include "data/AttributeConstraintWeapon.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeDamage.h"
#include "data/AttributeModifierContainer.h"
#include "platform/util/Guid.h"

#include "CountedAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Cindral::Dungeon::Data;
using TYPE = Attribute::TYPE;
using PRIORITY = Attribute::PRIORITY;

namespace {

constexpr int kReads = 10000;

// A unit's damage of 12 with ten modifiers of mixed kinds and priorities, two of them needing a
// weapon or a generator, as buffs and equipment give them.
struct ArmedUnit {
    ArmedUnit()
    {
        AttributeDamage damage(12.0f);
        attributes.Add(damage);
        struct Step {
            TYPE type;
            PRIORITY priority;
            float value;
            bool melee;
            bool generator;
        };
        // The rows are not sorted by priority: LOW stands before LOWEST, and HIGHEST before a
        // second LOW. Insertion order therefore differs from priority order.
        const Step steps[] = {
            {TYPE::ADD, PRIORITY::LOW, 3.0f, false, false},
            {TYPE::MULTIPLY, PRIORITY::LOWEST, 1.5f, false, false},
            {TYPE::ADD_PERCENT, PRIORITY::MEDIUM, 20.0f, false, false},
            {TYPE::ADD, PRIORITY::MEDIUM, 4.0f, true, false},
            {TYPE::SUBSTRACT, PRIORITY::HIGH, 2.0f, false, false},
            {TYPE::DIVIDE, PRIORITY::HIGH, 2.0f, false, false},
            {TYPE::ADD, PRIORITY::HIGHEST, 1.0f, false, true},
            {TYPE::MULTIPLY, PRIORITY::LOW, 1.1f, false, false},
            {TYPE::ADD, PRIORITY::LOWEST, 5.0f, false, false},
            {TYPE::ADD_PERCENT, PRIORITY::HIGHEST, 10.0f, false, false},
        };
        for (const Step& step : steps) {
            AttributeDamage modifier;
            // A fresh Guid for each modifier, so that no two of the ten share an identity.
            modifier.SetGuid(Brasswick::Engine::Guid::New());
            modifier.SetType(step.type).SetPriority(step.priority).SetValue(step.value);
            // Only the fourth row (ADD 4) and the seventh (ADD 1) carry a constraint. Their
            // classes, melee weapon and electric generator, are not the ones listed in
            // skillConstraints below.
            if (step.melee) modifier.AddConstraints({std::make_shared<AttributeConstraintWeaponMelee>()});
            if (step.generator) modifier.AddConstraints({std::make_shared<AttributeConstraintElectricGenerator>()});
            attributes.AddModifier(modifier);
        }
        // What a melee skill with a power cell offers its readers.
        skillConstraints = {std::make_shared<AttributeConstraintWeapon>(),
                            std::make_shared<AttributeConstraintPlasmaPowerCell>()};
    }

    AttributeModifierContainer attributes;
    AttributeConstraints skillConstraints;
};

void BM_TenThousandReadsOfAnAttributeWithTenModifiers(benchmark::State& state)
{
    ArmedUnit unit;
    // First read outside the count: the constraint classes build their sets once.
    benchmark::DoNotOptimize(unit.attributes.GetValue<AttributeDamage>(&unit.skillConstraints));
    long long reads = 0;
    long long allocations = 0;
    for (auto _ : state) {
        // Counted around the reads alone: the benchmark's own bookkeeping allocates now and then.
        const long long before = countedAllocations.load();
        for (int read = 0; read < kReads; ++read) {
            // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
            benchmark::DoNotOptimize(unit.attributes.GetValue<AttributeDamage>(&unit.skillConstraints));
        }
        allocations += countedAllocations.load() - before;
        reads += kReads;
    }
    state.counters["reads"] = kReads;
    // Averaged over the whole run: three iterations make 30000 reads, so 15000 allocations would
    // show as 0.5.
    state.counters["allocs/read"] = static_cast<double>(allocations) / static_cast<double>(reads);
    state.counters["value"] = unit.attributes.GetValue<AttributeDamage>(&unit.skillConstraints);
}
BENCHMARK(BM_TenThousandReadsOfAnAttributeWithTenModifiers)->Unit(benchmark::kMicrosecond);

} // namespace
