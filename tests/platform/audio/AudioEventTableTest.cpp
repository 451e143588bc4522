/*
 * Feeds the event table JSON text with faults in it and checks both what it reports and what it
 * keeps. Loading hands back a list of problem messages instead of throwing, and a bad entry costs
 * that entry alone, while a file that is broken as a whole leaves the table empty.
 */
#include "platform/audio/AudioEventTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brasswick::Engine;

namespace {

TEST(AudioEventTableTest, BadEntriesAreNamedAndSkippedTheRestLoads)
{
    struct Case {
        const char* entry;
        const char* named;  // a piece of the message
    };
    const Case cases[] = {
        {R"({"path": "sound:/Wrong"})", "without a valid"},
        {R"({"files": ["a.wav"]})", "without a valid"},
        {R"({"path": "event:/Up", "files": ["../secret.wav"]})", "bad file"},
        {R"({"path": "event:/Abs", "files": ["/etc/passwd"]})", "bad file"},
        {R"({"path": "event:/Dot", "files": ["audio/./a.wav"]})", "bad file"},
        {R"({"path": "event:/Bus", "bus": "Bus:/Nowhere"})", "unknown bus"},
        {R"({"path": "event:/Vol", "volume": -1})", "'event:/Vol'"},
        {R"({"path": "event:/Str", "release": "long"})", "'event:/Str'"},
        {R"({"path": "event:/Dist", "minDistance": 5, "maxDistance": 5})", "'event:/Dist'"},
        {R"({"path": "event:/Param", "parameters": [{"name": "P", "drives": "pitch"}]})", "drives unknown"},
        {R"({"path": "snapshot:/Snap", "busFactors": {"Bus:/Gone": 0.5}})", "bad bus factor"},
        {R"({"path": "event:/Ok"})", "listed twice"},
    };
    // The good entry opens the list, so the last case, which repeats its path, is the one reported
    // as a duplicate. "Bus:/SFX/Deep" is listed without its parent, which the table has to supply.
    std::string json = R"({"buses": ["Bus:/Music", "Bus:/SFX/Deep"], "events": [{"path": "event:/Ok"})";
    for (const Case& c : cases) json += std::string(",") + c.entry;
    json += "]}";
    AudioEventTable table;
    const auto problems = table.LoadText(json, "test.json");
    for (const Case& c : cases) {
        bool found = false;
        for (const std::string& problem : problems) found = found || problem.find(c.named) != std::string::npos;
        EXPECT_TRUE(found) << c.entry;
    }
    EXPECT_EQ(table.Size(), 1u);
    ASSERT_NE(table.Find("event:/Ok"), nullptr);
    // The entry names no bus, so it falls back to the root bus.
    EXPECT_EQ(table.Find("event:/Ok")->bus, "Bus:/");
    // Parents are made for nested buses, and come before their children.
    EXPECT_EQ(table.Buses(), (std::vector<std::string>{"Bus:/", "Bus:/Music", "Bus:/SFX", "Bus:/SFX/Deep"}));
}

TEST(AudioEventTableTest, BrokenFilesGiveAnEmptyTableAndAMessage)
{
    AudioEventTable table;
    // Empty text, a top-level array, a wrongly typed "events" and invalid JSON all go through the
    // same table, so each load has to leave it empty again.
    for (const char* text : {"", "[1, 2]", "{\"events\": 3}", "{not json"}) {
        EXPECT_FALSE(table.LoadText(text, "broken.json").empty()) << text;
        EXPECT_EQ(table.Size(), 0u);
    }
    const auto problems = table.LoadFile("/nonexistent/events.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("events.json"), std::string::npos);
}

} // namespace
