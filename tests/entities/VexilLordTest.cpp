#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/NodeSarcophagus.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordData.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilLordVelkhorData.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveTypes.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"

#include "TwoTurnEntries.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Saves::ISavedInjectable;

// The enemy lords spawned from the shipped definitions in the battle room of the grid tests.
class VexilLordTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        // The configuration's start-up turns the log off, as the shipped game does.
        Brasswick::Engine::Log::SetEnabled(true);
    }

    template <class E, class D>
    Entities::NodeControllable* Lord(const std::string& definition)
    {
        return units.Spawn<E>(*app, content.Named<D>(definition), definition, grid->GetNode(column++, 6), vexil);
    }
    // The record copied through the save serializer, as a battle save and load do.
    static std::shared_ptr<ISavedInjectable> ThroughSave(const std::shared_ptr<ISavedInjectable>& record)
    {
        std::shared_ptr<ISavedInjectable> source = record;
        std::shared_ptr<ISavedInjectable> loaded;
        const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(source, loaded);
        EXPECT_TRUE(result.ok) << result.error;
        return loaded;
    }

    int column = 2;
};

// What: every lord's taunt counter. Actions: spawn each of the six lords; advance its counter;
// save and restore its record. End state: 0 at set-up, the advanced value after the restore.
TEST_F(VexilLordTest, EveryLordStartsItsTauntsAtZeroAndKeepsTheCountThroughASave)
{
    using namespace Entities;
    const struct {
        const char* what;
        std::function<NodeControllable*()> spawn;
    } lords[] = {
        {"first", [this] { return Lord<VexilLordMorkhal, VexilLordMorkhalDataBase>("VexilLordMorkhal_Default"); }},
        {"second", [this] { return Lord<VexilLordSethnar, VexilLordSethnarDataBase>("VexilLordSethnar_Default"); }},
        {"third", [this] { return Lord<VexilLordQuthran, VexilLordQuthranDataBase>("VexilLordQuthran_Default"); }},
        {"fourth", [this] { return Lord<VexilLordAshbarad, VexilLordAshbaradDataBase>("VexilLordAshbarad_Default"); }},
        {"fifth", [this] { return Lord<VexilLordTirzhel, VexilLordTirzhelDataBase>("VexilLordTirzhel_Default"); }},
        {"overlord", [this] { return Lord<VexilLordVelkhor, VexilLordVelkhorDataBase>("VexilLordVelkhor_Default"); }},
    };
    for (const auto& lord : lords) {
        SCOPED_TRACE(lord.what);
        NodeControllable* unit = lord.spawn();
        ASSERT_NE(unit, nullptr);
        auto record = std::dynamic_pointer_cast<NodeVexilLordData>(unit->Data());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->tauntIndex, 0);
        record->tauntIndex = 3;
        auto loaded = ThroughSave(record);
        unit->Inject(0, loaded);
        ASSERT_EQ(unit->Data(), loaded);
        EXPECT_EQ(std::dynamic_pointer_cast<NodeVexilLordData>(loaded)->tauntIndex, 3);
    }
}

// What: the fourth lord's teleport state and its destroyed pillars over a save.
// Actions: spawn the lord; change its teleport count and field flag and list a pillar; save and
// restore. End state: 0 and off the field at set-up; both values back after the restore; no
// destroyed-pillar list after it.
TEST_F(VexilLordTest, TheFourthLordKeepsItsTeleportStateButNotItsDestroyedPillars)
{
    auto* lord = Lord<Entities::VexilLordAshbarad, Entities::VexilLordAshbaradDataBase>("VexilLordAshbarad_Default");
    ASSERT_NE(lord, nullptr);
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(lord->Data());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->teleportState, 0);
    EXPECT_FALSE(record->IsInBattleField);
    record->teleportState = 2;
    record->IsInBattleField = true;
    record->AddAshbaradPillar(nullptr);
    auto loaded = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(ThroughSave(record));
    ASSERT_NE(loaded, nullptr);
    lord->Inject(0, loaded);
    EXPECT_EQ(loaded->teleportState, 2);
    EXPECT_TRUE(loaded->IsInBattleField);
    EXPECT_FALSE(loaded->destroyedPillars.has_value()) << "not saved: absent after a load";
}

// What: the second lord's sarcophagi. Actions: spawn it with an entity naming two sarcophagi and
// a count, then with a negative count; restore a record, then one saved with a negative count.
// End state: the list and count are copied; a negative count reads as 0 with a warning naming
// the lord; a restore carries the live list and reads a negative saved count as 0.
TEST_F(VexilLordTest, TheSecondLordTakesItsSarcophagiFromItsEntity)
{
    const auto spawn = [&](int count, const std::string& name) -> Entities::NodeVexilLordSethnar* {
        auto entity = std::make_shared<Entities::VexilLordSethnar>();
        entity->RefData(content.Named<Entities::VexilLordSethnarDataBase>("VexilLordSethnar_Default"));
        for (const char* box : {"BoxA", "BoxB"}) {
            entity->sarcophagusToOpen.emplace_back(
                scene->CreateGameObject(name + box)->AddComponent<Entities::NodeSarcophagus>());
        }
        entity->nbSarcophagusToOpen = count;
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.Keep(entity);
        Entities::NodeVexilLordSethnar* lord = entity->GetNodeComponent();
        if (lord) {
            lord->GetGameObject()->SetName(name);
            Exploration::Tasks::TaskObjectInitialize::Initialize(*lord->GetGameObject());
        }
        return lord;
    };
    const auto recordOf = [](Entities::NodeVexilLordSethnar* lord) {
        return std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(lord->Data());
    };

    Entities::NodeVexilLordSethnar* lord = spawn(1, "Sethnar");
    ASSERT_NE(lord, nullptr);
    auto record = recordOf(lord);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->nbSarcophagusToOpen, 1);
    ASSERT_EQ(record->sarcophagusToOpen.size(), 2u);
    EXPECT_NE(record->sarcophagusToOpen[0].Get(), nullptr);
    EXPECT_FALSE(record->hasBeenHit);

    record->nbSarcophagusToOpen = -2;
    auto loaded = std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(ThroughSave(record));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->nbSarcophagusToOpen, 0) << "a negative saved count";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"nbSarcophagusToOpen", "-2"}), 1);
    EXPECT_TRUE(loaded->sarcophagusToOpen.empty()) << "the list is not saved";
    lord->Inject(0, loaded);
    ASSERT_EQ(loaded->sarcophagusToOpen.size(), 2u) << "carried from the live record";
    EXPECT_EQ(loaded->sarcophagusToOpen[1].Get(), record->sarcophagusToOpen[1].Get());

    log.entries.clear();
    Entities::NodeVexilLordSethnar* negative = spawn(-1, "Sethnar2");
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(recordOf(negative)->nbSarcophagusToOpen, 0);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Lord '", "nbSarcophagusToOpen", "-1"}), 1) << "naming the lord";
}

// What: the overlord's turn entries, from the shipped definition and from one whose initiative
// attribute is 30. Actions: walk its entries twice; build a turn order with it and the warrior and
// take the entries one by one until the full turn's end. End state: -1000 then +1000 on every
// walk, new entries each time; it plays twice in the full turn, at +1000 and then at -1000.
TEST_F(VexilLordTest, TheOverlordActsTwiceInEveryFullTurn)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    for (const char* definition : {"VexilLordVelkhor_Default", "TestUnit_VexilLordVelkhor_Initiative30"}) {
        SCOPED_TRACE(definition);
        Entities::NodeControllable* unit = Lord<Entities::VexilLordVelkhor, Entities::VexilLordVelkhorDataBase>(definition);
        ASSERT_NE(unit, nullptr);
        EntityTests::ExpectTwoNewEntriesPerWalk(unit);
        EXPECT_EQ(EntityTests::PlayedInOneFullTurn(*turns, unit, warrior), (std::vector<int>{1000, -1000}));
    }
}

} // namespace
} // namespace SkillTaskBaseTests
