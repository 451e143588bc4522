#include "platform/core/Paths.h"

#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Brasswick::Engine::Paths;
using Brasswick::Engine::FileSystem;
namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    ~EnvironmentGuard()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::string& value)
    {
        Remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Clear(const std::string& name)
    {
        Remember(name);
        ::unsetenv(name.c_str());
    }

private:
    void Remember(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::Reset(); }
    void TearDown() override { Paths::Reset(); }

    TemporaryFolder folder;
    EnvironmentGuard environment;
};

TEST_F(PathsTest, DataFolderFollowsOverrideThenXdgThenHome)
{
    const fs::path home = folder / "home";
    const fs::path xdg = folder / "xdg";
    environment.Set("HOME", home.string());
    environment.Set("XDG_DATA_HOME", xdg.string());

    Paths::SetDataDirOverride(folder / "given");
    auto data = Paths::DataDir();
    ASSERT_TRUE(data) << data.error;
    EXPECT_EQ(data.path, folder / "given");
    EXPECT_TRUE(fs::is_directory(folder / "given"));

    Paths::SetDataDirOverride({});
    data = Paths::DataDir();
    ASSERT_TRUE(data) << data.error;
    EXPECT_EQ(data.path, xdg / "cindral");
    EXPECT_TRUE(fs::is_directory(xdg / "cindral"));

    // A relative XDG_DATA_HOME is not to be used, as is an empty one.
    for (const std::string ignored : {"relative/data", ""}) {
        Paths::Reset();
        environment.Set("XDG_DATA_HOME", ignored);
        data = Paths::DataDir();
        ASSERT_TRUE(data) << data.error;
        EXPECT_EQ(data.path, home / ".local" / "share" / "cindral");
    }
    EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "cindral"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST_F(PathsTest, DataFolderReportsWhatWentWrong)
{
    environment.Clear("XDG_DATA_HOME");
    environment.Clear("HOME");
    auto data = Paths::DataDir();
    EXPECT_FALSE(data);
    EXPECT_NE(data.error.find("--data-dir"), std::string::npos) << data.error;

    WriteText(folder / "file", "not a folder");
    Paths::SetDataDirOverride(folder / "file" / "data");
    data = Paths::DataDir();
    EXPECT_FALSE(data);
    EXPECT_NE(data.error.find((folder / "file" / "data").string()), std::string::npos) << data.error;

    Paths::SetDataDirOverride(folder / "file");
    data = Paths::DataDir();
    EXPECT_FALSE(data);
    EXPECT_NE(data.error.find(FileSystem::Quote(folder / "file")), std::string::npos) << data.error;
}

TEST_F(PathsTest, ContentFolderSearchOrder)
{
    const fs::path bin = folder / "build" / "bin";
    fs::create_directories(bin / "content");
    fs::create_directories(folder / "build" / "content");
    fs::create_directories(folder / "from-env");
    fs::create_directories(folder / "given");
    Paths::SetExecutablePath(bin / "cindral");
    environment.Set("CINDRAL_CONTENT_DIR", (folder / "from-env").string());
    Paths::SetContentDirOverride(folder / "given");

    struct Step {
        fs::path expected;
        void (*removeChoice)(const fs::path& root, EnvironmentGuard& environment);
    };
    const Step steps[] = {
        {folder / "given", [](const fs::path&, EnvironmentGuard&) { Paths::SetContentDirOverride({}); }},
        {folder / "from-env", [](const fs::path&, EnvironmentGuard& env) { env.Clear("CINDRAL_CONTENT_DIR"); }},
        {bin / "content", [](const fs::path& root, EnvironmentGuard&) { fs::remove(root / "build/bin/content"); }},
        {folder / "build" / "content", [](const fs::path&, EnvironmentGuard&) {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expected.string());
        const auto content = Paths::ContentDir();
        ASSERT_TRUE(content) << content.error;
        EXPECT_EQ(content.path, step.expected);
        step.removeChoice(folder.Path(), environment);
        Paths::SetExecutablePath(bin / "cindral");  // forget the remembered folder, keep the rest
    }
}

TEST_F(PathsTest, ContentFolderFallsBackToTheSourceTree)
{
    environment.Clear("CINDRAL_CONTENT_DIR");
    Paths::SetExecutablePath(folder / "bin" / "cindral");
    const fs::path source = fs::path(CINDRAL_SOURCE_CONTENT_DIR).lexically_normal();

    const auto content = Paths::ContentDir();
    if (fs::is_directory(source)) {
        ASSERT_TRUE(content) << content.error;
        EXPECT_EQ(content.path, source);
    } else {
        EXPECT_FALSE(content);
        EXPECT_NE(content.error.find(source.string()), std::string::npos) << content.error;
        EXPECT_NE(content.error.find((folder / "bin" / "content").string()), std::string::npos) << content.error;
    }
}

TEST_F(PathsTest, NamedContentFolderThatIsMissingIsAnError)
{
    fs::create_directories(folder / "build" / "content");
    Paths::SetExecutablePath(folder / "build" / "cindral");

    environment.Set("CINDRAL_CONTENT_DIR", (folder / "typo").string());
    auto content = Paths::ContentDir();
    EXPECT_FALSE(content);
    EXPECT_NE(content.error.find("CINDRAL_CONTENT_DIR"), std::string::npos) << content.error;

    Paths::SetContentDirOverride(folder / "typo2");
    content = Paths::ContentDir();
    EXPECT_FALSE(content);
    EXPECT_NE(content.error.find("--content-dir"), std::string::npos) << content.error;
}

} // namespace
