#pragma once

// The stage the weapon aim benchmarks share, on the battle bench room (the AI test room
// "TestAiRoom", 20 x 20 cells, with its walls): the shape library's cone decal, the player's
// Aldren on (10, 3), warriors around him until a targeting rule finds enough of them, the rest
// of forty units at the room's far end; and the share of a 33 ms frame a case's runs take.

#include "BattleBenchRoom.h"

#include "blackbox/Timeline.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableSearch.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

struct AimBenchStage : BattleBenchRoom {
    using Search = Cindral::Dungeon::Grids::TargetDestroyableSearch;
    using Rule = std::shared_ptr<Cindral::Dungeon::Data::SkillBehaviourTargetInfo>;

    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr int kUnits = 40;

    Cindral::Dungeon::Entities::NodeControllable* aldren = nullptr;
    // The first warrior that the rule found, and the rule's last search around Aldren.
    Cindral::Dungeon::Entities::NodeControllable* first = nullptr;
    std::shared_ptr<Search> found;

    // The room loaded with the cone decal in the shape library and Aldren on (10, 3).
    bool LoadWithAldren()
    {
        namespace E = Cindral::Dungeon::Entities;
        if (!Load()) return false;
        app->Scenes().GetActiveScene()->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>()->prefabConeArea =
            "Decals/UnlitCone";
        aldren = Spawn<E::Forgewright>(content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren"), grid->GetNode(10, 3), cindral,
                                       true);
        return aldren || Fail("Aldren is missing");
    }

    // Warriors on every other cell 3 to 5.5 cells from Aldren (none beside him, where a warrior
    // would hold him in melee), row by row, until a search of `rule` from him finds `wanted`; a
    // warrior that walls or another unit hide stays, counted among the forty. The others go on
    // the free cells of the room's far end.
    bool Surround(const Rule& rule, std::size_t wanted)
    {
        namespace E = Cindral::Dungeon::Entities;
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        if (!warrior || !rule) return Fail("the warrior or the rule is missing");
        int spawned = 0;
        const auto enough = [&] { return found && found->GetTargets().size() >= wanted; };
        for (int z = 0; z <= 8 && !enough(); ++z) {
            for (int x = 5; x <= 15 && !enough(); x += 2) {
                const float dx = static_cast<float>(x - 10);
                const float dz = static_cast<float>(z - 3);
                if (dx * dx + dz * dz < 9.0f || dx * dx + dz * dz > 30.0f) continue;
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                auto* unit = Spawn<E::VexilWarrior>(warrior, cell, vexil, true);
                if (!unit) continue;
                ++spawned;
                const std::size_t before = found ? found->GetTargets().size() : 0;
                found = std::make_shared<Search>(aldren, rule);
                found->SearchTarget(false);
                if (!first && found->GetTargets().size() > before) first = unit;
            }
        }
        int far = 0;
        const int rest = kUnits - 1 - spawned;
        for (int z = 19; z >= 15 && far < rest; --z) {
            for (int x = 0; x < 20 && far < rest; ++x) {
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                if (Spawn<E::VexilWarrior>(warrior, cell, vexil, true)) ++far;
            }
        }
        if (!enough() || !first || far < rest) {
            return Fail("too few warriors in reach (" + std::to_string(found ? found->GetTargets().size() : 0) + " of " +
                        std::to_string(spawned) + ") or too few cells");
        }
        return true;
    }

    // The displays the runs queued, dropped between runs.
    static void DropSteps()
    {
        if (auto* timeline = BlackboxManager::GetTimeline()) timeline->Destroy();
    }

    // Counters: frame_pct, the share of a 33 ms frame one run takes; `counter`, what the run found.
    static void Report(benchmark::State& state, double seconds, std::size_t runs, const char* counter, std::size_t count)
    {
        state.counters["frame_pct"] = runs ? seconds / static_cast<double>(runs) / kFrame * 100.0 : 0.0;
        state.counters[counter] = static_cast<double>(count);
    }
};
