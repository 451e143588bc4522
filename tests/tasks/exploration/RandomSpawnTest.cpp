/*
 * Tests how a RandomSpawnConfig chooses and copies what it spawns, and how it is loaded. Some
 * tests pass hand-built deployments to GetEntity, others use the loaded assets
 * "SpawnConfig_Default" and "SpawnConfig_Empty", and the last one writes definition files to a
 * folder and reads the load errors. The random source is state shared by the whole process: a test
 * that draws installs a scripted or fixed source before the call, then checks the result together
 * with the draws that were used. The fixture resets that source after each test.
 */
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/EntityDataBase.h"
#include "entities/VexilDeathlessZorrik.h"
#include "entities/VexilTurretDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "platform/core/Random.h"
#include "tasks/exploration/RandomSpawnConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

using Brasswick::Engine::LogType;
using Brasswick::Engine::Random;
using TYPE = Entities::EntityDataBase::TYPE;

class RandomSpawnTest : public ::testing::Test {
protected:
    // Without the reset, a source installed by one test would stay in place for the next, with its
    // script perhaps already used up.
    void TearDown() override { Random::ResetSource(); }

    // An entry on the plain warrior (size 1) or the broad one (size 2).
    RandomSpawnEntityData Entry(int point, int weight, int min, int max, bool big = false) const
    {
        auto warrior = std::make_shared<Entities::VexilWarrior>();
        warrior->RefData(content.Named<Entities::VexilWarriorDataBase>(big ? "Vexil Warrior Broad" : "Vexil Warrior"));
        // The helper returns a value, so only EXPECT is possible here; a missing definition is
        // recorded and the entry is still built.
        EXPECT_NE(warrior->RefData(), nullptr);
        RandomSpawnEntityData entry;
        entry.point = point;
        entry.weight = weight;
        entry.min = min;
        entry.max = max;
        entry.entity = std::move(warrior);
        return entry;
    }

    // Members are constructed in the order they are declared, so the log capture exists before the
    // content is built and outlives it.
    LogCapture log;
    GameContent content;
};

// The battle's spawn loop over one composition, as the enemy spawn task runs it.
// Picks with the remaining points and the entries spawned so far, pays each pick, stops on none.
// Expects the picks in order, one draw per pick with the scripted range, none for the last call.
TEST_F(RandomSpawnTest, TheSpawnLoopPicksMinimumsFirstThenWithinPointsAndMaximums)
{
    // One row's entry in short form; Entry turns it into a full one. The index of a spec in its
    // row is also the index the expected picks use.
    struct EntrySpec {
        int point, weight, min, max;
        bool big;
    };
    // The upper bound is the weight sum of the entries on offer plus one. In the row with "max 1
    // once" it is 3 while both entries of weight 1 are open, and 2 once the first has reached its
    // maximum.
    struct Draw {
        int maxExclusive, answer;
    };
    const struct {
        const char* what;
        std::vector<EntrySpec> entries;
        // The points at the start. A minimum may push them below zero: in the first row 3 falls to
        // -2 and then to -7, after which the minimum is met and no entry is affordable.
        int remaining;
        bool can2x2;
        std::vector<Draw> draws;
        std::vector<int> picks;
    } cases[] = {
        {"a minimum of 2 is placed twice over budget, then negative points end it",
         {{5, 1, 2, 0, false}, {1, 1, 0, 0, false}}, 3, true, {{2, 0}, {2, 0}}, {0, 0}},
        {"no size-2 entry without a 2 x 2 spot, in either pass",
         {{1, 1, 1, 0, true}, {1, 1, 0, 0, true}, {1, 1, 0, 2, false}}, 10, false, {{2, 0}, {2, 0}}, {2, 2}},
        {"a size-2 minimum is placed when a spot is free", {{1, 1, 1, 1, true}, {1, 1, 0, 1, false}}, 2, true,
         {{2, 0}, {2, 0}}, {0, 1}},
        {"max 1 once, max 0 without limit until the points run out",
         {{1, 1, 0, 1, false}, {1, 1, 0, 0, false}}, 4, true, {{3, 0}, {2, 1}, {2, 0}, {2, 1}}, {0, 1, 1, 1}},
        {"the first candidate wins at 0 even with weight 0", {{1, 0, 0, 1, false}, {1, 5, 0, 1, false}}, 5, true,
         {{6, 0}, {6, 5}}, {0, 1}},
        {"an entry dearer than the points is not offered", {{4, 1, 0, 0, false}, {2, 1, 0, 0, false}}, 3, true,
         {{2, 1}}, {1}},
        {"no entry: nothing, no draw", {}, 10, true, {}, {}},
    };
    // Each row gets its own deployment and its own script, so neither spawn counts nor leftover
    // draws carry over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RandomSpawnDeployment deployment;
        // The deployment is filled completely before the loop starts. Growing the vector later
        // could move its entries and leave the pointers in spawned dangling.
        for (const EntrySpec& e : c.entries) deployment.entitiesData.push_back(Entry(e.point, e.weight, e.min, e.max, e.big));
        std::vector<ScriptedRandom::Draw> script;
        for (const Draw& d : c.draws) script.push_back(ScriptedRandom::Int(0, d.maxExclusive, d.answer));
        auto random = std::make_shared<ScriptedRandom>(script);
        Random::SetSource(random);

        // GetEntity gets the history from the caller. An entry appears here once per pick, which
        // is how repeated picks count towards its minimum and maximum.
        std::vector<const RandomSpawnEntityData*> spawned;
        std::vector<int> picks;
        int remaining = c.remaining;
        // The longest expected row has four picks. The bound of 20 ends the loop even if GetEntity
        // never returned null, and the picks would then fail to match.
        for (int guard = 0; guard < 20; ++guard) {
            const RandomSpawnEntityData* picked = deployment.GetEntity(remaining, spawned, c.can2x2);
            if (!picked) break;
            // GetEntity returns a pointer into entitiesData, so subtracting the start of the
            // vector gives the entry's index.
            picks.push_back(static_cast<int>(picked - deployment.entitiesData.data()));
            spawned.push_back(picked);
            // The cost is taken off without a check for zero, since GetEntity itself has to cope
            // with negative points.
            remaining -= picked->point;
        }
        EXPECT_EQ(picks, c.picks);
        EXPECT_TRUE(random->Done()) << random->Report();
    }
}

// The weights add up to 4 and the draw has the exclusive bound 5, so there are five possible
// answers. An entry wins when the answer is not above the running weight sum: 0 to 3 give the
// first entry and 4 gives the second.
TEST_F(RandomSpawnTest, WeightsThreeAndOneSplitTheDrawFromZeroToFour)
{
    RandomSpawnDeployment deployment;
    deployment.entitiesData = {Entry(1, 3, 0, 0), Entry(1, 1, 0, 0)};
    for (int r = 0; r <= 4; ++r) {
        auto random = std::make_shared<ScriptedRandom>(std::vector{ScriptedRandom::Int(0, 5, r)});
        Random::SetSource(random);
        // Nothing has been spawned, no entry has a minimum or maximum, and 10 points cover both
        // costs of 1, so the weights alone decide.
        const RandomSpawnEntityData* picked = deployment.GetEntity(10, {}, true);
        EXPECT_EQ(picked, &deployment.entitiesData[r < 4 ? 0 : 1]) << "r " << r;
        EXPECT_TRUE(random->Done()) << random->Report();
    }
}

TEST_F(RandomSpawnTest, TheDefaultConfigurationLoadsItsCompositionsAndKinds)
{
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(content.result.errors.empty()) << content.result.errors.front();
    const auto config = content.Named<RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(config, nullptr);
    // This has to be an ASSERT, because the lines below index both compositions directly.
    ASSERT_EQ(config->deployments.size(), 2u);
    const RandomSpawnEntityData& first = config->deployments[0].entitiesData.at(0);
    EXPECT_EQ(first.point, 2);
    EXPECT_EQ(first.weight, 6);
    EXPECT_EQ(first.min, 2);
    EXPECT_EQ(first.max, 0);
    ASSERT_NE(first.GetEntity(), nullptr);
    // Compares pointers: the entry's unit refers to the same definition object that a lookup by
    // name returns, not to an equal copy.
    EXPECT_EQ(first.GetEntity()->RefData(), content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    EXPECT_EQ(config->deployments[0].entitiesData.at(3).GetSize(), 2) << "the heavy ravager";
    // The result is a set, so kinds that occur in several entries count once and the order written
    // here is irrelevant. The kinds of the mite, raggant and throne lists tested below are not
    // part of it.
    EXPECT_EQ(config->GetAvailableTypes(),
              (std::set<TYPE>{TYPE::VEXIL_DEATHLESS_NERROW, TYPE::VEXIL_DEATHLESS_ZORRIK, TYPE::VEXIL_WARRIOR,
                              TYPE::VEXIL_RAVAGER_HEAVY, TYPE::VEXIL_RAVAGER, TYPE::VEXIL_SORVETH,
                              TYPE::VEXIL_SPINDREL_SCYTHID, TYPE::VEXIL_SPINDREL_CRAWLITH, TYPE::VEXIL_SPINDREL_REVENANT}));

    // One draw per uniform pick: the composition, then a unit of a list and its copy.
    auto random = std::make_shared<ScriptedRandom>(std::vector{ScriptedRandom::Int(0, 2, 1)});
    Random::SetSource(random);
    // The range of 2 matches the two compositions, and answer 1 selects the one at index 1.
    EXPECT_EQ(config->GetDeployment(), &config->deployments[1]);
    EXPECT_TRUE(random->Done()) << random->Report();
    const struct {
        const char* list;
        // A pointer to a member function lets one loop call the three create methods, which share
        // a signature.
        std::shared_ptr<Entities::IEntityControllable> (RandomSpawnConfig::*create)() const;
        TYPE type;
    } interactive[] = {
        {"miteTrapDeployments", &RandomSpawnConfig::CreateMiteTrapEntity, TYPE::VEXIL_MITE},
        {"raggantSpawnDeployments", &RandomSpawnConfig::CreateRaggantSpawnEntity, TYPE::VEXIL_RAGGANT},
        {"throneLordDeployments", &RandomSpawnConfig::CreateThroneLordEntity, TYPE::VEXIL_LORD},
    };
    for (const auto& c : interactive) {
        SCOPED_TRACE(c.list);
        // The throne's only lord is taken without a draw.
        const bool draws = std::string(c.list) != "throneLordDeployments";
        // The two scripted draws stand for the deployment and then the unit in it. Both have the
        // range 1, so a list with one element still costs a draw here, unlike the throne's.
        random = std::make_shared<ScriptedRandom>(draws ? std::vector{ScriptedRandom::Int(0, 1, 0), ScriptedRandom::Int(0, 1, 0)}
                                                        : std::vector<ScriptedRandom::Draw>{});
        Random::SetSource(random);
        // The config is dereferenced first because the operator .* needs the object itself; the
        // outer parentheses are needed since a call binds tighter than .*.
        const auto made = ((*config).*c.create)();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetEntityType(), c.type);
        EXPECT_TRUE(random->Done()) << random->Report();
    }
}

TEST_F(RandomSpawnTest, CopiesAreDeepAndShareOnlyTheirDefinitionAssets)
{
    const auto config = content.Named<RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(config, nullptr);
    // Every draw answers 0, so the turret created below comes from the first unit of the first
    // deployment, the same one that is read as authored.
    Random::SetSource(std::make_shared<FixedRandom>(0));

    // An entry's unit: a new entity on the authored definition.
    const RandomSpawnEntityData& entry = config->deployments[0].entitiesData.at(0);
    const auto unit = entry.CreateEntity();
    ASSERT_NE(unit, nullptr);
    // The cast brings both pointers to the same base type, so the comparison is about object
    // identity.
    EXPECT_NE(unit.get(), static_cast<Entities::IEntityControllable*>(entry.GetEntity().get()));
    // The copy keeps the concrete class, even though it is returned through a base interface.
    EXPECT_NE(dynamic_cast<Entities::VexilWarrior*>(unit.get()), nullptr);
    EXPECT_EQ(unit->RefData(), entry.GetEntity()->RefData());
    // The first unit is still alive here, so the second cannot reuse its address and look equal by
    // chance.
    EXPECT_NE(entry.CreateEntity(), unit) << "every call a new one";

    // A placed object's definition: a copy of its own, not the loaded asset.
    const auto turret = config->CreateTurretEntity();
    const auto authored = config->turretDeployments.at(0).entities.at(0);
    ASSERT_TRUE(turret && authored);
    EXPECT_NE(turret, authored);
    EXPECT_EQ(turret->name, authored->name);
    EXPECT_EQ(turret->GetEntityType(), authored->GetEntityType());
    // Writing to the copy and reading the original shows that the two do not share this field,
    // which different addresses alone would not prove.
    turret->unitName = "changed";
    EXPECT_NE(authored->unitName, "changed");
}

TEST_F(RandomSpawnTest, EmptyListsGiveNothingWithoutADrawAndWarnOnceNamingAssetAndList)
{
    const auto empty = content.Named<RandomSpawnConfig>("SpawnConfig_Empty");
    ASSERT_NE(empty, nullptr);
    // This source also counts its draws, which the checks below rely on; the same object stays
    // installed for the hollow config at the end.
    auto random = std::make_shared<FixedRandom>(0);
    Random::SetSource(random);
    const struct {
        const char* list;
        // The create methods return different pointer types, so each call is wrapped to yield a
        // plain bool.
        std::function<bool()> pick;  // true when something was made
    } cases[] = {
        {"deployments", [&] { return empty->GetDeployment() != nullptr; }},
        {"sarcophagusDeployments", [&] { return empty->CreateSarcophagusEntity() != nullptr; }},
        {"miteTrapDeployments", [&] { return empty->CreateMiteTrapEntity() != nullptr; }},
        {"raggantSpawnDeployments", [&] { return empty->CreateRaggantSpawnEntity() != nullptr; }},
        {"throneLordDeployments", [&] { return empty->CreateThroneLordEntity() != nullptr; }},
        {"generatorDeployments", [&] { return empty->CreateGeneratorEntity() != nullptr; }},
        {"vexilPropsDeployments", [&] { return empty->CreateVexilPropsEntity() != nullptr; }},
        {"turretDeployments", [&] { return empty->CreateTurretEntity() != nullptr; }},
        {"turretCrossDeployments", [&] { return empty->CreateTurretCrossEntity() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_FALSE(c.pick());
        // The second call is needed to show that the warning is not repeated: two empty picks must
        // leave exactly one message for the list.
        EXPECT_FALSE(c.pick());
        EXPECT_EQ(log.Count(LogType::Warning, {"SpawnConfig_Empty", std::string(c.list) + ":"}), 1);
    }
    // Nine lists were asked twice each, and none of the eighteen calls may have used the random
    // source.
    EXPECT_EQ(random->draws, 0);

    // A deployment without units: the deployment is drawn, its empty list is named.
    RandomSpawnConfig hollow;
    // This config is not loaded from an asset, so the name expected in the warning is set by hand.
    hollow.name = "Hollow";
    // Creates two deployments whose entity lists are empty. The fixed answer 0 selects the first,
    // hence the index [0] in the expected warning.
    hollow.miteTrapDeployments.resize(2);
    EXPECT_EQ(hollow.CreateMiteTrapEntity(), nullptr);
    // The counter stood at 0 after the loop, so this is the draw for the deployment; the empty
    // unit list adds none.
    EXPECT_EQ(random->draws, 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Hollow", "miteTrapDeployments[0].entities"}), 1);
}

TEST_F(RandomSpawnTest, BrokenEntriesAreLoadErrorsNamingFileAndField)
{
    // A folder and registry of its own keep the deliberately broken assets apart from the
    // fixture's content.
    DefinitionFolder folder;
    // The warrior's definition the entries name: the folder's first asset.
    folder.Write("VexilWarriorDataBase", "Vexil Warrior", R"("resourcesPrefabPath": "Entities/VexilWarrior")");
    const std::string warrior = R"({"type": "VexilWarrior", "dataBase": "00000000-0000-4000-8000-000000000001"})";
    // Wraps one entry's JSON in a composition, so a row spells out only the entry it is about. The
    // last row writes its fields in full because it concerns a different list.
    const auto config = [&](const std::string& entry) {
        return R"("deployments": [{"entitiesData": [)" + entry + "]}]";
    };
    const struct {
        const char* name;
        std::string fields;
        const char* field;  // named by the error; null: loads
    } cases[] = {
        {"Fine", config(R"({"point": 1, "weight": 2, "min": 0, "max": 0, "entity": )" + warrior + "}"), nullptr},
        {"NegativePoint", config(R"({"point": -1, "weight": 2, "entity": )" + warrior + "}"), "point"},
        {"NegativeWeight", config(R"({"point": 1, "weight": -2, "entity": )" + warrior + "}"), "weight"},
        {"NegativeMin", config(R"({"min": -1, "entity": )" + warrior + "}"), "min"},
        {"NegativeMax", config(R"({"max": -3, "entity": )" + warrior + "}"), "max"},
        {"NoEntity", config(R"({"point": 1, "weight": 1})"), "entity"},
        {"UnknownClass", config(R"({"entity": {"type": "Nobody", "dataBase": "00000000-0000-4000-8000-000000000001"}})"),
         "entity"},
        {"NotAnEnemy", R"("miteTrapDeployments": [{"entities": [{"type": "Forgewright",
            "dataBase": "00000000-0000-4000-8000-000000000001"}]}])", "entities"},
    };
    // All files are written before the single load, so the row "Fine" also shows that a valid
    // asset loads beside broken ones.
    for (const auto& c : cases) folder.Write("RandomSpawnConfig", c.name, c.fields);
    folder.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool loaded = folder.registry.FindByName<RandomSpawnConfig>(c.name) != nullptr;
        // A broken asset must be absent from the registry as well as reported; a row without an
        // expected field must be present.
        EXPECT_EQ(loaded, c.field == nullptr);
        if (!c.field) continue;
        bool named = false;
        // File name and field have to occur in the same message. Two errors that each contain one
        // of them do not count.
        for (const std::string& error : folder.result.errors) {
            named = named || (error.find(std::string(c.name) + ".json") != std::string::npos &&
                              error.find(c.field) != std::string::npos);
        }
        EXPECT_TRUE(named) << c.field;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
