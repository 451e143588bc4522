// Write and read of a save-sized object graph through the serializer, against a plain
// nlohmann::json dump and parse of the same document as the baseline.

#include "platform/content/ContentAsset.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Guid.h"

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

class BenchDefinition : public ContentAsset {
public:
    // The same string the type is registered under in Fixture; the two have to be kept in step.
    std::string_view TypeName() const override { return "BenchDefinition"; }
};

// A plain value type, neither derived from Serializable nor registered. It serves as the key of
// BenchUnit's visited map.
struct BenchCell {
    int x = 0;
    int y = 0;
    void Serialize(Archive& ar)
    {
        ar.Field("x", x);
        ar.Field("y", y);
    }
    // Gives std::map its ordering: x is compared first, then y, so (1, 9) comes before (2, 0).
    friend auto operator<=>(const BenchCell&, const BenchCell&) = default;
};

// Held by shared_ptr, so one buff can appear in several units' lists. The source pointer leads to
// a content asset that many buffs have in common.
class BenchBuff : public Serializable {
public:
    std::string id;
    int turns = 0;
    float power = 0.0f;
    std::shared_ptr<BenchDefinition> source;
    void Serialize(Archive& ar) override
    {
        ar.Field("id", id);
        ar.Field("turns", turns);
        ar.Field("power", power);
        ar.Field("source", source);
    }
};

// Stored in lists of BenchBuff pointers, so the graph holds objects whose real type differs from
// the declared one. A round trip that kept only the declared type would lose absorb.
class BenchShieldBuff : public BenchBuff {
public:
    int absorb = 0;
    void Serialize(Archive& ar) override
    {
        BenchBuff::Serialize(ar);
        ar.Field("absorb", absorb);
    }
};

// Mixes the kinds of field a save needs: scalars, a string, a guid, a vector, a list of numbers, a
// list of shared polymorphic objects, a map with a struct as key and an asset pointer. The one
// Serialize method serves both writing and reading, so a field added here takes part in both
// directions.
class BenchUnit : public Serializable {
public:
    Guid guid;
    std::string name;
    int level = 0;
    float health = 0.0f;
    bool alive = true;
    glm::vec3 position{0.0f};
    std::vector<int> skillLevels;
    std::vector<std::shared_ptr<BenchBuff>> buffs;
    std::map<BenchCell, int> visited;
    std::shared_ptr<BenchDefinition> definition;
    void Serialize(Archive& ar) override
    {
        ar.Field("guid", guid);
        ar.Field("name", name);
        ar.Field("level", level);
        ar.Field("health", health);
        ar.Field("alive", alive);
        ar.Field("position", position);
        ar.Field("skillLevels", skillLevels);
        ar.Field("buffs", buffs);
        ar.Field("visited", visited);
        ar.Field("definition", definition);
    }
};

struct BenchSave {
    std::vector<std::shared_ptr<BenchUnit>> units;
    // Points at an object that is also in units, so the graph isn't a pure tree.
    std::shared_ptr<BenchUnit> current;
    void Serialize(Archive& ar)
    {
        ar.Field("units", units);
        ar.Field("current", current);
    }
};

// Owns the graph and its serialised form, which the benchmarks share. The registry is declared
// before the serializer built from it, so it is constructed first and destroyed last.
struct Fixture {
    TypeRegistry types;
    std::unique_ptr<Serializer> serializer;
    std::vector<std::shared_ptr<BenchDefinition>> definitions;
    BenchSave save;
    SerializedData data;

    Fixture()
    {
        types.Register<BenchDefinition>("BenchDefinition");
        types.Register<BenchBuff>("BenchBuff");
        types.Register<BenchShieldBuff>("BenchShieldBuff");
        types.Register<BenchUnit>("BenchUnit");
        serializer = std::make_unique<Serializer>(types);
        for (int i = 0; i < 40; ++i) {
            auto d = std::make_shared<BenchDefinition>();
            d->guid = Guid::New();
            d->name = "Definition " + std::to_string(i);
            definitions.push_back(d);
        }
        std::shared_ptr<BenchBuff> sharedAura;
        // Every value follows from the index, apart from the guids, which are new in each run.
        // Unit 1234, for example, gets level 14 and stands at (51, 0, 36), from column 34 and row
        // 24 at a spacing of 1.5.
        for (int i = 0; i < 1600; ++i) {
            auto unit = std::make_shared<BenchUnit>();
            unit->guid = Guid::New();
            unit->name = "Unit " + std::to_string(i);
            unit->level = i % 20;
            unit->health = 10.0f + static_cast<float>(i % 17) * 0.75f;
            unit->position = {static_cast<float>(i % 50) * 1.5f, 0.0f, static_cast<float>(i / 50) * 1.5f};
            unit->skillLevels = {i % 3, i % 5, i % 7, 1};
            for (int b = 0; b < 3; ++b) {
                std::shared_ptr<BenchBuff> buff;
                // Every third buff is the derived type, so each unit has two plain buffs and one
                // shield of its own.
                if (b == 2) {
                    auto shield = std::make_shared<BenchShieldBuff>();
                    shield->absorb = i % 9;
                    buff = shield;
                } else {
                    buff = std::make_shared<BenchBuff>();
                }
                buff->id = "buff_" + std::to_string(b);
                buff->turns = (i + b) % 4;
                buff->power = 0.5f * static_cast<float>(b);
                // Neighbouring units draw on the same 40 definitions: buff 2 of unit 39 wraps
                // round to definition 1.
                buff->source = definitions[static_cast<std::size_t>((i + b) % 40)];
                unit->buffs.push_back(buff);
            }
            // Renewed at every tenth unit, starting with unit 0, so it is never null when pushed
            // below. Units 1230 to 1239 all hold the first buff of unit 1230, and unit 1230 itself
            // lists it twice, at positions 0 and 3.
            if (i % 10 == 0) sharedAura = unit->buffs[0];
            unit->buffs.push_back(sharedAura);  // shared between neighbouring units
            // Three distinct cells in a row along x: unit 1234 gets (34, 24), (35, 24) and (36,
            // 24) with the values 0, 1 and 2. At column 49 x runs on to 51 without wrapping.
            for (int v = 0; v < 3; ++v) unit->visited[{i % 50 + v, i / 50}] = v;
            unit->definition = definitions[static_cast<std::size_t>(i % 40)];
            save.units.push_back(unit);
        }
        save.current = save.units[1234];
        // Kept as the input of the read benchmark and the baseline, and as the document size
        // behind the throughput figures.
        serializer->Serialize(save, data);
    }
};

Fixture& GetFixture()
{
    // Built on the first call and then reused. The benchmarks call this before their loops, so the
    // building stays out of the measured time.
    static Fixture fixture;
    return fixture;
}

void BM_SerializerWrite(benchmark::State& state)
{
    Fixture& f = GetFixture();
    for (auto _ : state) {
        // A fresh output on each pass, so growing and freeing its buffers is part of the measured
        // cost.
        SerializedData out;
        f.serializer->Serialize(f.save, out);
        benchmark::DoNotOptimize(out.json.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.data.json.size()));
    state.counters["json_bytes"] = static_cast<double>(f.data.json.size());
}

void BM_SerializerRead(benchmark::State& state)
{
    Fixture& f = GetFixture();
    for (auto _ : state) {
        BenchSave back;
        // Reading takes the references beside the JSON, as both come from the same write. The
        // graph is rebuilt from nothing and freed again within the iteration.
        const SerializeResult result = f.serializer->Deserialize(f.data.json, f.data.references, back);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(back.units.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.data.json.size()));
}

void BM_SerializerWriteRead(benchmark::State& state)
{
    Fixture& f = GetFixture();
    for (auto _ : state) {
        SerializedData out;
        f.serializer->Serialize(f.save, out);
        BenchSave back;
        // Reads what this same iteration has just written, not the fixture's stored copy.
        f.serializer->Deserialize(out.json, out.references, back);
        benchmark::DoNotOptimize(back.units.data());
    }
    // Counts the document once per iteration although it is both written and read, as the baseline
    // does, so the two throughputs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.data.json.size()));
}

void BM_BaselineJsonDumpParse(benchmark::State& state)
{
    Fixture& f = GetFixture();
    // Parsed once before the loop. The timed part goes from JSON tree to text and back, without
    // filling any of the Bench types.
    const nlohmann::json document = nlohmann::json::parse(f.data.json);
    for (auto _ : state) {
        const std::string text = document.dump();
        nlohmann::json back = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(back.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.data.json.size()));
}

// The figure the serializer is held to: write + read of the graph against a plain dump + parse
// of the very document it writes, timed back to back in each iteration so both see the same
// machine load. "ratio" is the serializer's time over the baseline's; the iteration time is the
// serializer's.
void BM_SerializerVsPlainJson(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Fixture& f = GetFixture();
    const nlohmann::json document = nlohmann::json::parse(f.data.json);
    double serializerSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            SerializedData out;
            f.serializer->Serialize(f.save, out);
            BenchSave back;
            const SerializeResult result = f.serializer->Deserialize(out.json, out.references, back);
            if (!result.ok) state.SkipWithError(result.error.c_str());
            benchmark::DoNotOptimize(back.units.data());
        }
        // Taken after the block above has closed, so freeing the output and the graph read back
        // counts towards the serializer. The baseline's block is closed before the last reading in
        // the same way.
        const Clock::time_point middle = Clock::now();
        {
            const std::string text = document.dump();
            nlohmann::json back = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(back.size());
        }
        const Clock::time_point end = Clock::now();
        const double serializer = std::chrono::duration<double>(middle - start).count();
        serializerSeconds += serializer;
        baselineSeconds += std::chrono::duration<double>(end - middle).count();
        // Reports only the serializer's share as the iteration's time. This works together with
        // UseManualTime in the registration below; without it the baseline's work would be counted
        // too.
        state.SetIterationTime(serializer);
    }
    // A ratio of the summed times, not a mean of the ratios per iteration: 3 s against 2 s gives
    // 1.5. The guard yields 0 when no baseline time was collected.
    state.counters["ratio"] = baselineSeconds > 0.0 ? serializerSeconds / baselineSeconds : 0.0;
    state.counters["baseline_ms"] =
        state.iterations() > 0 ? 1000.0 * baselineSeconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["json_bytes"] = static_cast<double>(f.data.json.size());
}

} // namespace

BENCHMARK(BM_SerializerVsPlainJson)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializerWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializerRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializerWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineJsonDumpParse)->Unit(benchmark::kMillisecond);
