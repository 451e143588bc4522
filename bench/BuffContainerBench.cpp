#include "data/Attribute.h"
#include "data/AttributeDamage.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerOnly.h"
#include "data/BuffPlayerReduceCognition.h"

#include "CountedAllocations.h"

#include <benchmark/benchmark.h>

using namespace Cindral::Dungeon::Data;

namespace {

// A unit-sized container: twelve buffs of mixed kinds, each with one modifier.
BuffContainer UnitBuffs()
{
    BuffContainer container;
    for (int i = 0; i < 12; ++i) {
        std::shared_ptr<Buff> buff;
        switch (i % 4) {
        case 0: buff = std::make_shared<Buff>(); break;
        case 1: buff = std::make_shared<BuffPlayer>(); break;
        case 2: buff = std::make_shared<BuffPlayerCognitionPerTurn>(); break;
        default: buff = std::make_shared<BuffEquipmentLimitUsePerTurn>(); break;
        }
        buff->AddModifier(std::make_shared<AttributeDamage>(1.0f));
        container.Add(buff);
    }
    return container;
}

// The typed walk a rule runs over a unit's buffs (here: every side-wide buff, six of twelve).
void BM_GetsTypedWalk(benchmark::State& state)
{
    const BuffContainer container = UnitBuffs();
    long long walks = 0;
    long long found = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        for (const auto& buff : container.Gets<BuffPlayer>()) {
            found += buff->instanceNumber;
        }
        ++walks;
    }
    benchmark::DoNotOptimize(found);
    state.counters["allocs/walk"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(walks);
}
BENCHMARK(BM_GetsTypedWalk)->Unit(benchmark::kNanosecond);

// The same-kind walk a singleton add runs: for a side's cognition cut, the held buffs of its
// ancestor classes (the plain and the side-wide ones, six of twelve).
void BM_GetsSameKindWalk(benchmark::State& state)
{
    const BuffContainer container = UnitBuffs();
    const auto probe = std::make_shared<BuffPlayerReduceCognition>();
    long long walks = 0;
    long long found = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        for (const auto& buff : container.Gets(probe)) {
            found += buff->instanceNumber;
        }
        ++walks;
    }
    benchmark::DoNotOptimize(found);
    state.counters["allocs/walk"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(walks);
}
BENCHMARK(BM_GetsSameKindWalk)->Unit(benchmark::kNanosecond);

} // namespace
