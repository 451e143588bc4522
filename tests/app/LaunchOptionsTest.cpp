/*
 * Feeds argument lists, without a program name, to ParseLaunchOptions and checks the result it
 * returns. An empty `error` means the list was accepted and `options` can be read; otherwise
 * `error` holds the exact sentence for the refused argument. One test passes valid options
 * together, the other goes through a table of refused lists.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

using Cindral::App::ParseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOption)
{
    const auto parsed = ParseLaunchOptions({"--headless", "--frames", "60", "--seed", "42",
                                            "--data-dir", "/tmp/d", "--content-dir", "c", "--screenshot", "s.png",
                                            "--open-scene", "TestDungeonDirect"});
    // Checked first and fatally, so a refused list shows its message instead of a row of wrong
    // values.
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 60);
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.contentDir, "c");
    EXPECT_EQ(parsed.options.screenshot, "s.png");
    EXPECT_EQ(parsed.options.openScene, "TestDungeonDirect");
    // The list holds no help option, so the flag has to stay at false.
    EXPECT_FALSE(parsed.options.help);
}

TEST(LaunchOptions, RejectsWhatItCannotRead)
{
    // The number 4294967296 is one more than a 32-bit unsigned integer can hold, so it tests the
    // upper bound of the seed.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames"}, "missing value after --frames"},
        {{"--frames", "-1"}, "--frames takes a whole number of 0 or more, not '-1'"},
        {{"--frames", "12x"}, "--frames takes a whole number of 0 or more, not '12x'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--data-dir"}, "missing value after --data-dir"},
        {{"--screenshot"}, "missing value after --screenshot"},
        {{"--screenshot", ""}, "--screenshot takes a file path"},
        {{"--open-scene"}, "missing value after --open-scene"},
        {{"--open-scene", "../saves/x"}, "--open-scene takes a scene name (letters, digits, '_', '-'), not '../saves/x'"},
        {{"--open-scene", ""}, "--open-scene takes a scene name (letters, digits, '_', '-'), not ''"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const auto& c : cases) {
        // Each row needs at least one argument, because front() on an empty vector is undefined.
        EXPECT_EQ(ParseLaunchOptions(c.args).error, c.error) << c.args.front();
    }
}
