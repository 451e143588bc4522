// The game effects on the flags and counters of map objects (awake, interactive, collector,
// data net, cognition store) and the five actions of the cognition stores.

#include "EffectCases.h"
#include "GameEffectFixture.h"

#include "blackbox/GameEffect.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepCallMethod.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeAttachment.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeVexilLord.h"
#include "gameeffects/ActionINodeTacticalPointCollectableCollect.h"
#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableEnable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableReset.h"
#include "gameeffects/GameEffectINodeAwakableActivate.h"
#include "gameeffects/GameEffectINodeAwakableDeactivate.h"
#include "gameeffects/GameEffectINodeHackerCollect.h"
#include "gameeffects/GameEffectINodeHackerCollectReset.h"
#include "gameeffects/GameEffectINodeInteractiveDisable.h"
#include "gameeffects/GameEffectINodeInteractiveEnable.h"
#include "gameeffects/GameEffectINodeInteractiveExecute.h"
#include "gameeffects/GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"
#include "gameeffects/GameEffectINodeInteractiveIncreaseFullTurn.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInMainLumivellRange.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInWeakLumivellRange.h"
#include "gameeffects/GameEffectINodeLumivellableInLumivellRange.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableCollect.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableReset.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using Blackbox::GameEffects::GameEffect;
using Blackbox::StandInCalls;
using Blackbox::Timelines::TimelineConfig;
namespace GE = Blackbox::GameEffects;
namespace Act = Blackbox::Actions;

// A console that wakes with the gauge, acts, and collects points: the interactive objects and
// collectors of the map come with later work, so the test gives these contracts a plain body.
class TestConsole : public Entities::NodeAttachment,
                    public virtual Entities::INodeInteractive,
                    public virtual Entities::INodeHacker,
                    public virtual Entities::INodeAwakable {
public:
    // The flags and counters are public so that a test can arrange and read them directly, while
    // the effects reach them through the interface overrides below. A check therefore does not
    // depend on the getters being right.
    bool awake = false;
    // Holds the negative sense: true means disabled. The enable effect must bring it to false and
    // the disable effect to true.
    bool disable = false;
    // Changes only through its setter. It is separate from AutoExecuteWhenAwakeGaugeIncreased
    // below, which is a fixed answer of true about the kind of object and not a record of what has
    // happened.
    bool hasAutoExecuteWhenAwakeGaugeIncreased = false;
    bool hasAutoExecuteWhenEnterRoom = false;
    // Stores whatever the setter is given. The addition of one per full turn is not done here, so
    // a count that goes 0, 1, 2, 3 over three applies shows that the effect read the old value
    // first.
    int nbFullTurnSinceAwake = 0;
    int currentExecution = 0;
    int nbCollect = 0;

    // The console carries no saved data: the getter gives null and the setter drops its argument,
    // so nothing stored through it can be read back.
    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Entities::Player> GetPlayer() const override { return nullptr; }

    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override { awake = value; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_1; }
    // Null tasks mean the console has no activation or deactivation of its own to play. The awake
    // flag is the whole of its awake state.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

    // Stays true whatever the disable flag says, so disabling the console shows in GetDisable and
    // not here.
    bool IsActive() const override { return true; }
    bool GetDisable() const override { return disable; }
    void SetDisable(bool value) override { disable = value; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    // Returns an empty std::function, not one that answers true. A caller has to test it before
    // calling it, since invoking an empty one throws std::bad_function_call.
    std::function<bool(Entities::INodeInteractive*)> CanExecute() const override { return {}; }
    bool CanDisable() const override { return true; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return true; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return hasAutoExecuteWhenAwakeGaugeIncreased; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override { hasAutoExecuteWhenAwakeGaugeIncreased = value; }
    bool AutoExecuteWhenEnterRoom() const override { return false; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return hasAutoExecuteWhenEnterRoom; }
    void SetHasAutoExecuteWhenEnterRoom(bool value) override { hasAutoExecuteWhenEnterRoom = value; }
    int GetNbFullTurnSinceAwake() const override { return nbFullTurnSinceAwake; }
    void SetNbFullTurnSinceAwake(int value) override { nbFullTurnSinceAwake = value; }
    int GetAutoExecuteEveryXTurn() const override { return 0; }
    // An empty list, together with the zero from GetAutoExecuteEveryXTurn, gives the console no
    // turn at which it would execute by itself.
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override { return 0; }
    int GetCurrentExecution() const override { return currentExecution; }
    // Adds one without comparing against GetMaxExecution, which returns 0 here. A start of 1
    // therefore reaches 4 after three calls, with no limit in the way.
    void IncreaseCurrentExecution() override { ++currentExecution; }
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return false; }

    // The three container getters return references to members of this object, so what they return
    // is valid only as long as the console component lives.
    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    Data::SkillContainer& GetSkills() override { return skills; }
    Data::EquipmentContainer& GetEquipments() override { return equipments; }
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override { return nullptr; }
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override { return {}; }
    bool CanDoAction() const override { return true; }
    bool CanUseTacticalPoint() const override { return true; }
    std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const override { return nullptr; }
    float GetRadiusMax() const override { return 0.0f; }
    Entities::INodeControllable* GetINodeControllable() override { return nullptr; }
    bool CanCollect() const override { return true; }
    // Adds to the running total instead of replacing it, and does not consult
    // GetMaxCollectPerTurn. Starting at 1 and collecting 2 three times gives 3, 5 and 7.
    void Collect(int nb) override { nbCollect += nb; }
    int GetNbCollect() const override { return nbCollect; }
    // Goes back to zero, not to the value a test arranged, so a second reset leaves the same
    // result as the first.
    void ResetCollect() override { nbCollect = 0; }
    int GetMaxCollectPerTurn() const override { return 0; }

private:
    // Held by value because the getters must return references. They are left in their default
    // state, as no case in these tests reads them.
    Data::AttributeModifierContainer attributes;
    Data::SkillContainer skills;
    Data::EquipmentContainer equipments;
};

// A store kind derived from the archive: it is not an archive for the store's steps.
class ArchiveReplica : public Entities::NodeTacticalPointVexilArchive {};

// Gives each test one subject of every kind the effects work on: a console, an archive store, a
// store derived from it, a lord and a warrior. GoogleTest builds a new fixture object per test and
// runs SetUp again, so points taken or flags raised in one test do not carry over to these
// subjects in the next.
class InteractiveEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        // The base part runs first because the scene used below, and the Warrior helper, come from
        // it.
        GameEffectFixture::SetUp();
        // A fatal assertion inside the base SetUp leaves only that function. Without this check
        // the lines below would go on to use a scene that may not have been made.
        if (HasFatalFailure()) return;
        // The notes are reached through static calls and so outlive a single fixture. Clearing
        // them here lets a test read an empty list as proof that nothing was called since its own
        // start.
        StandInCalls::Clear();
        console = scene->CreateGameObject("Console")->AddComponent<TestConsole>();
        // Both stores go through the same helper and differ only in class, so a difference in how
        // the actions treat them can come only from the type.
        archive = MakeArchive<Entities::NodeTacticalPointVexilArchive>("Archive", &archiveMaterial);
        replica = MakeArchive<ArchiveReplica>("Replica", &replicaMaterial);
        lord = scene->CreateGameObject("Lord")->AddComponent<Entities::NodeVexilLord>();
        warrior = Warrior("Warrior", 3, 3);
        // The assertion is fatal because the table test calls through this pointer. GoogleTest
        // skips the test body when SetUp fails this way, so a null warrior is reported and not
        // dereferenced.
        ASSERT_NE(warrior, nullptr);
    }

    void TearDown() override
    {
        // The notes are cleared while the fixture is still whole, and the base part is taken down
        // last, the reverse of the order in SetUp.
        StandInCalls::Clear();
        GameEffectFixture::TearDown();
    }

    // A store of 10 points with its model below it; the model's material glows at 0.5.
    template <class T>
    T* MakeArchive(const char* name, std::shared_ptr<Brasswick::Engine::Material>* material)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        auto* store = object->AddComponent<T>();
        // The maximum is set before the points, so the 10 points are already within the limit at
        // the moment they are set.
        store->tacticalPointMax = 10;
        store->SetTacticalPoint(10);
        store->SetActive(true);
        // The model component sits on a child object, not on the store's own object, so the
        // store's actions have to find it below the store.
        auto* model = object->CreateChild("Model")->AddComponent<Entities::NodeTacticalPointVexilArchiveModel>();
        // No material of its own to swap in: the renderer's copy glows or goes dark.
        auto* renderer = model->GetGameObject()->AddComponent<Brasswick::Engine::MeshRenderer>();
        // The shared material has to be in place before GetMaterial is called further down, since
        // that call makes the renderer's own copy from it.
        renderer->SetSharedMaterial(Brasswick::Engine::Material::Create("Standard"));
        // Ties the model to the renderer whose material the test keeps. Without this link the
        // model would have nothing to light, and the emission checks would have nothing to see.
        model->archive = renderer;
        *material = renderer->GetMaterial();
        (*material)->SetFloat("_EmissionIntensity", 0.5f);
        return store;
    }

    // Adds up the steps over every sub-lane of every lane. A check on one lane alone would pass
    // even if an action had also put a step somewhere else.
    static std::size_t QueuedSteps()
    {
        std::size_t count = 0;
        // An empty timeline simply yields 0, as either loop may have nothing to go through.
        for (const auto& layer : Timeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) count += subLayer->GetNbSteps();
        }
        return count;
    }

    // These raw pointers refer to components attached to scene objects. The fixture does not
    // delete them, and they must not be used once the scene is taken down.
    TestConsole* console = nullptr;
    Entities::NodeTacticalPointVexilArchive* archive = nullptr;
    ArchiveReplica* replica = nullptr;
    Entities::NodeVexilLord* lord = nullptr;
    Entities::NodeVexilWarrior* warrior = nullptr;
    // The materials are shared pointers to the renderers' own copies, so a change the model makes
    // to its renderer's material can be read here without going through the model.
    std::shared_ptr<Brasswick::Engine::Material> archiveMaterial;
    std::shared_ptr<Brasswick::Engine::Material> replicaMaterial;
};

// Every flag and counter effect on a console, a warrior on the data net and a cognition store.
// Actions: build each effect after arranging the object, then apply it three times.
// Expected: nothing changes at construction, each apply makes its row's change, nothing queued.
TEST_F(InteractiveEffectsTest, EachEffectMakesItsChangeOncePerApply)
{
    // The warrior is seen through its data-net interface for all range cases. The helpers below
    // copy this pointer, so the warrior has to be set before they are built, which SetUp
    // guarantees.
    Entities::INodeLumivellable* net = warrior;
    // Sets both flags even when a case is about one of them, so the other flag has a known value
    // and an unwanted change to it can be noticed.
    auto ranges = [net](bool main, bool weak) {
        net->SetInMainLumivellRange(main);
        net->SetInWeakLumivellRange(weak);
    };
    // Compares both flags without stopping at the first difference, so a failing row reports the
    // full pair.
    auto expectRanges = [net](bool main, bool weak) {
        EXPECT_EQ(net->GetInMainLumivellRange(), main);
        EXPECT_EQ(net->GetInWeakLumivellRange(), weak);
    };

    // Each row holds a name, an arrangement, a builder and a check that receives the number of
    // applies so far, with 0 standing for built but not yet applied. The arrangement usually
    // starts from the opposite of the expected result, so an effect that does nothing fails its
    // row. Flag rows test n > 0 or n == 0 and must hold their value on repeats, while counter rows
    // follow n: the collected store goes 10, 7, 4, 1 and stays above zero throughout.
    const std::vector<EffectCase> cases{
        {"awake on", [&] { console->awake = false; },
         [&] { return std::make_shared<GE::GameEffectINodeAwakableActivate>(console); },
         [&](int n) { EXPECT_EQ(console->awake, n > 0); }},
        {"awake off", [&] { console->awake = true; },
         [&] { return std::make_shared<GE::GameEffectINodeAwakableDeactivate>(console); },
         [&](int n) { EXPECT_EQ(console->awake, n == 0); }},
        {"interactive enable", [&] { console->disable = true; },
         [&] { return std::make_shared<GE::GameEffectINodeInteractiveEnable>(console); },
         [&](int n) { EXPECT_EQ(console->disable, n == 0); }},
        {"interactive disable", [&] { console->disable = false; },
         [&] { return std::make_shared<GE::GameEffectINodeInteractiveDisable>(console); },
         [&](int n) { EXPECT_EQ(console->disable, n > 0); }},
        {"interactive execute counts each", [&] { console->currentExecution = 1; },
         [&] { return std::make_shared<GE::GameEffectINodeInteractiveExecute>(console); },
         [&](int n) { EXPECT_EQ(console->currentExecution, 1 + n); }},
        {"gauge execution flag", [&] { console->hasAutoExecuteWhenAwakeGaugeIncreased = false; },
         [&] { return std::make_shared<GE::GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease>(console); },
         [&](int n) {
             EXPECT_EQ(console->hasAutoExecuteWhenAwakeGaugeIncreased, n > 0);
             // The two automatic execution flags are close in name and both live on the console.
             // This line fails if the effect raises the room flag instead of, or along with, the
             // gauge flag.
             EXPECT_FALSE(console->hasAutoExecuteWhenEnterRoom);
         }},
        {"full turns on a fresh object", [&] { console->nbFullTurnSinceAwake = 0; },
         [&] { return std::make_shared<GE::GameEffectINodeInteractiveIncreaseFullTurn>(console); },
         [&](int n) { EXPECT_EQ(console->nbFullTurnSinceAwake, n); }},
        {"collector collects", [&] { console->nbCollect = 1; },
         [&] { return std::make_shared<GE::GameEffectINodeHackerCollect>(console, 2); },
         [&](int n) { EXPECT_EQ(console->nbCollect, 1 + 2 * n); }},
        {"collector reset", [&] { console->nbCollect = 5; },
         [&] { return std::make_shared<GE::GameEffectINodeHackerCollectReset>(console); },
         [&](int n) { EXPECT_EQ(console->nbCollect, n == 0 ? 5 : 0); }},
        {"main range keeps a weak flag", [&] { ranges(false, true); },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableInLumivellRange>(net, true, true); },
         [&](int n) { expectRanges(n > 0, true); }},
        {"weak range keeps a main flag", [&] { ranges(true, false); },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableInLumivellRange>(net, true, false); },
         [&](int n) { expectRanges(true, n > 0); }},
        {"out of range, main asked, clears both", [&] { ranges(true, true); },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableInLumivellRange>(net, false, true); },
         [&](int n) { expectRanges(n == 0, n == 0); }},
        {"out of range, weak asked, clears both", [&] { ranges(true, true); },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableInLumivellRange>(net, false, false); },
         [&](int n) { expectRanges(n == 0, n == 0); }},
        {"has been in main range",
         [&] {
             // Both history flags are lowered first, because the row has to show one rising while
             // the other stays down. The warrior is shared by all rows, so a flag left over from
             // another row could hide a mistake.
             net->SetHasBeenInMainLumivell(false);
             net->SetHasBeenInWeakLumivell(false);
         },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableHasBeenInMainLumivellRange>(net, true); },
         [&](int n) {
             EXPECT_EQ(net->GetHasBeenInMainLumivell(), n > 0);
             // Holds at every n: having been in the main range must not count as having been in
             // the weak range.
             EXPECT_FALSE(net->GetHasBeenInWeakLumivell());
         }},
        {"has been in weak range cleared", [&] { net->SetHasBeenInWeakLumivell(true); },
         [&] { return std::make_shared<GE::GameEffectINodeLumivellableHasBeenInWeakLumivellRange>(net, false); },
         [&](int n) { EXPECT_EQ(net->GetHasBeenInWeakLumivell(), n == 0); }},
        {"store inactive", [&] { archive->SetActive(true); },
         [&] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableActive>(archive, false); },
         [&](int n) { EXPECT_EQ(archive->GetActive(), n == 0); }},
        {"store collected", [&] { archive->SetTacticalPoint(10); },
         [&] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableCollect>(archive, 3); },
         [&](int n) { EXPECT_EQ(archive->GetTacticalPoint(), 10 - 3 * n); }},
        // A pylon is refilled by the battle, never reset: the effect reaches it and keeps its points.
        {"store reset", [&] { archive->SetTacticalPoint(2); },
         [&] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableReset>(archive); },
         [&](int /*n*/) { EXPECT_EQ(archive->GetTacticalPoint(), 2); }},
    };

    // Three applies tell a flag from a counter, which a single apply cannot do: both would show 1
    // after the first. The references captured by the rows stay valid because the cases are run
    // before this function returns.
    RunEffectCases(cases, 3, NothingQueued);
}

// A missing subject is refused with the effect's name, and the constructor does not mind it.
// Actions: build each effect on null, then apply it.
// Expected: GameEffectError "<effect>: <what> is missing"; nothing queued.
TEST_F(InteractiveEffectsTest, MissingSubjectIsRefused)
{
    // Holds a builder instead of a finished effect, so that construction on null happens inside
    // the check of its own row, and a constructor that objected to null would be noticed there.
    struct BadCase {
        std::function<std::shared_ptr<GameEffect>()> make;
        // The whole expected text, effect name included, so an effect that reports itself under
        // another effect's name fails.
        std::string message;
    };
    const std::vector<BadCase> cases{
        {[] { return std::make_shared<GE::GameEffectINodeAwakableActivate>(nullptr); },
         "GameEffectINodeAwakableActivate: awakable is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeAwakableDeactivate>(nullptr); },
         "GameEffectINodeAwakableDeactivate: awakable is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeInteractiveEnable>(nullptr); },
         "GameEffectINodeInteractiveEnable: interactive is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeInteractiveDisable>(nullptr); },
         "GameEffectINodeInteractiveDisable: interactive is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeInteractiveExecute>(nullptr); },
         "GameEffectINodeInteractiveExecute: interactive is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease>(nullptr); },
         "GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease: interactive is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeInteractiveIncreaseFullTurn>(nullptr); },
         "GameEffectINodeInteractiveIncreaseFullTurn: interactive is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeHackerCollect>(nullptr, 1); },
         "GameEffectINodeHackerCollect: collector is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeHackerCollectReset>(nullptr); },
         "GameEffectINodeHackerCollectReset: collector is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeLumivellableInLumivellRange>(nullptr, true, true); },
         "GameEffectINodeLumivellableInLumivellRange: data-net object is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeLumivellableHasBeenInMainLumivellRange>(nullptr, true); },
         "GameEffectINodeLumivellableHasBeenInMainLumivellRange: data-net object is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeLumivellableHasBeenInWeakLumivellRange>(nullptr, true); },
         "GameEffectINodeLumivellableHasBeenInWeakLumivellRange: data-net object is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableActive>(nullptr, true); },
         "GameEffectINodeTacticalPointCollectableActive: collectable is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableCollect>(nullptr, 1); },
         "GameEffectINodeTacticalPointCollectableCollect: collectable is missing"},
        {[] { return std::make_shared<GE::GameEffectINodeTacticalPointCollectableReset>(nullptr); },
         "GameEffectINodeTacticalPointCollectableReset: collectable is missing"},
    };
    for (const auto& c : cases) {
        // The message begins with the effect's name, so it also serves to tell which row failed.
        SCOPED_TRACE(c.message);
        ExpectRefused(c.make, c.message);
        // Checked after every refusal, not once at the end, so a step left behind is blamed on the
        // effect that queued it.
        EXPECT_TRUE(NothingQueued());
    }
}

// Collecting from and resetting a store through its actions.
// Actions: run each action's two phases on the archive.
// Expected: the points change in the effects phase; no phase queues a step.
TEST_F(InteractiveEffectsTest, CollectAndResetActionsChangeAtOnceAndShowNothing)
{
    // The archive comes from SetUp with 10 points, so taking 4 must leave 6.
    Act::ActionINodeTacticalPointCollectableCollect collect(archive, 4);
    collect.ManageGameEffects();
    EXPECT_EQ(archive->GetTacticalPoint(), 6);
    // The points were already checked before this phase, which proves that the change does not
    // wait for the steps.
    collect.ManageSteps();
    EXPECT_TRUE(NothingQueued());

    // The reset runs on the store as the collect left it. At 6 of 10 points a refill to the
    // maximum or a drop to zero would both be visible, which would not be so for a full store.
    Act::ActionINodeTacticalPointCollectableReset reset(archive);
    reset.ManageGameEffects();
    EXPECT_EQ(archive->GetTacticalPoint(), 6) << "a pylon's reset changes nothing";
    reset.ManageSteps();
    EXPECT_TRUE(NothingQueued());
}

// Lighting an archive up and putting it out through the store's actions.
// Actions: run each action's two phases on the archive, then play the timeline one frame.
// Expected: one call step on lane 0, sub-lane 0; the model is called only when it plays, and
// the step is done in that frame.
TEST_F(InteractiveEffectsTest, EnableAndDisableShowTheArchiveModelWhenPlayed)
{
    struct Case {
        std::shared_ptr<Act::Action> action;
        const char* what;
        // The emission expected after the step has played. Both values differ from the 0.5 set
        // before each action, so neither action can pass by doing nothing.
        float emission;
    };
    // Both actions are built before the first one runs, and they act on the same archive in turn:
    // enable, then disable.
    const std::vector<Case> cases{
        {std::make_shared<Act::ActionINodeTacticalPointCollectableEnable>(archive), "enable", 1.0f},
        {std::make_shared<Act::ActionINodeTacticalPointCollectableDisable>(archive), "disable", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandInCalls::Clear();
        // Puts back the neutral glow, because the previous pass may have left another value.
        // Halves, ones and zeros are exact as floats, so the plain equality checks below are
        // sound.
        archiveMaterial->SetFloat("_EmissionIntensity", 0.5f);
        c.action->ManageGameEffects();
        c.action->ManageSteps();

        EXPECT_EQ(archiveMaterial->GetFloat("_EmissionIntensity"), 0.5f) << "nothing is called before the step plays";
        // One step in the whole timeline here, and one on the default sub-lane two checks below,
        // together prove that no other lane received anything.
        EXPECT_EQ(QueuedSteps(), 1u);
        auto& lane = Timeline()->GetLayer(TimelineConfig::LAYER::DEFAULT);
        // Fatal, unlike the other checks in the loop, because front() on an empty list is
        // undefined. If it fails, the remaining action is not tried either.
        ASSERT_EQ(lane.GetNbSteps(TimelineConfig::SUB_LAYER::DEFAULT), 1u);
        // The cast gives null when the queued step is of some other type, so this checks the kind
        // of step and not just that there is one.
        EXPECT_NE(std::dynamic_pointer_cast<Blackbox::Steps::StepCallMethod>(
                      lane.GetSteps(TimelineConfig::SUB_LAYER::DEFAULT).front()),
                  nullptr);

        PlayTimeline();
        EXPECT_EQ(archiveMaterial->GetFloat("_EmissionIntensity"), c.emission);
        EXPECT_TRUE(NothingQueued()) << "no wait: done in the frame it starts";
        // Sets the glow to a value that neither action produces and plays another frame. A step
        // that was still queued, or that ran twice, would overwrite the 0.5.
        archiveMaterial->SetFloat("_EmissionIntensity", 0.5f);
        PlayTimeline();
        EXPECT_EQ(archiveMaterial->GetFloat("_EmissionIntensity"), 0.5f) << "called once";
    }
}

// Only the archive class itself shows its store: another collectable and a subclass do not.
// Actions: run the enable and disable actions' two phases on a lord and on a derived store.
// Expected: no step queued, no model called, no store state changed.
TEST_F(InteractiveEffectsTest, EnableAndDisableShowNothingForOtherCollectables)
{
    // Two ways of not being an archive: the lord is a different collectable altogether, and the
    // replica inherits everything from the archive but has its own type. The replica would slip
    // through a test that accepts subclasses.
    const std::vector<std::pair<std::string, Entities::INodeTacticalPointCollectable*>> subjects{
        {"a lord", lord}, {"a store derived from the archive", replica}};
    for (const auto& [what, subject] : subjects) {
        SCOPED_TRACE(what);
        // The actions are built anew for each subject, since an action is bound to its collectable
        // when it is constructed.
        const std::vector<std::shared_ptr<Act::Action>> actions{
            std::make_shared<Act::ActionINodeTacticalPointCollectableEnable>(subject),
            std::make_shared<Act::ActionINodeTacticalPointCollectableDisable>(subject)};
        for (const auto& action : actions) {
            action->ManageGameEffects();
            action->ManageSteps();
            // Looked at after each action, before the timeline is played, as playing could finish
            // a wrongly queued step and remove the trace of it.
            EXPECT_TRUE(NothingQueued());
        }
        // A frame is played although the queue should be empty, so that a call put off until play
        // time would also be caught by the checks that follow.
        PlayTimeline();
        EXPECT_TRUE(StandInCalls::Notes().empty());
    }
    // The replica has a working model and renderer, so it could have been lit. Had the actions
    // reached it, enable would have left 1 and disable 0, and the starting 0.5 would be gone.
    EXPECT_EQ(replicaMaterial->GetFloat("_EmissionIntensity"), 0.5f);
    // The points and the active flag still have the values MakeArchive gave them, so the actions
    // left the store's own state alone as well as its model.
    EXPECT_EQ(replica->GetTacticalPoint(), 10);
    EXPECT_TRUE(replica->GetActive());
}

} // namespace
