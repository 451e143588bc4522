/*
 * Checks the shipped dungeon events and glyphs after a full GameContent load, then small
 * definitions written to a DefinitionFolder to see which of them the loader refuses. The tests
 * over shipped content build their own GameContent and look assets up by name, so no test depends
 * on another. The position test needs no content: it fills in a DungeonEvent by hand and compares
 * the returned list. Where a test walks a table, SCOPED_TRACE puts the row into the failure
 * message.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"

#include "platform/util/Guid.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/Glyph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

// The shipped events: each kind's template, room type and dialogs as authored.
TEST(DungeonEventContentTest, ShippedEventsLoadWithTheirKindsAndDialogs)
{
    GameContent content;
    // A load error naming these types ends the test here, with the whole error list printed,
    // because the comparisons below would then only report consequences of the failed load.
    ASSERT_FALSE(AnyErrorNames(content.result, {"DungeonEvent"})) << ::testing::PrintToString(content.result.errors);
    ASSERT_FALSE(AnyErrorNames(content.result, {"Glyph"})) << ::testing::PrintToString(content.result.errors);
    const struct {
        const char* name;
        DungeonEvent::TYPE type;
        Room::TYPE roomType;
        const char* node;
        bool noDialog;
        // Counts the start dialog together with the further ones: DungeonEvent_Generic has 2
        // entries in dialogs plus its startDialog, which gives 3.
        size_t dialogCount;  // GetDialogs
    } cases[] = {
        {"DungeonEvent_Start", DungeonEvent::TYPE::EMPTY, Room::TYPE::FIGHT, "Events/DungeonEventEmpty", true, 0},
        {"DungeonEvent_Empty", DungeonEvent::TYPE::EMPTY, Room::TYPE::FIGHT, "Events/DungeonEventEmpty", true, 0},
        {"DungeonEvent_Fight", DungeonEvent::TYPE::FIGHT, Room::TYPE::FIGHT, "Events/DungeonEventDefault", false, 2},
        {"DungeonEvent_LordFight", DungeonEvent::TYPE::FIGHT, Room::TYPE::LORD, "Events/DungeonEventDefault", false, 1},
        {"DungeonEvent_Glyph", DungeonEvent::TYPE::GLYPH, Room::TYPE::FIGHT, "Events/DungeonEventDefault", false, 1},
        {"DungeonEvent_Generic", DungeonEvent::TYPE::GENERIC, Room::TYPE::FIGHT, "Events/DungeonEventDefault", false, 3},
        {"DungeonEvent_OpenedDoor", DungeonEvent::TYPE::DOOR, Room::TYPE::FIGHT, "Events/DungeonEventDoor", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = content.Named<DungeonEvent>(c.name);
        // A missing event ends the whole test and not just this row, since the checks below
        // dereference it. The EXPECT lines let the remaining rows run.
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->type, c.type);
        EXPECT_EQ(event->roomType, c.roomType);
        EXPECT_EQ(event->node, c.node);
        EXPECT_EQ(event->noDialog, c.noDialog);
        EXPECT_EQ(event->GetDialogs().size(), c.dialogCount);
        // Both sides are booleans, so this holds in two directions: an event with dialogs must
        // have a start dialog, and one with a count of 0 must have none.
        EXPECT_EQ(event->startDialog == nullptr, c.dialogCount == 0);
    }
}

// A saved node finds its dialog again by GUID among the start dialog and the further ones;
// the empty GUID and a GUID of another event's dialog find none.
TEST(DungeonEventContentTest, GetDialogFindsTheEventsOwnDialogByGuid)
{
    GameContent content;
    auto generic = content.Named<DungeonEvent>("DungeonEvent_Generic");
    auto fight = content.Named<DungeonEvent>("DungeonEvent_Fight");
    ASSERT_NE(generic, nullptr);
    ASSERT_NE(fight, nullptr);
    // Pins the size before dialogs[0] and dialogs[1] are read, as indexing past the end of a
    // vector is undefined.
    ASSERT_EQ(generic->dialogs.size(), 2u);
    for (const auto& dialog : {generic->startDialog, generic->dialogs[0], generic->dialogs[1]}) {
        // Checked before the lookup because the empty GUID is expected to find nothing, so a
        // dialog without a GUID could not be found again.
        ASSERT_FALSE(dialog->GetStoredGuid().IsEmpty()) << "authored dialogs carry their GUID";
        EXPECT_EQ(generic->GetDialog(dialog->GetStoredGuid()), dialog);
    }
    EXPECT_EQ(generic->GetDialog(Engine::Guid()), nullptr);
    // This GUID belongs to a real, loaded dialog, so the null answer shows that the search stays
    // within the event's own dialogs. The freshly made GUID below covers one that belongs to no
    // dialog.
    EXPECT_EQ(generic->GetDialog(fight->startDialog->GetStoredGuid()), nullptr);
    EXPECT_EQ(generic->GetDialog(Engine::Guid::New()), nullptr);
}

// Both glyphs carry their actions; the data reward sorts at -10, the awakening rise at -40.
TEST(DungeonEventContentTest, GlyphsCarryTheirRewardActions)
{
    GameContent content;
    auto ember = content.Named<Glyph>("Glyph_Ember");
    auto tide = content.Named<Glyph>("Glyph_Tide");
    ASSERT_NE(ember, nullptr);
    ASSERT_NE(tide, nullptr);
    ASSERT_EQ(ember->actions.size(), 1u);
    ASSERT_EQ(tide->actions.size(), 1u);
    // The actions are held by a base pointer. The cast gives null when the glyph carries another
    // action class, and the asserts below stop before that null is used.
    auto data = std::dynamic_pointer_cast<DungeonEventDialogActionRewardData>(ember->actions[0]);
    auto awakening = std::dynamic_pointer_cast<DungeonEventDialogActionRewardIncreaseAwakening>(tide->actions[0]);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(awakening, nullptr);
    EXPECT_EQ(data->GetPriorityLevel(), -10);
    EXPECT_EQ(data->GetActionType(), DungeonEventDialogAction::TYPE::BONUS);
    EXPECT_EQ(awakening->GetPriorityLevel(), -40);
    EXPECT_EQ(awakening->GetActionType(), DungeonEventDialogAction::TYPE::MALUS);
    // Made by code (an impossible reward's replacement) they have the same defaults.
    EXPECT_EQ(DungeonEventDialogActionRewardData().GetPriorityLevel(), -10);
    // A default-constructed reward never passes through the loader, so its multiplier of 1 and its
    // priority have to come from the class itself.
    EXPECT_EQ(DungeonEventDialogActionRewardData().multiplier, 1.0f);
    EXPECT_EQ(DungeonEventDialogActionRewardIncreaseAwakening().multiplier, 1.0f);
}

// Without a constraint the positions run from 1 to farthest - 1. With one they run from floor(x *
// farthest) to ceil(y * farthest), both ends included and neither below 1. For 0.25 to 0.5 of 8
// that is 2 to 4; for 0.3 to 0.35 of 10 it is floor 3 to ceil 3.5, so 3 and 4.
TEST(DungeonEventContentTest, RandomRoomPositionsFollowTheBand)
{
    const struct {
        bool constrain;
        float x, y;
        int farthest;
        // Compared as a whole vector, so the positions must come in ascending order and without
        // repeats.
        std::vector<int> expected;
    } cases[] = {
        {false, 0.0f, 1.0f, 5, {1, 2, 3, 4}},  // the farthest itself excluded
        {false, 0.0f, 1.0f, 1, {}},
        {true, 0.25f, 0.5f, 8, {2, 3, 4}},
        {true, 0.75f, 1.0f, 6, {4, 5, 6}},  // floor 4.5, the end included
        {true, 0.1f, 0.1f, 5, {1}},         // floor 0.5 and ceil 0.5 both raised to 1
        {true, 0.0f, 0.0f, 5, {1}},
        {true, 0.3f, 0.35f, 10, {3, 4}},    // ceil 3.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ".." + std::to_string(c.y) + " of " + std::to_string(c.farthest));
        DungeonEvent event;
        // The free rows set a band as well, to show that it is ignored: a constrained band of 0 to
        // 1 over 5 would reach 5 by the rule above, while the free row stops at 4.
        event.constrainPosition = c.constrain;
        event.rangePosition = {c.x, c.y};
        EXPECT_EQ(event.GetRandomRoomPositions(c.farthest), c.expected);
    }
}

// Broken events and glyphs fail their load with an error naming the file and the field; a
// band turned round is only an error when the event is held to it.
TEST(DungeonEventContentTest, BrokenEventsFailNamingFileAndField)
{
    const struct {
        const char* type;
        const char* name;
        // Only the members of the JSON object, without braces. Raw strings keep the quotes
        // readable.
        const char* fields;
        const char* field;  // null: loads
    } cases[] = {
        {"DungeonEvent", "Ev_BadType", R"("eventType": 6)", "eventType"},
        {"DungeonEvent", "Ev_NegativeType", R"("eventType": -1)", "eventType"},
        {"DungeonEvent", "Ev_BadRoomType", R"("eventType": 3, "roomType": 4)", "roomType"},
        {"DungeonEvent", "Ev_BandTurned", R"("constrainPosition": true, "rangePosition": [0.6, 0.4])", "rangePosition"},
        {"DungeonEvent", "Ev_BandTurnedFree", R"("constrainPosition": false, "rangePosition": [0.6, 0.4])", nullptr},
        {"DungeonEvent", "Ev_UnknownAction", R"("noDialog": true, "noDialogActions": [{"$type": "DungeonEventDialogActionTeleport"}])",
         "noDialogActions"},
        {"Glyph", "Gl_UnknownAction", R"("actions": [{"$type": "DungeonEventDialogActionTeleport"}])", "actions"},
        {"Glyph", "Gl_NotAnAction", R"("actions": [{"$type": "DungeonEventDialog"}])", "actions"},
    };
    // All definitions are written before the single load, so the broken ones and the good one
    // share a run. Ev_BandTurnedFree must therefore reach the registry even though its neighbours
    // fail.
    DefinitionFolder folder;
    for (const auto& c : cases) folder.Write(c.type, c.name, c.fields);
    const auto& result = folder.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row without a field is finished here, which also keeps its null pointer out of the
        // list of names passed to AnyErrorNames below.
        if (!c.field) {
            EXPECT_FALSE(folder.ErrorNames(c.name)) << ::testing::PrintToString(result.errors);
            EXPECT_NE(folder.registry.FindByName<DungeonEvent>(c.name), nullptr);
            continue;
        }
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", c.field})) << ::testing::PrintToString(result.errors);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
