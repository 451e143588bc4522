#include "TestRecords.h"

#include "platform/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace TestRecords;

// A float field takes any number that rounds to a finite float, the largest float among them:
// it is written as its shortest text, which lies a little above its exact value.
TEST(SerializerFloatRange, NumbersReadAsAFloatUpToWhereTheyWouldRoundToInfinity)
{
    struct Case {
        const char* number;
        bool reads;
        float expected;
    };
    constexpr float largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"3.4028235e+38", true, largest},
        {"-3.4028235e+38", true, -largest},
        {"3.40282356e+38", true, largest},
        {"3.4028236e+38", false, 0.0f},
        {"-1e39", false, 0.0f},
        {"1e300", false, 0.0f},
        {"1e-50", true, 0.0f},
    };
    const TypeRegistry types = MakeRegistry();
    const Serializer serializer(types);
    for (const Case& c : cases) {
        Stats stats;
        const SerializeResult result =
            serializer.Deserialize(std::string(R"({"hp": 1, "speed": )") + c.number + "}", {}, stats);
        EXPECT_EQ(result.ok, c.reads) << c.number << ": " << result.error;
        if (c.reads) {
            EXPECT_EQ(stats.speed, c.expected) << c.number;
        } else {
            EXPECT_NE(result.error.find("speed: number out of range for float"), std::string::npos) << result.error;
        }
    }

    Stats extreme{7, largest};
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(extreme, data));
    Stats back;
    ASSERT_TRUE(serializer.Deserialize(data.json, {}, back)) << data.json;
    EXPECT_EQ(back.speed, largest);
}
