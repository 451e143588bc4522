/*
 * Runs the file helpers against real files in temporary folders: reading with a size limit, atomic
 * replacement, syncing a folder, keeping paths inside a root and making file names safe. Results
 * are tested as booleans, and failures are also matched against a fragment of their error text.
 * The write tests look beyond the result, at the old content and at the ".tmp" sibling that a
 * write goes through. FIFOs, symbolic links and permission bits tie the tests to POSIX systems.
 */
#include "platform/core/FileSystem.h"

#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

using Brasswick::Engine::FileSystem;
namespace fs = std::filesystem;

namespace {

TEST(FileSystemRead, ReadsWholeFilesWithinTheLimit)
{
    TemporaryFolder folder;
    // The length is given because the text holds a NUL, at which a plain literal would be cut: 9 +
    // 8 + 1 + 6 = 24 bytes.
    const std::string text("line one\nline two\0binary", 24);
    WriteText(folder / "a.txt", text);

    // The limit equals the file's size, so it is inclusive. The empty file below does the same
    // with a limit of 0.
    const auto read = FileSystem::ReadFile(folder / "a.txt", text.size());
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.text, text);

    WriteText(folder / "empty.txt", "");
    const auto empty = FileSystem::ReadFile(folder / "empty.txt", 0);
    ASSERT_TRUE(empty) << empty.error;
    EXPECT_EQ(empty.text, "");
}

TEST(FileSystemRead, RefusesMissingOversizedAndNonRegularFiles)
{
    TemporaryFolder folder;
    // One byte over the limit of 1000 used below.
    WriteText(folder / "big.txt", std::string(1001, 'x'));

    const auto missing = FileSystem::ReadFile(folder / "none.txt", 100);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.code, std::errc::no_such_file_or_directory);
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos) << missing.error;

    const auto big = FileSystem::ReadFile(folder / "big.txt", 1000);
    EXPECT_FALSE(big);
    // A refused file gives no text at all, not its first 1000 bytes.
    EXPECT_TRUE(big.text.empty());
    EXPECT_NE(big.error.find("too large"), std::string::npos) << big.error;

    const auto folderRead = FileSystem::ReadFile(folder.Path(), 1000);
    EXPECT_FALSE(folderRead);
    EXPECT_NE(folderRead.error.find("not a regular file"), std::string::npos) << folderRead.error;

    // Opening a FIFO must not wait for a writer.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(FileSystem::ReadFile(folder / "pipe", 1000));
}

TEST(FileSystemWrite, ReplacesTheFileAndLeavesNoTemporary)
{
    TemporaryFolder folder;
    const fs::path target = folder / "settings.json";

    ASSERT_TRUE(FileSystem::WriteFileAtomic(target, "first"));
    EXPECT_EQ(ReadText(target), "first");
    // Longer content, then empty content: whatever was there before must be gone, with no old tail
    // left behind.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(target, "second, longer"));
    EXPECT_EQ(ReadText(target), "second, longer");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(target, ""));
    EXPECT_EQ(ReadText(target), "");

    EXPECT_EQ(FileSystem::TemporaryPathFor(target), folder / "settings.json.tmp");
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

// Makes the write fail at different steps: at the final rename, for want of a folder, and at a
// temporary name already taken. In each case existing files must keep their content.
TEST(FileSystemWrite, FailureLeavesTheOldContentAndCleansUp)
{
    TemporaryFolder folder;

    // Renaming over a folder fails after the temporary file was written.
    fs::create_directory(folder / "taken");
    WriteText(folder / "taken" / "inside.txt", "kept");
    const auto overFolder = FileSystem::WriteFileAtomic(folder / "taken", "new");
    EXPECT_FALSE(overFolder);
    EXPECT_NE(overFolder.error.find("taken"), std::string::npos) << overFolder.error;
    EXPECT_EQ(ReadText(folder / "taken" / "inside.txt"), "kept");
    EXPECT_FALSE(fs::exists(folder / "taken.tmp"));

    // A missing folder: nothing gets created anywhere.
    const auto noFolder = FileSystem::WriteFileAtomic(folder / "missing" / "a.json", "new");
    EXPECT_FALSE(noFolder);
    // The write does not create parent folders on the way to its target.
    EXPECT_FALSE(fs::exists(folder / "missing"));

    // A symbolic link planted at the temporary name is not written through.
    WriteText(folder / "victim.txt", "victim");
    fs::create_symlink(folder / "victim.txt", folder / "a.json.tmp");
    EXPECT_FALSE(FileSystem::WriteFileAtomic(folder / "a.json", "new"));
    EXPECT_EQ(ReadText(folder / "victim.txt"), "victim");
    EXPECT_FALSE(fs::exists(folder / "a.json"));
}

TEST(FileSystemWrite, UnwritableFolderLeavesTheOldFile)
{
    // Root may write despite the permission bits, so the write below would succeed and the test
    // would fail for no good reason.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    TemporaryFolder folder;
    const fs::path target = folder / "settings.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(target, "old"));
    // Without write permission no new file can be created in the folder, so the write already
    // fails at its temporary file, which is the path the error names.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    const auto status = FileSystem::WriteFileAtomic(target, "new");
    // Restored before the checks, because settings.json cannot be deleted from the folder without
    // write permission.
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("settings.json.tmp"), std::string::npos) << status.error;
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

TEST(FileSystemSyncFolder, SyncsAFolderAndNamesOneItCannotOpen)
{
    TemporaryFolder folder;
    WriteText(folder / "a.txt", "a");
    EXPECT_TRUE(FileSystem::SyncFolder(folder.Path()));

    // A path that does not exist and one that is a file: neither can be synced as a folder.
    for (const fs::path& wrong : {folder / "missing", folder / "a.txt"}) {
        const auto synced = FileSystem::SyncFolder(wrong);
        EXPECT_FALSE(synced) << wrong;
        // Uses Quote itself, so the check follows whatever quoting the error text applies.
        EXPECT_NE(synced.error.find(FileSystem::Quote(wrong)), std::string::npos) << synced.error;
    }
}

TEST(FileSystemResolveInside, KeepsPathsInsideTheRoot)
{
    TemporaryFolder outside;
    TemporaryFolder folder;
    const fs::path root = folder / "root";
    fs::create_directories(root / "sub");
    // This link leaves the root, while "in" below stays within it. "up" is resolved from root/sub,
    // so "../.." reaches the folder above root and sub/up/escape.json would land outside.
    fs::create_symlink(outside.Path(), root / "out");
    fs::create_symlink(root / "sub", root / "in");
    fs::create_symlink("../..", root / "sub" / "up");

    struct Case {
        const char* relative;
        bool ok;
        const char* why;  // part of the error when refused
    };
    // Accepted paths need not exist yet, as new/folder/save.json shows. A ".." is refused even
    // where the path would stay inside, as in sub/../save.json.
    const Case cases[] = {
        {"save.json", true, ""},
        {"sub/save.json", true, ""},
        {"./sub/./save.json", true, ""},
        {"new/folder/save.json", true, ""},
        {"in/save.json", true, ""},
        {"", false, "empty"},
        {".", false, "folder itself"},
        {"..", false, ".."},
        {"../root/save.json", false, ".."},
        {"sub/../save.json", false, ".."},
        {"/etc/passwd", false, "absolute"},
        {"out", false, "symbolic link"},
        {"out/save.json", false, "symbolic link"},
        {"sub/up/escape.json", false, "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const auto result = FileSystem::ResolveInside(root, c.relative);
        EXPECT_EQ(result.ok, c.ok) << result.error;
        if (c.ok) {
            // Only the text is normalised: "./sub/./save.json" becomes root/sub/save.json, but
            // "in/save.json" keeps the link's name instead of its target.
            EXPECT_EQ(result.path, (root / c.relative).lexically_normal());
        } else {
            EXPECT_TRUE(result.path.empty());
            EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
        }
    }
}

TEST(FileSystemSafeName, KeepsOnlySafeCharacters)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Replacement works byte by byte, so the two-byte letter in the fifth case gives two
    // underscores. Dots are kept except when the whole name is "." or "..", which mean folders;
    // three dots are an ordinary name. Overlong names are cut to the limit, and an empty one
    // becomes "_" so that there is always a name.
    const Case cases[] = {
        {"Slot_01-final.json", "Slot_01-final.json"},
        {"my save", "my_save"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"P\xC3\xA8re", "P__re"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"", "_"},
        {".", "_"},
        {"..", "__"},
        {"...", "..."},
        {std::string(300, 'a'), std::string(FileSystem::MaxSafeFileNameLength, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileSystem::MakeSafeFileName(c.text), c.expected);
    }
}

} // namespace
