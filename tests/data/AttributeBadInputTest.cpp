/*
 * Feeds broken attribute data to the two places that read it, the content registry and the save
 * serializer, and checks that each error names the faulty spot. Both tests walk a table: a piece
 * of JSON is put into an otherwise sound frame, the frame is read, and the error text is searched
 * through Mentions. Each also checks that a failure stays contained: a broken buff file does not
 * stop its neighbour from loading, and a failed save read leaves the container with the attribute
 * it had.
 */
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "boot/GameTypes.h"
#include "data/AttributeDamage.h"
#include "data/AttributeModifierContainer.h"
#include "data/Buff.h"
#include "entities/EntityContent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace AttributeTests {
namespace {

using namespace Cindral::Dungeon::Data;

// All pieces must stand in one and the same error: the file name in one message and the field path
// in another give false. With no errors the answer is false too.
bool Mentions(const std::vector<std::string>& errors, const std::vector<std::string>& pieces)
{
    for (const std::string& error : errors) {
        bool all = true;
        for (const std::string& piece : pieces) all = all && error.find(piece) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Every case loads a folder with one broken and one sound buff, so a single load shows both the
// error and that it costs only its own file. The counts below follow from that pair: one error,
// one asset loaded.
TEST(AttributeBadInputTest, ContentWithABrokenModifierIsALoadErrorNamingFileAndField)
{
    struct Case {
        const char* what;
        const char* modifiers;  // the "modifiers" list of a buff
        std::vector<std::string> pieces;
    };
    // Paths count from 0 and follow the nesting: in the first row the entry at 0 is sound and the
    // unknown kind comes second, so the error must say modifiers[1]. Each row is well-formed JSON,
    // so it is a field that is refused and not the syntax.
    const Case cases[] = {
        {"unknown attribute kind", R"([{"$type": "AttributeDamage", "value": 1}, {"$type": "AttributeSwiftness", "value": 2}])",
         {"modifiers[1]", "AttributeSwiftness"}},
        {"unknown constraint kind", R"([{"$type": "AttributeDamage", "constraints": [{"$type": "AttributeConstraintShield"}]}])",
         {"modifiers[0].constraints[0]", "AttributeConstraintShield"}},
        {"value of the wrong type", R"([{"$type": "AttributeDamage", "value": "five"}])", {"modifiers[0].value"}},
        {"type of the wrong type", R"([{"$type": "AttributeDamage", "type": "ADD"}])", {"modifiers[0].type"}},
        {"type outside its members", R"([{"$type": "AttributeDamage", "type": 6}])", {"modifiers[0]", "type", "6"}},
        {"priority outside its members", R"([{"$type": "AttributeDamage", "priority": 5}])",
         {"modifiers[0]", "priority", "5"}},
        {"clamp of the wrong type", R"([{"$type": "AttributeDamage", "clampMax": [1]}])", {"modifiers[0].clampMax"}},
        {"constraint where an attribute belongs", R"([{"$type": "AttributeConstraintWeaponMelee"}])",
         {"modifiers[0]", "AttributeConstraintWeaponMelee", "does not fit"}},
        {"attribute where a constraint belongs",
         R"([{"$type": "AttributeDamage", "constraints": [{"$type": "AttributeDamage"}]}])",
         {"modifiers[0].constraints[0]", "AttributeDamage", "does not fit"}},
        {"own modifiers not a list", R"([{"$type": "AttributeDamage", "modifiers": {"$type": "AttributeDamage"}}])",
         {"modifiers[0].modifiers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        std::filesystem::create_directories(folder / "definitions" / "buffs");
        WriteText(folder / "definitions" / "buffs" / "Broken.json",
                  std::string(R"({"type": "Buff", "guid": "2598960b-19b3-41d7-867b-828d1992c427", "name": "Broken",)") +
                      R"("modifiers": )" + c.modifiers + "}");
        WriteText(folder / "definitions" / "buffs" / "Sound.json",
                  R"({"type": "Buff", "guid": "6e19853c-fd76-4b8f-992c-fd6b22aa4f91", "name": "Sound",
                      "modifiers": [{"$type": "AttributeDamage", "value": 2, "type": 2}]})");

        LogCapture log;
        // Types and registry are built anew for each case, so a Sound found below was loaded by
        // this case and not by an earlier one.
        Brasswick::Engine::TypeRegistry types;
        Brasswick::Engine::ContentRegistry registry(types);
        ASSERT_TRUE(Cindral::Boot::GameTypes::RegisterAssets(registry));
        const auto result = registry.Load(folder.Path());
        // Stands before the checks because a failing ASSERT_NE leaves the test at once and would
        // pass over it.
        Cindral::Dungeon::Entities::EntityContent::Unregister(registry);

        std::vector<std::string> pieces = c.pieces;
        // Built through path so that the separator is the platform's own, as the error is expected
        // to spell it.
        pieces.insert(pieces.begin(), (std::filesystem::path("definitions") / "buffs" / "Broken.json").string());
        EXPECT_TRUE(Mentions(result.errors, pieces)) << (result.errors.empty() ? "no error" : result.errors.front());
        EXPECT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(registry.FindByName<Buff>("Broken"), nullptr) << "the broken file is not registered";
        ASSERT_NE(registry.FindByName<Buff>("Sound"), nullptr) << "the other file still loads";
        EXPECT_EQ(result.loaded, 1u);
    }
}

// Each row is read into a container that already holds damage 4. The rows with a faulty modifier
// test this hardest: the attribute list in front of it is sound and holds damage 10, so a reader
// that filled the container as it went would leave 10 where 4 is expected.
TEST(AttributeBadInputTest, ASaveWithAnAttributeTheGameCannotWriteFailsNamingIt)
{
    // A unit's container as the game writes it, with the piece under test put in.
    const auto saved = [](const std::string& attribute, const std::string& modifier) {
        return R"({"attributes": [)" + attribute + R"(], "autoAddNewAttributes": false, "modifiers": [)" + modifier +
               "]}";
    };
    const std::string damage = R"({"$type": "AttributeDamage", "$id": 1, "value": 10, "type": 0, "priority": 0})";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> pieces;
    };
    // The last two rows close a loop of references. $id 7 lists itself directly, while $id 8 is
    // reached again through a modifier in between, so a look at the direct list alone would miss
    // it.
    const Case cases[] = {
        {"type outside its members", saved(R"({"$type": "AttributeDamage", "type": 6})", ""),
         {"attributes[0]", "type", "6"}},
        {"negative type", saved(damage, R"({"$type": "AttributeDamage", "type": -1})"), {"modifiers[0]", "type", "-1"}},
        {"priority outside its members", saved(damage, R"({"$type": "AttributeDamage", "priority": 9})"),
         {"modifiers[0]", "priority", "9"}},
        {"priority of an own modifier",
         saved(R"({"$type": "AttributeDamage", "modifiers": [{"$type": "AttributeDamage", "priority": 7}]})", ""),
         {"attributes[0].modifiers[0]", "priority", "7"}},
        {"unknown attribute class", saved(R"({"$type": "AttributeLuck", "value": 3})", ""),
         {"attributes[0]", "AttributeLuck"}},
        {"unknown modifier class", saved(damage, R"({"$type": "AttributeLuck"})"), {"modifiers[0]", "AttributeLuck"}},
        {"a constraint as an attribute", saved(R"({"$type": "AttributeConstraintWeapon"})", ""),
         {"attributes[0]", "AttributeConstraintWeapon", "does not fit"}},
        {"a buff as a modifier", saved(damage, R"({"$type": "Buff", "name": "Stray"})"),
         {"modifiers[0]", "Buff", "does not fit"}},
        {"an attribute as a constraint",
         saved(R"({"$type": "AttributeDamage", "constraints": [{"$type": "AttributeDodge"}]})", ""),
         {"attributes[0].constraints[0]", "AttributeDodge", "does not fit"}},
        {"a null attribute", saved("null", ""), {"attributes[0]"}},
        {"an attribute among its own modifiers",
         saved(R"({"$type": "AttributeDamage", "$id": 7, "modifiers": [{"$ref": 7}]})", ""),
         {"attributes[0]", "its own modifiers"}},
        {"a modifier that comes back round",
         saved(damage, R"({"$type": "AttributeDamage", "$id": 8, "modifiers": [
             {"$type": "AttributeDamage", "modifiers": [{"$ref": 8}]}]})"),
         {"modifiers[0]", "its own modifiers"}},
    };
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttributeModifierContainer container;
        AttributeDamage kept(4.0f);
        container.Add(kept);
        const auto read = serializer.Deserialize(c.text, {}, container);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(Mentions({read.error}, c.pieces)) << read.error;
        ASSERT_NE(container.Has<AttributeDamage>(), nullptr) << "a failed read leaves the container as it was";
        EXPECT_EQ(container.GetValue<AttributeDamage>(), 4.0f);
    }

    // The same frame with sound pieces reads.
    AttributeModifierContainer sound;
    // The control for the table: if this failed too, the rows above might be failing on the frame
    // and not on their pieces. Priority 4 reads here while the content table has 5 refused, which
    // marks the upper edge of the range.
    const auto read = serializer.Deserialize(
        saved(damage, R"({"$type": "AttributeDamage", "value": 2, "type": 2, "priority": 4})"), {}, sound);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(sound.GetRawValue<AttributeDamage>(), 10.0f);
    EXPECT_EQ(sound.GetModifierList().size(), 1u);
}

} // namespace
} // namespace AttributeTests
