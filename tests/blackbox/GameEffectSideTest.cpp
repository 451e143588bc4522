// The game effects on the player's side (cognition points, hub currency, data-net ranges, the
// Raggants' target, blueprint unlocks) and on single unit kinds: the commander's experience, the
// drone's links, the swarm's member models and the enemy's special units and lords.

#include "EffectCases.h"
#include "GameEffectFixture.h"

#include "blackbox/GameEffect.h"
#include "entities/CindralLibrary.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "gameeffects/GameEffectNodeForgewrightXpAdd.h"
#include "gameeffects/GameEffectNodeMiteAddModel.h"
#include "gameeffects/GameEffectNodeMiteRemoveModel.h"
#include "gameeffects/GameEffectNodeOrbdroneSetFollow.h"
#include "gameeffects/GameEffectNodeOrbdroneSetOwner.h"
#include "gameeffects/GameEffectNodePlayerLumivellRangeSet.h"
#include "gameeffects/GameEffectNodePlayerRaggantsTargetSet.h"
#include "gameeffects/GameEffectNodePlayerResourceDataAdd.h"
#include "gameeffects/GameEffectNodePlayerResourceDataSubstract.h"
#include "gameeffects/GameEffectNodePlayerTacticalPointAdd.h"
#include "gameeffects/GameEffectNodePlayerTacticalPointSpend.h"
#include "gameeffects/GameEffectNodePlayerUnlockBlueprint.h"
#include "gameeffects/GameEffectNodeVexilLordAshbaradAddDestroyedPillar.h"
#include "gameeffects/GameEffectNodeVexilLordAshbaradResetDestroyedPillar.h"
#include "gameeffects/GameEffectNodeVexilLordQuthranActivation.h"
#include "gameeffects/GameEffectNodeVexilLordSethnarHasBeenHit.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelActivation.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelResetDeadRaggant.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelSetDeadRaggant.h"
#include "gameeffects/GameEffectNodeVexilOrrivaxActivation.h"
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponLoad.h"
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponUnload.h"
#include "gameeffects/GameEffectNodeVexilRavagerWeaponLoad.h"
#include "gameeffects/GameEffectNodeVexilRavagerWeaponUnload.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchActive.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchDeactive.h"
#include "helpers/Search.h"
#include "hub/Blueprint.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/util/Guid.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/UniqueId.h"

#include "support/SnareZone.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace BlackboxTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Blackbox::GameEffects;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Guid;
using Brasswick::Engine::LogType;
using Cindral::Config::Search;
using Cindral::Hub::Blueprint;
using Cindral::Saves::SaveManager;
using Cindral::Saves::SaveState;
using CellSet = std::unordered_set<Cindral::Dungeon::Grids::GridNode*>;
using Models = std::vector<GameObject*>;

// The sniper's watched zone as the registry sees it: a plain object, not a scene object.
struct WatchedZone : SnareTests::SnareZone {
    // Fixes the label and passes two empty arguments to the base, so a test can write
    // make_shared<WatchedZone>() with nothing to fill in. The tests use the zone for its address
    // and its presence in the registry.
    WatchedZone() : SnareZone("Watched", {}, {}) {}
};

// A campaign whose gauge holds 10 points (the default configuration's base 4 and 6 bought on
// the ship), the player's side, and one unit of each kind the effects write to, each with a
// node and an identity.
class GameEffectSideTest : public GameEffectFixture {
protected:
    // The base fixture comes first because the code below needs its scene and content. The
    // campaign must exist before Tech() is used, since Tech() dereferences the campaign pointer
    // without a check.
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so control still
        // arrives here. Without this test the next lines could go on to use a scene or content
        // that was never set up.
        if (HasFatalFailure()) return;
        library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        ASSERT_NE(library->gameplayConfig, nullptr);
        // The expected numbers further down are worked out from this 4: a gauge of 10 in the
        // table, 12 after research and 4 outside a campaign. If the sample content changes, the
        // setup stops here instead of many rows failing with puzzling values.
        ASSERT_EQ(library->gameplayConfig->baseCognitionGaugeSize, 4);
        // The fixture keeps its own shared pointer beside the one handed to SaveManager. A test
        // can therefore unload the campaign, still read its record through Tech(), and set the
        // same campaign again later.
        campaign = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
        SaveManager::Set(campaign);
        // Added to the configured base this gives 4 + 6 = 10, the gauge size behind the clamping
        // rows of the table.
        Tech().cognitionBonusPoint = 6;
        arcRifle = content.Named<Blueprint>("Blueprint_ArcRifle");
        surgeAxe = content.Named<Blueprint>("Blueprint_SurgeAxe");
        ASSERT_TRUE(arcRifle && surgeAxe);
        // The withheld-weapon row depends on this kind. With a weapon of another kind the row
        // would no longer exercise the melee restriction.
        ASSERT_EQ(surgeAxe->weaponType, Blueprint::WEAPON_TYPE::MELEE);

        // The side is built directly, not through Unit, so it is given no fresh identity here. No
        // test in the file asks for the side's own identity; units and targets are what GuidOf is
        // used on.
        side = scene->CreateGameObject("SideCindral")->AddComponent<NodePlayer>();
        commander = Unit<NodeForgewright>("Aldren");
        drone = Unit<NodeOrbdrone>("Orbdrone");
        swarm = Unit<NodeMites>("Swarm");
        sniper = Unit<NodeVexilSorveth>("Sorveth");
        ravager = Unit<NodeVexilRavager>("Ravager");
        heavy = Unit<NodeVexilRavagerHeavy>("RavagerHeavy");
        orrivax = Unit<NodeVexilOrrivax>("Orrivax");
        sethnar = Unit<NodeVexilLordSethnar>("Sethnar");
        quthran = Unit<NodeVexilLordQuthran>("Quthran");
        ashbarad = Unit<NodeVexilLordAshbarad>("Ashbarad");
        tirzhel = Unit<NodeVexilLordTirzhel>("Tirzhel");
        raggantA = Unit<NodeVexilRaggant>("RaggantA");
        raggantB = Unit<NodeVexilRaggant>("RaggantB");
        pillar = Unit<NodeAshbaradPillar>("Pillar");
        // The members are created but not yet put into the swarm; each test adds the ones it
        // needs. Three are needed because the animation test has two slots and wants one member
        // left without a slot, and the removal row takes out the middle of three.
        for (const char* name : {"MiteA", "MiteB", "MiteC"}) mites.push_back(Member(name));
    }

    // The current campaign is held by SaveManager, outside this fixture, so it is dropped here to
    // keep it from reaching the next test. This also runs after a test that has already unloaded
    // it, so Unload has to accept being called with no campaign set. The base teardown follows, in
    // the reverse of the setup order.
    void TearDown() override
    {
        SaveManager::Unload();
        GameEffectFixture::TearDown();
    }

    // A unit kind's component beside a node and an identity of its own.
    template <class T>
    T* Unit(const std::string& name)
    {
        // The identity is in place before the node and the unit component are added, so neither is
        // ever added to an object that still lacks its own guid. Guid::New gives each unit a
        // different value, which lets the tests tell RaggantA from RaggantB by identity alone.
        GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Guid::New());
        object->AddComponent<Node>();
        return object->AddComponent<T>();
    }
    // A swarm member: a model with its animator and its renderer part.
    GameObject* Member(const std::string& name)
    {
        // Unlike Unit, this assigns no identity and adds no node: swarm members are compared by
        // the address of their object. The animator and renderer are needed by the animation test,
        // which reads the controller from one and raises an event through the other.
        GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Brasswick::Engine::Animator>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        return object;
    }
    // Goes through the unit's node to the identity component, the same guid that Unit assigned.
    // The table uses it for expected values, so a stored guid is compared with the live one and
    // not with a copy written into the row.
    static Guid GuidOf(INode* node) { return node->Get()->UniqueId()->GetGuid(); }
    // Copies the swarm's entries into plain pointers, keeping order and duplicates. Both matter to
    // the rows: one expects the same model listed twice, another expects the first and third
    // member to stay in sequence after the second is removed.
    static Models ModelsOf(const NodeMites& mitesNode)
    {
        Models models;
        for (const auto& model : mitesNode.GetMitesModel()) models.push_back(model.Get());
        return models;
    }
    // R is named by the caller and N is deduced from the argument. The reference returned points
    // into the record held by the unit, since the local shared pointer ends with the call; it
    // stays valid as long as the unit keeps that record. A caller must not hold it across a
    // replacement of the unit's data.
    template <class R, class N>
    static R& RecordOf(N* unit)
    {
        auto record = std::dynamic_pointer_cast<R>(unit->Data());
        // The cast yields null both for a unit with no record and for a record of another kind, so
        // one test covers both. It throws because an ASSERT needs a function returning void, and
        // this one returns a reference; the test framework reports the exception as a failure.
        if (!record) throw std::logic_error("no record of the expected kind");
        return *record;
    }

    // Reads the fixture's campaign, not SaveManager's current one, so it works after an Unload.
    // That is how a test can check that an effect applied outside the campaign left the record
    // alone.
    Cindral::Saves::SaveDataStarholdTech& Tech() { return *campaign->dataStarhold->tech; }
    NodePlayerData& Side() { return *side->GetNodePlayerData(); }
    bool Unlocked(const std::shared_ptr<Blueprint>& blueprint) { return Tech().IsBlueprintUnlocked(blueprint.get()); }
    int UnlockedCount() { return static_cast<int>(Tech().unlockedBlueprints.size()); }

    // The raw pointers below refer to components and objects created in the scene, and this
    // fixture never deletes them. The campaign and the blueprints are shared pointers, so the
    // fixture's hold on them does not depend on the scene.
    CindralLibrary* library = nullptr;
    std::shared_ptr<SaveState> campaign;
    std::shared_ptr<Blueprint> arcRifle;
    std::shared_ptr<Blueprint> surgeAxe;
    NodePlayer* side = nullptr;
    NodeForgewright* commander = nullptr;
    NodeOrbdrone* drone = nullptr;
    NodeMites* swarm = nullptr;
    NodeVexilSorveth* sniper = nullptr;
    NodeVexilRavager* ravager = nullptr;
    NodeVexilRavagerHeavy* heavy = nullptr;
    NodeVexilOrrivax* orrivax = nullptr;
    NodeVexilLordSethnar* sethnar = nullptr;
    NodeVexilLordQuthran* quthran = nullptr;
    NodeVexilLordAshbarad* ashbarad = nullptr;
    NodeVexilLordTirzhel* tirzhel = nullptr;
    NodeVexilRaggant* raggantA = nullptr;
    NodeVexilRaggant* raggantB = nullptr;
    NodeAshbaradPillar* pillar = nullptr;
    Models mites;
};

// What is tested: every side and unit-kind effect against its subject in a campaign.
// Actions: arrange each row's state, build the effect, apply it once, then again.
// Expected: nothing changes at construction; each apply makes the row's change; nothing queued.
TEST_F(GameEffectSideTest, EachEffectMakesItsChangeOncePerApply)
{
    // Returns an arrange step for a row. The inner lambda copies start because the parameter is
    // gone by the time the row runs; capturing it by reference would leave it dangling.
    const auto points = [&](int start) { return [this, start] { Side().tacticalPoint = start; }; };
    // Builds the check for a row from the three values it should show: just built, after one
    // Apply, after two. For example expectPoints(8, 10, 10) reads 8 at n = 0, then 8 + 4 cut to
    // 10, then 10 again. Any n above 1 is compared with the third value, so it fits a run of
    // exactly two applies.
    const auto expectPoints = [&](int start, int once, int twice) {
        return [this, start, once, twice](int n) {
            EXPECT_EQ(Side().tacticalPoint, n == 0 ? start : n == 1 ? once : twice);
        };
    };
    const auto currency = [&](int start) { return [this, start] { Side().resourceData = start; }; };
    const auto expectCurrency = [&](int start, int once, int twice) {
        return [this, start, once, twice](int n) {
            EXPECT_EQ(Side().resourceData, n == 0 ? start : n == 1 ? once : twice);
        };
    };
    // The two sets differ in content and in size, so main and weak ranges swapped by mistake would
    // show up. The row compares the shared pointers themselves, so a copy with equal cells would
    // not pass.
    auto mainNodes = std::make_shared<CellSet>(CellSet{walking->GetNode(2, 3)});
    auto weakNodes = std::make_shared<CellSet>(CellSet{walking->GetNode(2, 4), walking->GetNode(2, 5)});
    // Held for the whole test because the registry is given the bare address of the zone. The
    // shared pointer keeps that address valid while the rows ask the registry about it, even after
    // the sniper's own field is reset.
    const auto zone = std::make_shared<WatchedZone>();
    // These references are taken once and used by many rows. They remain good because the arrange
    // steps write fields inside the records and do not give a unit a new record; a row that
    // replaced a record would break the rows using its reference.
    auto& forgewright = *commander->GetNodeForgewrightData();
    auto& link = *drone->GetNodeOrbdroneData();
    auto& mitesRecord = RecordOf<NodeMitesData>(swarm);
    auto& sorveth = RecordOf<NodeVexilSorvethData>(sniper);
    auto& ashbaradRecord = RecordOf<NodeVexilLordAshbaradData>(ashbarad);
    auto& tirzhelRecord = RecordOf<NodeVexilLordTirzhelData>(tirzhel);
    // Built exactly like a swarm member but never added, so the removal row fails to find it
    // because of its absence from the list and not because of a missing component.
    GameObject* stranger = Member("Stranger");
    // Empties the swarm from the front, asking for the list again on each pass because the removal
    // changes it. This clears what earlier rows left, such as the list with one model twice. The
    // loop ends because each RemoveMite shortens the list, which the rows about removal also
    // check.
    const auto refill = [&](const Models& models) {
        while (!swarm->GetMitesModel().empty()) swarm->RemoveMite(swarm->GetMitesModel().front().Get());
        // Goes through the swarm's own method, so the member count is brought up with the list.
        // The append row relies on this: it expects a count of 1 before its first Apply, and its
        // arrange step is nothing but this refill.
        for (GameObject* model : models) swarm->AddMite(model);
    };
    // Makes a row for an effect that sets one flag. The field is captured by reference and must
    // outlive the table, which holds for flags inside unit records; start and applied are copied.
    // The check expects the same value after one and two applies, so a flag that toggled would
    // fail on the second. The start value is the opposite of the applied one, otherwise the row
    // would prove nothing.
    const auto flagRow = [](std::string name, bool& field, bool start, bool applied,
                            std::function<std::shared_ptr<GameEffect>()> make) {
        return EffectCase{std::move(name), [&field, start] { field = start; }, std::move(make),
                          [&field, start, applied](int n) { EXPECT_EQ(field, n == 0 ? start : applied); }};
    };
    // Dereferences the optional list without a check, so it may be called only while the list
    // exists. The rows that begin without a list guard the call with n > 0.
    const auto pillars = [&] {
        std::vector<NodeAshbaradPillar*> listed;
        for (const auto& entry : *ashbaradRecord.destroyedPillars) listed.push_back(entry.Get());
        return listed;
    };
    using Pillars = std::vector<NodeAshbaradPillar*>;

    // The rows run in this order on the same units, so each arrange step has to set whatever state
    // its own check reads. The lambdas capture the locals above by reference, which is valid
    // because the table is run before this function returns. An effect is built after its arrange
    // step, not while the table is being filled.
    const std::vector<EffectCase> cases{
        // Cognition points, in a gauge of 10.
        {"add 4 to 8 stops at the gauge", points(8),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointAdd>(side, 4); }, expectPoints(8, 10, 10)},
        {"add 1 to 3 rises each time", points(3),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointAdd>(side, 1); }, expectPoints(3, 4, 5)},
        {"add -3 to 5 lowers, never below 0", points(5),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointAdd>(side, -3); }, expectPoints(5, 2, 0)},
        {"add 0 to 12 brings points above the gauge down", points(12),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointAdd>(side, 0); }, expectPoints(12, 10, 10)},
        {"spend 4 from 2 stops at 0", points(2),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointSpend>(side, 4); }, expectPoints(2, 0, 0)},
        {"spend 3 from 9 falls each time", points(9),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointSpend>(side, 3); }, expectPoints(9, 6, 3)},
        {"spend -4 from 5 raises, never above the gauge", points(5),
         [&] { return std::make_shared<GameEffectNodePlayerTacticalPointSpend>(side, -4); }, expectPoints(5, 9, 10)},
        // Hub currency.
        {"currency subtract 7 on 5 stops at 0", currency(5),
         [&] { return std::make_shared<GameEffectNodePlayerResourceDataSubstract>(side, 7); }, expectCurrency(5, 0, 0)},
        {"currency subtract 2 on 5 falls each time", currency(5),
         [&] { return std::make_shared<GameEffectNodePlayerResourceDataSubstract>(side, 2); }, expectCurrency(5, 3, 1)},
        {"currency add 7 on 5 has no gauge", currency(5),
         [&] { return std::make_shared<GameEffectNodePlayerResourceDataAdd>(side, 7); }, expectCurrency(5, 12, 19)},
        // Data-net ranges: the very sets.
        {"ranges take the given sets",
         [&] {
             // Fresh empty sets replace whatever was there, so before the first Apply neither
             // pointer can equal the row's sets and both comparisons must be false.
             Side().mainLumivellRange = std::make_shared<CellSet>();
             Side().weakLumivellRange = std::make_shared<CellSet>();
         },
         [&] { return std::make_shared<GameEffectNodePlayerLumivellRangeSet>(side, mainNodes, weakNodes); },
         [&](int n) {
             EXPECT_EQ(Side().mainLumivellRange == mainNodes, n > 0);
             EXPECT_EQ(Side().weakLumivellRange == weakNodes, n > 0);
         }},
        // The Raggants' target.
        {"target stores the node's identity", [&] { Side().raggantsTargetGuid = Guid(); },
         [&] { return std::make_shared<GameEffectNodePlayerRaggantsTargetSet>(side, commander); },
         [&](int n) { EXPECT_EQ(Side().raggantsTargetGuid, n == 0 ? Guid() : GuidOf(commander)); }},
        {"null target stores the empty identity", [&] { Side().raggantsTargetGuid = GuidOf(commander); },
         [&] { return std::make_shared<GameEffectNodePlayerRaggantsTargetSet>(side, nullptr); },
         [&](int n) {
             // The row starts from a real identity, so the empty one seen later must have been
             // written by the effect. A null target is a valid request to clear, in contrast to a
             // null side, which is refused.
             EXPECT_EQ(Side().raggantsTargetGuid, n == 0 ? GuidOf(commander) : Guid());
             // Checks the lookup as well as the stored guid: the empty identity has to resolve to
             // no node. It is skipped at n = 0, when the target is still the commander.
             if (n > 0) { EXPECT_EQ(Side().RaggantsTarget(), nullptr); }
         }},
        // Blueprints, through the campaign's options.
        {"an offered blueprint is unlocked once", [&] { Tech().ClearBlueprints(); },
         [&] { return std::make_shared<GameEffectNodePlayerUnlockBlueprint>(side, arcRifle); },
         [&](int n) {
             // The count stays at 1 after the second Apply, so unlocking a blueprint already
             // unlocked adds no duplicate.
             EXPECT_EQ(Unlocked(arcRifle), n > 0);
             EXPECT_EQ(UnlockedCount(), n > 0 ? 1 : 0);
         }},
        {"a withheld melee weapon stays locked",
         [&] {
             // Clearing first makes the expected count 0 from the start. Nothing below puts the
             // weapon setting back, so a row that needs a melee weapon unlocked should come
             // earlier or set the option itself.
             Tech().ClearBlueprints();
             campaign->dataStarhold->settings->AvailableWeapon(1);
         },
         [&] { return std::make_shared<GameEffectNodePlayerUnlockBlueprint>(side, surgeAxe); },
         [&](int) { EXPECT_EQ(UnlockedCount(), 0); }},
        // The commander and its drone.
        {"experience adds without a level-up",
         [&] {
             // Both fields are set because the check covers both: experience goes 10, 35, 60 while
             // the level has to stay at 2. The effect adds points and leaves levelling to other
             // code.
             forgewright.xp = 10;
             forgewright.level = 2;
         },
         [&] { return std::make_shared<GameEffectNodeForgewrightXpAdd>(commander, 25); },
         [&](int n) {
             EXPECT_EQ(forgewright.xp, 10 + 25 * n);
             EXPECT_EQ(forgewright.level, 2);
         }},
        {"the drone's owner is the commander's identity", [&] { link.ownerGuid = Guid(); },
         [&] { return std::make_shared<GameEffectNodeOrbdroneSetOwner>(drone, commander); },
         [&](int n) { EXPECT_EQ(link.ownerGuid, n == 0 ? Guid() : GuidOf(commander)); }},
        {"follow takes the node, its followable and the point",
         [&] {
             // Follow(nullptr) has to clear the guid and the followable together, as the check at
             // n = 0 expects both to be empty.
             link.Follow(nullptr);
             link.indexFollowPoint = 0;
         },
         [&] { return std::make_shared<GameEffectNodeOrbdroneSetFollow>(drone, commander->Get(), 2); },
         [&](int n) {
             EXPECT_EQ(link.followGuid, n == 0 ? Guid() : GuidOf(commander));
             // The effect is given the commander's node, yet the followable is expected to be the
             // commander component on the same object. The cast turns the commander into its
             // interface pointer, so that the two sides of the comparison have the same type.
             EXPECT_EQ(link.GetFollowable(), n == 0 ? nullptr : static_cast<INodeOrbdroneFollowable*>(commander));
             EXPECT_EQ(link.indexFollowPoint, n == 0 ? 0 : 2);
         }},
        {"follow null clears both and stores the point",
         [&] {
             // Starts from a followed commander and point 1, so each of the three values has to
             // change. The point becomes 3 even though nothing is followed any more: the index is
             // stored regardless of the node.
             link.Follow(commander->Get());
             link.indexFollowPoint = 1;
         },
         [&] { return std::make_shared<GameEffectNodeOrbdroneSetFollow>(drone, nullptr, 3); },
         [&](int n) {
             EXPECT_EQ(link.followGuid, n == 0 ? GuidOf(commander) : Guid());
             EXPECT_EQ(link.GetFollowable() == nullptr, n > 0);
             EXPECT_EQ(link.indexFollowPoint, n == 0 ? 1 : 3);
         }},
        // The swarm's member models.
        {"a model is appended each time", [&] { refill({mites[0]}); },
         [&] { return std::make_shared<GameEffectNodeMiteAddModel>(swarm, mites[1]); },
         [&](int n) {
             // The second Apply adds the same model again, so the list grows 1, 2, 3 and the count
             // with it. Adding does not filter duplicates.
             const Models expected = n == 0   ? Models{mites[0]}
                                     : n == 1 ? Models{mites[0], mites[1]}
                                              : Models{mites[0], mites[1], mites[1]};
             EXPECT_EQ(ModelsOf(*swarm), expected);
             EXPECT_EQ(mitesRecord.currentNumber, static_cast<int>(expected.size()));
         }},
        {"a model is removed once",
         [&] {
             // The model removed is the middle one, so the check also shows that the remaining two
             // keep their order. The second Apply finds nothing to remove and must leave both list
             // and count as they are.
             refill({mites[0], mites[1], mites[2]});
         },
         [&] { return std::make_shared<GameEffectNodeMiteRemoveModel>(swarm, mites[1]); },
         [&](int n) {
             // The parentheses in Models({...}) are required: the preprocessor does not treat
             // braces as grouping, so the commas of Models{a, b} would split the macro's
             // arguments. The list of the append row can use plain braces because it is built
             // outside the macro.
             EXPECT_EQ(ModelsOf(*swarm),
                       n == 0 ? Models({mites[0], mites[1], mites[2]}) : Models({mites[0], mites[2]}));
             EXPECT_EQ(mitesRecord.currentNumber, n == 0 ? 3 : 2);
         }},
        {"a model not in the swarm leaves the list, the count follows it",
         [&] {
             refill({mites[0], mites[1]});
             // Set wrong on purpose, to 4 for a list of two. After the Apply the count must be 2,
             // which shows it is taken from the list's size; simply subtracting one would give 3.
             mitesRecord.currentNumber = 4;
         },
         [&] { return std::make_shared<GameEffectNodeMiteRemoveModel>(swarm, stranger); },
         [&](int n) {
             EXPECT_EQ(ModelsOf(*swarm), Models({mites[0], mites[1]}));
             EXPECT_EQ(mitesRecord.currentNumber, n == 0 ? 4 : 2);
         }},
        // The enemy's units and lords.
        flagRow("the boss wakes", RecordOf<NodeVexilOrrivaxData>(orrivax).isActivated, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilOrrivaxActivation>(orrivax); }),
        flagRow("the ravager loads", RecordOf<NodeVexilRavagerData>(ravager).isWeaponLoaded, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilRavagerWeaponLoad>(ravager); }),
        flagRow("the ravager unloads", RecordOf<NodeVexilRavagerData>(ravager).isWeaponLoaded, true, false,
                [&] { return std::make_shared<GameEffectNodeVexilRavagerWeaponUnload>(ravager); }),
        flagRow("the heavy ravager loads", RecordOf<NodeVexilRavagerHeavyData>(heavy).isWeaponLoaded, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilRavagerHeavyWeaponLoad>(heavy); }),
        flagRow("the heavy ravager unloads", RecordOf<NodeVexilRavagerHeavyData>(heavy).isWeaponLoaded, true, false,
                [&] { return std::make_shared<GameEffectNodeVexilRavagerHeavyWeaponUnload>(heavy); }),
        flagRow("Sethnar is hit", RecordOf<NodeVexilLordSethnarData>(sethnar).hasBeenHit, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilLordSethnarHasBeenHit>(sethnar); }),
        flagRow("Quthran wakes", RecordOf<NodeVexilLordQuthranData>(quthran).isActivated, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilLordQuthranActivation>(quthran); }),
        flagRow("Tirzhel wakes", tirzhelRecord.isActivated, false, true,
                [&] { return std::make_shared<GameEffectNodeVexilLordTirzhelActivation>(tirzhel); }),
        {"the sniper watches along the direction",
         [&] {
             sorveth.overwatch = false;
             sorveth.lookAtDir = glm::vec3(0.0f);
         },
         [&] {
             // The direction is not of unit length, so the check that finds exactly (1, 0, -2)
             // also shows the effect stores it as given, without normalising it.
             return std::make_shared<GameEffectNodeVexilSorvethOverwatchActive>(sniper, glm::vec3(1.0f, 0.0f, -2.0f));
         },
         [&](int n) {
             EXPECT_EQ(sorveth.overwatch, n > 0);
             EXPECT_EQ(sorveth.lookAtDir, n == 0 ? glm::vec3(0.0f) : glm::vec3(1.0f, 0.0f, -2.0f));
         }},
        {"the sniper stops watching and its zone leaves the registry",
         [&] {
             // Prepares the three things the effect deals with: the flag, the sniper's shared hold
             // on the zone, and the zone's entry in the registry. The entry is made by hand here,
             // since no effect in this row adds it.
             sorveth.overwatch = true;
             sniper->overwatchArea = zone;
             Search::IAreaTriggers.Add(zone.get());
         },
         [&] { return std::make_shared<GameEffectNodeVexilSorvethOverwatchDeactive>(sniper); },
         [&](int n) {
             // At n = 2 the zone is already out of the registry, so the second Apply also covers
             // removing a zone that is no longer there. Because the field keeps its pointer, a set
             // field does not mean the zone is active; the flag and the registry tell that.
             EXPECT_EQ(sorveth.overwatch, n == 0);
             EXPECT_EQ(Search::IAreaTriggers.Contains(zone.get()), n == 0);
             EXPECT_EQ(sniper->GetOverwatchArea(), zone.get()) << "the field keeps the last zone";
         }},
        {"a sniper without a zone stops watching",
         [&] {
             // The previous row leaves its zone in the field, so it has to be reset to reach the
             // case without one. The flag must still be cleared when there is no zone to take out.
             sorveth.overwatch = true;
             sniper->overwatchArea.reset();
         },
         [&] { return std::make_shared<GameEffectNodeVexilSorvethOverwatchDeactive>(sniper); },
         [&](int n) { EXPECT_EQ(sorveth.overwatch, n == 0); }},
        {"a pillar is listed each time, the list made on first use", [&] { ashbaradRecord.destroyedPillars.reset(); },
         [&] { return std::make_shared<GameEffectNodeVexilLordAshbaradAddDestroyedPillar>(ashbarad, pillar); },
         [&](int n) {
             // The list must be absent until the first Apply, not merely empty. A failed ASSERT
             // leaves this lambda at once, which keeps the next line from dereferencing a missing
             // list.
             ASSERT_EQ(ashbaradRecord.destroyedPillars.has_value(), n > 0);
             // Applying twice lists the same pillar twice, so the list records calls and not
             // distinct pillars. This differs from Tirzhel's dead Raggants, where a repeated unit
             // is ignored.
             if (n > 0) { EXPECT_EQ(pillars(), n == 1 ? Pillars{pillar} : Pillars({pillar, pillar})); }
         }},
        {"the pillars are emptied",
         [&] {
             // The reset drops entries left by the rows above, so the list holds exactly one
             // pillar before the effect is applied.
             ashbaradRecord.destroyedPillars.reset();
             ashbaradRecord.AddAshbaradPillar(pillar);
         },
         [&] { return std::make_shared<GameEffectNodeVexilLordAshbaradResetDestroyedPillar>(ashbarad); },
         [&](int n) { EXPECT_EQ(pillars(), n == 0 ? Pillars{pillar} : Pillars{}); }},
        {"a reset makes the absent list, empty", [&] { ashbaradRecord.destroyedPillars.reset(); },
         [&] { return std::make_shared<GameEffectNodeVexilLordAshbaradResetDestroyedPillar>(ashbarad); },
         [&](int n) {
             ASSERT_EQ(ashbaradRecord.destroyedPillars.has_value(), n > 0);
             if (n > 0) { EXPECT_TRUE(ashbaradRecord.destroyedPillars->empty()); }
         }},
        {"a dead Raggant counts once",
         [&] {
             // The recorded identities and the number are separate fields, so both are cleared. If
             // the identities stayed, the unit could already be known and the count would not
             // rise.
             tirzhelRecord.raggantDeadGuids.reset();
             tirzhelRecord.nbDeadRaggant = 0;
         },
         [&] { return std::make_shared<GameEffectNodeVexilLordTirzhelSetDeadRaggant>(tirzhel, raggantA); },
         [&](int n) {
             // The first Apply records the unit and counts it; the second finds it recorded and
             // leaves the count at 1.
             EXPECT_EQ(tirzhelRecord.nbDeadRaggant, n == 0 ? 0 : 1);
             EXPECT_EQ(tirzhelRecord.HasRaggantDead(raggantA), n > 0);
         }},
        {"the count's reset keeps the recorded units",
         [&] {
             // The number is overwritten with 3 after one unit is recorded, so it disagrees with
             // the record on purpose. The reset must bring it to 0 and leave the recorded unit
             // known, which the second check confirms at each step.
             tirzhelRecord.raggantDeadGuids.reset();
             tirzhelRecord.AddDeadRaggant(raggantA);
             tirzhelRecord.nbDeadRaggant = 3;
         },
         [&] { return std::make_shared<GameEffectNodeVexilLordTirzhelResetDeadRaggant>(tirzhel); },
         [&](int n) {
             EXPECT_EQ(tirzhelRecord.nbDeadRaggant, n == 0 ? 3 : 0);
             EXPECT_TRUE(tirzhelRecord.HasRaggantDead(raggantA));
         }},
    };
    // Two applies are what separate the kinds of effect: those that accumulate change again, such
    // as 3, 4, 5 points, while those that set a value stay put. The three-value checks above are
    // written for this number.
    RunEffectCases(cases, 2, NothingQueued);
}

// What is tested: the cognition gauge's size is read when an effect is applied, not when made.
// Actions: add to a full gauge of 10; buy 2 bonus points; apply the same effect again; spend.
// Expected: 10, then 12 with the wider gauge; the spend effect also clamps to the new size.
TEST_F(GameEffectSideTest, TacticalPointsFollowTheGaugeSizeAsResearchWidensIt)
{
    // 9 + 4 would be 13, so the first Apply is cut to the gauge of 10.
    Side().tacticalPoint = 9;
    GameEffectNodePlayerTacticalPointAdd add(side, 4);
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 10);

    // The base 4 plus 8 makes the gauge 12. The effect built before this change is used again: 10
    // + 4 = 14 is cut to 12, where a size remembered at construction would have kept it at 10.
    Tech().cognitionBonusPoint = 8;
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 12);
    // A negative spend raises the points, 12 + 5 = 17, so the upper limit is needed on this path
    // as well.
    GameEffectNodePlayerTacticalPointSpend(side, -5).Apply();
    EXPECT_EQ(Side().tacticalPoint, 12);
}

// What is tested: effects applied outside a campaign (tests, debug missions).
// Actions: with no current save, add points twice, unlock a blueprint; take the configuration
//          away and add again; apply once in a campaign, then outside again.
// Expected: the gauge takes the configuration's base size (4), then 0, with one warning per
//           stretch outside a campaign; the unlock does nothing and nothing throws.
TEST_F(GameEffectSideTest, OutsideACampaignTheGaugeTakesTheBaseSizeAndWarnsOnce)
{
    // Counts from the start of the test and is never cleared in between, so the expected numbers
    // below are running totals: 0, 1, 1, 2.
    const auto warnings = [&] {
        return log.Count(LogType::Warning, {"Cognition gauge", "no campaign technology record"});
    };
    // An amount of 20 is larger than each gauge size met in this test, so the points after an
    // Apply equal the gauge itself: 10 in the campaign, then 4, 0 and finally 6.
    GameEffectNodePlayerTacticalPointAdd add(side, 20);
    add.Apply(); // in the campaign: no warning, and the next stretch outside warns anew
    ASSERT_EQ(warnings(), 0);
    SaveManager::Unload();

    // Starting from 0 shows that the 4 is reached by adding and clamping, not left over from the
    // campaign's larger gauge.
    Side().tacticalPoint = 0;
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 4);
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 4);
    EXPECT_EQ(warnings(), 1);
    EXPECT_NO_THROW(GameEffectNodePlayerUnlockBlueprint(side, arcRifle).Apply());
    // Tech() still reaches the unloaded campaign through the fixture's pointer. The check counts
    // on a newly created campaign having no blueprints unlocked, since nothing clears them here.
    EXPECT_TRUE(Tech().unlockedBlueprints.empty()) << "the campaign's record was not touched";

    // Without a campaign or a configuration there is no size to read and the gauge becomes 0,
    // which takes the 4 points away. The warning total stays at 1 because this is still the same
    // stretch outside the campaign.
    library->gameplayConfig.reset();
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 0);
    EXPECT_EQ(warnings(), 1);

    // The Apply inside the campaign does two jobs: it shows the size without a base, and it ends
    // the stretch outside. Without that Apply, the one after the next Unload would not be expected
    // to raise the total to 2.
    SaveManager::Set(campaign);
    add.Apply();
    EXPECT_EQ(Side().tacticalPoint, 6) << "the record's size: no configuration's base, plus the 6 bought";
    SaveManager::Unload();
    add.Apply();
    EXPECT_EQ(warnings(), 2);
}

// What is tested: Tirzhel's count of dead Raggants across a reset.
// Actions: count A twice, reset, count A again, then B.
// Expected: 1, 1, 0, 0, then 1: a unit recorded before the reset is not counted again.
TEST_F(GameEffectSideTest, TirzhelCountsEachRaggantOnceEvenAfterItsCountIsReset)
{
    auto& record = RecordOf<NodeVexilLordTirzhelData>(tirzhel);
    // Each effect is bound to one unit and applied several times, so what prevents a second count
    // must lie in Tirzhel's record and not in the effect object.
    GameEffectNodeVexilLordTirzhelSetDeadRaggant deadA(tirzhel, raggantA);
    GameEffectNodeVexilLordTirzhelSetDeadRaggant deadB(tirzhel, raggantB);
    GameEffectNodeVexilLordTirzhelResetDeadRaggant reset(tirzhel);
    // Asks before anything has been recorded, when the set of identities may not exist yet; the
    // answer has to be no, not a failure.
    EXPECT_FALSE(record.HasRaggantDead(raggantA)) << "nothing recorded yet";

    deadA.Apply();
    EXPECT_EQ(record.nbDeadRaggant, 1);
    deadA.Apply();
    EXPECT_EQ(record.nbDeadRaggant, 1);
    reset.Apply();
    EXPECT_EQ(record.nbDeadRaggant, 0);
    // The reset cleared the number but not the identities, so A is still known and the count stays
    // at 0. B, new to the record, then raises it to 1.
    deadA.Apply();
    EXPECT_EQ(record.nbDeadRaggant, 0);
    deadB.Apply();
    EXPECT_EQ(record.nbDeadRaggant, 1);
    // Both identities are held although the count is 1, which is why the count must not be derived
    // from the size of this set. The outer parentheses keep the comma inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(*record.raggantDeadGuids, (std::set<Guid>{GuidOf(raggantA), GuidOf(raggantB)}));
}

// What is tested: a swarm member's animation once added, and after it is removed.
// Actions: two slots (the member controller, another); add three members; play the first one's
//          attack; remove it and play it again; play the second one's clip.
// Expected: members 0 and 1 run their slot's controller, the third (no slot) keeps its own; the
//           first one's hit reaches the swarm's events until it is removed, the second's still do.
TEST_F(GameEffectSideTest, MiteMembersPlayTheirSlotsControllerAndRaiseTheSwarmsEvents)
{
    auto memberController = app->Animation().LoadController("MiteMember");
    auto otherController = app->Animation().LoadController("NodeRendererModel");
    ASSERT_TRUE(memberController && otherController);
    // Checked before anything plays: if the state were missing, the later check for the hit would
    // fail for a reason that has nothing to do with the swarm.
    ASSERT_GE(memberController->FindState("Attack"), 0) << "the member controller loaded";
    // Two slots for three members. Slots are matched by position in the swarm, so the third member
    // has no entry here and covers the case beyond the end of the list.
    swarm->mitePositions = {NodeMites::MitePosition{scene->CreateGameObject("Slot0"), memberController},
                            NodeMites::MitePosition{scene->CreateGameObject("Slot1"), otherController}};
    const auto animatorOf = [](GameObject* model) { return model->GetComponent<Brasswick::Engine::Animator>(); };
    // Takes the address of the controller before the member is added. The comparison below is by
    // identity, so even an equal copy of the controller would count as a change.
    const auto before = &animatorOf(mites[2])->Controller();
    // The swarm's own node is where the members' animation events are expected to arrive, so the
    // checks below ask this node and not the models.
    Node* channel = swarm->Get();

    // The order of adding decides the slots: the first member gets the member controller, the
    // second the other one.
    for (GameObject* model : mites) GameEffectNodeMiteAddModel(swarm, model).Apply();
    EXPECT_EQ(&animatorOf(mites[0])->Controller(), memberController.get());
    EXPECT_EQ(&animatorOf(mites[1])->Controller(), otherController.get());
    EXPECT_EQ(&animatorOf(mites[2])->Controller(), before);
    EXPECT_EQ(RecordOf<NodeMitesData>(swarm).currentNumber, 3);

    // Setting the trigger only requests the attack; the application's frames advance the
    // animation. The 30 ticks must be enough for the clip to reach its hit event.
    const auto attack = [&](GameObject* model) {
        animatorOf(model)->SetTrigger("Attack");
        for (int frame = 0; frame < 30; ++frame) app->Tick();
    };
    attack(mites[0]);
    EXPECT_TRUE(channel->CheckTriggerEvent("Attack_Hit"));

    GameEffectNodeMiteRemoveModel(swarm, mites[0]).Apply();
    // The removed member still has its animator and plays the same attack, so the missing event
    // can be put down to the cut link with the swarm. The check also needs the first hit to be no
    // longer pending on the channel by now.
    attack(mites[0]);
    EXPECT_FALSE(channel->CheckTriggerEvent("Attack_Hit")) << "a removed member no longer speaks for the swarm";
    // The event is raised directly on the second member's renderer, not by playing a clip. The
    // check therefore rests on the link from renderer to swarm and not on what the second slot's
    // controller contains.
    mites[1]->GetComponent<Brasswick::Rendering::NodeRenderer3DModel>()->RaiseAnimatorEvent("Footstep");
    EXPECT_TRUE(channel->CheckTriggerEvent("Footstep"));
    EXPECT_EQ(RecordOf<NodeMitesData>(swarm).currentNumber, 2);
}

// What is tested: the sniper's zone when the sniper leaves the battle.
// Actions: register the zone, despawn the sniper.
// Expected: the registry no longer holds the zone, which would otherwise outlive its owner.
TEST_F(GameEffectSideTest, DespawningTheSniperTakesItsZoneOutOfTheRegistry)
{
    // The test holds the zone itself, so the zone survives the sniper's despawn and its address
    // remains valid for the question to the registry. The entry must therefore be removed by the
    // despawn; the destruction of the zone cannot account for it.
    auto zone = std::make_shared<WatchedZone>();
    sniper->overwatchArea = zone;
    Search::IAreaTriggers.Add(zone.get());
    sniper->Despawn();
    EXPECT_FALSE(Search::IAreaTriggers.Contains(zone.get()));
}

// What is tested: effects without their subject or the record they write.
// Actions: each row makes its effect (which must not throw) and applies it.
// Expected: an error naming the effect and what is missing; the records are unchanged.
TEST_F(GameEffectSideTest, MissingSubjectOrRecordIsAnErrorThatChangesNothing)
{
    // A value other than 0 makes an unwanted write visible, whether it adds, spends or clears.
    Side().tacticalPoint = 3;
    auto& tirzhelRecord = RecordOf<NodeVexilLordTirzhelData>(tirzhel);
    // A unit of its own, so that the fixture's ravager keeps its record. It serves the one row in
    // which the subject exists but its data does not.
    auto* recordless = Unit<NodeVexilRavager>("Recordless");
    recordless->Data(std::make_shared<NodeVexilSorvethData>()); // refused: no record at all
    // If the foreign record had been accepted, the row for the missing data would test something
    // else, so the test stops here.
    ASSERT_EQ(recordless->Data(), nullptr);
    struct Case {
        // The effect name and the missing part together form the expected message, so renaming
        // either in an effect's error means changing its row here.
        const char* effect;
        std::function<std::shared_ptr<GameEffect>()> make;
        const char* missing;
    };
    // Where several arguments are null, the row names the effect's subject, so the subject has to
    // be the one reported. The ranges row, for instance, passes three nulls and expects the side.
    // The lord's row with a null Raggant has a valid lord, and so reaches the second check.
    const std::vector<Case> cases{
        {"GameEffectNodePlayerTacticalPointAdd",
         [] { return std::make_shared<GameEffectNodePlayerTacticalPointAdd>(nullptr, 1); }, "side"},
        {"GameEffectNodePlayerTacticalPointSpend",
         [] { return std::make_shared<GameEffectNodePlayerTacticalPointSpend>(nullptr, 1); }, "side"},
        {"GameEffectNodePlayerResourceDataAdd",
         [] { return std::make_shared<GameEffectNodePlayerResourceDataAdd>(nullptr, 1); }, "side"},
        {"GameEffectNodePlayerResourceDataSubstract",
         [] { return std::make_shared<GameEffectNodePlayerResourceDataSubstract>(nullptr, 1); }, "side"},
        {"GameEffectNodePlayerLumivellRangeSet",
         [] { return std::make_shared<GameEffectNodePlayerLumivellRangeSet>(nullptr, nullptr, nullptr); }, "side"},
        {"GameEffectNodePlayerRaggantsTargetSet",
         [] { return std::make_shared<GameEffectNodePlayerRaggantsTargetSet>(nullptr, nullptr); }, "side"},
        {"GameEffectNodeForgewrightXpAdd", [] { return std::make_shared<GameEffectNodeForgewrightXpAdd>(nullptr, 1); },
         "commander"},
        {"GameEffectNodeOrbdroneSetOwner",
         [&] { return std::make_shared<GameEffectNodeOrbdroneSetOwner>(nullptr, commander); }, "drone"},
        {"GameEffectNodeOrbdroneSetFollow",
         [] { return std::make_shared<GameEffectNodeOrbdroneSetFollow>(nullptr, nullptr, 1); }, "drone"},
        {"GameEffectNodeMiteAddModel", [&] { return std::make_shared<GameEffectNodeMiteAddModel>(nullptr, mites[0]); },
         "swarm"},
        {"GameEffectNodeMiteRemoveModel",
         [&] { return std::make_shared<GameEffectNodeMiteRemoveModel>(nullptr, mites[0]); }, "swarm"},
        {"GameEffectNodeVexilOrrivaxActivation",
         [] { return std::make_shared<GameEffectNodeVexilOrrivaxActivation>(nullptr); }, "boss"},
        {"GameEffectNodeVexilSorvethOverwatchActive",
         [] { return std::make_shared<GameEffectNodeVexilSorvethOverwatchActive>(nullptr, glm::vec3(1.0f)); },
         "sniper"},
        {"GameEffectNodeVexilSorvethOverwatchDeactive",
         [] { return std::make_shared<GameEffectNodeVexilSorvethOverwatchDeactive>(nullptr); }, "sniper"},
        {"GameEffectNodeVexilRavagerWeaponLoad",
         [] { return std::make_shared<GameEffectNodeVexilRavagerWeaponLoad>(nullptr); }, "ravager"},
        {"GameEffectNodeVexilRavagerWeaponLoad",
         [&] { return std::make_shared<GameEffectNodeVexilRavagerWeaponLoad>(recordless); }, "ravager's data"},
        {"GameEffectNodeVexilRavagerWeaponUnload",
         [] { return std::make_shared<GameEffectNodeVexilRavagerWeaponUnload>(nullptr); }, "ravager"},
        {"GameEffectNodeVexilRavagerHeavyWeaponLoad",
         [] { return std::make_shared<GameEffectNodeVexilRavagerHeavyWeaponLoad>(nullptr); }, "heavy ravager"},
        {"GameEffectNodeVexilRavagerHeavyWeaponUnload",
         [] { return std::make_shared<GameEffectNodeVexilRavagerHeavyWeaponUnload>(nullptr); }, "heavy ravager"},
        {"GameEffectNodeVexilLordSethnarHasBeenHit",
         [] { return std::make_shared<GameEffectNodeVexilLordSethnarHasBeenHit>(nullptr); }, "lord"},
        {"GameEffectNodeVexilLordQuthranActivation",
         [] { return std::make_shared<GameEffectNodeVexilLordQuthranActivation>(nullptr); }, "lord"},
        {"GameEffectNodeVexilLordAshbaradAddDestroyedPillar",
         [&] { return std::make_shared<GameEffectNodeVexilLordAshbaradAddDestroyedPillar>(nullptr, pillar); }, "lord"},
        {"GameEffectNodeVexilLordAshbaradResetDestroyedPillar",
         [] { return std::make_shared<GameEffectNodeVexilLordAshbaradResetDestroyedPillar>(nullptr); }, "lord"},
        {"GameEffectNodeVexilLordTirzhelActivation",
         [] { return std::make_shared<GameEffectNodeVexilLordTirzhelActivation>(nullptr); }, "lord"},
        {"GameEffectNodeVexilLordTirzhelSetDeadRaggant",
         [&] { return std::make_shared<GameEffectNodeVexilLordTirzhelSetDeadRaggant>(nullptr, raggantA); }, "lord"},
        {"GameEffectNodeVexilLordTirzhelSetDeadRaggant",
         [&] { return std::make_shared<GameEffectNodeVexilLordTirzhelSetDeadRaggant>(tirzhel, nullptr); }, "Raggant"},
        {"GameEffectNodeVexilLordTirzhelResetDeadRaggant",
         [] { return std::make_shared<GameEffectNodeVexilLordTirzhelResetDeadRaggant>(nullptr); }, "lord"},
    };
    // A failed ASSERT inside ExpectRefused leaves that helper alone, so the loop goes on and the
    // remaining rows are still checked; the trace tells which row failed. The message for the unit
    // without a record reads "GameEffectNodeVexilRavagerWeaponLoad: ravager's data is missing".
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.effect) + " without " + row.missing);
        ExpectRefused(row.make, std::string(row.effect) + ": " + row.missing + " is missing");
    }
    EXPECT_EQ(Side().tacticalPoint, 3);
    EXPECT_EQ(tirzhelRecord.nbDeadRaggant, 0);
    // The row with a null Raggant has a real record to write to, so this shows the refusal comes
    // before the set of identities is created, not merely before a unit is added to it.
    EXPECT_FALSE(tirzhelRecord.raggantDeadGuids.has_value());
    EXPECT_TRUE(NothingQueued());
}

} // namespace
} // namespace BlackboxTests
