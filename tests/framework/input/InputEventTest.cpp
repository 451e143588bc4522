/*
 * Checks the order, counting and timing rules of InputEvent, a list of handlers called with typed
 * arguments. Handlers are compared by object and method when unsubscribing, and changes made
 * during a dispatch wait for the next one. Handlers record their calls in a vector of strings, so
 * a test can compare both who ran and in what order.
 */
#include "framework/input/InputEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Brasswick::Input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Unit {
    std::string name;
};

// A subscriber with two methods, as a waiting task has.
struct Task {
    // Not owned; several tasks write to the same vector, which shows their relative order.
    std::vector<std::string>* calls;
    std::string name;
    void OnClick() { calls->push_back(name + ".OnClick"); }
    void OnOther() { calls->push_back(name + ".OnOther"); }
};

// Sends one set of arguments through an event of the matching type and compares what comes out.
// The received tuple starts value-initialised, with null pointers and zeros. With no arguments the
// tuples are trivially equal, so the call count does the checking.
template <class... Args>
void ExpectArgumentsArrive(Args... sent)
{
    InputEvent<Args...> event;
    std::tuple<Args...> received{};
    int calls = 0;
    event.Listen(typename InputEvent<Args...>::Handler([&](Args... args) {
        received = std::tuple<Args...>(args...);
        ++calls;
    }));
    event.Dispatch(sent...);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, std::tuple<Args...>(sent...));
}

TEST(InputEventTest, OneTemplateCoversEveryFormInUse)
{
    Unit a{"a"}, b{"b"}, c{"c"}, d{"d"};
    ExpectArgumentsArrive<>();
    ExpectArgumentsArrive<Unit*>(&a);
    ExpectArgumentsArrive<float>(2.5f);
    ExpectArgumentsArrive<Unit*, bool>(&a, true);
    ExpectArgumentsArrive<Unit*, Unit*>(&a, &b);
    ExpectArgumentsArrive<Unit*, Unit*, int>(&a, &b, -3);
    ExpectArgumentsArrive<Unit*, Unit*, Unit*>(&a, &b, &c);
    ExpectArgumentsArrive<Unit*, Unit*, Unit*, Unit*>(&a, &b, &c, &d);
}

TEST(InputEventTest, SubscriptionsCountAndUnlistenRemovesOneOfThatObjectsMethod)
{
    std::vector<std::string> calls;
    Task first{&calls, "first"};
    Task second{&calls, "second"};
    InputEvent<> event;
    event.Dispatch();
    EXPECT_THAT(calls, IsEmpty());

    event.Listen({&first, &Task::OnClick});
    event.Listen({&second, &Task::OnClick});
    event.Listen({&first, &Task::OnClick});
    event.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first.OnClick", "second.OnClick", "first.OnClick"));

    calls.clear();
    // Same object but a different method, so this removes nothing; the next line removes one of
    // the two OnClick subscriptions.
    event.Unlisten({&first, &Task::OnOther});
    event.Unlisten({&first, &Task::OnClick});
    event.Dispatch();
    // Removing the earliest one instead would have left "second.OnClick", "first.OnClick".
    EXPECT_THAT(calls, ElementsAre("first.OnClick", "second.OnClick")) << "the most recent subscription went";

    calls.clear();
    Task stranger{&calls, "stranger"};
    event.Unlisten({&stranger, &Task::OnClick});
    event.Unlisten({&second, &Task::OnOther});
    event.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first.OnClick", "second.OnClick"));
}

// A dispatch runs the handlers that were subscribed when it began. One added meanwhile waits for
// the next dispatch, and one removed meanwhile still gets its call in this one.
TEST(InputEventTest, ChangesMadeInsideAHandlerApplyFromTheNextDispatch)
{
    struct Case {
        const char* name;
        void (*change)(InputEvent<int>&, const InputEvent<int>::Handler& other);
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {"Listen", [](InputEvent<int>& e, const InputEvent<int>::Handler& o) { e.Listen(o); }, {"changer 1"},
         {"changer 2", "other 2"}},
        {"Unlisten", [](InputEvent<int>& e, const InputEvent<int>::Handler& o) { e.Unlisten(o); },
         {"changer 1", "other 1"}, {"changer 2"}},
        {"Clean", [](InputEvent<int>& e, const InputEvent<int>::Handler&) { e.Clean(); }, {"changer 1", "other 1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        InputEvent<int> event;
        // The same handler value serves for Listen and Unlisten, because removal has to find an
        // equal one.
        const InputEvent<int>::Handler other([&](int n) { calls.push_back("other " + std::to_string(n)); });
        const InputEvent<int>::Handler changer([&](int n) {
            calls.push_back("changer " + std::to_string(n));
            // Acts on the first dispatch only; otherwise the Listen case would subscribe "other"
            // again on the second.
            if (n == 1) c.change(event, other);
        });
        event.Listen(changer);
        // In the Listen case "other" must start out absent, as adding it is the change under test.
        if (std::string(c.name) != "Listen") event.Listen(other);
        event.Dispatch(1);
        EXPECT_EQ(calls, c.first);
        calls.clear();
        event.Dispatch(2);
        EXPECT_EQ(calls, c.second);
    }
}

TEST(InputEventTest, AThrowingHandlerEndsThatDispatch)
{
    std::vector<std::string> calls;
    // Captured by reference, so clearing it later mends the handler already subscribed.
    bool fail = true;
    InputEvent<float> event;
    event.Listen(InputEvent<float>::Handler([&](float) { calls.push_back("before"); }));
    event.Listen(InputEvent<float>::Handler([&](float) {
        if (fail) throw std::runtime_error("broken handler");
        calls.push_back("thrower");
    }));
    event.Listen(InputEvent<float>::Handler([&](float) { calls.push_back("after"); }));
    EXPECT_THROW(event.Dispatch(1.0f), std::runtime_error);
    // The exception leaves Dispatch at once, so "after" is not reached.
    EXPECT_THAT(calls, ElementsAre("before"));
    calls.clear();
    fail = false;
    // The failure must not cost any subscription or leave the event stuck: all three handlers run
    // once, in order.
    event.Dispatch(1.0f);
    EXPECT_THAT(calls, ElementsAre("before", "thrower", "after"));
}

} // namespace
} // namespace Brasswick::Input
