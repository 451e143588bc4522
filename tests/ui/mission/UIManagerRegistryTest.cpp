#include "MissionUIFixture.h"

#include "ui/mission/IUIElement.h"

namespace MissionUITests {
namespace {

// What is tested: the shipped mission interface loads without an error and registers its
// screens; its destruction empties the registry.
TEST_F(MissionUITest, TheShippedInterfaceLoadsCleanAndItsRegistryDiesWithIt)
{
    for (const auto& entry : log.entries) {
        if (entry.type == Engine::LogType::Error) ADD_FAILURE() << entry.message;
    }
    ASSERT_NE(Root(), nullptr);
    EXPECT_NE(Root()->GetComponent<UIManager>(), nullptr);
    Engine::GameObject::DestroyImmediate(Root());
    EXPECT_TRUE(UIManager::Elements().empty());
}

} // namespace
} // namespace MissionUITests
