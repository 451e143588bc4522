/*
 * Checks a static event interface: listeners subscribe to an event class, a trigger calls them
 * newest first with the payload, and guards on an entry can hold its call back. The fixture builds
 * fresh event assets, lists them in a registry and installs that registry, so the first use of an
 * event class registers them. Handlers append to one shared record, which lets a test compare call
 * order directly. Context guards depend on the spy contexts of the base fixture, constructed
 * before this one and destroyed after it.
 */
#include "framework/GameSystems/SpyContexts.h"
#include "support/LogCapture.h"

#include "framework/GameSystems/Events/GameEvent.h"
#include "framework/GameSystems/Events/GameEventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Brasswick::GameSystems::Events {
namespace {

using namespace Contexts::Testing;
using Contexts::GameContextSystem;
using ::testing::ElementsAre;
using INDEX = GameContextSystem::INDEX;

class PingEvent : public GameEvent<PingEvent> {
public:
    std::string_view TypeName() const override { return "PingEvent"; }
};
class ScoreEvent : public GameEvent<ScoreEvent, int, std::string> {
public:
    std::string_view TypeName() const override { return "ScoreEvent"; }
};
class FourEvent : public GameEvent<FourEvent, int, int, int, int> {
public:
    std::string_view TypeName() const override { return "FourEvent"; }
};
// Stays out of the registry's list, so no instance of it gets registered.
class UnlistedEvent : public GameEvent<UnlistedEvent, int> {
public:
    std::string_view TypeName() const override { return "UnlistedEvent"; }
};
class NoticeEvent : public GameEvent<NoticeEvent, const std::string&> {
public:
    std::string_view TypeName() const override { return "NoticeEvent"; }
};

// A subscriber whose methods record the call under its name.
struct Listener {
    std::string name;
    std::vector<std::string>* record;
    void OnPing() { record->push_back(name); }
    void OnPingOther() { record->push_back(name + "'"); }
    void OnScore(int score, std::string text) { record->push_back(name + ":" + std::to_string(score) + text); }
};

class GameEventTest : public ::testing::Test, public ContextSystemFixture {
protected:
    LogCapture log;
    std::shared_ptr<GameEventSystem> registry = std::make_shared<GameEventSystem>();
    std::shared_ptr<PingEvent> ping = std::make_shared<PingEvent>();
    std::shared_ptr<ScoreEvent> score = std::make_shared<ScoreEvent>();
    std::shared_ptr<FourEvent> four = std::make_shared<FourEvent>();
    std::shared_ptr<NoticeEvent> notice = std::make_shared<NoticeEvent>();
    std::vector<std::string> record;
    Listener la{"A", &record}, lb{"B", &record}, lc{"C", &record};

    GameEventTest()
    {
        // The base fixture has already installed its context system by the time Load runs. The
        // event registry is installed but not loaded, and the first test relies on that.
        registry->availableEvents = {ping, score, four, notice, std::make_shared<GameContextSystem>()};
        GameEventSystem::SetInstance(registry.get());
        GameContextSystem::Load();
    }
    ~GameEventTest() override
    {
        // Registered instances are reached through statics that outlive the fixture, while the
        // assets die with its members, so the clearing happens here.
        for (const auto& asset : registry->availableEvents) {
            if (auto* singleton = dynamic_cast<IScriptableObjectSingleton*>(asset.get())) singleton->SetInstance(nullptr);
        }
        GameEventSystem::SetInstance(nullptr);
    }
    // Builds a new delegate per call; removal still finds an entry made from an earlier one,
    // because target and method are what is compared.
    static Delegates::Delegate<> Ping(Listener& l) { return {&l, &Listener::OnPing}; }
};

TEST_F(GameEventTest, RegistryRegistersOnceOnFirstInstance)
{
    EXPECT_FALSE(registry->initialized);
    EXPECT_EQ(PingEvent::Instance(), ping.get()) << "Instance runs Load first";
    EXPECT_TRUE(registry->initialized);
    auto other = std::make_shared<PingEvent>();
    // The list changes after initialized was set, so a second walk over it would put other in
    // place of ping.
    registry->availableEvents = {other};
    EXPECT_EQ(PingEvent::Instance(), ping.get()) << "registered once";
}

TEST_F(GameEventTest, NewestSubscriptionIsCalledFirstWithThePayload)
{
    for (Listener* l : {&la, &lb, &lc}) ScoreEvent::Listen(l, {l, &Listener::OnScore});
    ScoreEvent::Trigger(7, "x");
    EXPECT_THAT(record, ElementsAre("C:7x", "B:7x", "A:7x"));

    int sum = 0;
    // Each argument lands in its own decimal digit, so 1, 2, 3, 4 gives 1234 and a swapped pair
    // gives another number.
    FourEvent::Listen(this, [&sum](int a, int b, int c, int d) { sum = a * 1000 + b * 100 + c * 10 + d; });
    FourEvent::Trigger(1, 2, 3, 4);
    EXPECT_EQ(sum, 1234);

    std::string heard = "unset";
    NoticeEvent::Listen(this, [&heard](const std::string& text) { heard = text; });
    static_cast<IGameEvent&>(*notice).Trigger();
    EXPECT_EQ(heard, "") << "a reference payload gets a default value";
}

TEST_F(GameEventTest, ContextGuardsFollowTheTopLayer)
{
    PingEvent::Listen(&la, Ping(la))->AddGameContextConstraint(x.get()).AddGameContextConstraint(y.get());
    // The steps build on each other. X in MAIN alone leaves Y missing; Y in SUB2 completes the
    // pair. The window adds a layer holding Y but not X, so the guards fail although the layer
    // below still satisfies both, and removing it brings the call back.
    const struct {
        const char* step;
        void (*act)(ContextSystemFixture&);
        bool called;
    } steps[] = {
        {"none", [](ContextSystemFixture&) {}, false},
        {"X only", [](ContextSystemFixture& f) { GameContextSystem::SetContext(f.x.get(), INDEX::MAIN); }, false},
        {"X and Y", [](ContextSystemFixture& f) { GameContextSystem::SetContext(f.y.get(), INDEX::SUB2); }, true},
        {"window", [](ContextSystemFixture& f) { GameContextSystem::AddLayer(f.y.get(), INDEX::MAIN); }, false},
        {"window closed", [](ContextSystemFixture& f) { GameContextSystem::RemoveLayer(f.y.get(), true); }, true},
    };
    for (const auto& step : steps) {
        record.clear();
        step.act(*this);
        PingEvent::Trigger();
        EXPECT_EQ(record.size(), step.called ? 1u : 0u) << step.step;
    }
}

TEST_F(GameEventTest, FunctionGuardsRunInOrderAndStopAtTheFirstFalse)
{
    std::vector<std::string> guards;
    auto guard = [&guards](std::string name, bool result) {
        return [&guards, name, result] {
            guards.push_back(name);
            return result;
        };
    };
    auto twice = guard("twice", true);
    // The same guard added twice is kept twice. Evaluation ends at the third entry, so the two
    // after it, a null one included, are not reached.
    PingEvent::Listen(&la, Ping(la))
        ->AddFunctionConstraint(twice)
        .AddFunctionConstraint(twice)
        .AddFunctionConstraint(guard("no", false))
        .AddFunctionConstraint(guard("never", true))
        .AddFunctionConstraint(nullptr);
    PingEvent::Listen(&lb, Ping(lb))->AddGameContextConstraint(x.get()).AddFunctionConstraint(guard("B", true));
    PingEvent::Listen(&lc, Ping(lc))->AddFunctionConstraint(guard("C", true));

    PingEvent::Trigger();
    EXPECT_THAT(guards, ElementsAre("C", "twice", "twice", "no")) << "B's context guard failed first";
    EXPECT_THAT(record, ElementsAre("C")) << "a failing guard suppresses only its own entry";
}

TEST_F(GameEventTest, UnlistenRemovesOnlyTheNewestMatch)
{
    ping->events.clear();
    auto first = PingEvent::Listen(&la, Ping(la));
    auto second = PingEvent::Listen(&la, Ping(la));
    auto other = PingEvent::Listen(&la, {&la, &Listener::OnPingOther});

    // Each case misses a match in one respect: the listener key, the delegate's target, an empty
    // delegate, which is no wildcard, or a lambda, which does not equal a bound method.
    const struct {
        const char* name;
        const void* listener;
        Delegates::Delegate<> callback;
    } misses[] = {
        {"other listener", &lb, Ping(la)},
        {"other target", &la, Ping(lb)},
        {"absent callback", &la, {}},
        {"a lambda", &la, [] {}},
    };
    for (const auto& miss : misses) {
        PingEvent::Unlisten(miss.listener, miss.callback);
        EXPECT_EQ(ping->events.size(), 3u) << miss.name;
    }
    // first and second are equal entries; the later one goes, leaving first at index 0 and moving
    // other from 2 to 1.
    PingEvent::Unlisten(&la, Ping(la));
    ASSERT_EQ(ping->events.size(), 2u);
    EXPECT_EQ(ping->events[0], first);
    EXPECT_EQ(ping->events[1], other);
}

TEST_F(GameEventTest, UntypedSubscriptionsAreTestedAndSkipped)
{
    IGameEvent& untyped = *ping;
    int tested = 0;
    untyped.Listen(&la);
    // The guard counts its runs and passes, so the missing call comes from the entry having no
    // callback.
    ping->events.back()->AddFunctionConstraint([&tested] { return ++tested > 0; });
    ScoreEvent::Listen(&lb, {&lb, &Listener::OnScore});
    IGameEvent& untypedScore = *score;

    untyped.Trigger();
    untypedScore.Trigger();
    EXPECT_EQ(tested, 1);
    EXPECT_THAT(record, ElementsAre("B:0")) << "default payload values";

    untyped.Unlisten(&la);
    EXPECT_TRUE(ping->events.empty());
}

TEST_F(GameEventTest, ChangesDuringATriggerApplyFromTheNextOne)
{
    struct Reentrant {
        std::vector<std::string>* record;
        Listener* late;
        Listener* victim;
        void SubscribeLate()
        {
            record->push_back("subscriber");
            PingEvent::Listen(late, {late, &Listener::OnPing});
        }
        void RemoveSelf()
        {
            record->push_back("self");
            PingEvent::Unlisten(this, {this, &Reentrant::RemoveSelf});
        }
        void RemoveOlder()
        {
            record->push_back("remover");
            PingEvent::Unlisten(victim, {victim, &Listener::OnPing});
        }
    } reentrant{&record, &lc, &la};

    // Calls run from SubscribeLate down to A. The new entry for C waits for the next trigger, but
    // removing A takes effect within the running one. RemoveSelf takes out the entry being called,
    // and the next older one must still get its turn.
    PingEvent::Listen(&la, Ping(la));
    PingEvent::Listen(&lb, Ping(lb));
    PingEvent::Listen(&reentrant, {&reentrant, &Reentrant::RemoveOlder});
    PingEvent::Listen(&reentrant, {&reentrant, &Reentrant::RemoveSelf});
    PingEvent::Listen(&reentrant, {&reentrant, &Reentrant::SubscribeLate});

    PingEvent::Trigger();
    EXPECT_THAT(record, ElementsAre("subscriber", "self", "remover", "B")) << "A was removed before its turn";
    record.clear();
    // C now comes first as the newest entry. The subscriber adds C once more, which again waits,
    // and the remover finds nothing left to remove.
    PingEvent::Trigger();
    EXPECT_THAT(record, ElementsAre("C", "subscriber", "remover", "B"));
}

TEST_F(GameEventTest, FailureInACallbackReachesTheCaller)
{
    PingEvent::Listen(&la, Ping(la));
    PingEvent::Listen(&lb, [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(PingEvent::Trigger(), std::runtime_error);
    EXPECT_TRUE(record.empty()) << "later entries are not called";
}

TEST_F(GameEventTest, UnlistedEventTypeRaisesAnErrorNamingIt)
{
    // The unary plus turns both lambdas into plain function pointers, giving the braced list one
    // element type.
    for (auto call : {+[] { UnlistedEvent::Trigger(1); }, +[] { UnlistedEvent::Listen(nullptr, {}); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("UnlistedEvent"));
        }
    }
    // Unlike the two calls above, this must not throw; it logs exactly one error with the type's
    // name.
    UnlistedEvent::Unlisten(nullptr, {});
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"UnlistedEvent"}), 1) << "removal reports instead";
}

TEST_F(GameEventTest, ContextGuardFailsWithoutAContextSystem)
{
    PingEvent::Listen(&la, Ping(la))->AddGameContextConstraint(x.get());
    // With X current the guard would pass, so the silence below comes from the missing system
    // alone.
    GameContextSystem::SetContext(x.get(), INDEX::MAIN);
    GameContextSystem::SetInstance(nullptr);
    PingEvent::Trigger();
    EXPECT_TRUE(record.empty());
}

} // namespace
} // namespace Brasswick::GameSystems::Events
