// The scrollbars that follow the pad's focus: the generic list (i / (n - 1), reversed, one item
// still), the log and skill grids read from the top, the canticle grid (a grid of one item
// leaves the bar), and the blueprint storage counted over its categories and kept once worked
// out. Nothing moves while the mouse is in use.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "platform/ui/Scrollbar.h"
#include "ui/buttons/UiButtonGamepadScrollbarCanticle.h"

namespace Cindral::Dungeon::UI::Testing {
namespace {

class GamepadScrollbarsTest : public GamepadWidgetsTest {
protected:
    // The bar's value after selecting the item, from a value no rule gives.
    float SelectAndRead(const std::string& item, const std::string& bar)
    {
        auto* scrollbar = Get<Engine::Scrollbar>("Scrolling/" + bar);
        UiButton* button = Button("Scrolling/" + item);
        if (!scrollbar || !button) return -1.0f;
        scrollbar->SetValue(0.123f);
        button->OnSelect(eventData);
        return scrollbar->Value();
    }
};

TEST_F(GamepadScrollbarsTest, ListsAndGridsScrollToTheSelectedRow)
{
    const struct {
        const char* item;
        const char* bar;
        float value;
    } cases[] = {
        {"List/Item0", "ListBar", 0.0f},
        {"List/Item3", "ListBar", 0.75f},
        {"List/Item4", "ListBar", 1.0f},
        {"ReversedList/Item0", "ListBar", 1.0f},
        {"ReversedList/Item1", "ListBar", 0.5f},
        {"Single/Item0", "ListBar", 0.123f},  // one child: nowhere to scroll
        // Logs, 10 items by 3: the first row at the top, the lone last item at the bottom.
        {"Logs/Cell0", "GridBar", 1.0f},
        {"Logs/Cell2", "GridBar", 1.0f},
        {"Logs/Cell4", "GridBar", 1.0f - 3.0f / 9.0f},
        {"Logs/Cell7", "GridBar", 1.0f - 6.0f / 9.0f},
        {"Logs/Cell9", "GridBar", 0.0f},
        // Skills, 4 items by 2, scroll as the logs do.
        {"Skills/Cell1", "GridBar", 1.0f},
        {"Skills/Cell3", "GridBar", 1.0f - 2.0f / 3.0f},
        // Canticles, 10 items by 3: the row's first index over n - 1.
        {"Canticles/Cell7", "GridBar", 6.0f / 9.0f},
        {"Canticles/Cell1", "GridBar", 0.0f},
        {"OneCanticle/Cell0", "GridBar", 0.123f},  // a grid of one: left alone
    };
    for (const auto& c : cases) EXPECT_NEAR(SelectAndRead(c.item, c.bar), c.value, 1e-5f) << c.item;

    Get<UiButtonGamepadScrollbarCanticle>("Scrolling/Canticles/Cell7")->oneMinus = true;
    EXPECT_NEAR(SelectAndRead("Canticles/Cell7", "GridBar"), 1.0f - 6.0f / 9.0f, 1e-5f);

    ControllerManager::SetOverrideControllerType(Type::MOUSE);
    EXPECT_FLOAT_EQ(SelectAndRead("List/Item3", "ListBar"), 0.123f) << "only under the pad";
}

TEST_F(GamepadScrollbarsTest, TheStorageCountsEveryCategoryAndKeepsItsFirstAnswer)
{
    // Categories of 4, 7 and 5 tiles, 3 per row: each other category counts its tiles and a row.
    const struct {
        const char* tile;
        float value;
    } cases[] = {
        {"Category0/Tiles/Tile0", 1.0f},                      // first row of the first category
        {"Category0/Tiles/Tile3", 1.0f - 3.0f / 25.0f},       // r 3, below 10 + 8
        {"Category1/Tiles/Tile4", 1.0f - 10.0f / 25.0f},      // r 3, above 7, below 8
        {"Category2/Tiles/Tile1", 0.0f},                      // last two rows of the last one
        {"Category2/Tiles/Tile3", 0.0f},
        {"Category1/Tiles/Tile0", 1.0f - 7.0f / 25.0f},       // r 0 but not the first category
    };
    for (const auto& c : cases) EXPECT_NEAR(SelectAndRead(std::string("Storage/") + c.tile, "StorageBar"), c.value, 1e-5f) << c.tile;

    // A fourth tile row in the first category: the tiles already selected keep their answer,
    // one selected for the first time counts the new layout.
    Object("Scrolling/Storage/Category0/Tiles")->CreateChild("Extra");
    EXPECT_NEAR(SelectAndRead("Storage/Category1/Tiles/Tile4", "StorageBar"), 1.0f - 10.0f / 25.0f, 1e-5f);
    EXPECT_NEAR(SelectAndRead("Storage/Category1/Tiles/Tile5", "StorageBar"), 1.0f - 11.0f / 26.0f, 1e-5f);
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
