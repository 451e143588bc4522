/*
 * Checks that documents and object graphs the serializer cannot accept end in a failed
 * SerializeResult whose text names the cause, with the path of the field where one applies. Reads
 * go through the fixture's Read when only the result matters; tests that look at the target or
 * need other limits keep their own Holder or Serializer. Error texts are mostly matched by a part
 * of them, so wording around that part may change. Several tests pair a refusal with a similar
 * input that passes, which ties the failure to the rule under test.
 */
#include "TestRecords.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace TestRecords;

namespace {

// Each field opens its own family of errors: `buff` for type tags and object references,
// `definitions` for array paths and asset positions, `stats` for nested paths and number ranges.
struct Holder {
    std::shared_ptr<Buff> buff;
    std::vector<std::shared_ptr<UnitDefinition>> definitions;
    Stats stats;
    void Serialize(Archive& ar)
    {
        ar.Field("buff", buff);
        ar.Field("definitions", definitions);
        ar.Field("stats", stats);
    }
};

class SerializerInput : public ::testing::Test {
protected:
    // The Holder ends with the call, so only the result comes back. Without a second argument the
    // reference list is empty, which suits documents that name no asset.
    SerializeResult Read(std::string_view json, std::span<const std::shared_ptr<ContentAsset>> references = {})
    {
        Holder holder;
        return serializer.Deserialize(json, references, holder);
    }

    // Declared ahead of the serializer that is built from it, as members are initialised in this
    // order.
    TypeRegistry types = MakeRegistry();
    Serializer serializer{types};
};

} // namespace

TEST_F(SerializerInput, BadDocumentsFailWithTheirCause)
{
    struct Case {
        const char* json;
        const char* cause;
    };
    // The causes carry the path down to the bad value, such as "stats.hp" or "definitions[0]"; a
    // wrong value at the top, such as [1, 2], has no path to give. 4000000000 is a valid JSON
    // integer but lies above 2147483647, the largest signed 32-bit value, and 1e300 fits a double
    // but not a float.
    const Case cases[] = {
        {R"({"buff": {"$type": "Nope", "$id": 1}})", "buff: unknown type \"Nope\""},
        {R"({"buff": {"$type": "Unit", "$id": 1}})", "buff: an object of type \"Unit\" does not fit"},
        {R"({"buff": {"id": "x"}})", "buff: object without a \"$type\""},
        {R"({"buff": {"$ref": 4}})", "buff: reference to object 4 that was not read before"},
        {R"({"buff": 12})", "buff: expected an object or null"},
        {R"({"definitions": [{"$asset": 1}]})", "definitions[0]: content reference 1 is outside the reference list of 1"},
        {R"({"definitions": [{"$asset": -1}]})", "definitions[0]: integer out of range"},
        {R"({"definitions": {"$asset": 0}})", "definitions: expected an array"},
        {R"({"stats": {"hp": "many"}})", "stats.hp: expected an integer, found string"},
        {R"({"stats": {"hp": 4000000000}})", "stats.hp: integer out of range"},
        {R"({"stats": {"hp": 1.5}})", "stats.hp: expected an integer"},
        {R"({"stats": {"speed": 1e300}})", "stats.speed: number out of range for float"},
        {R"({"stats": {"speed": "NaN"}})", "stats.speed: not a finite number: \"NaN\""},
        {R"({"stats": {"speed": "-Infinity"}})", "stats.speed: not a finite number"},
        {R"({"stats": {"speed": "fast"}})", "stats.speed: expected a number, found string"},
        {R"({"stats": []})", "stats: expected an object, found array"},
        {"[1, 2]", "expected an object, found array"},
        {"", "malformed JSON"},
        {R"({"stats": {"hp": 1)", "malformed JSON"},
        {R"({"buff": null,})", "malformed JSON"},
    };
    // One entry makes position 1 the first one outside the list. The entry may be null, since the
    // cases that name an asset fail before it would matter.
    const std::vector<std::shared_ptr<ContentAsset>> oneReference{nullptr};
    for (const Case& c : cases) {
        const SerializeResult result = Read(c.json, oneReference);
        EXPECT_FALSE(result.ok) << c.json;
        EXPECT_NE(result.error.find(c.cause), std::string::npos) << c.json << " gave: " << result.error;
    }
}

// A JSON object ends only with its last brace, so no shorter piece of it is valid, the empty one
// at length 0 included.
TEST_F(SerializerInput, EveryTruncationOfAValidDocumentFailsCleanly)
{
    Holder holder;
    // `definitions` stays empty, so the document names no asset and Read can do without
    // references.
    holder.buff = std::make_shared<PoisonBuff>();
    holder.stats = {3, 1.5f};
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(holder, data));
    for (std::size_t length = 0; length < data.json.size(); ++length) {
        const SerializeResult result = Read(std::string_view(data.json).substr(0, length));
        EXPECT_FALSE(result.ok) << "length " << length;
        EXPECT_NE(result.error.find("malformed JSON"), std::string::npos) << result.error;
    }
    // The whole text must pass, or the failures above could come from something other than the
    // cut.
    EXPECT_TRUE(Read(data.json));
}

TEST_F(SerializerInput, OversizedInputIsRefusedBeforeParsing)
{
    SerializerLimits limits;
    limits.maxInputBytes = 32;
    const Serializer small(types, limits);
    Holder holder;
    // This text is valid and 48 bytes long, so its size alone explains the refusal under a limit
    // of 32. The accepted one below has 20 bytes.
    const std::string json = R"({"stats": {"hp": 1, "speed": 2.0}, "buff": null})";
    ASSERT_GT(json.size(), limits.maxInputBytes);
    const SerializeResult result = small.Deserialize(json, {}, holder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("over the limit of 32"), std::string::npos) << result.error;
    EXPECT_TRUE(small.Deserialize(R"({"stats": {"hp": 1}})", {}, holder));
}

TEST_F(SerializerInput, NestingPastTheDepthCapIsRefused)
{
    SerializerLimits limits;
    limits.maxDepth = 16;
    const Serializer shallow(types, limits);
    Holder holder;
    // The object plus 20 arrays makes 21 levels against a cap of 16.
    const std::string deep = R"({"stats": )" + std::string(20, '[') + std::string(20, ']') + "}";
    SerializeResult result = shallow.Deserialize(deep, {}, holder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nesting deeper than 16"), std::string::npos) << result.error;

    // Brackets inside strings do not count.
    const std::string quoted = R"({"buff": null, "x": ")" + std::string(40, '[') + R"("})";
    EXPECT_TRUE(shallow.Deserialize(quoted, {}, holder));

    // The default cap stops a hostile document long before the stack is at risk.
    const std::string hostile(100000, '[');
    // The brackets are never closed, yet the error is about depth and not malformed JSON: the cap
    // is applied before the parser could reach the end of the text.
    result = serializer.Deserialize(hostile, {}, holder);
    EXPECT_NE(result.error.find("nesting deeper than 256"), std::string::npos) << result.error;
}

// Calls Parse alone, so the documents need not match any record. The cap is inclusive: 256 levels
// pass and 257 fail, and an object counts like an array, so {"a": ...} leaves room for 255 arrays.
TEST_F(SerializerInput, TheDepthScanReadsStringsAsTheParserDoes)
{
    // `depth` arrays nested inside each other, innermost empty.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // More than the cap of 256, so a scan that took these for nesting would refuse the document.
    const std::string many(300, '[');
    // In the text ["\\\"", the first two backslashes make one escaped backslash, the third escapes
    // the quote after it, and the next quote ends the string. The 256 arrays that follow are
    // therefore real and make 257 levels with the outer one. A scan that lost track there would
    // take them for text and accept the document.
    struct Case {
        std::string json;
        bool accepted;
    };
    // Every document is valid JSON; only its real nesting decides. The outer array is a level.
    const Case cases[] = {
        {nested(256), true},
        {nested(257), false},
        {R"({"a":)" + std::string(255, '[') + std::string(255, ']') + "}", true},
        {R"({"a":)" + std::string(256, '[') + std::string(256, ']') + "}", false},
        // Brackets inside strings, keys included, are text.
        {R"([")" + many + R"("])", true},
        {R"({")" + many + R"(": 1})", true},
        {R"(["]]]]]]]]]]]]]]]]", )" + nested(256) + "]", false},
        // An escaped quote does not end the string...
        {R"(["\")" + many + R"("])", true},
        {R"(["a\"b\")" + many + R"(\""])", true},
        {R"(["\"", )" + nested(255) + "]", true},
        {R"(["\"", )" + nested(256) + "]", false},
        // ...an escaped backslash does not escape the quote after it...
        {R"(["\\", )" + nested(255) + "]", true},
        {R"(["\\", )" + nested(256) + "]", false},
        {R"(["\\\\", )" + nested(256) + "]", false},
        {R"(["\\\"", )" + nested(256) + "]", false},
        {R"(["\\\")" + many + R"("])", true},
        // ...and a quote written as \u0022 is just text.
        {R"(["\u0022", )" + nested(256) + "]", false},
        {R"(["\u0022)" + many + R"("])", true},
    };
    for (const Case& test : cases) {
        nlohmann::json parsed;
        const SerializeResult result = serializer.Parse(test.json, parsed);
        // The documents run to hundreds of characters, so messages show only the start.
        const std::string shown = test.json.substr(0, 40);
        EXPECT_EQ(result.ok, test.accepted) << shown << ": " << result.error;
        if (!test.accepted) {
            EXPECT_NE(result.error.find("nesting deeper than 256"), std::string::npos) << shown << ": " << result.error;
        }
    }
}

TEST_F(SerializerInput, GraphsTooDeepToReadBackAreNotWritten)
{
    SerializerLimits limits;
    limits.maxDepth = 16;
    const Serializer shallow(types, limits);
    auto head = std::make_shared<Link>();
    // Only walks the chain; each link is owned by the one before it, and `head` owns the first.
    Link* tail = head.get();
    // Thirty links after the head nest 31 objects, one inside the other, against a limit of 16.
    // Reading applies the same limit, so a document written here could not be loaded again.
    for (int i = 0; i < 30; ++i) {
        tail->next = std::make_shared<Link>();
        tail = tail->next.get();
    }
    SerializedData data;
    const SerializeResult result = shallow.Serialize(head, data);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nesting deeper than the limit"), std::string::npos) << result.error;
}

TEST_F(SerializerInput, WritingAnUnregisteredTypeFails)
{
    // Fits the field as a Buff but is unknown to the registry. The write must fail instead of
    // storing it as a plain Buff, which would lose its type.
    class Stray : public Buff {};
    Holder holder;
    holder.buff = std::make_shared<Stray>();
    SerializedData data;
    data.json = "untouched";
    const SerializeResult result = serializer.Serialize(holder, data);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("buff: type is not registered"), std::string::npos) << result.error;
    EXPECT_EQ(data.json, "untouched") << "a failed write leaves the output alone";
}

TEST_F(SerializerInput, FailedReadLeavesTheTargetUnchanged)
{
    Holder holder;
    holder.stats.hp = 99;
    // "hp" is valid and comes before the bad "speed", so a reader that filled the target directly
    // would leave 1 in it. The 99 shows that values are handed over only once the whole read has
    // succeeded.
    const SerializeResult result = serializer.Deserialize(R"({"stats": {"hp": 1, "speed": "fast"}})", {}, holder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(holder.stats.hp, 99);
}

TEST_F(SerializerInput, ExceptionsFromRecordCodeBecomeErrors)
{
    struct Throwing {
        void Serialize(Archive& ar)
        {
            // Throws only on reading, the direction under test.
            if (ar.IsReading()) throw std::runtime_error("record refused");
        }
    };
    Throwing record;
    const SerializeResult result = serializer.Deserialize("{}", {}, record);
    EXPECT_FALSE(result.ok);
    // Compared in full: the error is the text of the exception with nothing added.
    EXPECT_EQ(result.error, "record refused");
}
