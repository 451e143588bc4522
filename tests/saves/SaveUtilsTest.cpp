/*
 * Pins the exact texts returned by the small static helpers of the save code: slot paths, autosave
 * indices, guids, checksums and localised texts. The fixture supplies the temporary data folder
 * and the English language that the expected values rest on.
 */
#include "SaveStoreFixture.h"

#include "localization/I2LocalizationManager.h"
#include "saves/Crc32Utils.h"
#include "saves/IObjectUnique.h"

#include <span>

namespace SaveTests {

using Cindral::Saves::SaveUtils;

class SaveUtilsTest : public SaveStoreTest {};

TEST_F(SaveUtilsTest, PathsNameTheSlotFoldersUnderTheDataFolder)
{
    const std::string root = (folder.Path() / "data" / "Saves").string();
    EXPECT_EQ(SaveUtils::GetRootSavePath(), root);
    EXPECT_EQ(SaveUtils::GetProfilePath(3), root + "/3");
    // A negative index is normally used as the folder name as it stands; -1000 is the exception
    // checked next.
    EXPECT_EQ(SaveUtils::GetProfilePath(-500), root + "/-500");
    EXPECT_EQ(SaveUtils::GetProfilePath(-1000), root + "/SaveReport");
    EXPECT_EQ(SaveUtils::GetTempProfilePath(), root + "/Temp");
    // SaveState's paths end in a slash, those of SaveUtils do not, so a file name can be appended
    // directly to the former alone.
    EXPECT_EQ(SaveState::GetTempPath(), root + "/Temp/");
    SaveState state;
    state.data.index = 7;
    EXPECT_EQ(state.GetPath(), root + "/7/");

    // The neighbours -501 and -498 fix both ends of the autosave range, which holds -500 and -499.
    for (int index : {-1000, -501, -498, -1, 0, 9}) EXPECT_FALSE(SaveUtils::IsIndexAutosave(index)) << index;
    for (int index : {-500, -499}) EXPECT_TRUE(SaveUtils::IsIndexAutosave(index)) << index;
}

TEST_F(SaveUtilsTest, GetGuidOfNullIsEmpty)
{
    struct WithGuid : Cindral::Saves::IObjectUnique {
        Brasswick::Engine::Guid guid = Brasswick::Engine::Guid::New();
        Brasswick::Engine::Guid GetGuid() override { return guid; }
    } object;
    EXPECT_EQ(SaveUtils::GetGuid(&object), object.guid);
    EXPECT_TRUE(SaveUtils::GetGuid(nullptr).IsEmpty());
}

TEST_F(SaveUtilsTest, ChecksumTextsOfBytesAndFiles)
{
    const std::string abc = "abc";
    EXPECT_EQ(Cindral::Saves::Crc32Utils::GetCrc32(std::as_bytes(std::span(abc.data(), abc.size()))), "352441c2");
    // No bytes still give eight digits, while a missing file below gives an empty text, so the two
    // cases can be told apart.
    EXPECT_EQ(Cindral::Saves::Crc32Utils::GetCrc32(std::span<const std::byte>()), "00000000");
    WriteText(folder / "abc.txt", abc);
    EXPECT_EQ(Cindral::Saves::Crc32Utils::GetCrc32(folder / "abc.txt"), "352441c2");
    EXPECT_EQ(Cindral::Saves::Crc32Utils::GetCrc32(folder / "missing.txt"), "");
}

TEST_F(SaveUtilsTest, LocalisedTextsOfAnUnknownTermAreEmpty)
{
    using Cindral::Boot::I2LocalizationManager;
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("Game/SaveStateDefaultName", {3}), "Campaign 3");
    // An unknown term does not come back as its own key.
    EXPECT_EQ(I2LocalizationManager::TranslateAndFormat("No/SuchTerm"), "");
    EXPECT_EQ(I2LocalizationManager::Format("{0} of {1}", {1, 2}), "1 of 2");
}

} // namespace SaveTests
