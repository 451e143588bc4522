/*
 * Checks which error code the skill rules give when a unit asks to execute, use or target with a
 * skill. Small JSON skill definitions are assembled from strings, written to a definition folder
 * and loaded into its registry; helpers then wrap a loaded asset in a skill instance bound to an
 * owner and ask its info for the answer. Table rows hold functions, so a row's situation is built
 * only when the loop reaches it. Units and mission lists live in static registries shared by those
 * rows, so tables that depend on them empty them before a row runs. The last test looks at loading
 * alone.
 */
#include "helpers/QueryStandIns.h"
#include "support/DefinitionFolder.h"
#include "support/LogCapture.h"
#include "support/ScannedGrid.h"

#include "data/AttributeMovementRangeMax.h"
#include "data/BuffAcid.h"
#include "data/BuffAggro.h"
#include "data/BuffBurn.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffShield.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffZorrikMovement.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillData.h"
#include "data/SkillSwapInfo.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/INodePlayable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "hub/Canticle.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SkillTests {
namespace {

using namespace QueryTests;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Grids::GridManager;
using ERROR = Data::ActionErrorConfig::ERROR;

// A unit standing somewhere: its cell and position, its side's node, its entity and whether
// it is metallic are the test's.
class Walker : public Probe, public virtual INodePlayable {
public:
    // Borrowed from the grid that made it. While it is null the unit reports the origin as its
    // position.
    GridNode* cell = nullptr;
    // Kept apart from the unit's side: the side is the player asset, this is the node that
    // GetNodePlayer answers with. Unit() sets both from the same flag so that they agree.
    NodePlayer* sideNode = nullptr;
    // Null unless a row sets it. The swap and reinforcement rows do, because their rules turn on
    // the kind of entity; MakeEntity keeps the object alive.
    IEntity* entity = nullptr;
    // True by default, so that only a row about the swarm heal's refusal has to change it.
    bool metallic = true;

    GridNode* GetGridNode() const override { return cell; }
    std::vector<GridNode*> GetGridNodes() const override { return {cell}; }
    // With a size of 1 the footprint at a supposed root is that root alone, whatever cell the unit
    // stands on now.
    std::vector<GridNode*> GetGridNodes(GridNode* root) const override { return {root}; }
    glm::vec3 GetPosition() const override { return cell ? cell->Position() : glm::vec3(0.0f); }
    int GetSize() const override { return 1; }
    NodePlayer* GetNodePlayer() const override { return sideNode; }
    IEntity* GetEntity() const override { return entity; }
    bool IsMetalic() const override { return metallic; }
    // Forwards to the Probe version, so a Walker gives one and the same name whether it is asked
    // as a Probe or as an INodePlayable.
    std::string GetName() const override { return Probe::GetName(); }
};

// Skill assets naming each check kind, written for the test.
std::string Info(const std::string& kind, const std::string& fields = "")
{
    // Gives a JSON member without braces around it, so callers can join further members with ", "
    // as siblings of "info". The optional fields land inside the inner object, next to the kind's
    // own $type: for SkillEscapeInfo that makes {"$type": "SkillEscapeInfo", "maxPercent": 50}.
    // The final "}}" closes the inner and then the outer object.
    return R"("info": {"$type": "SkillBehaviourInfo", "info": {"$type": ")" + kind + "\"" +
           (fields.empty() ? "" : ", " + fields) + "}}";
}
// A target slot with one rule for allies within 3 whose values of 3 are typed, in order, by the
// letters: P physical, E energetic, R random armour, A all armour, X all pools, H health.
std::string Values(const std::string& types)
{
    // Collects the array elements in the order of the letters, so "PH" gives two values, the first
    // of type 0 and the second of type 40.
    std::string typed;
    for (const char type : types) {
        // Any letter not listed falls through to 40, so H needs no branch of its own and a
        // mistyped letter would silently become a health value.
        const char* number = type == 'P'   ? "0"
                             : type == 'E' ? "5"
                             : type == 'R' ? "10"
                             : type == 'A' ? "15"
                             : type == 'X' ? "20"
                                           : "40";
        // The separator goes before an element and only when one is there already, which leaves no
        // trailing comma for the JSON reader to meet.
        if (!typed.empty()) typed += ", ";
        typed += std::string(R"({"$type": "SkillBehaviourTargetInfoValue", "value": {"min": 3, "max": 3}, "type": )") +
                 number + "}";
    }
    // The rule is spliced around the collected values, and the whole is again a bare member, to be
    // joined after Info(). A skill written without it has no targeting rule, which is what the
    // "Healing Claw Aimless" row relies on.
    return R"("target": {"$type": "SkillBehaviourTarget", )"
           R"("targetInfos": [{"$type": "SkillBehaviourTargetInfo", "targetRelations": [1], "fovLevel": 5, )"
           R"("areaRange": {"$type": "AreaRangeCircle", "range": {"min": 0, "max": 3}}, "values": [)" + typed + "]}]}";
}
// Joined to the skills whose rows clear actionsLeft. Generator Explode and Rapid Fire are then
// refused, while Blink Shift carries the same type and still executes, so its pass is not owed to
// a missing skill type.
const std::string kAction = R"("skillType": {"$type": "SkillBehaviourType", "types": [2]})";
// Carried by the Move skill alone, the one that rows teach to a unit and fetch back through
// GetSkillMove.
const std::string kMoveTag = R"("tag": {"$type": "SkillBehaviourTag", "tags": [1]})";

// A mission on a 10 x 10 battle grid (cell (x, z) at (x + 0.5, 0, z + 0.5)), the player's side
// against the enemy's, and a skill of each check kind. Public: the rows of the tables below set
// their situation up through these helpers.
class SkillCheckKindsTest : public QueryFixture {
public:
    using QueryFixture::Make;

    // Runs anew for each TEST_F, so a test starts with its own folder, grid and side nodes. The
    // rows inside one table share a single fixture.
    SkillCheckKindsTest()
    {
        // The two player assets come from the loaded content and must be set before the side nodes
        // below, which store them.
        cindral = Asset<Player>("Player_Cindral");
        vexil = Asset<Player>("Player_Vexil");
        // The first column is the name that Execute, Use, Target and Skill look up, so renaming an
        // entry means changing the rows that use it. The second is the body of the definition,
        // made of members joined by commas.
        const struct {
            const char* name;
            std::string fields;
        } skills[] = {
            {"Escape", Info("SkillEscapeInfo", R"("maxPercent": 50)")},
            {"Generator Explode", Info("SkillGeneratorExplodeInfo") + ", " + kAction},
            {"Rapid Fire", Info("SkillRapidFireInfo") + ", " + kAction},
            {"Quick Metal", Info("SkillQuickMetalInfo")},
            {"Move", Info("SkillMoveInfo") + ", " + kMoveTag},
            {"Blink Shift", Info("SkillBlinkShiftInfo") + ", " + kAction},
            {"Provocation", Info("SkillProvocationInfo")},
            {"Spot Light", Info("SkillSpotLightInfo")},
            {"Shadow Walk", Info("SkillShadowWalkInfo")},
            {"Prism Field", Info("SkillPrismFieldGeneratorInfo")},
            {"Sanctus Canister", Info("SkillSanctusCanisterInfo")},
            {"Feeder Mandibles", Info("SkillMitesFeederMandiblesInfo")},
            {"Orbdrone Recall", Info("SkillOrbdroneRecallInfo")},
            {"Spawn Mite", Info("SkillCrawlithSpawnMiteInfo")},
            {"Assist", Info("SkillAssistInfo")},
            {"Cleanse", Info("SkillCleanseInfo")},
            {"Defensive Matrix", Info("SkillDefensiveMatrixInfo")},
            {"Tallowain Heal", Info("SkillTallowainHealInfo")},
            {"Blaster Overload", Info("SkillNerrowBlasterOverloadInfo")},
            {"Shredder Overload", Info("SkillNerrowShredderOverloadInfo")},
            {"Zorrik Carbine", Info("SkillZorrikCarbineInfo")},
            {"Healing Claw", Info("SkillHealingClawInfo") + ", " + Values("PH")},
            {"Healing Claw All Armour", Info("SkillHealingClawInfo") + ", " + Values("A")},
            {"Healing Claw Energy", Info("SkillHealingClawInfo") + ", " + Values("E")},
            {"Healing Claw Random Armour", Info("SkillHealingClawInfo") + ", " + Values("R")},
            {"Healing Claw Everything", Info("SkillHealingClawInfo") + ", " + Values("X")},
            {"Healing Claw Aimless", Info("SkillHealingClawInfo")},
            {"Mites Heal", Info("SkillMitesHealInfo") + ", " + Values("H")},
            {"Over Zealous", Info("SkillOverZealousInfo")},
            {"Reinforcement", Info("SkillReinforcementInfo")},
            {"Swap", Info("SkillSwapInfo", R"("allowedTypes": [3, 8])")},
            {"Restoration Protocol", Info("SkillKyrathiRestorationProtocolInfo")},
        };
        // Everything is written before the single Load below; a definition written later would not
        // be in the registry when a row asks for it.
        for (const auto& skill : skills) folder.Write("Skill", skill.name, skill.fields);
        const auto& loaded = folder.Load();
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty list. The check is an EXPECT because a fatal assertion returns from its
        // function, which a constructor cannot do that way.
        EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();

        // The manager is initialised first, then handed its room, and only then asked for the
        // grid. The room takes its layout from board.graph; board is a member and so is already
        // built when this body runs.
        manager = scene->CreateGameObject("Battle")->AddComponent<GridManager>();
        manager->Initialize();
        manager->SetGrid(GridManager::GRID::Grid_1x1,
                         std::make_unique<Cindral::Dungeon::Grids::GridRoom>(
                             10, 10, board.graph, std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>(), false));
        // A borrowed pointer: the room was given to the manager through a unique_ptr. Unit() and
        // PlacedAt() take their cells from here.
        grid = manager->GetGrid(GridManager::GRID::Grid_1x1);
        // The side nodes are what Walker::GetNodePlayer hands out; their data must name the same
        // player assets that units carry as their side.
        cindralSide = Make<NodePlayer>("Cindral side");
        cindralSide->GetNodePlayerData()->player = cindral;
        vexilSide = Make<NodePlayer>("Vexil side");
        vexilSide->GetNodePlayerData()->player = vexil;
    }
    // These are static members that outlive the fixture. Left filled, they would carry prayer
    // powers, waiting troops and a pointer to this fixture's grid manager into the next test.
    ~SkillCheckKindsTest() override
    {
        DungeonManager::canticles.clear();
        DungeonManager::cindralPlayables.clear();
        BattleManager::gridManager = nullptr;
    }

    // Alive with health `hp` out of 10, active, registered, on the side and cell given.
    Walker* Unit(const std::string& name, bool player = true, glm::ivec2 at = {5, 5}, int hp = 10)
    {
        // The defaults describe an unremarkable unit: the player's side, cell (5, 5), full health.
        // Several units may stand on that cell at once, since only the Walker's own pointer is set
        // and the grid node is not told.
        Walker* unit = Make<Walker>(name);
        unit->Health(hp);
        unit->side = player ? cindral : vexil;
        unit->sideNode = player ? cindralSide : vexilSide;
        unit->cell = grid->GetNode(at.x, at.y);
        // Registered last, so that the unit enters the registry with its side, cell and health
        // already in place.
        unit->Register();
        return unit;
    }
    // A unit of that kind with an identity, its record set up from a definition with health `hp`
    // out of 10, on its side and cell, initialised as the mission does.
    template <class Kind> Kind* PlacedAt(const std::string& name, bool player, glm::ivec2 at, int hp = 10)
    {
        // Used where a rule needs a real node class rather than a Walker. The identity, Node and
        // renderer are added before the Kind itself, and the initialisation task comes last, once
        // record, side, cell and position are filled in.
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
        object->AddComponent<Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        Kind* unit = object->AddComponent<Kind>();
        // The same warrior definition serves whatever Kind is asked for; these tests take only its
        // life from it.
        auto definition = std::make_shared<VexilWarriorDataBase>();
        // The constructor sets the maximum and the next line lowers the current value alone. With
        // hp 0 the unit has 0 of 10, a dead unit, rather than one whose maximum is 0.
        definition->life = EntityLife(10, 0, 0);
        definition->life.hp = hp;
        // Holds a reference to the definition beyond this call.
        definitions.push_back(definition);
        unit->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        unit->SetPlayer(player ? cindral : vexil);
        // Cell and position are set separately and must match. The assist rows measure distances,
        // so a unit left at another position would shift their results.
        unit->SetGridNode(grid->GetNode(at.x, at.y));
        unit->SetPosition(grid->GetNode(at.x, at.y)->Position());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return unit;
    }
    NodeMites* Swarm(const std::string& name, int members)
    {
        // Swarms belong to the enemy side and all stand on cell (0, 0), which does no harm as the
        // rules tested with them look at how many members or swarms there are.
        NodeMites* swarm = PlacedAt<NodeMites>(name, false, {0, 0});
        // Written after PlacedAt has initialised the swarm, so the count the row asked for is the
        // one that stands. The cast relies on a NodeMites keeping its record as NodeMitesData.
        static_cast<NodeMitesData&>(swarm->Record()).currentNumber = members;
        return swarm;
    }
    // Makes a fresh instance on each call, so cooldowns and other instance data do not carry over
    // between checks. The owner is bound to the skill but does not learn it, a difference the Move
    // rows depend on.
    Data::ISkill& Skill(const std::string& name, Data::ISkillable& owner, Data::IEquipment* item = nullptr)
    {
        auto asset = folder.registry.FindByName<Data::Skill>(name);
        // Names the missing definition in the failure, which points at a spelling mismatch between
        // a row and the constructor's list.
        EXPECT_TRUE(asset) << "no test skill " << name;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(item, &owner);
        // The reference returned below stays valid because the fixture owns the instance until the
        // test ends.
        kept.push_back(skill);
        return *skill;
    }
    // Execute, Use and Target differ only in the question they put to the skill's info, and one
    // kind may answer them differently: a dead owner may execute Blink Shift but gets NODE_DEAD
    // from Use.
    ERROR Execute(const std::string& name, Data::ISkillable& owner, Data::IEquipment* item = nullptr)
    {
        return Skill(name, owner, item).GetInfo()->CanExecute(false);
    }
    ERROR Use(const std::string& name, Data::ISkillable& owner) { return Skill(name, owner).GetInfo()->CanUse(false); }
    // The target is passed as a plain INode, so a row can aim at something that is no unit at all,
    // such as the fireball.
    ERROR Target(const std::string& name, Data::ISkillable& owner, INode* target)
    {
        return Skill(name, owner).GetInfo()->CanTarget(target);
    }
    // The entity refers to a named definition of the real content. Walker::entity is a raw
    // pointer, so the fixture's list has to own the object.
    template <class Entity, class Definition> Entity* MakeEntity(const std::string& definition)
    {
        auto entity = std::make_shared<Entity>();
        entity->RefData(content.Named<Definition>(definition));
        entities.push_back(entity);
        return entity.get();
    }
    // A node that is not a controllable unit, for the swap's first refusal. Its life and flag are
    // written before the initialisation task, which reads them.
    NodeVexilOrrivaxFireballStatic* Fireball()
    {
        Engine::GameObject* object = scene->CreateGameObject("Fireball");
        object->AddComponent<Node>();
        auto* fireball = object->AddComponent<NodeVexilOrrivaxFireballStatic>();
        fireball->GetNodeVexilOrrivaxFireballStaticData()->life = EntityLife(5, 0, 0);
        // As summoned: a fireball never set up leaves the battle at its initialisation.
        fireball->GetNodeVexilOrrivaxFireballStaticData()->isSetuped = true;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return fireball;
    }
    // Adds one prayer power to the mission's static list. Rows that expect none depend on the loop
    // having cleared that list.
    void Canticle() { DungeonManager::canticles.push_back(std::make_shared<Cindral::Hub::Canticle>()); }
    void QuickMetalBlock(float height)
    {
        // A height of 0 is a sunk block and 1.5 a raised one in the rows below. The block is added
        // to the registry by hand here, so even a sunk block is found by the search.
        auto* block = scene->CreateGameObject("Block")->AddComponent<Cindral::Dungeon::Entities::QuickMetal>();
        block->data->height = height;
        Search::QuickMetals.Add(block);
    }

    // Placed units ask for render layers a headless test has not set up.
    LogCapture log;
    std::shared_ptr<Player> cindral, vexil;
    NodePlayer* cindralSide = nullptr;
    NodePlayer* vexilSide = nullptr;
    // Holds the definitions written by the constructor and the registry they load into. The real
    // content is reached separately, through Asset and content.
    DefinitionFolder folder;
    // Supplies the graph behind the battle grid. Its size must match the 10 x 10 given to the
    // room.
    ScannedGrid board{10, 10};
    GridManager* manager = nullptr;
    Cindral::Dungeon::Grids::Grid* grid = nullptr;
    // Owns the skill instances that Skill() returns by reference.
    std::vector<std::shared_ptr<Data::ISkill>> kept;
    // Owns the entities that Walkers point to.
    std::vector<std::shared_ptr<IEntity>> entities;
};

// What is tested: each check kind's own rule, through the check it replaces.
// Actions: per row, an empty registry and mission, then the owner, units, buffs, blocks, swarms
// or prayer powers of its situation, and CanExecute, CanUse or CanTarget of the kind's skill.
// Expected: the row's code (NONE where the situation passes the rule).
TEST_F(SkillCheckKindsTest, EachKindAnswersItsOwnRuleWithItsCode)
{
    using Self = SkillCheckKindsTest;
    // The check receives the fixture as a parameter because the lambdas capture nothing; building
    // the table therefore creates no unit, and a row runs entirely after the loop's reset.
    struct Row {
        const char* kind;
        const char* situation;
        std::function<ERROR(Self&)> check;
        ERROR expected;
    };
    // Rows of a kind differ as little as possible, so the expected code can be put down to one
    // condition. Where a row would pass the kind's own rule and still expects a refusal, the
    // refusal comes from the common chain: the dead runner has 0 %, well under 50, yet gets
    // NODE_DEAD.
    const std::vector<Row> rows{
        // Escape: health percentage against maxPercent 50.
        {"escape", "at 50 %", [](Self& t) { return t.Execute("Escape", *t.Unit("Runner", true, {5, 5}, 5)); }, ERROR::NONE},
        {"escape", "at 60 %", [](Self& t) { return t.Execute("Escape", *t.Unit("Runner", true, {5, 5}, 6)); },
         ERROR::LIFE_TOO_HIGH},
        {"escape", "at 51 %",
         [](Self& t) {
             // A pool of 10 moves in steps of 10 %, so the tightest refusal needs a larger one.
             // With 51 of 100 the share is 51 %, one point above the limit, where 5 of 10 still
             // passes.
             Walker* runner = t.Unit("Runner");
             runner->life.emplace(100, 0, 0);
             runner->life->Set(EntityLife::TYPE::HEALTH, 51);
             return t.Execute("Escape", *runner);
         },
         ERROR::LIFE_TOO_HIGH},
        {"escape", "dead, the chain first", [](Self& t) { return t.Execute("Escape", *t.Unit("Runner", true, {5, 5}, 0)); },
         ERROR::NODE_DEAD},
        // The two kinds that keep the chain unchanged.
        {"generator explode", "ready", [](Self& t) { return t.Execute("Generator Explode", *t.Unit("Generator")); },
         ERROR::NONE},
        {"generator explode", "no action left",
         [](Self& t) {
             Walker* unit = t.Unit("Generator");
             // The unit is otherwise the same as in the ready row, so the missing action alone
             // accounts for the refusal.
             unit->actionsLeft = false;
             return t.Execute("Generator Explode", *unit);
         },
         ERROR::CANT_ACTION},
        {"rapid fire", "no action left",
         [](Self& t) {
             Walker* unit = t.Unit("Gunner");
             unit->actionsLeft = false;
             return t.Execute("Rapid Fire", *unit);
         },
         ERROR::CANT_ACTION},
        // Quick metal: a raised block somewhere in the mission.
        {"quick metal", "no block", [](Self& t) { return t.Execute("Quick Metal", *t.Unit("Shaper")); }, ERROR::NO_QUICK_METAL},
        {"quick metal", "every block sunk",
         [](Self& t) {
             // The registry is not empty here, so the refusal shows that the height counts and not
             // the mere presence of a block.
             t.QuickMetalBlock(0.0f);
             return t.Execute("Quick Metal", *t.Unit("Shaper"));
         },
         ERROR::NO_QUICK_METAL},
        {"quick metal", "one block raised",
         [](Self& t) {
             // The sunk block is added first: the rule has to look past it to the raised one.
             t.QuickMetalBlock(0.0f);
             t.QuickMetalBlock(1.5f);
             return t.Execute("Quick Metal", *t.Unit("Shaper"));
         },
         ERROR::NONE},
        // Move: a whole unit of reach, and a unit able to move.
        {"move", "reach 4, able",
         [](Self& t) {
             // Reach and learned skill are both needed to pass; the next two rows take away one of
             // them at a time.
             Walker* unit = t.Unit("Walker");
             Data::AttributeMovementRangeMax reach;
             reach.SetValue(4.0f);
             unit->attributes.Add(reach);
             unit->Learn(t.folder.registry.FindByName<Data::Skill>("Move"));
             // Asks the instance the unit learned, not a new one from Skill(), so that skill and
             // owner know each other.
             return unit->skills.GetSkillMove()->GetInfo()->CanExecute(false);
         },
         ERROR::NONE},
        {"move", "reach 0.9",
         [](Self& t) {
             Walker* unit = t.Unit("Walker");
             Data::AttributeMovementRangeMax reach;
             // Above zero but short of 1, so a rule that only asked for some reach would pass this
             // row wrongly.
             reach.SetValue(0.9f);
             unit->attributes.Add(reach);
             unit->Learn(t.folder.registry.FindByName<Data::Skill>("Move"));
             return unit->skills.GetSkillMove()->GetInfo()->CanExecute(false);
         },
         ERROR::CANT_MOVE},
        {"move", "reach 4, no move skill learned",
         [](Self& t) {
             Walker* unit = t.Unit("Walker");
             Data::AttributeMovementRangeMax reach;
             reach.SetValue(4.0f);
             unit->attributes.Add(reach);
             // Reach is 4 as in the passing row, but Execute binds a new instance without teaching
             // it, so the unit has no move skill of its own.
             return t.Execute("Move", *unit);
         },
         ERROR::CANT_MOVE},
        // Blink shift: executing asks nothing; offering is the common chain.
        {"blink shift", "execute, dead and on cooldown",
         [](Self& t) {
             // The instance is kept in a variable because the cooldown must be set on the very
             // object that is then asked. Either condition, death or cooldown, would be enough for
             // a chain to refuse.
             Data::ISkill& skill = t.Skill("Blink Shift", *t.Unit("Blinker", true, {5, 5}, 0));
             skill.GetData()->cooldown = 2;
             return skill.GetInfo()->CanExecute(false);
         },
         ERROR::NONE},
        {"blink shift", "execute, no action left",
         [](Self& t) {
             Walker* unit = t.Unit("Blinker");
             unit->actionsLeft = false;
             return t.Execute("Blink Shift", *unit);
         },
         ERROR::NONE},
        {"blink shift", "use, dead", [](Self& t) { return t.Use("Blink Shift", *t.Unit("Blinker", true, {5, 5}, 0)); },
         ERROR::NODE_DEAD},
        // The kinds that refuse a buff the owner holds already.
        {"provocation", "owner holds no buffs", [](Self& t) { return t.Execute("Provocation", *t.Make<Turret>("Turret")); },
         ERROR::CANT_ACTION},
        {"provocation", "already taunting",
         [](Self& t) { return t.Execute("Provocation", t.Unit("Taunter")->Hold<Data::BuffAggro>()); }, ERROR::ALREADY_HAS_AGGRO},
        {"provocation", "free", [](Self& t) { return t.Execute("Provocation", *t.Unit("Taunter")); }, ERROR::NONE},
        {"spotlight", "owner holds no buffs", [](Self& t) { return t.Execute("Spot Light", *t.Make<Turret>("Turret")); },
         ERROR::CANT_ACTION},
        {"spotlight", "already taunting",
         [](Self& t) { return t.Execute("Spot Light", t.Unit("Lighter")->Hold<Data::BuffAggro>()); }, ERROR::ALREADY_HAS_AGGRO},
        {"shadow walk", "owner holds no buffs", [](Self& t) { return t.Execute("Shadow Walk", *t.Make<Turret>("Turret")); },
         ERROR::CANT_ACTION},
        {"shadow walk", "already stealthed (a derived stealth kind)",
         [](Self& t) { return t.Execute("Shadow Walk", t.Unit("Shade")->Hold<Data::BuffMorvaneInfiltratorStealth>()); }, ERROR::ALREADY_HAS_BUFF},
        {"shadow walk", "only taunting",
         [](Self& t) { return t.Execute("Shadow Walk", t.Unit("Shade")->Hold<Data::BuffAggro>()); }, ERROR::NONE},
        {"prism field", "owner holds no buffs", [](Self& t) { return t.Execute("Prism Field", *t.Make<Turret>("Turret")); },
         ERROR::CANT_ACTION},
        {"prism field", "already shielded",
         [](Self& t) { return t.Execute("Prism Field", t.Unit("Warden")->Hold<Data::BuffShield>()); }, ERROR::ALREADY_HAS_SHIELD},
        // Prayer powers of the mission.
        {"sanctus canister", "no prayer power", [](Self& t) { return t.Execute("Sanctus Canister", *t.Unit("Priest")); },
         ERROR::NOT_ENOUGHT_CANTICLES},
        {"sanctus canister", "one prayer power",
         [](Self& t) {
             // The power has to be in the list before Execute asks; the loop cleared it just
             // before this row.
             t.Canticle();
             return t.Execute("Sanctus Canister", *t.Unit("Priest"));
         },
         ERROR::NONE},
        {"over zealous", "no prayer power",
         [](Self& t) {
             // The priest aims at itself, since the rule under test looks at the mission's prayer
             // powers and needs only some valid target.
             Walker* priest = t.Unit("Priest");
             return t.Target("Over Zealous", *priest, priest);
         },
         ERROR::NO_CANTICLE},
        {"over zealous", "one prayer power",
         [](Self& t) {
             t.Canticle();
             Walker* priest = t.Unit("Priest");
             return t.Target("Over Zealous", *priest, priest);
         },
         ERROR::NONE},
        // The swarm's bite: a swarm itself, of two members at least.
        {"feeder mandibles", "not a swarm", [](Self& t) { return t.Execute("Feeder Mandibles", *t.Unit("Biter")); },
         ERROR::NOT_A_MITE},
        {"feeder mandibles", "a swarm of 1",
         [](Self& t) { return t.Execute("Feeder Mandibles", *t.Swarm("Swarm", 1)); }, ERROR::NOT_ENOUGHT_MITE_TO_ATTACK},
        {"feeder mandibles", "a swarm of 2", [](Self& t) { return t.Execute("Feeder Mandibles", *t.Swarm("Swarm", 2)); },
         ERROR::NONE},
        // The swarm spawn: at most 3 swarms, and a walkable cell around the crawler.
        {"spawn mite", "3 swarms",
         [](Self& t) {
             // The number of swarms is what matters, so all have the same 4 members. With 3
             // already present the skill is still allowed; the row after this shows 4 being
             // refused.
             for (int i = 0; i < 3; ++i) t.Swarm("Swarm " + std::to_string(i), 4);
             return t.Execute("Spawn Mite", *t.Unit("Crawler", false));
         },
         ERROR::NONE},
        {"spawn mite", "4 swarms",
         [](Self& t) {
             for (int i = 0; i < 4; ++i) t.Swarm("Swarm " + std::to_string(i), 4);
             return t.Execute("Spawn Mite", *t.Unit("Crawler", false));
         },
         ERROR::TOO_MUCH_MITES},
        {"spawn mite", "every cell around walled off",
         [](Self& t) {
             // The eight walls are exactly the neighbours of (5, 5), from (4, 4) to (6, 6) without
             // the centre. The crawler's own cell stays open, so the refusal also shows that this
             // cell does not count as free.
             const ScannedGrid walled(10, 10, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}});
             Walker* crawler = t.Unit("Crawler", false);
             // Replaces the battle grid cell that Unit() gave, so the search for neighbours starts
             // in the walled grid.
             crawler->cell = walled.grid->GetNode(5, 5);
             return t.Execute("Spawn Mite", *crawler);
         },
         ERROR::NO_GRIDNODE_AVAILABLE},
        // Swap: a unit whose entity type is listed (drudge 3, brulgoth 8).
        {"swap", "not a unit", [](Self& t) { return t.Target("Swap", *t.Unit("Swapper"), t.Fireball()); },
         ERROR::NOT_A_CONTROLLABLE},
        {"swap", "a commander",
         [](Self& t) {
             // Type of node, side and cell equal those of the drudge row; only the entity differs,
             // and a commander's type is not in the skill's list of 3 and 8.
             Walker* target = t.Unit("Aldren");
             target->entity = t.MakeEntity<Forgewright, ForgewrightDataBase>("Forgewright_Aldren");
             return t.Target("Swap", *t.Unit("Swapper"), target);
         },
         ERROR::WRONG_ENTITY_TYPE},
        {"swap", "a drudge",
         [](Self& t) {
             // The name plays no part: the entity's definition supplies the type that is matched
             // against the list.
             Walker* target = t.Unit("Drudge");
             target->entity = t.MakeEntity<Drudge, DrudgeDataBase>("Troop_Drudge");
             return t.Target("Swap", *t.Unit("Swapper"), target);
         },
         ERROR::NONE},
        // Reinforcement: a living troop of the player waiting outside the battle.
        {"reinforcement", "nobody waits",
         [](Self& t) {
             // The caller is a living unit of the player but was not added to the mission's
             // playables, and it is active, so it does not count as a waiting troop.
             Walker* caller = t.Unit("Caller");
             return t.Target("Reinforcement", *caller, caller);
         },
         ERROR::NO_TROOPS_LEFT},
        {"reinforcement", "a troop waits",
         [](Self& t) {
             Walker* troop = t.Unit("Drudge");
             troop->entity = t.MakeEntity<Drudge, DrudgeDataBase>("Troop_Drudge");
             // An inactive unit stands for one outside the battle. Together with its health of 10
             // and its drudge entity it meets the whole condition.
             troop->active = false;
             DungeonManager::AddCindralPlayable(troop);
             Walker* caller = t.Unit("Caller");
             return t.Target("Reinforcement", *caller, caller);
         },
         ERROR::NONE},
        {"reinforcement", "the troop fights already, a dead one and a commander wait",
         [](Self& t) {
             // Three candidates, each failing one condition: the first is active, the second has
             // no health, the third is no troop. All are in the playables list, so a rule that
             // dropped any of the three conditions would return NONE.
             Walker* fighting = t.Unit("Drudge");
             fighting->entity = t.MakeEntity<Drudge, DrudgeDataBase>("Troop_Drudge");
             Walker* fallen = t.Unit("Fallen Drudge", true, {5, 5}, 0);
             fallen->entity = t.MakeEntity<Drudge, DrudgeDataBase>("Troop_Drudge");
             fallen->active = false;
             Walker* commander = t.Unit("Aldren");
             commander->entity = t.MakeEntity<Forgewright, ForgewrightDataBase>("Forgewright_Aldren");
             commander->active = false;
             for (Walker* unit : {fighting, fallen, commander}) DungeonManager::AddCindralPlayable(unit);
             Walker* caller = t.Unit("Caller");
             return t.Target("Reinforcement", *caller, caller);
         },
         ERROR::NO_TROOPS_LEFT},
        // The kinds that allow every target.
        {"blaster overload", "a dead target",
         [](Self& t) { return t.Target("Blaster Overload", *t.Unit("Nerrow"), t.Unit("Dead", false, {1, 1}, 0)); }, ERROR::NONE},
        {"shredder overload", "a dead target",
         [](Self& t) { return t.Target("Shredder Overload", *t.Unit("Nerrow"), t.Unit("Dead", false, {1, 1}, 0)); },
         ERROR::NONE},
        {"zorrik carbine", "a dead target",
         [](Self& t) { return t.Target("Zorrik Carbine", *t.Unit("Zorrik"), t.Unit("Dead", false, {1, 1}, 0)); }, ERROR::NONE},
        // Defensive matrix: a living target no matrix of the owner protects yet.
        {"defensive matrix", "dead target",
         [](Self& t) {
             return t.Target("Defensive Matrix", *t.Unit("Shielder"), t.PlacedAt<NodeForgewright>("Ward", true, {1, 1}, 0));
         },
         ERROR::CANT_ACTION},
        {"defensive matrix", "owner holds no buffs",
         [](Self& t) {
             // The ward is alive with 10 of 10, unlike in the row before, which leaves the owner
             // without buffs as the reason for the refusal.
             return t.Target("Defensive Matrix", *t.Make<Turret>("Turret"), t.PlacedAt<NodeForgewright>("Ward", true, {1, 1}));
         },
         ERROR::CANT_ACTION},
        {"defensive matrix", "protected already",
         [](Self& t) {
             Walker* owner = t.Unit("Shielder");
             NodeForgewright* ward = t.PlacedAt<NodeForgewright>("Ward", true, {1, 1});
             // The buff sits on the owner and points at the unit it protects. Add hands back the
             // general buff type, so the cast is needed to reach SetTarget.
             std::static_pointer_cast<Data::BuffDefensiveMatrix>(owner->buffs.Add(std::make_shared<Data::BuffDefensiveMatrix>()))
                 ->SetTarget(ward);
             return t.Target("Defensive Matrix", *owner, ward);
         },
         ERROR::ALREADY_BUFF_DEFENSIVE_MATRIX},
        {"defensive matrix", "another unit protected",
         [](Self& t) {
             // The owner holds a matrix here too, but it points at another unit. The pass shows
             // that the rule compares targets and does not refuse an owner merely for having the
             // buff.
             Walker* owner = t.Unit("Shielder");
             std::static_pointer_cast<Data::BuffDefensiveMatrix>(owner->buffs.Add(std::make_shared<Data::BuffDefensiveMatrix>()))
                 ->SetTarget(t.PlacedAt<NodeForgewright>("Other", true, {2, 1}));
             return t.Target("Defensive Matrix", *owner, t.PlacedAt<NodeForgewright>("Ward", true, {1, 1}));
         },
         ERROR::NONE},
        // Cleanse: a unit with acid, burn or the zorrik's slowing.
        {"cleanse", "use, nobody afflicted",
         [](Self& t) {
             // Two near misses at once: an ally whose buff is not one of the cleansable kinds, and
             // an enemy whose acid would be cleansable on an ally.
             t.Unit("Friend")->Hold<Data::BuffMorvaneInfiltratorStealth>();
             t.Unit("Foe", false)->Hold<Data::BuffAcid>();
             return t.Use("Cleanse", *t.Unit("Cleanser"));
         },
         ERROR::NO_BUFF_TO_CLEANSE},
        {"cleanse", "use, an ally burning",
         [](Self& t) {
             // A single afflicted ally is enough for the skill to be offered; the cleanser itself
             // holds nothing.
             t.Unit("Friend")->Hold<Data::BuffBurn>();
             return t.Use("Cleanse", *t.Unit("Cleanser"));
         },
         ERROR::NONE},
        {"cleanse", "use, an inactive ally slowed",
         [](Self& t) {
             Walker* friendly = t.Unit("Friend");
             friendly->Hold<Data::BuffZorrikMovement>();
             // The slowing is a cleansable buff, so it is the inactive state that keeps this ally
             // from counting.
             friendly->active = false;
             return t.Use("Cleanse", *t.Unit("Cleanser"));
         },
         ERROR::NO_BUFF_TO_CLEANSE},
        {"cleanse", "target slowed",
         [](Self& t) { return t.Target("Cleanse", *t.Unit("Cleanser"), &t.Unit("Friend")->Hold<Data::BuffZorrikMovement>()); },
         ERROR::NONE},
        {"cleanse", "target clean", [](Self& t) { return t.Target("Cleanse", *t.Unit("Cleanser"), t.Unit("Friend")); },
         ERROR::NO_BUFF_TO_CLEANSE},
        // Tallowain heal: a living, wounded unit; offered while the owner's side has one.
        {"tallowain heal", "use, the side at full health",
         [](Self& t) {
             // Friend and healer both have 10 of 10. The foe with 3 of 10 is there to show that
             // wounds on the other side do not make the skill available.
             t.Unit("Friend");
             t.Unit("Foe", false, {1, 1}, 3);
             return t.Use("Tallowain Heal", *t.Unit("Healer"));
         },
         ERROR::CANT_REPAIR},
        {"tallowain heal", "use, an ally wounded",
         [](Self& t) {
             // Same numbers as the foe above, now on the healer's side, which turns the refusal
             // into a pass.
             t.Unit("Friend", true, {1, 1}, 3);
             return t.Use("Tallowain Heal", *t.Unit("Healer"));
         },
         ERROR::NONE},
        {"tallowain heal", "target dead",
         [](Self& t) { return t.Target("Tallowain Heal", *t.Unit("Healer"), t.Unit("Friend", true, {1, 1}, 0)); },
         ERROR::CANT_REPAIR},
        {"tallowain heal", "target at full health",
         [](Self& t) { return t.Target("Tallowain Heal", *t.Unit("Healer"), t.Unit("Friend")); }, ERROR::CANT_REPAIR},
        // Restoration protocol: its owner rule never refuses, so offering is the chain's.
        {"restoration protocol", "use, at full health",
         [](Self& t) { return t.Use("Restoration Protocol", *t.Unit("Kyrathi")); }, ERROR::NONE},
        {"restoration protocol", "use, dead", [](Self& t) { return t.Use("Restoration Protocol", *t.Unit("Kyrathi", true, {5, 5}, 0)); },
         ERROR::NODE_DEAD},
        {"restoration protocol", "target at full health",
         [](Self& t) { return t.Target("Restoration Protocol", *t.Unit("Kyrathi"), t.Unit("Friend")); }, ERROR::CANT_REPAIR},
        {"restoration protocol", "target wounded",
         [](Self& t) { return t.Target("Restoration Protocol", *t.Unit("Kyrathi"), t.Unit("Friend", true, {1, 1}, 9)); },
         ERROR::NONE},
    };
    // One fixture serves all rows. Objects of earlier rows remain in the scene, but a row sees
    // only what it registers itself, because the registry and both mission lists are emptied
    // first.
    for (const Row& row : rows) {
        // Names the row in a failure. As the comparison is an EXPECT, the remaining rows still
        // run.
        SCOPED_TRACE(std::string(row.kind) + ", " + row.situation);
        Search::Clear();
        DungeonManager::canticles.clear();
        DungeonManager::cindralPlayables.clear();
        // The situation is built inside this call, so the clearing above has to come before it.
        EXPECT_EQ(row.check(*this), row.expected);
    }
}

// What is tested: the repair-need rule of the healing claw and the swarm heal.
// Actions: a target with health out of 10 and both armours out of 4 as the row sets them, aimed
// at by skills whose default rule's values are typed physical and health, all armour, or health.
// Expected: NONE when a value's pool is below its maximum, ALREADY_REPAIR when none is.
TEST_F(SkillCheckKindsTest, RepairKindsAskWhetherAValueMendsADamagedPool)
{
    struct Row {
        const char* skill;
        const char* situation;
        // Energy comes before physical in the columns. Reading {10, 1, 4} gives full health,
        // energetic armour 1 of 4 and physical armour 4 of 4.
        int hp, energy, physical;  // current values of pools whose maxima are 10, 4 and 4
        bool metallic;
        ERROR expected;
    };
    // The typed values decide which pools are looked at. "Healing Claw" has physical and health
    // values, so energy 1 of 4 changes nothing and gives ALREADY_REPAIR, while physical 3 of 4
    // gives NONE. A dead target, a skill without targeting rule and, for the swarm heal, a target
    // that is not metallic give CANT_REPAIR even with damaged pools.
    const std::vector<Row> rows{
        {"Healing Claw", "physical and health values, all full", 10, 4, 4, true, ERROR::ALREADY_REPAIR},
        {"Healing Claw", "physical and health values, energy armour damaged", 10, 1, 4, true, ERROR::ALREADY_REPAIR},
        {"Healing Claw", "physical and health values, physical armour damaged", 10, 4, 3, true, ERROR::NONE},
        {"Healing Claw", "physical and health values, wounded", 9, 4, 4, false, ERROR::NONE},
        {"Healing Claw", "dead", 0, 1, 1, true, ERROR::CANT_REPAIR},
        {"Healing Claw All Armour", "all-armour value, energy armour damaged", 10, 3, 4, true, ERROR::NONE},
        {"Healing Claw All Armour", "all-armour value, only wounded", 5, 4, 4, true, ERROR::ALREADY_REPAIR},
        {"Healing Claw Energy", "energy value, energy armour damaged", 10, 3, 4, true, ERROR::NONE},
        {"Healing Claw Energy", "energy value, physical armour and health damaged", 5, 4, 1, true, ERROR::ALREADY_REPAIR},
        {"Healing Claw Random Armour", "random-armour value, physical armour damaged", 10, 4, 2, true, ERROR::NONE},
        {"Healing Claw Everything", "a value of a type passed over, all damaged", 1, 1, 1, true, ERROR::ALREADY_REPAIR},
        {"Healing Claw Aimless", "no targeting rule, wounded", 5, 4, 4, true, ERROR::CANT_REPAIR},
        {"Mites Heal", "health value, wounded and metallic", 5, 4, 4, true, ERROR::NONE},
        {"Mites Heal", "health value, full and metallic", 10, 1, 1, true, ERROR::ALREADY_REPAIR},
        {"Mites Heal", "not metallic", 5, 4, 4, false, ERROR::CANT_REPAIR},
    };
    // The registry is not cleared between these rows; a row makes its own patient, and the
    // expected code follows from that target and the skill's values.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.skill) + ", " + row.situation);
        Walker* target = Unit("Patient");
        // Replaces the life that Unit() gave with pools that have armour, all full. It has to
        // precede the Set calls, which lower the current values and leave the maxima at 10, 4 and
        // 4.
        target->life.emplace(10, 4, 4);
        target->life->Set(EntityLife::TYPE::HEALTH, row.hp);
        target->life->Set(EntityLife::TYPE::ARMOR_ENERGETIC, row.energy);
        target->life->Set(EntityLife::TYPE::ARMOR_PHYSICAL, row.physical);
        target->metallic = row.metallic;
        EXPECT_EQ(Target(row.skill, *Unit("Mender"), target), row.expected);
    }
}

// What is tested: the assist position rule over the 10 x 10 grid.
// Actions: the player's units at cells (0, 0) and (2, 0) (centre (1.5, 0, 0.5), the farthest
// walkable cell (9, 9) 12.04 from it), an enemy target, and the target's allies in each row.
// Expected: a target below 6.02 from the centre with no allied support unit within 5.0 passes.
TEST_F(SkillCheckKindsTest, AssistWantsATargetTowardsTheEnemiesWithNoSupportUnitNearby)
{
    struct Row {
        const char* situation;
        // Whether the two units of the player are placed. They are the enemies as seen from the
        // caster, which stands on the other side.
        bool enemies;
        glm::ivec2 target;
        // Places the row's further units, mostly the target's allies. It runs after the registry
        // was cleared and the target placed.
        std::function<void(SkillCheckKindsTest&)> allies;
        ERROR expected;
    };
    const auto none = [](SkillCheckKindsTest&) {};
    // Distances follow from the cell centres. Target (3, 3) is at (3.5, 3.5), 2 and 3 from the
    // centre (1.5, 0.5), so 3.61 and within 6.02; (6, 5) is 5 and 5 away, so 7.07 and too far. A
    // support unit at (7, 5) is 4 and 2 from the target, 4.47, and refuses it; one at (8, 3) is
    // exactly 5.0 away and does not, so the limit itself is outside.
    const std::vector<Row> rows{
        {"near the enemies", true, {3, 3}, none, ERROR::NONE},
        {"on the far half", true, {6, 5}, none, ERROR::WRONG_DISTANCE},
        {"no hostile unit", false, {3, 3}, none, ERROR::WRONG_DISTANCE},
        {"a support unit 1 cell away", true, {3, 3},
         [](SkillCheckKindsTest& t) { t.PlacedAt<NodeVexilUmbrath>("Umbrath", false, {4, 3}); }, ERROR::WRONG_DISTANCE},
        {"a support unit 4.5 away", true, {3, 3},
         [](SkillCheckKindsTest& t) { t.PlacedAt<NodeVexilUmbrath>("Umbrath", false, {7, 5}); }, ERROR::WRONG_DISTANCE},
        {"a support unit 5 away", true, {3, 3},
         [](SkillCheckKindsTest& t) { t.PlacedAt<NodeVexilUmbrath>("Umbrath", false, {8, 3}); }, ERROR::NONE},
        {"another unit kind close", true, {3, 3}, [](SkillCheckKindsTest& t) { t.Unit("Warrior", false, {4, 3}); },
         ERROR::NONE},
        {"a hostile support unit close", true, {3, 3},
         [](SkillCheckKindsTest& t) { t.PlacedAt<NodeVexilUmbrath>("Rival Umbrath", true, {4, 3}); }, ERROR::NONE},
        {"a dead support unit close", true, {3, 3},
         [](SkillCheckKindsTest& t) { t.PlacedAt<NodeVexilUmbrath>("Fallen Umbrath", false, {4, 3}, 0); },
         ERROR::NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        // Without this the row with no hostile unit would still find Aldren and Maelis, and
        // support units of earlier rows would stand near later targets.
        Search::Clear();
        if (row.enemies) {
            // Cells (0, 0) and (2, 0) have their centres at x 0.5 and 2.5, which puts the middle
            // at x 1.5. Moving either unit changes the 6.02 that the rows are built on.
            Unit("Aldren", true, {0, 0});
            Unit("Maelis", true, {2, 0});
        }
        Walker* target = Unit("Target", false, row.target);
        row.allies(*this);
        // The caster stands at (9, 0), 6 and 3 cells from the usual target and so 6.71 away. It is
        // a Walker and not one of the support nodes the rule looks for.
        EXPECT_EQ(Target("Assist", *Unit("Support", false, {9, 0}), target), row.expected);
    }
}

// What is tested: the drone recall's conditions on its item and drone.
// Actions: a commander without item, with a launcher never deployed, then with a linked drone
// that follows another commander, the owner, and nobody.
// Expected: NOT_A_ORBDRONE without a linked drone, ORBDRONE_ALREADY_RECALL only while it follows the owner.
TEST_F(SkillCheckKindsTest, RecallNeedsALinkedDroneAwayFromItsOwner)
{
    // One owner goes through all the steps. Execute makes a new skill instance for each, so only
    // the item and the drone's state change from one expectation to the next.
    NodeForgewright* owner = PlacedAt<NodeForgewright>("Aldren", true, {5, 5});
    EXPECT_EQ(Execute("Orbdrone Recall", *owner), ERROR::NOT_A_ORBDRONE) << "no item";

    // The item is now real equipment, initialised with its owner, but no drone is linked to it:
    // having a launcher is not enough.
    auto item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>("Orbdrone Cradle"), false);
    item->Initialize(owner);
    EXPECT_EQ(Execute("Orbdrone Recall", *owner, item.get()), ERROR::NOT_A_ORBDRONE) << "never deployed";

    // Built by hand and not through PlacedAt, as this rule needs only an initialised drone,
    // without side, cell or definition.
    Engine::GameObject* object = scene->CreateGameObject("Drone");
    object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
    object->AddComponent<Node>();
    auto* drone = object->AddComponent<NodeOrbdrone>();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    // The link lives in the item's behaviour data, and that is where the skill finds the drone.
    // From here on the answer depends only on whom the drone follows.
    item->GetData<Data::EquipmentBehaviourOrbdroneData>()->Orbdrone(drone);
    NodeForgewright* other = PlacedAt<NodeForgewright>("Maelis", true, {1, 1});
    // Following someone else counts as away, so the recall is allowed. This tells the rule apart
    // from one that only asks whether the drone follows anybody.
    drone->GetNodeOrbdroneData()->Follow(other);
    EXPECT_EQ(Execute("Orbdrone Recall", *owner, item.get()), ERROR::NONE) << "away, with another commander";
    drone->GetNodeOrbdroneData()->Follow(owner);
    EXPECT_EQ(Execute("Orbdrone Recall", *owner, item.get()), ERROR::ORBDRONE_ALREADY_RECALL);
    // Following nobody must not be taken for being with the owner; the null is a valid state and
    // the recall passes.
    drone->GetNodeOrbdroneData()->Follow(nullptr);
    EXPECT_EQ(Execute("Orbdrone Recall", *owner, item.get()), ERROR::NONE) << "following nobody";
}

// The swap's entity types come from content: a value that is no entity type refuses the file,
// naming it and the field.
TEST(SkillCheckKindsLoadTest, AnUnknownAllowedTypeRefusesTheSkillFile)
{
    // A plain TEST with a folder of its own: loading needs no grid or units, and the refused files
    // would break the fixture's expectation of a load without errors.
    DefinitionFolder folder;
    // The two swap files differ in one number. 54 is still an entity type, 55 is not, which pins
    // the boundary from both sides.
    folder.Write("Skill", "swap-listed", Info("SkillSwapInfo", R"("allowedTypes": [3, 54])"));
    folder.Write("Skill", "swap-unknown", Info("SkillSwapInfo", R"("allowedTypes": [3, 55])"));
    // The kind's name lacks its last letter, so no registered type matches it.
    folder.Write("Skill", "unknown-kind", Info("SkillSwapInf"));
    // The result is not checked for being free of errors, since two of the three files are meant
    // to be refused. ErrorNames searches the errors afterwards.
    folder.Load();
    // The valid file has to load although its neighbours are refused. The fatal assertions that
    // follow stop the test before a null pointer is used.
    const auto listed = folder.registry.FindByName<Data::Skill>("swap-listed");
    ASSERT_NE(listed, nullptr);
    ASSERT_TRUE(listed->info);
    // The cast confirms that the $type string produced the swap kind itself, and gives access to
    // its list.
    const auto* swap = dynamic_cast<const Data::SkillSwapInfo*>(listed->info->info.get());
    ASSERT_NE(swap, nullptr);
    // The numbers 3 and 54 arrive as enumerators in the order of the file.
    EXPECT_EQ(swap->allowedTypes, (std::vector<EntityDataBase::TYPE>{EntityDataBase::TYPE::DRUDGE, EntityDataBase::TYPE::KYRATHI_BOSS}));
    // One bad entry refuses the whole skill: it is not registered with the valid 3 alone.
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("swap-unknown"), nullptr);
    // The folder reports files by definition name plus ".json". Naming both the file and the field
    // lets whoever edits the content find the faulty entry.
    EXPECT_TRUE(folder.ErrorNames("swap-unknown.json"));
    EXPECT_TRUE(folder.ErrorNames("allowedTypes"));
    EXPECT_EQ(folder.registry.FindByName<Data::Skill>("unknown-kind"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("unknown-kind.json"));
}

} // namespace
} // namespace SkillTests
