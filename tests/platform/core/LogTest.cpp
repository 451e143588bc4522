#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Brasswick::Engine::Log;
using Brasswick::Engine::LogType;

namespace {

struct Received {
    std::string message;
    std::string trace;
    LogType type;
    bool operator==(const Received&) const = default;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::Reset();
        Log::SetStderrEnabled(false);
    }
    void TearDown() override { Log::Reset(); }

    Log::ListenerId Record(std::vector<Received>& into)
    {
        return Log::AddListener([&into](const std::string& message, const std::string& trace, LogType type) {
            into.push_back({message, trace, type});
        });
    }
};

TEST_F(LogTest, ListenersGetMessageTraceAndType)
{
    std::vector<Received> first;
    std::vector<Received> second;
    Record(first);
    Record(second);

    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception("thrown", "at Foo()\nat Bar()");
    Log::Message(LogType::Assert, "asserted", "at Baz()");

    const std::vector<Received> expected = {
        {"hello", "", LogType::Log},
        {"careful", "", LogType::Warning},
        {"broken", "", LogType::Error},
        {"thrown", "at Foo()\nat Bar()", LogType::Exception},
        {"asserted", "at Baz()", LogType::Assert},
    };
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST_F(LogTest, DisabledLogDropsMessagesBeforeListeners)
{
    std::vector<Received> received;
    Record(received);

    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Error("dropped");
    Log::SetEnabled(true);
    Log::Error("kept");

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, "kept");
}

TEST_F(LogTest, ListenerMayRemoveItselfWhileCalled)
{
    std::vector<Received> others;
    int selfCalls = 0;
    Log::ListenerId self = 0;
    self = Log::AddListener([&](const std::string&, const std::string&, LogType) {
        ++selfCalls;
        Log::RemoveListener(self);
    });
    Record(others);

    Log::Info("one");
    Log::Info("two");

    EXPECT_EQ(selfCalls, 1);
    // The listener after the removed one still hears every message.
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].message, "one");
    EXPECT_EQ(others[1].message, "two");
}

TEST_F(LogTest, RemovedListenerHearsNothingAndResetDropsAll)
{
    std::vector<Received> removed;
    std::vector<Received> kept;
    const Log::ListenerId id = Record(removed);
    Record(kept);
    Log::RemoveListener(id);
    Log::Info("after removal");
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(kept.size(), 1u);

    Log::Reset();
    Log::SetStderrEnabled(false);
    Log::Info("after reset");
    EXPECT_EQ(kept.size(), 1u);
}

} // namespace
