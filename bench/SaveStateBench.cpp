// Writing a save slot with a hub record of about 1 MB, against serialising the same record and
// writing its bytes to one file on the same file system (both writes flushed to the disk, as a
// save's files are).

#include "platform/core/Paths.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveFileSystem.h"
#include "saves/SaveState.h"
#include "saves/SaveTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Cindral::Saves;

// One element of the bulky list. By count its weight lies in history: 40 numbers against one
// string and two scalars.
class BenchEntry : public Brasswick::Engine::Serializable {
public:
    std::string name;
    int level = 0;
    float health = 0.0f;
    std::vector<int> history;
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        archive.Field("name", name);
        archive.Field("level", level);
        archive.Field("health", health);
        archive.Field("history", history);
    }
};

// A hub record with a bulky list, registered only in this program.
class BenchStarhold : public SaveDataStarhold {
public:
    std::vector<std::shared_ptr<BenchEntry>> entries;
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        // Writes the base fields before the list, so the record carries what a plain hub record
        // does; without this call those fields would be left out.
        SaveDataStarhold::Serialize(archive);
        archive.Field("entries", entries);
    }
};

// Evaluated during static initialisation, before a benchmark runs. The && stops at the first
// failure, so true means both types were registered; SaveStateSave checks it.
const bool registered = SaveTypes::Register<BenchStarhold>("BenchStarhold") && SaveTypes::Register<BenchEntry>("BenchEntry");

// Builds 3000 entries of 40 numbers, 120,000 history values in all. An entry's content depends
// only on its index, so both benchmarks work on the same list: entry 100 has level 20, health 50
// and the history 0, 100, 200 up to 3900.
std::shared_ptr<BenchStarhold> MakeRecord()
{
    auto record = std::make_shared<BenchStarhold>();
    record->SetDefaultValues();
    for (int i = 0; i < 3000; ++i) {
        auto entry = std::make_shared<BenchEntry>();
        entry->name = "Entry number " + std::to_string(i);
        entry->level = i % 40;
        entry->health = 0.5f * static_cast<float>(i);
        for (int h = 0; h < 40; ++h) entry->history.push_back(i * h);
        record->entries.push_back(std::move(entry));
    }
    return record;
}

// Redirects the data directory to a temporary folder for as long as the object lives. The process
// id in the name keeps two runs at the same time apart.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("cindral-save-bench-" + std::to_string(::getpid()));
    BenchFolder()
    {
        fs::create_directories(path);
        Brasswick::Engine::Paths::SetDataDirOverride(path);
    }
    ~BenchFolder()
    {
        // The override is given up before the folder is deleted, so it doesn't go on naming a
        // directory that is gone.
        Brasswick::Engine::Paths::SetDataDirOverride({});
        fs::remove_all(path);
    }
};

void SaveStateSave(benchmark::State& bench)
{
    if (!registered) bench.SkipWithError("bench records not registered");
    // Declared before the state, so it is destroyed after it and the folder outlasts everything
    // that saves into it.
    BenchFolder folder;
    auto state = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
    state->dataStarhold = MakeRecord();
    // Serialised once, outside the timed loop, only to report the record's JSON size in the
    // "bytes" counter.
    Brasswick::Engine::SerializedData probe;
    std::shared_ptr<SaveDataStarhold> root = state->dataStarhold;
    (void)SaveTypes::GetSerializer().Serialize(root, probe);
    for (auto _ : bench) {
        SaveResult result;
        state->Save(SaveState::Data::TYPE::NORMAL, result);
        if (!result.Succeeded()) bench.SkipWithError(result.error.c_str());
    }
    bench.counters["bytes"] = static_cast<double>(probe.json.size());
}

void SerializeAndWriteOneFile(benchmark::State& bench)
{
    BenchFolder folder;
    // Held through the base type, as the save state's record is in SaveStateSave, so both
    // benchmarks hand the serializer the same kind of pointer.
    std::shared_ptr<SaveDataStarhold> root = MakeRecord();
    const std::string file = (folder.path / "Meta.sav").string();
    std::size_t bytes = 0;
    for (auto _ : bench) {
        Brasswick::Engine::SerializedData serialized;
        if (!SaveTypes::GetSerializer().Serialize(root, serialized)) bench.SkipWithError("serialize failed");
        if (!SaveFileSystem::Get().WriteFile(file, serialized.json)) bench.SkipWithError("write failed");
        // Each pass overwrites the figure with the same record's size, so the counter shows one
        // document and not a sum.
        bytes = serialized.json.size();
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(SaveStateSave)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeAndWriteOneFile)->Unit(benchmark::kMillisecond);
