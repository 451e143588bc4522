/*
 * Checks the parsing, printing, creation and comparison of 128-bit identifiers. Parsing takes 32
 * hex digits in either case, bare or with dashes in the 8-4-4-4-12 places, and printing gives the
 * lowercase form with dashes.
 */
#include "platform/util/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

using Brasswick::Engine::Guid;

TEST(Guid, ParseTable)
{
    struct Case {
        const char* text;
        bool ok;
        const char* canonical;
    };
    // The last entry is 32 characters long but ends in a dash, so the right length alone is not
    // enough.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true, "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true, "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"0f8fad5bd9cb469fa16570867728950e", true, "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"00000000-0000-0000-0000-000000000000", true, "00000000-0000-0000-0000-000000000000"},
        {"", false, nullptr},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false, nullptr},     // one digit short
        {"0f8fad5b-d9cb-469f-a165-70867728950e0", false, nullptr},   // one digit long
        {"0f8fad5bd-9cb-469f-a165-70867728950e", false, nullptr},    // dash out of place
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false, nullptr},    // not hex
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false, nullptr},  // braces
        {"0f8fad5b d9cb 469f a165 70867728950e", false, nullptr},
        {"0f8fad5bd9cb469fa16570867728950-", false, nullptr},
    };
    for (const Case& c : cases) {
        // Starts from a random value, so a failed parse that cleared or half filled it would be
        // noticed.
        Guid guid = Guid::New();
        const Guid before = guid;
        EXPECT_EQ(Guid::TryParse(c.text, guid), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(guid.ToString(), c.canonical) << c.text;
        } else {
            EXPECT_EQ(guid, before) << "a failed parse leaves the value alone: " << c.text;
        }
    }
}

TEST(Guid, NewIsRandomVersionFourAndRoundTrips)
{
    // The first set relies on the ordering, the second on the hash and equality, so both are tried
    // on the same values.
    std::set<Guid> seen;
    std::unordered_set<Guid> hashed;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::New();
        EXPECT_FALSE(guid.IsEmpty());
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        // Character 14 opens the third group and holds the version. Character 19 opens the fourth,
        // where the top two bits are 10, which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        Guid back;
        ASSERT_TRUE(Guid::TryParse(text, back));
        EXPECT_EQ(back, guid);
        seen.insert(guid);
        hashed.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(hashed.size(), 200u);
}

TEST(Guid, EmptyIsAllZero)
{
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid::Empty(), Guid());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    // All zero is the lowest value, and a new identifier has at least its version digit set, so
    // this holds whatever the random digits are.
    EXPECT_TRUE(Guid::Empty() < Guid::New());
}
