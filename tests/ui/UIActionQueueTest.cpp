#include "ui/UIActionQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cindral::Dungeon::UI::UIActionQueue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What is tested: steps run oldest first, one per Next, a step may call Next itself; once the
// queue is empty the final action runs a single time.
TEST(UIActionQueueTest, StepsRunInOrderThenTheFinalActionOnce)
{
    UIActionQueue queue;
    std::vector<std::string> ran;
    queue.EnqueueAction([&] { ran.push_back("first"); });
    queue.EnqueueAction([&] {
        ran.push_back("second");
        queue.Next();
    });
    queue.EnqueueAction([&] { ran.push_back("third"); });
    queue.LastAction([&] { ran.push_back("last"); });

    queue.Next();
    EXPECT_THAT(ran, ElementsAre("first"));
    queue.Next();
    EXPECT_THAT(ran, ElementsAre("first", "second", "third")) << "the second step chains on";
    queue.Next();
    queue.Next();
    queue.Next();
    EXPECT_THAT(ran, ElementsAre("first", "second", "third", "last"));
    EXPECT_FALSE(queue.HasLastAction());
}

// What is tested: the final action is cleared before it runs, so a final action that calls Next
// does not run again; a later LastAction replaces an earlier one.
TEST(UIActionQueueTest, TheFinalActionIsClearedBeforeItRunsAndCanBeReplaced)
{
    UIActionQueue queue;
    int first = 0;
    int second = 0;
    queue.LastAction([&] { ++first; });
    queue.LastAction([&] {
        ++second;
        queue.Next();
    });
    queue.Next();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// What is tested: Clear empties the steps but keeps the final action; an empty queue without a
// final action does nothing.
TEST(UIActionQueueTest, ClearKeepsTheFinalAction)
{
    UIActionQueue queue;
    queue.Next();
    std::vector<std::string> ran;
    queue.EnqueueAction([&] { ran.push_back("step"); });
    queue.LastAction([&] { ran.push_back("last"); });
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0u);
    queue.Next();
    EXPECT_THAT(ran, ElementsAre("last"));
    queue.Next();
    EXPECT_THAT(ran, ElementsAre("last"));
}

} // namespace
