// The commander's cosmetic model refreshed with nine parts: the tests' model template (every
// slot kind, three backpacks, prop containers made from templates) wearing a cowl, an axe in each
// hand, a limb on each tentacle, a fist part and three backpack parts, in Ember's cloth.
// - One refresh per iteration: cloth, animator values, every slot's variant and piece lookup
//   (the tentacles falling back a tier), the backpack choice and its sockets.
//   Goal: under 1 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame one refresh takes; backpack, the backpack shown (8:
// the third one).

#include "BenchBattle.h"

#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EntityEmpty.h"
#include "hub/ForgewrightInfo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cindral::Hub::SLOT;

struct Models : BenchBattle {
    std::shared_ptr<Cindral::Hub::ForgewrightInfo> identity;
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::IEquipment>> items;
    Cindral::Hub::CustomizationForgewrightModel* model = nullptr;

    Models()
    {
        content.Load(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR) / "testing" / "customization");
        Cindral::Dungeon::Entities::CindralLibrary::Instance()->forgewrightDefaultClothMaterial = "Figures/CindralCloth";
        identity = content.FindByName<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember");
        const struct {
            const char* part;
            SLOT slot;
        } worn[] = {{"Test Model Cowl", SLOT::HEAD},          {"Test Model Axe", SLOT::WEAPON_RIGHT},
                    {"Test Model Axe", SLOT::WEAPON_LEFT},    {"Test Model Limb", SLOT::TENTACLE_LEFT},
                    {"Test Model Limb", SLOT::TENTACLE_RIGHT}, {"Test Model Axe", SLOT::HANDS},
                    {"Test Model Reductor", SLOT::BACKPACK_1}, {"Test Model Drone", SLOT::BACKPACK_2},
                    {"Test Model Reductor", SLOT::BACKPACK_3}};
        for (const auto& entry : worn) {
            auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(
                content.FindByName<Cindral::Dungeon::Data::Equipment>(entry.part), true);
            item->Initialize(&Cindral::Hub::EntityEmpty::Get());
            item->GetInfo().Slot(entry.slot);
            items.push_back(item);
        }
        const auto config = content.FindByName<Cindral::Hub::CustomizationForgewright>("CustomizationForgewright_Test");
        model = config ? config->InstanciateModel(identity, items, {}) : nullptr;
    }
};

void BM_CommanderModelRefresh(benchmark::State& state)
{
    Models world;
    if (!world.model) {
        state.SkipWithError("the test model could not be made");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double seconds = 0.0;
    int iterations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        world.model->Refresh(world.identity, world.items, {});
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++iterations;
    }
    state.counters["frame_pct"] = iterations ? seconds / iterations / 0.033 * 100.0 : 0.0;
    state.counters["backpack"] = static_cast<double>(world.model->backpack.backpack);
}
BENCHMARK(BM_CommanderModelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
