/*
 * Pins down the key code table: the integer and name of each listed code, parsing in both
 * directions, and the order and bounds of the full list. Name and Parse must undo each other for
 * these codes, because a stored binding is read back through them.
 */
#include "platform/input/KeyCodeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Brasswick::Engine;

namespace {

// Stored bindings are these integers: they must never move.
TEST(KeyCodeTableTest, StoredValuesAndNamesAreStable)
{
    struct Case {
        KeyCode code;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {KeyCode::Backspace, 8, "Backspace"}, {KeyCode::Tab, 9, "Tab"}, {KeyCode::Return, 13, "Return"},
        {KeyCode::Escape, 27, "Escape"}, {KeyCode::Space, 32, "Space"}, {KeyCode::Alpha0, 48, "Alpha0"},
        {KeyCode::Alpha1, 49, "Alpha1"}, {KeyCode::Alpha9, 57, "Alpha9"}, {KeyCode::BackQuote, 96, "BackQuote"},
        {KeyCode::A, 97, "A"}, {KeyCode::D, 100, "D"}, {KeyCode::Q, 113, "Q"}, {KeyCode::W, 119, "W"},
        {KeyCode::Z, 122, "Z"}, {KeyCode::KeypadMinus, 269, "KeypadMinus"}, {KeyCode::KeypadPlus, 270, "KeypadPlus"},
        {KeyCode::UpArrow, 273, "UpArrow"}, {KeyCode::LeftArrow, 276, "LeftArrow"}, {KeyCode::F1, 282, "F1"},
        {KeyCode::F12, 293, "F12"}, {KeyCode::RightShift, 303, "RightShift"}, {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::Mouse0, 323, "Mouse0"}, {KeyCode::JoystickButton0, 330, "JoystickButton0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.code), c.value) << c.name;
        EXPECT_EQ(KeyCodeTable::Name(c.code), c.name);
        EXPECT_EQ(KeyCodeTable::Parse(c.name), c.code) << c.name;
        // Parse takes the decimal number as well as the name, so "97" and "A" both give
        // KeyCode::A.
        EXPECT_EQ(KeyCodeTable::Parse(std::to_string(c.value)), c.code) << c.name;
    }
    EXPECT_EQ(KeyCodeTable::Parse("w"), KeyCode::W);
    // A number must belong to a listed code and not merely be in range: 7 lies just below
    // Backspace at 8 and gives None, as do names that only resemble real ones.
    for (const char* bad : {"", "Alpha10", "F13", "7", "-1", "99999", "Mouse"}) {
        EXPECT_EQ(KeyCodeTable::Parse(bad), KeyCode::None) << bad;
    }
    EXPECT_EQ(KeyCodeTable::Name(static_cast<KeyCode>(7)), "");
}

TEST(KeyCodeTableTest, AllIsAscendingUniqueAndUnderTheLimit)
{
    const auto& all = KeyCodeTable::All();
    // The order comes first because the two checks after it depend on it: adjacent_find sees only
    // neighbouring duplicates, and back() is the highest code only in a sorted list. With every
    // code from 8 up to below kLimit, an array of kLimit entries can be indexed by code.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_LT(static_cast<int>(all.back()), KeyCodeTable::kLimit);
    EXPECT_EQ(all.front(), KeyCode::Backspace);
}

} // namespace
