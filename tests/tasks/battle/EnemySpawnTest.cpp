// The enemy spawn of a battle room, on the shipped Sethnar fight room: six free enemy markers
// and a lift carrying two more. Each case gives the mission a spawn table from content, runs the
// spawn and reads where enemies stand, what they cost and how many draws were made.

#include "tasks/battle/BattleRoadFixture.h"

#include "entities/INodeContainer.h"
#include "entities/Node.h"
#include "hub/Mission.h"
#include "tasks/battle/TaskBattleSpawnEnemies.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/AreaSpawnEnemy.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

using Cindral::Dungeon::Battle::Tasks::TaskBattleSpawnEnemies;
using Cindral::Dungeon::Entities::AreaSpawnEnemy;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Exploration::BattleGameplayConfig;
using Cindral::Dungeon::Exploration::RandomSpawnConfig;
using Cindral::Dungeon::Grids::GridNode;
using Brasswick::Engine::LogType;

// The fixture's middle-of-the-range draws, each filed as the spawn's own or as an enemy's set-up
// (made while an enemy is brought in: from its entry's draw until it stands placed on its
// blocked cells).
class SortedRandom : public FixedRandom {
public:
    explicit SortedRandom(std::function<bool()> settingUp) : FixedRandom(0x80000000u), settingUp(std::move(settingUp)) {}
    std::uint32_t NextUInt32() override
    {
        ++(settingUp() ? setUp : own);
        return FixedRandom::NextUInt32();
    }
    int own = 0;
    int setUp = 0;

private:
    std::function<bool()> settingUp;
};

class EnemySpawnTest : public BattleRoadFixture {
protected:
    // The test tables (tests/content/testing/spawn/) beside the shipped content, loaded once.
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (tablesLoaded) return;
        tablesLoaded = true;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "spawn");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    }

    void TearDown() override
    {
        DungeonManager::mission = nullptr;
        BattleRoadFixture::TearDown();
    }

    void UseTable(std::shared_ptr<RandomSpawnConfig> table)
    {
        auto mission = std::make_shared<Cindral::Hub::Mission>();
        mission->randomSpawnConfig = std::move(table);
        DungeonManager::mission = mission;
    }

    Brasswick::Engine::GameObject* Marker(const char* name) const
    {
        return room->roomTemplate->GetGameObject()->FindChild(name);
    }

    // The enemies standing under a marker.
    static std::vector<Node*> Under(const AreaSpawnEnemy* marker)
    {
        return marker->GetGameObject()->GetComponentsInChildren<Node>(true);
    }

    // Every marker of the room with the group it belongs to (true: the lift's).
    std::vector<std::pair<AreaSpawnEnemy*, bool>> Markers() const
    {
        std::vector<std::pair<AreaSpawnEnemy*, bool>> found;
        for (auto* marker : room->roomTemplate->GetGameObject()->GetComponentsInChildren<AreaSpawnEnemy>(true)) {
            const auto* lift = marker->GetGameObject()->GetComponentInParent<Cindral::Dungeon::Entities::INodeContainer>(true);
            found.emplace_back(marker, lift != nullptr);
        }
        return found;
    }

    int Enemies() const
    {
        int count = 0;
        for (const auto& [marker, lift] : Markers()) count += static_cast<int>(Under(marker).size());
        return count;
    }

    // Runs the spawn, recording how many enemies stand after each frame; false when it has not
    // ended in 200 frames.
    bool Run(const std::shared_ptr<TaskBattleSpawnEnemies>& task)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
        for (int frame = 0; frame < 200 && !*done; ++frame) {
            app->Tick();
            perFrame.push_back(Enemies());
        }
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        return *done;
    }

    std::vector<int> perFrame;
    bool tablesLoaded = false;
};

TEST_F(EnemySpawnTest, FillsTheMarkersWithinEachGroupsBudget)
{
    // Each table fills the six free markers under the battle's budget and the lift's two under
    // the container's; a 2x2 entry goes only where a 2x2 square fits, on its root cell.
    struct Case {
        const char* name;
        const char* table;
        // Null: the room as it is; else every marker is left room for a 1x1 unit only, but the
        // one named (none for "").
        const char* squareLeftAt;
        int freeEnemies;
        int liftEnemies;
        int size;
        std::vector<int> drawnEntries;  // the entries drawn, in order
    };
    const Case cases[] = {
        {"cost 3 under 12 and 6", "SpawnConfig_TestBudget", nullptr, 4, 2, 1, {0, 0, 0, 0, 0, 0}},
        {"a pending minimum above the budget first", "SpawnConfig_TestMinimum", nullptr, 1, 2, 1, {0, 1, 1}},
        {"2x2 entries where squares fit", "SpawnConfig_TestLarge", nullptr, 4, 2, 2, {0, 0, 0, 0, 0, 0}},
        {"2x2 entries with one square left", "SpawnConfig_TestLarge", "EnemyMarker6", 1, 0, 2, {0}},
        {"2x2 entries with no square left", "SpawnConfig_TestLarge", "", 0, 0, 2, {}},
        {"a maximum of one holds across groups", "SpawnConfig_TestMaxOne", nullptr, 1, 0, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        perFrame.clear();
        ASSERT_EQ(BattleGameplayConfig::GetBattleDeploymentCapacity(), 12);
        ASSERT_EQ(BattleGameplayConfig::GetBattleDeploymentCapacityInContainer(), 6);
        const auto table = content.Named<RandomSpawnConfig>(c.table);
        ASSERT_NE(table, nullptr);
        UseTable(table);
        const auto markers = Markers();
        ASSERT_EQ(markers.size(), 8u);
        if (c.squareLeftAt) {
            for (const auto& [marker, lift] : markers) {
                if (marker->GetGameObject()->Name() == c.squareLeftAt) continue;
                GridNode* cell = grid->GetNode(marker->GetGameObject()->GetTransform().Position());
                ASSERT_NE(cell, nullptr);
                const glm::vec3 at = cell->Position();
                for (const auto& [dx, dz] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                    if (auto* corner = grid->GetNode(at + glm::vec3(dx, 0, dz))) corner->SetWalkable(false, true);
                }
            }
            Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        }
        // Entries drawn, against enemies placed on their blocked cells.
        auto task = std::make_shared<TaskBattleSpawnEnemies>();
        auto sorted = std::make_shared<SortedRandom>([&] {
            std::size_t placed = 0;
            for (const auto& [marker, lift] : markers) {
                for (const Node* enemy : Under(marker)) {
                    const auto taken = enemy->GetGridNodes();
                    placed += !taken.empty() && std::none_of(taken.begin(), taken.end(),
                                                             [](const GridNode* cell) { return cell && cell->Walkable(); });
                }
            }
            return task->spawnedEntities.size() > placed;
        });
        Brasswick::Engine::Random::SetSource(sorted);
        StandInCalls::Clear();

        const bool ended = Run(task);
        // The filing reads this case's markers: none of its draws come after.
        Brasswick::Engine::Random::ResetSource();
        ASSERT_TRUE(ended);

        int freeEnemies = 0, liftEnemies = 0;
        std::set<const GridNode*> cells;
        for (const auto& [marker, lift] : markers) {
            const auto enemies = Under(marker);
            ASSERT_LE(enemies.size(), 1u) << marker->GetGameObject()->Name();
            if (enemies.empty()) continue;
            (lift ? liftEnemies : freeEnemies) += 1;
            Node* enemy = enemies.front();
            EXPECT_EQ(enemy->GetSize(), c.size);
            // Its cell: the marker's, or for a 2x2 the root of the square fitting there.
            ASSERT_NE(marker->gridNode, nullptr);
            const GridNode* expected = marker->gridNode;
            if (c.size == 2) {
                const glm::vec3 m = marker->gridNode->Position(), e = enemy->GetGridNode()->Position();
                EXPECT_TRUE(e.x <= m.x && m.x <= e.x + 1 && e.z <= m.z && m.z <= e.z + 1);
                expected = enemy->GetGridNode();
            }
            EXPECT_EQ(enemy->GetGridNode(), expected);
            EXPECT_TRUE(cells.insert(enemy->GetGridNode()).second);
            EXPECT_EQ(enemy->GetGameObject()->GetTransform().Position(), expected->Position());
            EXPECT_TRUE(enemy->GetGameObject()->ActiveInHierarchy());
            EXPECT_EQ(enemy->GetGridNodes().size(), static_cast<std::size_t>(c.size * c.size));
            for (const GridNode* taken : enemy->GetGridNodes()) EXPECT_FALSE(taken && taken->Walkable());
        }
        EXPECT_EQ(freeEnemies, c.freeEnemies);
        EXPECT_EQ(liftEnemies, c.liftEnemies);

        std::vector<int> drawn;
        const auto& entries = table->deployments.front().entitiesData;
        for (const auto* entry : task->spawnedEntities) drawn.push_back(static_cast<int>(entry - entries.data()));
        EXPECT_EQ(drawn, c.drawnEntries);

        // One draw for the composition, one per marker of each list for its shuffle, one per
        // entry drawn.
        EXPECT_EQ(sorted->own, 1 + 6 + 2 + static_cast<int>(drawn.size()));

        // One enemy a frame at most.
        for (std::size_t i = 1; i < perFrame.size(); ++i) EXPECT_LE(perFrame[i] - perFrame[i - 1], 1) << "frame " << i;
        EXPECT_EQ(Enemies(), c.freeEnemies + c.liftEnemies);
    }
}

TEST_F(EnemySpawnTest, NoMissionTableOrCompositionSpawnsNothingAndDrawsNothing)
{
    // Without a mission, a mission whose table is missing, or a table without compositions, the
    // spawn ends at once: no enemy, no draw.
    struct Case {
        const char* name;
        bool mission;
        const char* table;
    };
    const Case cases[] = {
        {"no mission", false, nullptr},
        {"no table", true, nullptr},
        {"no composition", true, "SpawnConfig_Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonManager::mission = nullptr;
        if (c.mission) UseTable(c.table ? content.Named<RandomSpawnConfig>(c.table) : nullptr);
        // A mission without its own table falls back on the dungeon library's: taken away here.
        auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
        const auto fallback = library ? library->defaultRandomSpawnConfig : nullptr;
        if (library) library->defaultRandomSpawnConfig = nullptr;
        if (c.mission && !c.table) ASSERT_EQ(DungeonManager::mission->GetRandomSpawnConfig(), nullptr);
        random->draws = 0;
        const bool ended = Run(std::make_shared<TaskBattleSpawnEnemies>());
        if (library) library->defaultRandomSpawnConfig = fallback;
        ASSERT_TRUE(ended);
        EXPECT_EQ(Enemies(), 0);
        EXPECT_EQ(random->draws, 0);
    }
}

TEST_F(EnemySpawnTest, AnEntryThatCannotBeMadePlacesNothingAndNamesTableAndEntry)
{
    // The table's first entry (a pending minimum) has lost its unit: its draw is counted and
    // paid, one error names the table and the entry, and the lift still gets the other entry.
    const auto shipped = content.Named<RandomSpawnConfig>("SpawnConfig_TestMinimum");
    ASSERT_NE(shipped, nullptr);
    auto broken = std::make_shared<RandomSpawnConfig>();
    broken->name = shipped->name;
    broken->deployments = shipped->deployments;
    broken->deployments[0].entitiesData[0].entity = nullptr;
    UseTable(broken);

    ASSERT_TRUE(Run(std::make_shared<TaskBattleSpawnEnemies>()));

    EXPECT_EQ(log.Count(LogType::Error, {"SpawnConfig_TestMinimum", "deployments[0].entitiesData[0]"}), 1);
    int free = 0, lift = 0;
    for (const auto& [marker, inLift] : Markers()) (inLift ? lift : free) += static_cast<int>(Under(marker).size());
    EXPECT_EQ(free, 0);
    EXPECT_EQ(lift, 2);
}

TEST_F(EnemySpawnTest, AMarkerOffTheGridIsWarnedAboutAndSkipped)
{
    // The first marker stands outside the room: one warning names it, it gets no cell and no
    // enemy, and the budget still buys four enemies on the five others.
    Brasswick::Engine::GameObject* off = Marker("EnemyMarker1");
    ASSERT_NE(off, nullptr);
    off->GetTransform().SetPosition({200.0f, 0.0f, 200.0f});
    UseTable(content.Named<RandomSpawnConfig>("SpawnConfig_TestBudget"));

    ASSERT_TRUE(Run(std::make_shared<TaskBattleSpawnEnemies>()));

    EXPECT_EQ(log.Count(LogType::Warning, {"EnemyMarker1", "off the ground grid"}), 1);
    auto* marker = off->GetComponent<AreaSpawnEnemy>();
    EXPECT_EQ(marker->gridNode, nullptr);
    EXPECT_TRUE(Under(marker).empty());
    int free = 0;
    for (const auto& [m, inLift] : Markers()) {
        if (!inLift) free += static_cast<int>(Under(m).size());
    }
    EXPECT_EQ(free, 4);
}

} // namespace
