/*
 * Checks the layered context stack through its static functions, using spy contexts that write
 * each call into one shared record. An entry such as "B.Enable(MAIN)@0" holds the label, the hook,
 * the slot and the layer number current at the time of the call, so comparing the record checks
 * both the order of calls and the moment the layer number changes. The fixture's updates counter
 * follows the update event. Loading resets the stack, which itself makes calls and raises an
 * event, so most tests start from Loaded or WithBAndC to begin with an empty record and a zero
 * counter.
 */
#include "framework/GameSystems/SpyContexts.h"
#include "support/LogCapture.h"

#include "framework/GameSystems/AssetDebugText.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brasswick::GameSystems::Contexts {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using INDEX = GameContextSystem::INDEX;

class GameContextSystemTest : public ::testing::Test, public ContextSystemFixture {
protected:
    // Members are built after the base classes, so the capture begins once the fixture base has
    // been constructed.
    LogCapture log;

    // Loads the system and forgets the calls and the event of the initial reset.
    void Loaded()
    {
        GameContextSystem::Load();
        Calls().clear();
        updates = 0;
    }
    // B in MAIN and C in SUB1 of the bottom layer, then the record cleared.
    void WithBAndC()
    {
        Loaded();
        GameContextSystem::SetContext(b.get(), INDEX::MAIN);
        GameContextSystem::SetContext(c.get(), INDEX::SUB1);
        Calls().clear();
        updates = 0;
    }
    // The count covers the whole test and is not reset by Loaded, so later expectations include
    // earlier errors.
    int Errors() const { return log.Count(Engine::LogType::Error); }
};

TEST_F(GameContextSystemTest, InitialisesOnceAndFirstSlotOperationsInitialise)
{
    EXPECT_FALSE(GameContextSystem::HasContext(none.get())) << "no list before the first reset";
    GameContextSystem::Load();
    EXPECT_EQ(SpyA::Instance(), a.get());
    EXPECT_EQ(GameContextNone::Instance(), none.get());
    EXPECT_EQ(updates, 1);
    GameContextSystem::SetContext(a.get(), INDEX::MAIN);
    system->Initialize();  // a second reset would empty the slot again
    EXPECT_TRUE(GameContextSystem::HasContext(a.get()));
    // One event came from the reset in Load and one from SetContext; the repeated Initialize adds
    // none.
    EXPECT_EQ(updates, 2);

    for (bool firstLayer : {false, true}) {
        // The new fixture's system takes over as the current instance, so the static calls below
        // act on it and not on the outer system.
        ContextSystemFixture fresh;
        if (firstLayer) {
            GameContextSystem::SetFirstLayerContext(fresh.a.get(), INDEX::SUB2);
        } else {
            GameContextSystem::SetContext(fresh.a.get(), INDEX::SUB2);
        }
        EXPECT_TRUE(fresh.system->initialized);
        // The reset runs before the store: it fills the four slots with the None marker, then A
        // replaces the one at SUB2. In the other order the reset would wipe A.
        EXPECT_THAT(fresh.Slots(0), ElementsAre("None", "None", "A", "None")) << firstLayer;
    }
}

TEST_F(GameContextSystemTest, PresenceIsFalseWithoutInstance)
{
    GameContextSystem::SetInstance(nullptr);
    EXPECT_FALSE(GameContextSystem::HasContext(a.get()));
    EXPECT_FALSE(GameContextSystem::HasContexts({a.get()}));
    // An empty list has no absent member, so the answer is true even with no instance.
    EXPECT_TRUE(GameContextSystem::HasContexts({}));
}

TEST_F(GameContextSystemTest, DisablingResetWalksSlotBySlotThenLayerByLayer)
{
    WithBAndC();
    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    Calls().clear();
    updates = 0;

    GameContextSystem::ResetContexts(true);

    // The outer loop is the slot and the inner one the layer, giving 4 x 9 = 36 entries: B is at
    // index 0, A at 1 and C at 9. The suffix is @1 throughout, even for layer 0, because the layer
    // number drops to 0 only after the whole walk.
    std::vector<std::string> expected;
    for (const char* slot : {"(MAIN)", "(SUB1)", "(SUB2)", "(SUB3)"}) {
        for (int number = 0; number <= 8; ++number) {
            std::string label = "None";
            if (number == 0 && std::string(slot) == "(MAIN)") label = "B";
            if (number == 0 && std::string(slot) == "(SUB1)") label = "C";
            if (number == 1 && std::string(slot) == "(MAIN)") label = "A";
            expected.push_back(label + ".Disable" + slot + "@1");
        }
    }
    EXPECT_THAT(Calls(), ElementsAreArray(expected)) << "no RemoveLayer, no Enable";
    for (int number = 0; number <= 8; ++number) {
        EXPECT_THAT(Slots(number), ElementsAre("None", "None", "None", "None")) << number;
    }
    EXPECT_EQ(system->layer, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(GameContextSystemTest, SettingASlotDisablesStoresRaisesThenEnables)
{
    Loaded();
    // The listener writes into the same record as the spies, which fixes the event's place among
    // the calls. It prints B only if the slot already holds B, so "event:B" proves the store came
    // first.
    GameContextSystem::OnUpdateContext.Add(
        [this] { Calls().push_back(std::string("event:") + (GameContextSystem::HasContext(b.get()) ? "B" : "-")); });

    GameContextSystem::SetContext(b.get(), INDEX::MAIN);
    // Setting the context a slot already holds is not skipped: B is disabled and enabled again,
    // with a second event.
    GameContextSystem::SetContext(b.get(), INDEX::MAIN);
    EXPECT_THAT(Calls(), ElementsAre("None.Disable(MAIN)@0", "event:B", "B.Enable(MAIN)@0", "B.Disable(MAIN)@0",
                                     "event:B", "B.Enable(MAIN)@0"));
    EXPECT_EQ(updates, 2);

    Calls().clear();
    GameContextSystem::SetContext(nullptr, INDEX::MAIN);
    GameContextSystem::SetFirstLayerContext(nullptr, INDEX::MAIN);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(GameContextSystemTest, AddLayerRunsItsStepsInOrder)
{
    WithBAndC();
    GameContextSystem::OnUpdateContext.Add(
        [this] { Calls().push_back(std::string("event:") + (GameContextSystem::HasContext(a.get()) ? "A" : "-") + At()); });

    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);

    // The four slots of layer 0 are disabled while the number is still 0. Then it becomes 1, and
    // only the slot being set has its None marker disabled before A is stored, announced and
    // enabled.
    EXPECT_THAT(Calls(), ElementsAre("B.Disable(MAIN)@0", "C.Disable(SUB1)@0", "None.Disable(SUB2)@0",
                                     "None.Disable(SUB3)@0", "None.Disable(MAIN)@1", "event:A@1", "A.Enable(MAIN)@1"));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(GameContextSystem::HasContext(a.get()));
    // Without a number the search covers the top layer only, so B is found just by asking for
    // layer 0.
    EXPECT_FALSE(GameContextSystem::HasContext(b.get()));
    EXPECT_TRUE(GameContextSystem::HasContext(b.get(), 0));

    Calls().clear();
    GameContextSystem::AddLayer(nullptr, INDEX::MAIN);
    // A null context still pushes a layer, taking the number from 1 to 2.
    EXPECT_EQ(system->layer, 2);
    EXPECT_EQ(updates, 1) << "an empty push raises nothing";
    GameContextSystem::AddEmptyLayer(true);
    EXPECT_EQ(updates, 2);
}

TEST_F(GameContextSystemTest, RemoveLayerDisablesRemovesRefillsThenEnablesTheLayerBeneath)
{
    WithBAndC();
    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    // D fills a second slot of the top layer, to show that removing A takes its neighbours along.
    GameContextSystem::SetContext(d.get(), INDEX::SUB1);
    Calls().clear();
    updates = 0;

    GameContextSystem::RemoveLayer(b.get(), true);  // B is beneath, not on top
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(system->layer, 1);
    EXPECT_EQ(updates, 0);

    GameContextSystem::OnUpdateContext.Add([this] { Calls().push_back("event" + At()); });
    GameContextSystem::RemoveLayer(a.get(), true);
    // Each slot gets Disable and then RemoveLayer before the next slot is touched, all at @1. The
    // single event comes after the number has dropped to 0, so a listener already sees the layer
    // beneath, whose slots are enabled last.
    EXPECT_THAT(Calls(), ElementsAre("A.Disable(MAIN)@1", "A.RemoveLayer@1", "D.Disable(SUB1)@1", "D.RemoveLayer@1",
                                     "None.Disable(SUB2)@1", "None.RemoveLayer@1", "None.Disable(SUB3)@1",
                                     "None.RemoveLayer@1", "event@0", "B.Enable(MAIN)@0", "C.Enable(SUB1)@0",
                                     "None.Enable(SUB2)@0", "None.Enable(SUB3)@0"));
    // The popped layer is refilled with the None marker, so a later push finds no leftovers.
    EXPECT_THAT(Slots(1), ElementsAre("None", "None", "None", "None"));
    EXPECT_EQ(updates, 1);
}

TEST_F(GameContextSystemTest, NullContextPopsTheTopUnconditionally)
{
    Loaded();
    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    // Given a context, RemoveLayer pops only if the top layer holds it; null skips that condition,
    // so A's layer goes without being named.
    GameContextSystem::RemoveLayer(nullptr, true);
    EXPECT_EQ(system->layer, 0);
    EXPECT_FALSE(GameContextSystem::HasContext(a.get(), 1));
}

TEST_F(GameContextSystemTest, LayerAboveATemporaryLayerIsOnlyRemoved)
{
    Loaded();
    GameContextSystem::AddTemporaryLayer();
    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    Calls().clear();

    GameContextSystem::RemoveLayer(a.get(), true);
    // The temporary layer is number 1 and A's is 2. With a temporary layer directly beneath, the
    // popped slots get RemoveLayer but no Disable, while the four slots of layer 1 are enabled as
    // usual.
    EXPECT_THAT(Calls(), ElementsAre("A.RemoveLayer@2", "None.RemoveLayer@2", "None.RemoveLayer@2",
                                     "None.RemoveLayer@2", "Temp.Enable(MAIN)@1", "None.Enable(SUB1)@1",
                                     "None.Enable(SUB2)@1", "None.Enable(SUB3)@1"));

    Calls().clear();
    GameContextSystem::RemoveTemporaryLayer();
    EXPECT_EQ(Calls().front(), "Temp.Disable(MAIN)@1") << "the temporary layer itself disables normally";
    EXPECT_EQ(system->layer, 0);
}

TEST_F(GameContextSystemTest, FirstLayerContextUnderAWindowWaitsForThePop)
{
    Loaded();
    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    Calls().clear();
    updates = 0;

    // The store goes to layer 0 while layer 1 is on top, so B is neither enabled nor announced
    // yet. It gets its Enable when the pop brings layer 0 back up.
    GameContextSystem::SetFirstLayerContext(b.get(), INDEX::MAIN);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(GameContextSystem::HasContext(b.get(), 0));

    GameContextSystem::RemoveLayer(a.get(), true);
    EXPECT_THAT(Calls(), ::testing::Contains("B.Enable(MAIN)@0"));
}

TEST_F(GameContextSystemTest, BehavioursAreBuiltOnceAndCalledBeforeTheHook)
{
    struct Case {
        const char* name;
        void (*first)(SpyA&);
        const char* firstCall;
    };
    // Each row makes a different hook the first one called, since any of the three must be able to
    // build the behaviours.
    const Case cases[] = {
        {"enable", [](SpyA& s) { s.Enable(INDEX::SUB1); }, "A.Enable(SUB1)@0"},
        {"disable", [](SpyA& s) { s.Disable(INDEX::SUB1); }, "A.Disable(SUB1)@0"},
        {"remove", [](SpyA& s) { s.RemoveLayer(); }, "A.RemoveLayer@0"},
    };
    Loaded();
    for (const Case& test : cases) {
        // A new spy per row is needed, as one that has already built its behaviours would not
        // build them again.
        auto spy = Make<SpyA>("A");
        spy->behaviourLabels = {"first", "second"};
        Calls().clear();
        test.first(*spy);
        EXPECT_EQ(spy->setups, 1) << test.name;
        // Two behaviours in label order plus the spy's own hook make three entries, the hook last.
        ASSERT_EQ(Calls().size(), 3u) << test.name;
        EXPECT_EQ(Calls()[2], test.firstCall) << test.name;
        EXPECT_EQ(Calls()[0].substr(0, 6), "first.") << test.name;
        EXPECT_EQ(Calls()[1].substr(0, 7), "second.") << test.name;
        spy->Enable(INDEX::MAIN);
        spy->Disable(INDEX::MAIN);
        EXPECT_EQ(spy->setups, 1) << test.name;
    }
}

TEST_F(GameContextSystemTest, HasContextsStopsAtTheFirstAbsentAsset)
{
    Loaded();
    GameContextSystem::SetContext(x.get(), INDEX::MAIN);
    GameContextSystem::SetContext(y.get(), INDEX::SUB3);
    EXPECT_TRUE(GameContextSystem::HasContexts({}));
    EXPECT_TRUE(GameContextSystem::HasContexts({x.get(), y.get()}));
    EXPECT_FALSE(GameContextSystem::HasContexts({x.get(), a.get(), y.get()}));
    // The cast picks the overload, because a bare nullptr would fit both the interface and the
    // asset pointer. A null context counts as absent.
    EXPECT_FALSE(GameContextSystem::HasContext(static_cast<IGameContext*>(nullptr)));
}

TEST_F(GameContextSystemTest, LayerNumbersAddressTheirLists)
{
    Loaded();
    // The number is set directly, without pushing, so that -1 must resolve to the list of layer 3.
    system->layer = 3;
    // Numbers 0 to 8 have lists of their own. Others, such as 9, -2 and 100, fall back to the
    // bottom list, except -1, which stands for the top layer. Loaded has to run first, since the
    // bottom list holds no value before the reset.
    const struct {
        int number;
        GameContextSystem::ContextList* list;
    } cases[] = {
        {0, &*system->contexts},       {1, &*system->layer1Contexts}, {8, &*system->layer8Contexts},
        {9, &*system->contexts},       {-2, &*system->contexts},      {100, &*system->contexts},
        {-1, &*system->layer3Contexts},
    };
    for (const auto& test : cases) EXPECT_EQ(system->GetContextList(test.number), test.list) << test.number;
    system->layer = 12;
    EXPECT_EQ(system->GetContextList(-1), &*system->contexts) << "-1 becomes the top, then the same rule";
}

TEST_F(GameContextSystemTest, StackStaysWithinNineLayers)
{
    Loaded();
    // Layer 0 cannot be popped: the call logs an error and leaves the number at 0.
    GameContextSystem::RemoveLayer(nullptr, true);
    EXPECT_EQ(system->layer, 0);
    EXPECT_EQ(Errors(), 1);

    // Eight pushes on top of layer 0 fill the ninth and last layer, number 8.
    for (int i = 0; i < 8; ++i) GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    EXPECT_EQ(system->layer, 8);
    Calls().clear();
    updates = 0;
    GameContextSystem::AddLayer(b.get(), INDEX::MAIN);
    GameContextSystem::AddTemporaryLayer();
    GameContextSystem::AddEmptyLayer(true);
    EXPECT_EQ(system->layer, 8);
    EXPECT_TRUE(Calls().empty()) << "a refused push disables nothing";
    EXPECT_EQ(updates, 0);
    // One error from the refused pop and one from each of the three refused pushes.
    EXPECT_EQ(Errors(), 4);
    // Number 9 addresses the bottom list, so a push that went past the limit would show up here as
    // B in layer 0.
    EXPECT_THAT(Slots(0), ElementsAre("None", "None", "None", "None"));
}

TEST_F(GameContextSystemTest, OperationsBeforeSetUpOrInitialiseAreRefused)
{
    using Operation = void (*)(ContextSystemFixture&);
    const struct {
        const char* name;
        Operation run;
    } cases[] = {
        {"AddLayer", [](ContextSystemFixture& f) { GameContextSystem::AddLayer(f.a.get(), INDEX::MAIN); }},
        {"AddEmptyLayer", [](ContextSystemFixture&) { GameContextSystem::AddEmptyLayer(true); }},
        {"AddTemporaryLayer", [](ContextSystemFixture&) { GameContextSystem::AddTemporaryLayer(); }},
        {"RemoveLayer", [](ContextSystemFixture&) { GameContextSystem::RemoveLayer(nullptr, true); }},
        {"ResetContexts", [](ContextSystemFixture&) { GameContextSystem::ResetContexts(true); }},
    };
    // The first pass has no instance at all; the second has one that was never initialised. Both
    // must log exactly one error per operation and change nothing.
    for (bool setUp : {false, true}) {
        for (const auto& test : cases) {
            ContextSystemFixture fresh;
            if (!setUp) GameContextSystem::SetInstance(nullptr);
            const int before = Errors();
            test.run(fresh);
            EXPECT_EQ(Errors(), before + 1) << test.name << " set up: " << setUp;
            EXPECT_EQ(fresh.system->layer, 0) << test.name;
            EXPECT_FALSE(fresh.system->contexts.has_value()) << test.name;
            EXPECT_EQ(fresh.updates, 0) << test.name;
            EXPECT_TRUE(Calls().empty()) << test.name;
        }
    }
    GameContextSystem::SetInstance(nullptr);
    // SetContext normally initialises on first use, but with no instance it has nothing to act on,
    // so the fixture's own system stays uninitialised.
    GameContextSystem::SetContext(a.get(), INDEX::MAIN);
    EXPECT_FALSE(system->initialized);
}

TEST_F(GameContextSystemTest, WithoutTheMarkerAssetsEmptySlotsHoldNothing)
{
    system->availableContexts = {a, b, std::make_shared<GameContextSystem>()};  // a wrong kind is skipped
    GameContextSystem::Load();
    // The two missing markers are None and Temporary.
    EXPECT_EQ(Errors(), 2) << "each missing marker is reported once";
    EXPECT_THAT(Slots(0), ElementsAre("-", "-", "-", "-"));
    EXPECT_FALSE(GameContextSystem::HasContext(static_cast<const Engine::ContentAsset*>(nullptr)));

    GameContextSystem::AddLayer(a.get(), INDEX::MAIN);
    GameContextSystem::AddLayer(b.get(), INDEX::MAIN);
    Calls().clear();
    GameContextSystem::RemoveLayer(b.get(), true);  // layer 1 has empty slots: not temporary
    // Empty slots make no calls, which leaves three entries instead of the twelve a marker-filled
    // stack would give.
    EXPECT_THAT(Calls(), ElementsAre("B.Disable(MAIN)@2", "B.RemoveLayer@2", "A.Enable(MAIN)@1"));
    EXPECT_EQ(Errors(), 2);
}

TEST_F(GameContextSystemTest, DumpListsInstanceStateAndEveryLayer)
{
    Loaded();
    GameContextSystem::SetContext(b.get(), INDEX::MAIN);
    GameContextSystem::AddLayer(a.get(), INDEX::SUB2);
    const std::string text = GameContextSystem::GetLogStringContexts();

    std::vector<std::string> lines;
    // Blank lines are kept as empty strings, so the fixed indexes below hold. Text after the last
    // newline would be dropped.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    ASSERT_GE(lines.size(), 14u + 9 * 6);
    EXPECT_EQ(lines[0], "Context instance: System (GameContextSystem)");
    EXPECT_EQ(lines[1], "Context available: 8 assets");
    EXPECT_EQ(lines[2], std::to_string(AssetDebugText::HashCode(a.get())) + " : A (A)");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "Context initialized: True");
    EXPECT_EQ(lines[12], "Context current layer: 1");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "Contexts: ");
    EXPECT_EQ(lines[15], "MAIN: " + std::to_string(AssetDebugText::HashCode(b.get())) + " B (B)");
    EXPECT_EQ(lines[16].substr(0, 6), "SUB1: ");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "Layer 1: ");
    EXPECT_EQ(lines[23], "SUB2: " + std::to_string(AssetDebugText::HashCode(a.get())) + " A (A)");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");

    GameContextSystem::SetInstance(nullptr);
    EXPECT_EQ(GameContextSystem::GetLogStringContexts(), "Context instance: null\n");
}

} // namespace
} // namespace Brasswick::GameSystems::Contexts
