// Pad companions authored wrongly fail the scene's load, naming the file and the field: a row
// of no items, mappings and actions the pad has not, required objects left out, a negative
// child index, a field of the wrong type.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Cindral::Dungeon::UI::Testing {
namespace {

TEST(GamepadWidgetsContentTest, BrokenCompanionsFailTheLoadNamingFileAndField)
{
    const struct {
        const char* scene;
        const char* field;
        const char* problem;
    } cases[] = {
        {"TestGamepadWidgetsBadRowCount", "rowCount", "0"},
        {"TestGamepadWidgetsBadMapping", "mapping", "10"},
        {"TestGamepadWidgetsBadAction", "action", "3"},
        {"TestGamepadWidgetsNoGridItem", "InGridTransform", "required"},
        {"TestGamepadWidgetsNoStorageTile", "uiBlueprint", "required"},
        {"TestGamepadWidgetsBadObjectIndex", "ObjectIndex", "-1"},
        {"TestGamepadWidgetsWrongType", "oneMinus", "true or false"},
    };
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene(c.scene, Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr) << c.scene;
        EXPECT_THAT(error, ::testing::AllOf(::testing::HasSubstr(c.scene), ::testing::HasSubstr(c.field),
                                            ::testing::HasSubstr(c.problem)));
    }
    app.Shutdown();
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
