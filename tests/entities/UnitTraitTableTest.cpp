/*
 * Checks that UnitTraitTable and live units agree: for each row a unit of its kind is spawned, and
 * what the unit answers is compared with what the row says. The fixture loads the test definitions
 * and fixes language and random source; Spawners maps a row's kind to a function that spawns it,
 * while KillActionClass and CheckRevival turn row values into expected behaviour. The main test
 * takes each unit from spawn through save and restore to destruction and changes it on the way, so
 * its blocks depend on their order. Two smaller tests cover classes without a row and a unit
 * without renderer.
 */
#include "UnitKindFixture.h"

#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "actions/ActionNodeMitesKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"
#include "actions/ActionNodeVexilOrrivaxKilled.h"
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"
#include "actions/ActionNodeVexilRavagerKilled.h"
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeLumivellRadius.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/Brulgoth.h"
#include "entities/Drudge.h"
#include "entities/Forgewright.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/INodeHacker.h"
#include "entities/INodePlayable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiForgewright.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneThrandel.h"
#include "entities/Node.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeControllableHackerData.h"
#include "entities/NodeMites.h"
#include "entities/UlmarothRobot.h"
#include "entities/UnitTraitTable.h"
#include "entities/VexilDeathlessNerrow.h"
#include "entities/VexilDeathlessZorrik.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilLord.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilMite.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilSentinelPc.h"
#include "entities/VexilSentinelThalvern.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanSpear.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilWarrior.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "platform/core/Random.h"
#include "saves/SavesContent.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Cindral::Config::Search;
using U = UnitTraits;

// The 39 kinds spawned from the small definitions of tests/content/testing/units (every one allows
// revival, is metallic, has a data-net radius of 2.5 and an armour range of 2 to 4, over the
// shipped templates), by their entity, and initialised as the mission does.
class UnitTraitTableTest : public UnitKindFixture {
protected:
    void SetUp() override
    {
        UnitKindFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The commander's template carries its save identifier.
        ASSERT_TRUE(Cindral::Saves::SavesContent::RegisterComponents(app->Components()));
        // The units are loaded after the component registration above, since their templates name
        // components that must be known by then.
        const auto loaded = registry->Load(contentRoot / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        // The reset comes first so that the language set next starts from a clean manager and not
        // from what an earlier test left in it.
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        // The initiative jitter and armour draws answer the same point of their ranges.
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0x9E3779B9u));
    }
    // The random source and the localisation manager are reached through static calls and outlive
    // the fixture object. Left as they are, the fixed draws and the language would carry over into
    // whichever test runs next in the process.
    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        Brasswick::Engine::LocalizationManager::Reset();
        UnitKindFixture::TearDown();
    }

    // Pairs a table kind with a deferred spawn of entity type E. The two names are passed
    // separately because they needn't match: the kind "NodeMites" goes with the entity
    // "VexilMite", whose definition is "TestUnit_VexilMite".
    template <class E>
    std::pair<std::string, std::function<NodeControllable*()>> Kind(std::string kind, std::string entity)
    {
        // The lambda copies the entity name, since the parameter is gone by the time it runs, but
        // keeps only a pointer to the fixture, so the map must not outlive the test. Nothing is
        // spawned until the function is called.
        return {std::move(kind), [this, entity] { return Spawn<E>("TestUnit_" + entity); }};
    }

    // The unit of each kind of the table, by the kind's scene component class.
    std::map<std::string, std::function<NodeControllable*()>> Spawners()
    {
        // The keys must be spelled exactly as the rows' kinds, because the main test looks them up
        // by row.kind. A std::map keeps just one entry for a repeated key, so a kind entered twice
        // would lower the size that the end of that test compares.
        return {
            Kind<Forgewright>("NodeForgewright", "Forgewright"),
            Kind<Drudge>("NodeDrudge", "Drudge"),
            Kind<MorvaneInfiltrator>("NodeMorvaneInfiltrator", "MorvaneInfiltrator"),
            Kind<MorvaneThrandel>("NodeMorvaneThrandel", "MorvaneThrandel"),
            Kind<HalvanniRanger>("NodeHalvanniRanger", "HalvanniRanger"),
            Kind<HalvanniRangerMelee>("NodeHalvanniRangerMelee", "HalvanniRangerMelee"),
            Kind<HalvanniVanguard>("NodeHalvanniVanguard", "HalvanniVanguard"),
            Kind<HalvanniVanguardMelee>("NodeHalvanniVanguardMelee", "HalvanniVanguardMelee"),
            Kind<Brulgoth>("NodeBrulgoth", "Brulgoth"),
            Kind<UlmarothRobot>("NodeUlmarothRobot", "UlmarothRobot"),
            Kind<VexilWarrior>("NodeVexilWarrior", "VexilWarrior"),
            Kind<VexilHelmrik>("NodeVexilHelmrik", "VexilHelmrik"),
            Kind<VexilSepulchanShield>("NodeVexilSepulchanShield", "VexilSepulchanShield"),
            Kind<VexilSepulchanSpear>("NodeVexilSepulchanSpear", "VexilSepulchanSpear"),
            Kind<VexilSentinelPc>("NodeVexilSentinelPc", "VexilSentinelPc"),
            Kind<VexilSentinelThalvern>("NodeVexilSentinelThalvern", "VexilSentinelThalvern"),
            Kind<VexilDeathlessNerrow>("NodeVexilDeathlessNerrow", "VexilDeathlessNerrow"),
            Kind<VexilDeathlessZorrik>("NodeVexilDeathlessZorrik", "VexilDeathlessZorrik"),
            Kind<VexilLord>("NodeVexilLord", "VexilLord"),
            Kind<VexilUmbrath>("NodeVexilUmbrath", "VexilUmbrath"),
            Kind<VexilSorveth>("NodeVexilSorveth", "VexilSorveth"),
            Kind<VexilRaggant>("NodeVexilRaggant", "VexilRaggant"),
            Kind<VexilMite>("NodeMites", "VexilMite"),
            Kind<VexilSpindrelScythid>("NodeVexilSpindrelScythid", "VexilSpindrelScythid"),
            Kind<VexilSpindrelCrawlith>("NodeVexilSpindrelCrawlith", "VexilSpindrelCrawlith"),
            Kind<VexilSpindrelRevenant>("NodeVexilSpindrelRevenant", "VexilSpindrelRevenant"),
            Kind<VexilRavager>("NodeVexilRavager", "VexilRavager"),
            Kind<VexilRavagerHeavy>("NodeVexilRavagerHeavy", "VexilRavagerHeavy"),
            Kind<VexilOrrivax>("NodeVexilOrrivax", "VexilOrrivax"),
            Kind<VexilOrrivaxFireballMoveable>("NodeVexilOrrivaxFireballMoveable", "VexilOrrivaxFireballMoveable"),
            Kind<VexilLordMorkhal>("NodeVexilLordMorkhal", "VexilLordMorkhal"),
            Kind<VexilLordSethnar>("NodeVexilLordSethnar", "VexilLordSethnar"),
            Kind<VexilLordQuthran>("NodeVexilLordQuthran", "VexilLordQuthran"),
            Kind<VexilLordAshbarad>("NodeVexilLordAshbarad", "VexilLordAshbarad"),
            Kind<VexilLordVelkhor>("NodeVexilLordVelkhor", "VexilLordVelkhor"),
            Kind<VexilLordTirzhel>("NodeVexilLordTirzhel", "VexilLordTirzhel"),
            Kind<KyrathiDrudge>("NodeKyrathiDrudge", "KyrathiDrudge"),
            Kind<KyrathiForgewright>("NodeKyrathiForgewright", "KyrathiForgewright"),
            Kind<KyrathiBoss>("NodeKyrathiBoss", "KyrathiBoss"),
        };
    }

    // Gives the exact class expected from GetActionKill for a row's death action. A new
    // KILL_ACTION enumerator needs a case here; without one it falls through to the default class
    // and the comparison fails for a unit that answers with its own action.
    static std::type_index KillActionClass(U::KILL_ACTION action)
    {
        switch (action) {
        case U::KILL_ACTION::MITES: return typeid(Actions::ActionNodeMitesKilled);
        case U::KILL_ACTION::SPINDREL_REVENANT: return typeid(Actions::ActionNodeVexilSpindrelRevenantKilled);
        case U::KILL_ACTION::RAVAGER: return typeid(Actions::ActionNodeVexilRavagerKilled);
        case U::KILL_ACTION::RAVAGER_HEAVY: return typeid(Actions::ActionNodeVexilRavagerHeavyKilled);
        case U::KILL_ACTION::ORRIVAX: return typeid(Actions::ActionNodeVexilOrrivaxKilled);
        case U::KILL_ACTION::ORRIVAX_FIREBALL_MOVEABLE:
            return typeid(Actions::ActionNodeVexilOrrivaxFireballMoveableKilled);
        case U::KILL_ACTION::DEFAULT: break;
        }
        return typeid(Actions::ActionINodeDestroyableKilledDefault);
    }

    // Revival as the row says, on a definition that allows it: none, once, again after one.
    static void CheckRevival(NodeControllable& unit, const U& row)
    {
        using R = U::REVIVABLE;
        // Stays null for rows outside the two reanimation forms; it is dereferenced further down
        // only for REANIMATION_PROTOCOL, where the block below has filled it.
        std::shared_ptr<Data::BuffReanimationProtocolBeginTurn> protocol;
        if (row.revivable == R::REANIMATION_PROTOCOL || row.revivable == R::REANIMATION_PROTOCOL_ONCE) {
            EXPECT_FALSE(unit.IsReviveable()) << "without its reanimation buff, whatever the definition says";
            auto added = std::make_shared<Data::BuffReanimationProtocolBeginTurn>();
            // A maximum of 1 makes a single counted reanimation enough to use the buff up, which
            // the last step for REANIMATION_PROTOCOL relies on.
            added->reanimationMax = 1;
            // The pointer kept is the one Add returns and not the one passed in, so the count
            // changed later belongs to the buff the unit reports. The cast gives null if Add
            // returns nothing or another class.
            protocol = std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(unit.GetBuffs().Add(added));
            ASSERT_NE(protocol, nullptr);
        }
        EXPECT_TRUE(unit.IsReviveable()) << "before any revival";
        unit.Revive();
        EXPECT_EQ(unit.GetRevivedTimes(), 1);
        // The commander's rule counts the buff's reanimations, not the unit's revivals.
        EXPECT_EQ(unit.IsReviveable(), row.revivable == R::ALWAYS || row.revivable == R::REANIMATION_PROTOCOL)
            << "after one revival";
        // Up to here Revive has raised the unit's own count to 1 while the rule still answers
        // true. Setting the buff's count to 1, equal to its maximum of 1, is what turns the answer
        // to false.
        if (row.revivable == R::REANIMATION_PROTOCOL) {
            protocol->reanimationCount = 1;
            EXPECT_FALSE(unit.IsReviveable()) << "its reanimations used up";
        }
        if (row.revivable == R::STANDARD) {
            // The revival count goes back to 0 first. With it still at 1 the unit would answer
            // false for having been revived already, and the check of the definition flag would
            // prove nothing.
            unit.Record().revivedTimes = 0;
            unit.Record().isRevivable = false;
            EXPECT_FALSE(unit.IsReviveable()) << "a definition without revival";
        }
    }
};

// What: every row of the trait table, on its kind spawned from content. Actions: spawn and
// initialise each kind, read its answers, restore it through a save, destroy it. Expected: its
// exact class has its row; its interfaces are those of the row's forms (by cast); it is in the
// unit's containers, in the collectables only with T and in the swarms only as the swarm, and
// in none once destroyed; its record is of the row's set-up, initialisation and restore forms;
// revival, metal, default hit and search points and death action follow the row.
TEST_F(UnitTraitTableTest, EveryKindAnswersByItsRow)
{
    // Built once for the whole walk. Each function in it spawns when its row comes up, and that
    // unit is destroyed at the end of the same pass.
    const auto spawners = Spawners();
    // Adding a row means changing this number and adding an entry to Spawners; the number alone
    // gets past this line but stops at the lookup below.
    ASSERT_EQ(UnitTraitTable::Rows().size(), 39u);
    std::set<std::string> walked;
    // The row is held by reference because the checks below compare addresses: a copy would have
    // another address and fail each of them.
    for (const U& row : UnitTraitTable::Rows()) {
        SCOPED_TRACE(row.kind);
        const auto spawner = spawners.find(row.kind);
        ASSERT_NE(spawner, spawners.end()) << "no unit for the row";
        // Records the kind only after its spawner was found, so the set can hold nothing but keys
        // of the map. The size check after the loop depends on that.
        walked.insert(row.kind);
        NodeControllable* unit = spawner->second();
        ASSERT_NE(unit, nullptr);

        // The row is the exact class's, and the class is registered under the row's name.
        EXPECT_EQ(UnitTraitTable::Find(typeid(*unit)), &row);
        // Comparing addresses rather than contents tells this row apart from another one with
        // equal values, and from the standard row that a class without an entry gets.
        EXPECT_EQ(&UnitTraitTable::Of(*unit), &row);
        EXPECT_EQ(UnitTraitTable::Find(std::string_view(row.kind)), &row);
        const auto made = app->Components().Create(row.kind);
        ASSERT_NE(made, nullptr) << "registered under its row's name";
        // Dereferencing both pointers makes typeid report the dynamic classes, so a base or
        // derived class registered under the kind's name would fail.
        EXPECT_EQ(std::type_index(typeid(*made)), std::type_index(typeid(*unit)));

        // Interfaces by cast.
        auto* collectable = dynamic_cast<INodeTacticalPointCollectable*>(unit);
        auto* hacker = dynamic_cast<INodeHacker*>(unit);
        // Equality works both ways: a missing interface fails, and so does an interface the row
        // doesn't list. The checks below have the same form.
        EXPECT_EQ(collectable != nullptr, row.Has(U::T));
        EXPECT_EQ(hacker != nullptr, row.Has(U::H_TROOP) || row.Has(U::H_CMD) || row.Has(U::H_ENEMY));
        EXPECT_EQ(dynamic_cast<INodePlayable*>(unit) != nullptr, row.Has(U::P));
        EXPECT_EQ(unit->FindFmodAttachable() != nullptr, row.Has(U::S));
        if (hacker) {
            // A hacker must lead back to the very unit it was cast from, not merely to some
            // controllable.
            EXPECT_EQ(hacker->GetINodeControllable(), unit);
            if (row.Has(U::H_TROOP)) {
                EXPECT_FALSE(hacker->CanCollect());
                EXPECT_EQ(hacker->GetMaxCollectPerTurn(), 0);
            } else if (row.Has(U::H_CMD)) {
                EXPECT_TRUE(hacker->CanCollect());
                // The largest 32-bit signed int, so in practice no limit per turn; the troop form
                // above has 0 and the enemy form below a finite limit.
                EXPECT_EQ(hacker->GetMaxCollectPerTurn(), 2147483647);
            } else {
                EXPECT_TRUE(hacker->CanCollect());
                EXPECT_EQ(hacker->GetMaxCollectPerTurn(), 10000);
                // Reached only by H_ENEMY rows, as long as the hacker check above held: the troop
                // and commander forms have been dealt with by then.
                EXPECT_EQ(hacker->GetNbCollect(), 1000);
                EXPECT_EQ(hacker->GetRadiusMax(), 1.0f);
            }
        }

        // Containers, by the entries taken while the unit lives.
        INodeControllable* controllable = unit;
        // The interface pointers are taken once, here, because held runs again after the unit is
        // destroyed. A dynamic_cast, or a conversion to a virtual base, reads the object itself
        // and must not be done on a dead one.
        INodeSkillable* skillable = unit;
        INodeSaveable* saveable = unit;
        INodeLumivellable* lumivellable = unit;
        INodeBuffable* buffable = unit;
        INodeDestroyable* destroyable = unit;
        auto* swarm = dynamic_cast<NodeMites*>(unit);
        // Everything is captured by reference and looked up at the time of the call, so the same
        // lambda answers both for the living unit and after its destruction.
        const auto held = [&] {
            // Eight answers in a fixed order that the expected vectors must follow. The last two
            // begin with a null test, so a unit without that interface counts as not held and no
            // null pointer is looked up.
            return std::vector<bool>{Search::INodeControllables.Holds(controllable), Search::INodeSkillables.Holds(skillable),
                                     Search::INodeSaveables.Holds(saveable),         Search::INodeLumivellables.Holds(lumivellable),
                                     Search::INodeBuffables.Holds(buffable),         Search::INodeDestroyables.Holds(destroyable),
                                     collectable && Search::INodeTacticalPointCollectables.Holds(collectable),
                                     swarm && Search::NodeMites.Holds(swarm)};
        };
        // Going through std::string compares the characters of the name, whichever string form the
        // row stores.
        const bool isSwarm = std::string(row.kind) == "NodeMites";
        // A kind with T that isn't the swarm expects seven times true and then false; one without
        // T that isn't the swarm expects six times true and twice false.
        EXPECT_EQ(held(), (std::vector<bool>{true, true, true, true, true, true, row.Has(U::T), isSwarm}));

        // Record forms.
        NodeControllableData& record = unit->Record();
        // The form of the record shows in its class: each cast gives null when the record lacks
        // those fields. The cases below assert the pointer before reading through it.
        auto* pointsRecord = dynamic_cast<NodeControllableCollectableData*>(&record);
        auto* hackerRecord = dynamic_cast<NodeControllableHackerData*>(&record);
        switch (row.setup) {
        case U::SETUP::N:
            EXPECT_EQ(pointsRecord, nullptr) << "no cognition fields";
            EXPECT_EQ(hackerRecord, nullptr);
            break;
        case U::SETUP::N_P:
            ASSERT_NE(pointsRecord, nullptr);
            EXPECT_EQ(pointsRecord->tacticalPointMax, 1);
            EXPECT_EQ(pointsRecord->tacticalPoint, 1);
            break;
        case U::SETUP::N_R:
            ASSERT_NE(hackerRecord, nullptr);
            EXPECT_NE(hackerRecord->lumivellRadius, nullptr);
            break;
        // The record's class isn't checked for this form; the checks after the switch still apply
        // to it.
        case U::SETUP::OWN: break;
        }
        EXPECT_EQ(record.unitName, record.GetDefinition()->unitName);
        auto& attributes = unit->GetAttributes();
        // Read before CheckRevival adds a buff, so the values are those that initialisation left.
        // I0 leaves both attributes at 0, while the other forms take the radius from the
        // definition. The values 2.5 and 1 are exact in binary, so plain equality is enough for
        // the floats.
        if (row.initialize == U::INITIALIZE::I0) {
            EXPECT_EQ(attributes.GetValue<Data::AttributeLumivellRadius>(), 0.0f);
            EXPECT_EQ(attributes.GetValue<Data::AttributeCognitionPointCollect>(), 0.0f);
        } else {
            EXPECT_EQ(attributes.GetValue<Data::AttributeLumivellRadius>(), 2.5f);
            EXPECT_EQ(attributes.GetValue<Data::AttributeCognitionPointCollect>(), 1.0f);
        }

        // The commanders pay tactical points for extra moves (no campaign: the option reads 1).
        const bool commander = std::string(row.kind) == "NodeForgewright" || std::string(row.kind) == "NodeKyrathiForgewright";
        EXPECT_EQ(unit->CanUseTacticalPoint(), commander);

        // Revival, metal, points, death: what the unit base reads from the row.
        CheckRevival(*unit, row);
        // With a metallic definition a FLAG row answers true and the other rows false. Clearing
        // the flag next must bring false for both, which shows that FLAG follows the record rather
        // than a constant.
        EXPECT_EQ(unit->IsMetalic(), row.metallic == U::METALLIC::FLAG) << "on a metallic definition";
        unit->Record().isMetalic = false;
        EXPECT_FALSE(unit->IsMetalic());
        const auto hitPoints = unit->GetHitPoints();
        // Fatal, because front() on an empty vector further down would be undefined behaviour.
        ASSERT_FALSE(hitPoints.empty());
        ASSERT_NE(unit->GetDefaultHitPoint(), nullptr);
        // A FIELD row has a point of its own, recognised by the name of its object; for other rows
        // the default is the first of the list, compared as the same object.
        if (row.hitPoint == U::HIT_POINT::FIELD) {
            EXPECT_EQ(unit->GetDefaultHitPoint()->Name(), "DefaultHitPoint");
        } else {
            EXPECT_EQ(unit->GetDefaultHitPoint(), hitPoints.front());
        }
        ASSERT_NE(unit->GetDefaultSearchPoint(), nullptr);
        if (row.searchPoint == U::SEARCH_POINT::FIELD) {
            EXPECT_EQ(unit->GetDefaultSearchPoint()->Name(), "DefaultSearchPoint");
        } else {
            EXPECT_EQ(unit->GetDefaultSearchPoint(), unit->GetGameObject()) << "base none: the unit's transform";
        }
        const auto kill = unit->GetActionKill();
        ASSERT_NE(kill, nullptr);
        EXPECT_EQ(std::type_index(typeid(*kill)), KillActionClass(row.killAction));
        // The first action is still held by kill while the second is made, so a new object can't
        // reuse its address and pass for the same one.
        EXPECT_NE(unit->GetActionKill(), kill) << "a new one per call";

        // Restore: the name term is carried over; J+R builds the loaded record's own researcher.
        const std::string name = unit->GetName();
        // Copied before the restore, since the unit has another record afterwards and hackerRecord
        // would still point at the old one. It is null for units without a hacker record.
        const auto researcher = hackerRecord ? hackerRecord->lumivellRadius : nullptr;
        // The helper's fatal assertions end only the helper. The wrapper stops this test as well,
        // so nothing below reads a unit that is half restored.
        ASSERT_NO_FATAL_FAILURE(RestoreThroughSave(*unit));
        EXPECT_EQ(unit->GetName(), name);
        if (row.inject == U::INJECT::J_R) {
            // The record is fetched from the unit again, because the point is the one that was
            // loaded. Its researcher must exist and differ from the one copied above; sharing the
            // old one would fail the last check.
            auto* loaded = dynamic_cast<NodeControllableHackerData*>(&unit->Record());
            ASSERT_NE(loaded, nullptr);
            EXPECT_NE(loaded->lumivellRadius, nullptr);
            EXPECT_NE(loaded->lumivellRadius, researcher);
        }

        GameObject::Destroy(unit->GetGameObject());
        // The containers are checked after one tick, so leaving them may take until the end of
        // that tick. From here on the unit must not be dereferenced.
        app->Tick();
        EXPECT_EQ(held(), std::vector<bool>(8, false)) << "in no container once destroyed";
    }
    // Each walked name is a key of the map, so equal sizes mean equal sets. A row repeated in the
    // table would be counted once and leave walked at 38 against 39 spawners.
    EXPECT_EQ(walked.size(), spawners.size()) << "every kind has a row";
}

// A class derived from a kind is not that kind: it has no row and answers as the standard unit;
// registered as a component, the start-up check names it.
class DerivedSpearGuard : public NodeVexilSepulchanSpear {};
// Covers the other way to lack a row: it derives straight from the unit base, which has none
// either, whereas the class above has a base with a row.
class NodeUnlistedKind : public NodeControllable {};

TEST_F(UnitTraitTableTest, AClassWithoutARowIsStandardAndFailsTheStartUpCheck)
{
    EXPECT_EQ(UnitTraitTable::Find(typeid(DerivedSpearGuard)), nullptr);
    // The base does have a row, so the null above comes from matching the exact class and not from
    // a missing entry.
    EXPECT_NE(UnitTraitTable::Find(typeid(NodeVexilSepulchanSpear)), nullptr);
    EXPECT_EQ(UnitTraitTable::Find(typeid(NodeControllable)), nullptr);
    // A plain local object attached to no game object is enough, since the row is chosen by its
    // dynamic class.
    DerivedSpearGuard derived;
    EXPECT_EQ(&UnitTraitTable::Of(derived), &UnitTraitTable::Standard());

    EXPECT_TRUE(UnitTraitTable::CheckRegistered(app->Components())) << "the game's own kinds all have rows";
    // Sets the starting point for the counts below: the log isn't cleared in between, so the
    // errors counted later come from the second registry.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // A registry of its own keeps the two row-less classes out of the application's. The real
    // kinds are registered in it too, so the check has to pick the two out from among the valid
    // ones.
    Brasswick::Engine::ComponentRegistry components;
    ASSERT_TRUE(Cindral::Dungeon::Entities::EntityContent::RegisterComponents(components));
    ASSERT_TRUE(components.Register<DerivedSpearGuard>("NodeDerivedSpearGuard"));
    ASSERT_TRUE(components.Register<NodeUnlistedKind>("NodeUnlistedKind"));
    EXPECT_FALSE(UnitTraitTable::CheckRegistered(components));
    EXPECT_EQ(log.Count(LogType::Error, {"NodeDerivedSpearGuard"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"NodeUnlistedKind"}), 1);
    // One error for each class and two in total, so none of the kinds with a row was reported
    // along with them.
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

// A unit without node renderer has no hit points, and its default hit point is none.
TEST_F(UnitTraitTableTest, AUnitWithoutNodeRendererHasNoHitPoints)
{
    GameObject* object = scene->CreateGameObject("Bare");
    // Only the node and the unit are added, in place of spawning from a template, which is how the
    // unit comes to have no renderer.
    object->AddComponent<Node>();
    auto* warrior = object->AddComponent<NodeVexilWarrior>();
    Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    EXPECT_TRUE(warrior->GetHitPoints().empty());
    // The default is the first of an empty list here, so the unit has to answer null rather than
    // read the front.
    EXPECT_EQ(warrior->GetDefaultHitPoint(), nullptr);
    // Asks again through the other interface that offers the same call, so both ways in must give
    // the empty list.
    EXPECT_TRUE(static_cast<INodeTacticalPointCollectable*>(warrior)->GetHitPoints().empty());
}

} // namespace
} // namespace EntityTests
