/*
 * Checks the observable value, list and dictionary: what each change leaves behind and whether
 * listeners hear of it. A new listener is called at once with the current value, so Record
 * subscribes and then forgets that first call, leaving later changes in the recorded vector. The
 * list and dictionary tests are tables of ChangeCase rows run by ExpectEachChange, which builds a
 * fresh notifier for every row. Changes that throw are tested separately, since they must leave
 * both the content and the listeners untouched.
 */
#include "framework/Observers/ModificationNotifier.h"
#include "framework/Observers/ModificationNotifierDictionary.h"
#include "framework/Observers/ModificationNotifierList.h"
#include "platform/core/IDisposable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brasswick::Observers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Subscribes a recorder of every value heard; the subscription's own first call is cleared.
template <class Notifier, class Value>
std::unique_ptr<Engine::IDisposable> Record(Notifier& notifier, std::vector<Value>& heard)
{
    std::unique_ptr<Engine::IDisposable> unsubscriber;
    // The listener keeps a reference to the caller's vector, so that vector must stay alive for as
    // long as the notifier may still call it.
    notifier.AddListener([&heard](const Value& value) { heard.push_back(value); }, unsubscriber);
    heard.clear();
    return unsubscriber;
}

// One change to a notifier that starts filled by `fill`: the value it leaves, and whether its
// listeners hear of it (with that value, once).
template <class Notifier, class Value>
struct ChangeCase {
    const char* name;
    // The state of the notifier's own switch during the change. It is separate from notifies, the
    // expected outcome, because some operations ignore the switch and others stay silent although
    // it is on.
    bool notify;
    std::function<void(Notifier&)> change;
    Value after;
    bool notifies;
};

// Runs every row against its own notifier, so no row sees what another one changed. The order
// inside is fill, set the switch, subscribe, change: filling before subscribing keeps the starting
// content out of the record.
template <class Notifier, class Value>
void ExpectEachChange(const std::vector<ChangeCase<Notifier, Value>>& cases, void (*fill)(Notifier&))
{
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Notifier notifier(true);
        fill(notifier);
        notifier.notify = test.notify;
        std::vector<Value> heard;
        auto unsubscriber = Record(notifier, heard);

        test.change(notifier);

        EXPECT_EQ(notifier.GetValue(), test.after);
        if (test.notifies) {
            // Exactly one call is expected, carrying the finished value. AddRange of 5 and 6 must
            // therefore notify once with {1, 2, 1, 5, 6}, not once per item.
            EXPECT_THAT(heard, ElementsAre(test.after));
        } else {
            EXPECT_THAT(heard, IsEmpty());
        }
    }
}

TEST(ModificationNotifierTest, ANewListenerHearsTheValueAtOnceThenEachChangeWhileNotifyIsOn)
{
    // The switch does not affect the first call on subscribing. With notify off the listener still
    // hears 5, and misses only the change to 7, which is stored all the same.
    for (bool notify : {true, false}) {
        SCOPED_TRACE(notify ? "notify on" : "notify off");
        ModificationNotifier<int> notifier(5, notify);
        std::vector<int> heard;
        std::unique_ptr<Engine::IDisposable> unsubscriber;
        notifier.AddListener([&](const int& value) { heard.push_back(value); }, unsubscriber);

        notifier.SetValue(7);

        EXPECT_EQ(notifier.GetValue(), 7);
        if (notify) {
            EXPECT_THAT(heard, ElementsAre(5, 7));
        } else {
            EXPECT_THAT(heard, ElementsAre(5));
        }
    }
}

TEST(ModificationNotifierTest, TheNotifyOnlyConstructorKeepsTheDefaultValue)
{
    // The single argument is the notify switch, not a value, so the listener's first call carries
    // a default-constructed string.
    ModificationNotifier<std::string> notifier(true);
    std::vector<std::string> heard;
    std::unique_ptr<Engine::IDisposable> unsubscriber;
    notifier.AddListener([&](const std::string& value) { heard.push_back(value); }, unsubscriber);

    EXPECT_THAT(heard, ElementsAre(""));
}

TEST(ModificationNotifierTest, ADisposedListenerHearsNoMoreChanges)
{
    ModificationNotifier<int> notifier(1, true);
    std::vector<int> gone;
    std::vector<int> kept;
    auto goneUnsubscriber = Record(notifier, gone);
    auto keptUnsubscriber = Record(notifier, kept);

    // The second listener shows that disposing removes one subscription and leaves the others in
    // place.
    goneUnsubscriber->Dispose();
    notifier.SetValue(2);

    EXPECT_THAT(gone, IsEmpty());
    EXPECT_THAT(kept, ElementsAre(2));
}

using List = ModificationNotifierList<int>;

using ListCase = ChangeCase<List, std::vector<int>>;

TEST(ModificationNotifierListTest, EachChangeActsOnTheListAndNotifiesAsItShould)
{
    // Every row starts from {1, 2, 1}, where the repeated 1 shows that Remove takes the first
    // match and leaves {2, 1}. Removing an absent item still notifies while the switch is on.
    // Update notifies even with it off, so it can announce a change made silently. AddRange of
    // itself hands the list its own value, which must be read correctly while the list grows.
    const std::vector<ListCase> cases = {
        {"Add", true, [](List& list) { list.Add(4); }, {1, 2, 1, 4}, true},
        {"AddRange", true, [](List& list) { list.AddRange({5, 6}); }, {1, 2, 1, 5, 6}, true},
        {"AddRange of itself", true, [](List& list) { list.AddRange(list.GetValue()); }, {1, 2, 1, 1, 2, 1}, true},
        {"Remove takes the first", true, [](List& list) { list.Remove(1); }, {2, 1}, true},
        {"Remove of an absent item", true, [](List& list) { list.Remove(9); }, {1, 2, 1}, true},
        {"RemoveAt", true, [](List& list) { list.RemoveAt(1); }, {1, 1}, true},
        {"Clear", true, [](List& list) { list.Clear(); }, {}, true},
        {"Update", true, [](List& list) { list.Update(); }, {1, 2, 1}, true},
        {"Add, notify off", false, [](List& list) { list.Add(4); }, {1, 2, 1, 4}, false},
        {"Remove of an absent item, notify off", false, [](List& list) { list.Remove(9); }, {1, 2, 1}, false},
        {"Clear, notify off", false, [](List& list) { list.Clear(); }, {}, false},
        {"Update, notify off", false, [](List& list) { list.Update(); }, {1, 2, 1}, true},
    };
    // The template arguments are spelled out because they cannot be deduced from a lambda, which
    // converts to the fill function pointer only once that type is known.
    ExpectEachChange<List, std::vector<int>>(cases, [](List& list) { list.AddRange({1, 2, 1}); });
}

TEST(ModificationNotifierListTest, StartsEmptyAndRemoveAtPastTheEndChangesNothing)
{
    List list(true);
    EXPECT_THAT(list.GetValue(), IsEmpty());
    list.Add(3);
    std::vector<std::vector<int>> heard;
    auto unsubscriber = Record(list, heard);

    // The list holds one item, so index 1 is the first position past the end. The exception has to
    // come before any removal or notification.
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);

    EXPECT_THAT(list.GetValue(), ElementsAre(3));
    EXPECT_THAT(heard, IsEmpty());
}

using Dictionary = ModificationNotifierDictionary<std::string, int>;

using DictionaryCase = ChangeCase<Dictionary, std::map<std::string, int>>;

TEST(ModificationNotifierDictionaryTest, EachChangeActsOnTheDictionaryAndNotifiesAsItShould)
{
    // Every row starts from {arc: 1}. SetValue with a key changes existing entries only: for the
    // missing "bolt" it inserts nothing and stays silent, unlike Remove of a missing key, which
    // notifies. SetValue with one argument replaces the whole content.
    const std::vector<DictionaryCase> cases = {
        {"Add", true, [](Dictionary& d) { d.Add("bolt", 3); }, {{"arc", 1}, {"bolt", 3}}, true},
        {"SetValue of a present key", true, [](Dictionary& d) { d.SetValue("arc", 8); }, {{"arc", 8}}, true},
        {"SetValue of a missing key", true, [](Dictionary& d) { d.SetValue("bolt", 8); }, {{"arc", 1}}, false},
        {"Remove of a present key", true, [](Dictionary& d) { d.Remove("arc"); }, {}, true},
        {"Remove of a missing key", true, [](Dictionary& d) { d.Remove("bolt"); }, {{"arc", 1}}, true},
        {"Clear", true, [](Dictionary& d) { d.Clear(); }, {}, true},
        {"Replacing the whole dictionary", true, [](Dictionary& d) { d.SetValue({{"cog", 2}}); }, {{"cog", 2}}, true},
        {"Add, notify off", false, [](Dictionary& d) { d.Add("bolt", 3); }, {{"arc", 1}, {"bolt", 3}}, false},
        {"SetValue, notify off", false, [](Dictionary& d) { d.SetValue("arc", 8); }, {{"arc", 8}}, false},
        {"Remove, notify off", false, [](Dictionary& d) { d.Remove("bolt"); }, {{"arc", 1}}, false},
    };
    ExpectEachChange<Dictionary, std::map<std::string, int>>(cases, [](Dictionary& d) { d.Add("arc", 1); });
}

TEST(ModificationNotifierDictionaryTest, AddOfAPresentKeyThrowsAndChangesNothing)
{
    Dictionary dictionary(true);
    EXPECT_THAT(dictionary.GetValue(), IsEmpty());
    // Added before Record subscribes, so a recorded call could come only from the failing Add
    // below.
    dictionary.Add("arc", 1);
    std::vector<std::map<std::string, int>> heard;
    auto unsubscriber = Record(dictionary, heard);

    EXPECT_THROW(dictionary.Add("arc", 2), std::invalid_argument);

    // The stored 1 shows that the rejected Add did not overwrite the value with its 2.
    EXPECT_THAT(dictionary.GetValue(), ElementsAre(Pair("arc", 1)));
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace Brasswick::Observers
