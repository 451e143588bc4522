/*
 * Holds the serializer's output against nlohmann::json as the reference. The first test reparses
 * the written text and dumps it again, so a difference in order, spacing, escapes or number form
 * shows as unequal strings; it then reads a document with a repeated name. The second gives valid
 * and broken UTF-8 to both sides and compares the text or the error message.
 */
#include "TestRecords.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace TestRecords;

// The serializer writes the text itself; it must be the text nlohmann would give for the same
// tree (compact, members sorted by name), since saves written before depend on it.

namespace {

// Field names that sort differently once escaped, one given twice, an empty one.
struct OddNames {
    int first = 1;
    int again = 2;
    std::string text = "t";
    std::vector<Stats> list{{1, 0.5f}, {2, -0.25f}};
    void Serialize(Archive& ar)
    {
        ar.Field("zeta", first);
        ar.Field("a\"quote", first);
        ar.Field("a\tab", again);
        ar.Field("a\x01", again);
        ar.Field("", text);
        ar.Field("caf\xC3\xA9", again);
        ar.Field("zeta", again);  // the later value wins, as for a map entry assigned twice
        ar.Field("list", list);
        ar.Field("A", text);
    }
};

struct Text {
    std::string value;
    void Serialize(Archive& ar) { ar.Field("value", value); }
};

class SerializerTextForm : public ::testing::Test {
protected:
    TypeRegistry types = MakeRegistry();
    // Built from types, so types has to be declared before it.
    Serializer serializer{types};
};

} // namespace

TEST_F(SerializerTextForm, TextIsWhatTheLibraryDumpsForTheSameTree)
{
    OddNames odd;
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(odd, data));
    // A member written twice fails here too, since parsing keeps one entry per name.
    EXPECT_EQ(data.json, nlohmann::json::parse(data.json).dump());
    EXPECT_EQ(nlohmann::json::parse(data.json).at("zeta"), 2);

    auto unit = std::make_shared<Unit>();
    unit->name = "Line\nbreak \"quoted\" \x7f";
    // One object is held by both buffs and mainBuff, next to a null entry, so the tree has a
    // shared and a missing pointer.
    unit->buffs = {std::make_shared<PoisonBuff>(), nullptr};
    unit->mainBuff = unit->buffs[0];
    unit->counters = {{"b", 1}, {"a", 2}};
    unit->ratio = 1e-30f;
    unit->precise = -123456.789e200;
    ASSERT_TRUE(serializer.Serialize(unit, data));
    EXPECT_EQ(data.json, nlohmann::json::parse(data.json).dump());

    OddNames back;
    // Cleared so that the values checked below can only come from the text.
    back.first = back.again = 0;
    ASSERT_TRUE(serializer.Deserialize(R"({"zeta": 7, "a\tab": 3, "zeta": 9, "A": "x"})", {}, back));
    EXPECT_EQ(back.first, 9) << "a name met twice in a file reads its last value";
    EXPECT_EQ(back.text, "x");
}

TEST_F(SerializerTextForm, TextThatIsNotUtf8FailsAsTheLibraryReportsIt)
{
    struct Case {
        std::string text;
        bool writes;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA5\xF4\x8F\xBF\xBF", true},
        {"bad \xFF byte", false},
        {"lone \xC3", false},
        {"overlong \xC0\xAF", false},
        {"surrogate \xED\xA0\x80", false},
        {"past the last code point \xF4\x90\x80\x80", false},
        {"cut \xE2\x82", false},
    };
    for (const Case& c : cases) {
        Text record{c.text};
        SerializedData data;
        const SerializeResult result = serializer.Serialize(record, data);
        EXPECT_EQ(result.ok, c.writes) << c.text;
        std::string expected;
        // The library checks UTF-8 in dump(), not when the value is built, so the expected message
        // is caught from there.
        try {
            expected = nlohmann::json{{"value", c.text}}.dump();
        } catch (const std::exception& error) {
            expected = error.what();
        }
        EXPECT_EQ(result.ok ? data.json : result.error, expected) << c.text;
    }
}
