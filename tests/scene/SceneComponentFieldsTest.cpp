// Content errors of the hooks and scene components: each is read from a fields object named
// as a content file names it, the way controllers and scenes hand their fields over.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "scene/AnimateMaterialProperty.h"
#include "scene/StateMachineAnimationEnd.h"
#include "scene/StateMachineForgewrightSfx.h"
#include "scene/StateMachineVexilMiteRandom.h"
#include "scene/StateMachineVexilSentinelJetpack.h"
#include "scene/TimelinePathObject.h"
#include "scene/TimelinePositionObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace SceneFieldTests {
namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Scene;

constexpr const char* kWhere = "animations/Units/Sample.json, state 'Idle'";

template <class T>
std::function<void(const Engine::FieldReader&)> Loads()
{
    return [](const Engine::FieldReader& fields) {
        T part;
        part.LoadFields(fields);
    };
}

// What is tested: fields of the wrong type, unknown eases and identities.
// Actions: load each bad fields object.
// Expected: a load error naming the file and the field.
TEST(SceneComponentFieldsTest, BadFieldsFailTheLoadNamingFileAndField)
{
    GameContent content;
    LogCapture log;
    const struct {
        const char* label;
        std::function<void(const Engine::FieldReader&)> load;
        const char* fields;
        const char* field;
    } cases[] = {
        {"a flag as text", Loads<StateMachineAnimationEnd>(), R"({"hide": "yes"})", "hide"},
        {"a value list with text", Loads<StateMachineVexilSentinelJetpack>(), R"({"values": [1, "two"]})", "values"},
        {"a range of one number", Loads<StateMachineVexilMiteRandom>(), R"({"valueRange": [1]})", "valueRange"},
        {"a delay as text", Loads<StateMachineForgewrightSfx>(), R"({"delay": "soon"})", "delay"},
        {"an unknown identity", Loads<StateMachineForgewrightSfx>(),
         R"({"forgewrightSfx": [{"forgewright": "00000000-0000-4000-8000-000000000001", "sfx": "event:/X"}]})",
         "forgewrightSfx"},
        {"an identity entry without its GUID", Loads<StateMachineForgewrightSfx>(), R"({"forgewrightSfx": [{"sfx": "event:/X"}]})",
         "forgewrightSfx"},
        {"an unknown ease on a fade", Loads<AnimateMaterialProperty>(), R"({"easing": "Wobbly"})", "easing"},
        {"an unknown ease on a move", Loads<TimelinePositionObject>(), R"({"easing": "InOutNowhere"})", "easing"},
        {"an unknown ease on a path", Loads<TimelinePathObject>(), R"({"easing": 3})", "easing"},
    };
    for (const auto& c : cases) {
        const nlohmann::json fields = nlohmann::json::parse(c.fields);
        try {
            c.load(Engine::FieldReader(fields, kWhere));
            ADD_FAILURE() << c.label << ": loaded";
        } catch (const Engine::ContentError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Sample.json"), std::string::npos) << c.label << ": " << text;
            EXPECT_NE(text.find("'" + std::string(c.field) + "'"), std::string::npos) << c.label << ": " << text;
        }
    }
}

// What is tested: the fields that load with a fallback and a warning.
// Actions: a swarm range given upside down; a path at speed 0.
// Expected: the range turned to (1, 3), one warning naming the file and field; the path keeps
//   speed 0 with a warning, and its read-outs divide by nothing.
TEST(SceneComponentFieldsTest, UpsideDownRangesTurnAndStillPathsWarn)
{
    LogCapture log;
    StateMachineVexilMiteRandom random;
    random.LoadFields(Engine::FieldReader(nlohmann::json::parse(R"({"valueRange": [3, 1], "parameterName": "Count"})"), kWhere));
    EXPECT_EQ(random.valueRange.x, 1.0f);
    EXPECT_EQ(random.valueRange.y, 3.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Sample.json", "valueRange"}), 1);

    TimelinePathObject path;
    path.LoadFields(Engine::FieldReader(nlohmann::json::parse(R"({"speed": 0})"), kWhere));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Sample.json", "speed"}), 1);
    EXPECT_EQ(path.TotalDuration(), "Total duration: 0s");
}

} // namespace
} // namespace SceneFieldTests
