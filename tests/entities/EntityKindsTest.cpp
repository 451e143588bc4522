/*
 * Runs a table of entity kinds through gtest checks on type, troop flags, side interfaces,
 * translated name and the record that set-up fills. A row holds a maker that can build its entity
 * in two ways: bare with its definition copied, or spawned with a node from a template. The two
 * table-driven tests use one way each, and the remaining tests pick single kinds to look at
 * definition copies, buff targeting, class defaults, boss records and map object records. Data
 * runs from the shared definition to the entity's own copy and then to the node's record, so a
 * definition has to be given before set-up.
 */
#include "EntityTestSupport.h"

#include "data/BuffConstraintCindralTroops.h"
#include "entities/IEntityCindral.h"
#include "entities/IEntityMite.h"
#include "entities/IEntityVexil.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSaveable.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/NodeThroneData.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "helpers/Search.h"
#include "platform/localization/LocalizationManager.h"
#include "saves/SavesContent.h"
#include "entities/AshbaradPillar.h"
#include "entities/Barrier.h"
#include "entities/BarrierWall.h"
#include "entities/Brulgoth.h"
#include "entities/Drudge.h"
#include "entities/Forgewright.h"
#include "entities/Generator.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiForgewright.h"
#include "entities/MitesTrap.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneThrandel.h"
#include "entities/Orbdrone.h"
#include "entities/RaggantSpawn.h"
#include "entities/Sarcophagus.h"
#include "entities/Throne.h"
#include "entities/UlmarothRobot.h"
#include "entities/VexilArchive.h"
#include "entities/VexilComputer.h"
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
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilProps.h"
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
#include "entities/VexilTacticalPointCollectableArchive.h"
#include "entities/VexilTurret.h"
#include "entities/VexilTurretCross.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilWarrior.h"

#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace {

using namespace Cindral::Dungeon::Entities;
using TYPE = EntityDataBase::TYPE;

// Adds to the content fixture the row table shared by two tests, a helper that sets a boss's node
// up a second time, and a lookup of the entity bound to a node.
class EntityKindsTest : public EntityTests::ContentFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the registration after it uses the fixture's app. A
        // failed assertion in SetUp makes gtest skip the test body, so no test runs without the
        // component registered.
        ContentFixture::SetUp();
        // The commander's template carries its save identifier.
        ASSERT_TRUE(::Cindral::Saves::SavesContent::RegisterComponents(app->Components()));
    }

    // A kind's entity over the named definition: made, given its definition, and, when asked,
    // set up (the copy made) or spawned from its template.
    struct Maker {
        // Holds the pointer from typeid(E).name(), which points to static storage and so stays
        // valid after the maker is copied. The text is whatever the compiler gives and serves only
        // to tell classes apart.
        const char* kind;
        std::string definition;
        // Takes the running test as a parameter instead of capturing it, which lets the static
        // Rows() build makers without a fixture object.
        std::function<std::shared_ptr<IEntity>(EntityKindsTest&, bool spawn)> make;
    };

    // Builds the maker for entity class E. Only the class and the definition name are written in a
    // row, since the definition's type is worked out from E itself.
    template <class E>
    static Maker Kind(std::string definition)
    {
        // The lambda captures the name by value, because it is called long after Kind has returned
        // and its parameter is gone.
        return {typeid(E).name(), definition, [definition](EntityKindsTest& test, bool spawn) -> std::shared_ptr<IEntity> {
                    if (spawn) return test.SpawnEntity<E>(definition);
                    auto entity = std::make_shared<E>();
                    // The definition type is read from what GetRefData() points to: for
                    // HalvanniRanger it is HalvanniRangerDataBase. The call sits inside decltype
                    // and is not evaluated, so it does no harm that the entity has no definition
                    // yet at this point.
                    entity->RefData(test.Definition<typename std::remove_cvref_t<decltype(*entity->GetRefData())>>(definition));
                    // With no definition Setup is skipped, and the entity goes back to the caller
                    // as it is. The type test then stops at its own check on RefData() and names
                    // the row.
                    if (entity->RefData()) entity->Setup();
                    return entity;
                }};
    }

    // Picks the interfaces expected of an entity. Cindral, Vexil, Mite and Sect are controllable
    // and Object is not; Mite counts as Vexil as well, and Sect has neither the Cindral nor the
    // Vexil interface.
    enum class Side { Cindral, Vexil, Mite, Sect, Object };
    // Expected answers of IsTroop, IsHalvanni and GetCognitionDeploymentCost, asked through
    // IEntityCindral. The soldier flag stands for IsHalvanni and is true only in the four Halvanni
    // rows.
    struct PlayerAnswers {
        bool troop;
        bool soldier;
        int cost;
    };
    // One expected result per entity class. The cindral answers must be present exactly when the
    // side is Cindral, because the type test asserts that the two agree before it reads them.
    struct Row {
        Maker maker;
        TYPE type;
        // The answer expected from IEntity::IsTroop, which does not depend on the side: both
        // ravagers and KyrathiDrudge are true here although they are not player units.
        bool definitionTroop;
        Side side;
        std::optional<PlayerAnswers> cindral;
    };

    // Builds the table anew on each call. The rows hold makers and not entities, so nothing made
    // by one test reaches another through it.
    static std::vector<Row> Rows()
    {
        // A new kind needs one row, with a class not listed yet. The name must be the content's
        // own spelling, which follows no single pattern: "Vexil Mite" has a space,
        // "VexilLord_Default" a suffix and "Troop_Drudge" a prefix. The fields after the maker are
        // type, troop flag, side and player answers; Forgewright shows that a player unit can be
        // no troop and cost 0.
        return {
        {Kind<Forgewright>("Forgewright_Aldren"), TYPE::FORGEWRIGHT, false, Side::Cindral, PlayerAnswers{false, false, 0}},
        {Kind<Drudge>("Troop_Drudge"), TYPE::DRUDGE, true, Side::Cindral, PlayerAnswers{true, false, 1}},
        {Kind<HalvanniRanger>("Troop_HalvanniRanger"), TYPE::HALVANNI_RANGER, true, Side::Cindral, PlayerAnswers{true, true, 2}},
        {Kind<HalvanniRangerMelee>("Troop_HalvanniRangerMelee"), TYPE::HALVANNI_RANGER_MELEE, true, Side::Cindral, PlayerAnswers{true, true, 2}},
        {Kind<HalvanniVanguard>("Troop_HalvanniVanguard"), TYPE::HALVANNI_VANGUARD, true, Side::Cindral, PlayerAnswers{true, true, 2}},
        {Kind<HalvanniVanguardMelee>("Troop_HalvanniVanguardMelee"), TYPE::HALVANNI_VANGUARD_MELEE, true, Side::Cindral, PlayerAnswers{true, true, 2}},
        {Kind<Brulgoth>("Troop_Brulgoth"), TYPE::BRULGOTH, true, Side::Cindral, PlayerAnswers{true, false, 4}},
        {Kind<UlmarothRobot>("Troop_UlmarothRobot"), TYPE::ULMAROTH_ROBOT, true, Side::Cindral, PlayerAnswers{true, false, 3}},
        {Kind<MorvaneInfiltrator>("Troop_MorvaneInfiltrator"), TYPE::MORVANE_INFILTRATOR, true, Side::Cindral, PlayerAnswers{true, false, 3}},
        {Kind<MorvaneThrandel>("Troop_MorvaneThrandel"), TYPE::MORVANE_THRANDEL, true, Side::Cindral, PlayerAnswers{true, false, 4}},
        {Kind<VexilSpindrelCrawlith>("VexilSpindrelCrawlith_Default"), TYPE::VEXIL_SPINDREL_CRAWLITH, false, Side::Vexil, std::nullopt},
        {Kind<VexilRaggant>("Vexil Raggant"), TYPE::VEXIL_RAGGANT, false, Side::Vexil, std::nullopt},
        {Kind<VexilDeathlessNerrow>("VexilDeathlessNerrow_Default"), TYPE::VEXIL_DEATHLESS_NERROW, false, Side::Vexil, std::nullopt},
        {Kind<VexilDeathlessZorrik>("VexilDeathlessZorrik_Default"), TYPE::VEXIL_DEATHLESS_ZORRIK, false, Side::Vexil, std::nullopt},
        {Kind<VexilLord>("VexilLord_Default"), TYPE::VEXIL_LORD, false, Side::Vexil, std::nullopt},
        {Kind<VexilSentinelThalvern>("VexilSentinelThalvern_Default"), TYPE::VEXIL_SENTINEL_THALVERN, false, Side::Vexil, std::nullopt},
        {Kind<VexilSentinelPc>("VexilSentinelPc_Default"), TYPE::VEXIL_SENTINEL_PC, false, Side::Vexil, std::nullopt},
        {Kind<VexilMite>("Vexil Mite"), TYPE::VEXIL_MITE, false, Side::Mite, std::nullopt},
        {Kind<VexilWarrior>("Vexil Warrior"), TYPE::VEXIL_WARRIOR, false, Side::Vexil, std::nullopt},
        {Kind<VexilSepulchanSpear>("VexilSepulchanSpear_Default"), TYPE::VEXIL_SEPULCHAN_SPEAR, false, Side::Vexil, std::nullopt},
        {Kind<VexilSepulchanShield>("VexilSepulchanShield_Default"), TYPE::VEXIL_SEPULCHAN_SHIELD, false, Side::Vexil, std::nullopt},
        {Kind<VexilSorveth>("VexilSorveth_Default"), TYPE::VEXIL_SORVETH, false, Side::Vexil, std::nullopt},
        {Kind<VexilSpindrelScythid>("VexilSpindrelScythid_Default"), TYPE::VEXIL_SPINDREL_SCYTHID, false, Side::Vexil, std::nullopt},
        {Kind<VexilUmbrath>("VexilUmbrath_Default"), TYPE::VEXIL_UMBRATH, false, Side::Vexil, std::nullopt},
        {Kind<VexilHelmrik>("VexilHelmrik_Default"), TYPE::VEXIL_HELMRIK, false, Side::Vexil, std::nullopt},
        {Kind<VexilRavager>("VexilRavager_Default"), TYPE::VEXIL_RAVAGER, true, Side::Vexil, std::nullopt},
        {Kind<VexilLordQuthran>("VexilLordQuthran_Default"), TYPE::VEXIL_LORD_QUTHRAN, false, Side::Vexil, std::nullopt},
        {Kind<VexilLordMorkhal>("VexilLordMorkhal_Default"), TYPE::VEXIL_LORD_MORKHAL, false, Side::Vexil, std::nullopt},
        {Kind<VexilLordSethnar>("VexilLordSethnar_Default"), TYPE::VEXIL_LORD_SETHNAR, false, Side::Vexil, std::nullopt},
        {Kind<VexilLordAshbarad>("VexilLordAshbarad_Default"), TYPE::VEXIL_LORD_ASHBARAD, false, Side::Vexil, std::nullopt},
        {Kind<VexilLordTirzhel>("VexilLordTirzhel_Default"), TYPE::VEXIL_LORD_TIRZHEL, false, Side::Vexil, std::nullopt},
        {Kind<VexilSpindrelRevenant>("VexilSpindrelRevenant_Default"), TYPE::VEXIL_SPINDREL_REVENANT, false, Side::Vexil, std::nullopt},
        {Kind<VexilLordVelkhor>("VexilLordVelkhor_Default"), TYPE::VEXIL_LORD_VELKHOR, false, Side::Vexil, std::nullopt},
        {Kind<VexilOrrivax>("VexilOrrivax_Default"), TYPE::VEXIL_ORRIVAX, false, Side::Vexil, std::nullopt},
        {Kind<VexilRavagerHeavy>("VexilRavagerHeavy_Default"), TYPE::VEXIL_RAVAGER_HEAVY, true, Side::Vexil, std::nullopt},
        {Kind<VexilOrrivaxFireballMoveable>("VexilOrrivaxFireballMoveable_Default"), TYPE::VEXIL_ORRIVAX_FIREBALL_MOVEABLE, false, Side::Vexil, std::nullopt},
        {Kind<KyrathiDrudge>("KyrathiDrudge_Default"), TYPE::KYRATHI_DRUDGE, true, Side::Sect, std::nullopt},
        {Kind<KyrathiForgewright>("KyrathiForgewright_Default"), TYPE::KYRATHI_FORGEWRIGHT, false, Side::Sect, std::nullopt},
        {Kind<KyrathiBoss>("KyrathiBoss_Default"), TYPE::KYRATHI_BOSS, false, Side::Sect, std::nullopt},
        {Kind<Orbdrone>("Orbdrone_Default"), TYPE::ORBDRONE, false, Side::Object, std::nullopt},
        {Kind<VexilTurret>("VexilTurret_Default"), TYPE::VEXIL_TURRET, false, Side::Object, std::nullopt},
        {Kind<VexilTurretCross>("VexilTurretCross_Default"), TYPE::VEXIL_TURRET, false, Side::Object, std::nullopt},
        {Kind<VexilOrrivaxFireballStatic>("VexilOrrivaxFireballStatic_Default"), TYPE::VEXIL_TURRET, false, Side::Object, std::nullopt},
        {Kind<Generator>("Generator_Default"), TYPE::GENERATOR, false, Side::Object, std::nullopt},
        {Kind<VexilArchive>("VexilArchive_Default"), TYPE::VEXIL_ARCHIVE, false, Side::Object, std::nullopt},
        {Kind<VexilComputer>("VexilComputer_Default"), TYPE::VEXIL_COMPUTER, false, Side::Object, std::nullopt},
        {Kind<Sarcophagus>("Sarcophagus_Default"), TYPE::SARCOPHAGUS, false, Side::Object, std::nullopt},
        {Kind<RaggantSpawn>("RaggantSpawn_Default"), TYPE::RAGGANT_SPAWN, false, Side::Object, std::nullopt},
        {Kind<MitesTrap>("MitesTrap_Default"), TYPE::MITES_TRAP, false, Side::Object, std::nullopt},
        {Kind<Throne>("Throne_Default"), TYPE::THRONE, false, Side::Object, std::nullopt},
        {Kind<VexilTacticalPointCollectableArchive>("VexilTacticalPointCollectableArchive_Default"), TYPE::TACTICAL_POINT, false, Side::Object, std::nullopt},
        {Kind<Barrier>("Barrier_Default"), TYPE::BARRIER, false, Side::Object, std::nullopt},
        {Kind<BarrierWall>("BarrierWall_Default"), TYPE::BARRIER_WALL, false, Side::Object, std::nullopt},
        {Kind<VexilProps>("VexilProps_Default"), TYPE::VEXIL_PROPS, false, Side::Object, std::nullopt},
        {Kind<AshbaradPillar>("AshbaradPillar_Default"), TYPE::ASHBARAD_PILLAR, false, Side::Object, std::nullopt},
        };
    }

    // Sets a spawned boss's node up again from a woken entity of the same definition and reads back
    // its record: {isActivated, tacticalPoint, tacticalPointMax}.
    template <class E, class Record>
    std::tuple<bool, int, int> WokenBossRecord(const std::string& definition)
    {
        auto spawned = SpawnEntity<E>(definition);
        auto* node = spawned->GetNodeComponent();
        // The -1 values can't be mistaken for a real result: the caller expects {true, 1, 1}, so a
        // missing node fails the comparison instead of crashing the test.
        if (!node) return {false, -1, -1};
        auto woken = std::make_shared<E>();
        // The second entity shares the definition of the spawned one, which leaves the flag set on
        // the next line as the difference under test.
        woken->RefData(spawned->RefData());
        woken->isActivated = true;
        // The flag has to be set before this call, since the set-up is what carries it from the
        // entity into the record.
        node->Setup(woken.get());
        // The cast also checks the record's type: a node holding another kind of record gives null
        // and the same failing answer as a missing node.
        auto* record = dynamic_cast<Record*>(&node->Record());
        if (!record) return {false, -1, -1};
        return {record->isActivated, record->tacticalPoint, record->tacticalPointMax};
    }

    // The entity the node's data setup bound, read from the kind's record.
    static IEntity* BoundEntity(INode* node)
    {
        // A swarm trap names no entity as a saved object: its record holds it.
        if (auto* trap = dynamic_cast<NodeMitesTrap*>(node)) return trap->GetNodeMitesTrapData()->entity;
        // The trap is tested before this general case, so its entity is read from its record even
        // if its node is saveable too.
        if (auto* saveable = dynamic_cast<INodeSaveable*>(node)) return saveable->GetEntity();
        if (auto* throne = dynamic_cast<NodeThrone*>(node)) return throne->GetNodeThroneData()->entity;
        // A node that matches none of the casts yields null, which fails the spawn test's
        // comparison with its entity. A new kind whose node is not saveable therefore needs a
        // branch of its own here.
        return nullptr;
    }
};

// Every kind's entity answers its type from its definition, its troop flags and, on the player's
// side, its cognition cost from its definition copy; each implements exactly the interfaces of its
// side. Three kinds share the turret type; no kind reports NONE or the static fireball's own type.
TEST_F(EntityKindsTest, EveryKindReportsItsTypeTroopFlagsAndInterfaces)
{
    // Checked before the loop, so that errors in the content are reported once with their first
    // message and not as a string of failing rows. The message is only evaluated on failure, when
    // the list has a front.
    ASSERT_TRUE(EntityErrors().empty()) << EntityErrors().front();
    // A multiset keeps duplicates, which the count of three turret types at the end depends on.
    std::multiset<TYPE> reported;
    std::set<std::string> classes;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.maker.definition);
        // Made without spawning, as the questions below need a definition and its copy but no
        // node. The copy matters for the cost, which throws without one.
        std::shared_ptr<IEntity> entity = row.maker.make(*this, false);
        ASSERT_NE(entity->RefData(), nullptr);
        EXPECT_EQ(entity->GetEntityType(), row.type);
        EXPECT_EQ(entity->IsTroop(), row.definitionTroop);
        reported.insert(entity->GetEntityType());
        // The second member of the insert result is false when the class is already in the set,
        // which catches a row pasted twice.
        EXPECT_TRUE(classes.insert(row.maker.kind).second) << "one row per class";

        auto* cindral = dynamic_cast<IEntityCindral*>(entity.get());
        EXPECT_EQ(dynamic_cast<IEntityControllable*>(entity.get()) != nullptr, row.side != Side::Object);
        EXPECT_EQ(cindral != nullptr, row.side == Side::Cindral);
        // VexilMite passes this check and the next one, while a row such as VexilWarrior passes
        // this one and must fail the cast to IEntityMite.
        EXPECT_EQ(dynamic_cast<IEntityVexil*>(entity.get()) != nullptr, row.side == Side::Vexil || row.side == Side::Mite);
        EXPECT_EQ(dynamic_cast<IEntityMite*>(entity.get()) != nullptr, row.side == Side::Mite);
        // Fatal on purpose: past this point a non-null cindral means that row.cindral holds a
        // value, so the reads below are valid.
        ASSERT_EQ(cindral != nullptr, row.cindral.has_value());
        if (cindral) {
            EXPECT_EQ(cindral->IsTroop(), row.cindral->troop);
            EXPECT_EQ(cindral->IsHalvanni(), row.cindral->soldier);
            EXPECT_EQ(cindral->GetCognitionDeploymentCost(), row.cindral->cost);
        }
    }
    // The three are VexilTurret, VexilTurretCross and VexilOrrivaxFireballStatic, whose rows all
    // expect VEXIL_TURRET.
    EXPECT_EQ(reported.count(TYPE::VEXIL_TURRET), 3u);
    EXPECT_EQ(reported.count(TYPE::NONE), 0u);
    EXPECT_EQ(reported.count(TYPE::VEXIL_ORRIVAX_FIREBALL_STATIC), 0u);
}

// The cognition cost is read from the copy, not from the shared definition, and only once the
// entity has one.
TEST_F(EntityKindsTest, TheCognitionCostComesFromTheDefinitionCopy)
{
    auto troop = std::make_shared<HalvanniRanger>();
    troop->RefData(Definition<HalvanniRangerDataBase>("Troop_HalvanniRanger"));
    // The definition is already set here, so the throw shows that the cost does not fall back on
    // it when the copy is absent.
    EXPECT_THROW(troop->GetCognitionDeploymentCost(), std::logic_error);
    troop->Setup();
    // Changing the copy alone separates the two sources: the entity must now answer 7 while the
    // shared definition still reads 2. If both names led to one object, the last check would read
    // 7 as well.
    troop->baseData->cognitionPointCostDeployment = 7;
    EXPECT_EQ(troop->GetCognitionDeploymentCost(), 7);
    EXPECT_EQ(troop->GetRefData()->cognitionPointCostDeployment, 2) << "the shared definition is untouched";
}

// An enemy ravager is a troop to the buff constraint, which asks IEntity, but not a player troop.
TEST_F(EntityKindsTest, AnEnemyRavagerPassesTheTroopConstraintButIsNoPlayerTroop)
{
    // Both units are spawned and not just made, because CanTarget is given a node.
    auto ravager = SpawnEntity<VexilRavager>("VexilRavager_Default");
    auto warrior = SpawnEntity<VexilWarrior>("Vexil Warrior");
    ASSERT_NE(ravager->GetNodeComponent(), nullptr);
    ASSERT_NE(warrior->GetNodeComponent(), nullptr);
    ::Cindral::Dungeon::Data::BuffConstraintCindralTroops constraint;
    EXPECT_TRUE(constraint.CanTarget(ravager->GetNodeComponent()));
    // The warrior is the counterexample: it is an enemy like the ravager, but its definition is no
    // troop, so the constraint is shown to go by the flag and not by the side.
    EXPECT_FALSE(constraint.CanTarget(warrior->GetNodeComponent()));
    EXPECT_EQ(dynamic_cast<IEntityCindral*>(ravager.get()), nullptr);
}

// New lord definitions start with the authored defaults the content relies on.
TEST_F(EntityKindsTest, NewLordDefinitionsStartWithTheirDefaults)
{
    // Constructed directly, with no definition looked up, so the numbers come from the class and
    // not from a content entry.
    const VexilLordAshbaradDataBase ashbarad;
    EXPECT_EQ(ashbarad.turnsInBattlefield, 2);
    EXPECT_EQ(ashbarad.turnsInSafety, 2);
    const VexilLordTirzhelDataBase tirzhel;
    EXPECT_EQ(tirzhel.raggantsPerTurn, 2);
    EXPECT_EQ(tirzhel.maxRaggants, 6);
    EXPECT_EQ(tirzhel.hpRestoredPerRaggant, 6);
}

// The lords and the Orrivax boss carry their entity's woken flag into their record and hold one
// tactical point from set-up.
TEST_F(EntityKindsTest, BossDataSetupsCopyTheWokenFlagAndOneTacticalPoint)
{
    // The three spawns run while this list is being built, before the loop starts; the loop only
    // compares the stored answers.
    const std::vector<std::pair<const char*, std::tuple<bool, int, int>>> cases = {
        {"VexilLordQuthran", WokenBossRecord<VexilLordQuthran, NodeVexilLordQuthranData>("VexilLordQuthran_Default")},
        {"VexilLordTirzhel", WokenBossRecord<VexilLordTirzhel, NodeVexilLordTirzhelData>("VexilLordTirzhel_Default")},
        {"VexilOrrivax", WokenBossRecord<VexilOrrivax, NodeVexilOrrivaxData>("VexilOrrivax_Default")},
    };
    for (const auto& [kind, answer] : cases) {
        SCOPED_TRACE(kind);
        // The order is isActivated, tacticalPoint, tacticalPointMax. A missing node or a record of
        // the wrong type arrives as {false, -1, -1} and fails here.
        EXPECT_EQ(answer, std::make_tuple(true, 1, 1));
    }
}

// Every kind spawned from its template: the spawn runs the kind's SetupData, whose node data setup
// binds the entity to the node's record; a unit's RefreshData puts it back in the registry, an
// object's does nothing; the name is the copy's unitName (the commander's aside), a term the
// English table translates.
TEST_F(EntityKindsTest, EveryKindSpawnsAndIsSetUpByItsNode)
{
    // The language is held statically and outlives a test, so it is reset before English is
    // chosen. The choice is asserted because the translation checks in the loop depend on it.
    Brasswick::Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.maker.definition);
        std::shared_ptr<IEntity> entity = row.maker.make(*this, true);
        // The node exists only because the row was made with spawn set to true. It is asserted
        // non-null before the casts and the registry checks use it.
        INode* node = entity->GetNode();
        ASSERT_NE(node, nullptr) << "the template carries the kind's node";
        EXPECT_EQ(BoundEntity(node), entity.get());
        // Checks that the name has a translation, not what the text says.
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::GetTranslation(entity->RefData()->unitName))
            << entity->RefData()->unitName << " has no English text";
        if (auto* unit = dynamic_cast<IEntityControllable*>(entity.get())) {
            // The commander is left out by its type, as its name does not come from unitName. For
            // the other units the expected name is read from the shared definition.
            if (row.type != TYPE::FORGEWRIGHT) { EXPECT_EQ(unit->GetName(), entity->RefData()->unitName); }
            auto* controllable = unit->GetNodeControllable();
            ASSERT_NE(controllable, nullptr);
            ::Cindral::Config::Search::INodeControllables.Remove(controllable);
            // The node was taken out of the registry just before, so finding it afterwards can
            // only be the work of RefreshData. Without the removal, the check could pass on the
            // entry left by the spawn.
            entity->RefreshData();
            EXPECT_TRUE(::Cindral::Config::Search::INodeControllables.Contains(controllable));
        } else {
            // The size is compared with itself before and after, and not with a fixed number, so
            // nodes registered by earlier rows make no difference.
            const std::size_t before = ::Cindral::Config::Search::Nodes.GetAll().ToList().size();
            entity->RefreshData();
            EXPECT_EQ(::Cindral::Config::Search::Nodes.GetAll().ToList().size(), before);
        }
    }
}

// The map objects copy their authored fields into their saved records when set up.
TEST_F(EntityKindsTest, MapObjectsCopyTheirFieldsIntoTheirRecords)
{
    auto barrier = std::make_shared<Barrier>();
    barrier->RefData(Definition<BarrierDataBase>("Barrier_Default"));
    // These fields are set on the entity, not on its definition. The three numbers differ (2, 1
    // and 3), so a record that mixed up active turns, inactive turns and space would fail.
    barrier->autoExecute = true;
    barrier->activatedAtFirst = true;
    barrier->nbTurnActive = 2;
    barrier->nbTurnDeactive = 1;
    barrier->space = 3;
    barrier->awakeLevel = ::Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2;
    NodeBarrierData barrierRecord;
    // The test does not call the barrier's own Setup; the record's Setup does, which is why
    // baseData is checked right after. No node or spawn is involved, as the record is filled
    // straight from the entity.
    barrierRecord.Setup(barrier.get());
    EXPECT_NE(barrier->baseData, nullptr) << "the entity's own setup ran first";
    EXPECT_EQ(barrierRecord.entity, barrier.get());
    EXPECT_TRUE(barrierRecord.autoExecute);
    EXPECT_TRUE(barrierRecord.activatedAtFirst);
    EXPECT_EQ(barrierRecord.nbTurnActive, 2);
    EXPECT_EQ(barrierRecord.nbTurnDeactive, 1);
    EXPECT_EQ(barrierRecord.space, 3);
    EXPECT_EQ(barrierRecord.awakeLevel, ::Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2);

    auto trap = std::make_shared<MitesTrap>();
    trap->RefData(Definition<MitesTrapDataBase>("MitesTrap_Default"));
    trap->autoExecuteWhenEnterRoom = true;
    trap->autoExecuteEveryXTurn = 3;
    trap->autoExecuteAtFullTurns = {2, 5};
    trap->maxExecution = 4;
    NodeMitesTrapData trapRecord;
    trapRecord.Setup(trap.get());
    EXPECT_TRUE(trapRecord.autoExecuteWhenEnterRoom);
    // This flag was not set on the trap, so the check shows that an untouched field arrives as
    // false beside the one that was set to true.
    EXPECT_FALSE(trapRecord.isAutoExecuteWhenAwakeGaugeIncreased);
    EXPECT_EQ(trapRecord.autoExecuteEveryXTurn, 3);
    // The vector is compared by content and order. The extra parentheses keep the comma in {2, 5}
    // from splitting the macro's arguments.
    EXPECT_EQ(trapRecord.autoExecuteAtFullTurns, (std::vector<int>{2, 5}));
    EXPECT_EQ(trapRecord.maxExecution, 4);

    auto cross = std::make_shared<VexilTurretCross>();
    cross->RefData(Definition<VexilTurretCrossDataBase>("VexilTurretCross_Default"));
    // Only two of the four arms are switched on. A set-up that copied one flag to all arms, or
    // exchanged opposite ones, would fail one of the checks below.
    cross->topIsActive = true;
    cross->leftIsActive = true;
    NodeVexilTurretCrossData crossRecord;
    crossRecord.Setup(cross.get());
    EXPECT_TRUE(crossRecord.topIsActive);
    EXPECT_FALSE(crossRecord.rightIsActive);
    EXPECT_FALSE(crossRecord.bottomIsActive);
    EXPECT_TRUE(crossRecord.leftIsActive);
}

} // namespace
