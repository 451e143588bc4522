#include "data/BuffTestSupport.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/Attribute.h"
#include "data/BuffIconData.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerReduceCognition.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace BuffTests {
namespace {

using Engine::LogType;
using nlohmann::json;

TEST(BuffContentTest, TheShippedBuffsLoadCleanly)
{
    BuffContent content;
    EXPECT_FALSE(AnyErrorNames(content.result, {"buffs/"}));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"Buff_Fervour", "Buff"},
        {"BuffPlayer_Rally", "BuffPlayer"},
        {"BuffPlayerOnly_Watchfire", "BuffPlayerOnly"},
        {"BuffPlayer_CognitionDrain", "BuffPlayerReduceCognition"},
        {"BuffPlayer_CognitionFlow", "BuffPlayerCognitionPerTurn"},
    };
    for (const auto& c : cases) {
        const auto buff = content.Template(c.name);
        ASSERT_NE(buff, nullptr) << c.name;
        EXPECT_EQ(buff->TypeName(), c.kind) << c.name;
    }
}

// Templates whose ticks never end them load, each with a warning naming it; a kind no tick
// lowers may carry any count.
TEST(BuffContentTest, EndlessTurnCountsLoadWithAWarningNamingTheTemplate)
{
    LogCapture log;
    BuffContent content{BuffContent::TestingFolder()};
    EXPECT_TRUE(content.result.Ok());
    const struct {
        const char* name;
        int warnings;
    } cases[] = {
        {"Buff_Smoulder_Lingering", 1},
        {"Buff_Smoulder_Undying", 1},
        {"BuffPlayerReduceCognition_Sealed", 1},
        {"Buff_Steady_Permanent", 0},
        {"Buff_Vigil_Untimed", 0},
        {"Buff_Sample_Full", 0},
    };
    for (const auto& c : cases) {
        EXPECT_NE(content.Template(c.name), nullptr) << c.name;
        EXPECT_EQ(log.Count(LogType::Warning, {"'" + std::string(c.name) + "'", "nbTurn"}), c.warnings) << c.name;
    }
}

// What is tested: broken buff content is refused, naming its file and field.
// Actions: load a folder holding one bad template beside a good icon, once per row.
// Expected: an error naming the file and the field; the template is not registered.
TEST(BuffContentTest, BrokenTemplatesAreRefusedNamingFileAndField)
{
    const json icon = {{"type", "BuffIconData"}, {"guid", "e546c68d-4cfc-4a97-b26f-262e3bd4cf00"}, {"name", "BuffIcon_Ok"}, {"icon", "pictures/buffs/ok.png"}};
    const json good = {{"type", "Buff"}, {"guid", "44930aca-ddb2-47b0-bdc4-2b6a70681a88"}, {"name", "Buff_Broken"}, {"nbTurn", 2}};
    const struct {
        const char* what;
        std::function<void(json&)> breakIt;
        std::vector<std::string> named;
    } cases[] = {
        {"a field of the wrong type", [](json& buff) { buff["nbTurn"] = "two"; }, {"nbTurn"}},
        {"a list that is not one", [](json& buff) { buff["modifiers"] = json::object(); }, {"modifiers"}},
        {"an unknown buff kind", [](json& buff) { buff["type"] = "BuffUnheardOf"; }, {"BuffUnheardOf"}},
        {"an unknown constraint kind",
         [](json& buff) { buff["constraints"] = json::array({{{"$type", "BuffConstraintUnheardOf"}}}); },
         {"constraints[0]", "BuffConstraintUnheardOf"}},
        {"a constraint of another family",
         [](json& buff) { buff["constraints"] = json::array({{{"$type", "AttributeDamage"}}}); },
         {"constraints[0]", "AttributeDamage"}},
        {"a decrease rule outside its members", [](json& buff) { buff["decreaseBehaviour"] = 9; }, {"decreaseBehaviour", "9"}},
        {"a description parameter outside its members",
         [](json& buff) {
             buff["buffDescription"] = {{"$type", "BuffI2LocItem"},
                                        {"term", "Buffs/Fervour_Description"},
                                        {"dynamicParams", json::array({{{"$type", "BuffI2LocAttributeDamage"}, {"paramName", 42}}})}};
         },
         {"buffDescription.dynamicParams[0]", "paramName", "42"}},
        {"an icon that is not there", [](json& buff) { buff["buffIconData"] = "00000000-0000-4000-8000-00000000dead"; },
         {"buffIconData"}},
        {"a reduce type outside its members",
         [](json& buff) {
             buff["type"] = "BuffPlayerReduceCognition";
             buff["reduceType"] = 5;
         },
         {"reduceType", "5"}},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        std::filesystem::create_directories(folder / "definitions");
        WriteText(folder / "definitions" / "BuffIcon_Ok.json", icon.dump());
        json broken = good;
        c.breakIt(broken);
        WriteText(folder / "definitions" / "Buff_Broken.json", broken.dump());
        LogCapture log;
        BuffContent content{folder.Path()};
        std::vector<std::string> named = c.named;
        named.insert(named.begin(), "Buff_Broken.json");
        EXPECT_TRUE(AnyErrorNames(content.result, named)) << c.what << ": " << ::testing::PrintToString(content.result.errors);
        EXPECT_EQ(content.result.loaded, 1u) << c.what << ": only the icon loads";
        EXPECT_NE(content.registry.FindByName("BuffIconData", "BuffIcon_Ok"), nullptr) << c.what;
    }
}

// The save form of held buffs: the shipped templates' clones, written with the save serializer.
class BuffSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
        // The singleton first: added later, it would evict the plain buffs.
        container.Add(content.Template("BuffPlayer_CognitionBlackout"));
        const auto fervour = container.Add(content.Template("Buff_Fervour"));
        fervour->modifiers[0]->SetValue(1.0f);
        fervour->nbTurn = 1;
        container.Add(content.Template("Buff_Fervour"));
        container.Add(content.Template("BuffPlayer_CognitionFlow"));
        container.Add(content.Template("Buff_DrudgeHaul"));
        ASSERT_EQ(container.GetList().size(), 5u);
        ASSERT_TRUE(serializer.Serialize(container, saved).ok);
    }
    void TearDown() override { Engine::LocalizationManager::Reset(); }

    BuffContent content;
    BuffContainer container;
    const Engine::Serializer& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
};

// What is tested: held copies come back from a save as they were, texts and icon included.
// Actions: save five held copies (one changed after it was added), read them back.
// Expected: same kinds, GUIDs, numbers, counters and fields; the same descriptions; each icon
// the content's asset again, and none where there was none.
TEST_F(BuffSaveTest, HeldCopiesComeBackWithTheirTextsAndIcons)
{
    BuffContainer loaded;
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(Held(loaded), Held(container));
    for (std::size_t i = 0; i < container.GetList().size(); ++i) {
        const auto& before = container.GetList()[i];
        const auto& after = loaded.GetList()[i];
        EXPECT_EQ(after->TypeName(), before->TypeName()) << before->name;
        EXPECT_EQ(after->guid, before->guid) << before->name;
        EXPECT_EQ(after->nbTurn, before->nbTurn) << before->name;
        EXPECT_EQ(after->decreaseBehaviour, before->decreaseBehaviour) << before->name;
        EXPECT_EQ(after->buffIconData, before->buffIconData) << before->name;
        EXPECT_EQ(after->GetDescription(), before->GetDescription()) << before->name;
    }
    const auto& held = loaded.GetList();
    EXPECT_EQ(std::dynamic_pointer_cast<BuffPlayerReduceCognition>(held[0])->type, BuffPlayerReduceCognition::TYPE::NO_COGNITION);
    EXPECT_EQ(held[1]->GetDescription(), "Deals 1 more damage point");
    EXPECT_EQ(held[2]->GetDescription(), "Deals 2 more damage points");
    EXPECT_EQ(held[1]->buffDescription, held[2]->buffDescription) << "still one shared item";
    EXPECT_EQ(std::dynamic_pointer_cast<BuffPlayerCognitionPerTurn>(held[3])->cognitionPerTurn, 2);
    EXPECT_EQ(held[4]->buffIconData, nullptr);
    ASSERT_NE(held[1]->GetIcon(), nullptr);
    EXPECT_EQ(*held[1]->GetIcon(), "pictures/buffs/fervour.png");
}

// What is tested: a save the game could not have written, or whose icon asset is gone, fails.
// Actions: change one thing in the saved file or its reference list, read it into a held list.
// Expected: the read fails naming the field or class, and the list read into is untouched.
TEST_F(BuffSaveTest, BrokenSavesFailNamingWhatIsWrong)
{
    const struct {
        const char* what;
        std::function<void(json&, std::vector<std::shared_ptr<Engine::ContentAsset>>&)> breakIt;
        std::vector<std::string> named;
    } cases[] = {
        {"a decrease rule outside its members", [](json& file, auto&) { file["buffs"][0]["decreaseBehaviour"] = 6; },
         {"buffs[0]", "decreaseBehaviour", "6"}},
        {"an unknown buff class", [](json& file, auto&) { file["buffs"][3]["$type"] = "BuffUnheardOf"; },
         {"buffs[3]", "BuffUnheardOf"}},
        {"a class of another family", [](json& file, auto&) { file["buffs"][3]["$type"] = "AttributeDamage"; },
         {"buffs[3]", "AttributeDamage", "does not fit"}},
        {"an icon asset that is gone",
         [](json&, auto& references) {
             for (auto& reference : references) {
                 if (std::dynamic_pointer_cast<BuffIconData>(reference)) reference = nullptr;
             }
         },
         {"buffs[0]", "buffIconData"}},
        {"a reduce type outside its members", [](json& file, auto&) { file["buffs"][0]["reduceType"] = 3; },
         {"buffs[0]", "reduceType", "3"}},
    };
    for (const auto& c : cases) {
        json file = json::parse(saved.json);
        auto references = saved.references;
        c.breakIt(file, references);
        BuffContainer kept;
        kept.Add(content.Template("BuffPlayer_Rally"));
        const auto read = serializer.Deserialize(file.dump(), references, kept);
        EXPECT_FALSE(read.ok) << c.what;
        for (const std::string& piece : c.named) {
            EXPECT_NE(read.error.find(piece), std::string::npos) << c.what << ": " << read.error;
        }
        EXPECT_EQ(Held(kept), std::vector<std::string>{"BuffPlayer_Rally#0"}) << c.what;
    }
}

} // namespace
} // namespace BuffTests
