// What is tested: the source tree's layers point one way. Every `#include "…"` under src/ names
// a folder of its own layer or of a layer below it:
//   platform → framework → the game's base (localization, config) → blackbox → the game's floor
//   → boot → app.
// Actions: read every header and source under src/ and check each quoted include.
// Expected: no include breaks a rule; a planted tree reports every offending line with its rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order of the names is the rule itself: Allowed compares their numeric values, from Platform
// at 0 to App at 6. A layer moved or inserted here changes which includes pass, without any other
// edit.
enum class Layer { Platform, Framework, Base, Blackbox, Floor, Boot, App };

// Each top-level folder of src/ and its layer; a folder missing here is reported, so a new one
// has to take its place in the order first.
const std::map<std::string, Layer>& Layers()
{
    // The keys are first path segments, looked up both for the file being read and for the folder
    // it includes. Folders that share a layer may include each other, so hub and ui, both Floor,
    // can do so in either direction.
    static const std::map<std::string, Layer> layers{
        {"platform", Layer::Platform}, {"framework", Layer::Framework}, {"localization", Layer::Base},
        {"config", Layer::Base},       {"blackbox", Layer::Blackbox},   {"data", Layer::Floor},
        {"entities", Layer::Floor},    {"grid", Layer::Floor},          {"helpers", Layer::Floor},
        {"hub", Layer::Floor},         {"saves", Layer::Floor},         {"tasks", Layer::Floor},
        {"actions", Layer::Floor},     {"gameeffects", Layer::Floor}, {"ai", Layer::Floor},            {"timelines", Layer::Floor},
        {"vfx", Layer::Floor},         {"ui", Layer::Floor},            {"scene", Layer::Floor},
        {"tools", Layer::Floor},       {"boot", Layer::Boot},           {"app", Layer::App},
    };
    return layers;
}

// Includes allowed against the rules, as "file -> include" with the reason on the same line.
// Keep it empty.
const std::set<std::string> kExceptions{};

// Gives the text for the layer of the including file, not of the included one. The planted tree
// compares these sentences word for word, so a changed wording has to change there too. App's text
// is not reached through CheckTree, since no layer lies above it.
const char* RuleOf(Layer layer)
{
    switch (layer) {
    case Layer::Platform: return "platform includes no other folder";
    case Layer::Framework: return "framework includes only platform";
    case Layer::Base: return "the game's base (localization, config) includes only framework and platform";
    case Layer::Blackbox: return "blackbox includes nothing of the game's floor, boot or app";
    case Layer::Floor: return "the game's floor includes neither boot nor app: only app includes boot";
    case Layer::Boot: return "boot includes nothing of app";
    case Layer::App: return "app is the top";
    }
    // Reached only by a value outside the enum; the switch returns for each named layer.
    return "";
}

// A layer may include itself and whatever has a lower value. Base (2) may include Framework (1),
// but Floor (4) including Boot (5) fails because 5 <= 4 is false.
bool Allowed(Layer from, Layer to)
{
    if (from == Layer::Platform) return to == Layer::Platform;
    return static_cast<int>(to) <= static_cast<int>(from);
}

// One broken rule. When a file's own top folder has no layer, `where` holds the path without a
// line number and `include` is empty, because the finding concerns the whole file.
struct Violation {
    std::string where;    // "folder/File.h:12"
    std::string include;  // as written
    std::string rule;
};

// Builds the failure message, one line per violation; an empty list gives an empty string.
std::string Describe(const std::vector<Violation>& violations)
{
    std::ostringstream text;
    for (const Violation& v : violations) {
        text << v.where << ": includes \"" << v.include << "\" (" << v.rule << ")\n";
    }
    return text.str();
}

// Checks every .h and .cpp file below `root` (a src/ folder).
std::vector<Violation> CheckTree(const fs::path& root)
{
    // Blanks may stand before and after the '#', and only the quoted form matches, so
    // angle-bracket includes are passed over. The anchor at the line start leaves out an include
    // behind "//". The raw string needs its "re" delimiter because the pattern itself contains a
    // parenthesis followed by a quote.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> violations;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        // Files ending in .inl are checked as well as headers and sources.
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".inl")) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order. Sorting keeps the report the same from run to
    // run, which the planted tree relies on when it compares whole lists.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The generic form uses '/' on every platform, so the search for the top folder and the
        // keys of kExceptions work the same everywhere.
        const std::string relative = fs::relative(file, root).generic_string();
        // A file lying directly in the root has no '/', so its whole name is taken as the folder
        // and it is reported as having no layer.
        const std::string top = relative.substr(0, relative.find('/'));
        const auto own = Layers().find(top);
        if (own == Layers().end()) {
            // The file gets this single entry and its lines are not read, since without a layer
            // there is nothing to compare its includes with.
            violations.push_back({relative, "", "the folder \"" + top + "\" has no layer"});
            continue;
        }
        std::ifstream in(file);
        std::string line;
        // The count sits in the loop header so that each `continue` below still advances it; line
        // numbers start at 1.
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine)) continue;
            const std::string include = match[1];
            const std::string where = relative + ":" + std::to_string(number);
            const std::size_t slash = include.find('/');
            // A bare name is a neighbour in the same folder.
            if (slash == std::string::npos) continue;
            // Calling rfind with position 0 tests only for a prefix. This has to come before the
            // lookup, or ".." would be taken for a folder and reported as one without a layer.
            if (include.rfind("../", 0) == 0 || include.rfind("./", 0) == 0) {
                violations.push_back({where, include, "includes name their folder from src/, never a relative path"});
                continue;
            }
            const auto target = Layers().find(include.substr(0, slash));
            if (target == Layers().end()) {
                violations.push_back({where, include, "the included folder has no layer"});
                continue;
            }
            // An exception is keyed like "ui/U.cpp -> boot/MainMenu.h", with no line number, so it
            // covers that include wherever it stands in the file.
            if (!Allowed(own->second, target->second) && !kExceptions.count(relative + " -> " + include)) {
                violations.push_back({where, include, RuleOf(own->second)});
            }
        }
    }
    return violations;
}

fs::path SourceRoot()
{
    // Takes src as the sibling of the content folder. The macro's path must not end in a slash, or
    // parent_path would strip only the slash and stay inside content.
    return fs::path(CINDRAL_SOURCE_CONTENT_DIR).parent_path() / "src";
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // CheckTree opens the file.
    std::ofstream(path) << text;
}

} // namespace

TEST(IncludeLayers, EveryIncludeOfTheTreePointsDownOrSideways)
{
    // Stops here if the folder is absent, because the directory iterator in CheckTree would throw
    // on it.
    ASSERT_TRUE(fs::is_directory(SourceRoot())) << SourceRoot();
    const std::vector<Violation> violations = CheckTree(SourceRoot());
    EXPECT_TRUE(violations.empty()) << violations.size() << " include(s) break the layers:\n" << Describe(violations);
}

TEST(IncludeLayers, APlantedTreeReportsEveryOffendingLineWithItsRule)
{
    const fs::path root = fs::temp_directory_path() / ("cindral-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an interrupted run may have left behind, since a leftover file would add lines
    // to the report; a folder that does not exist is no error.
    fs::remove_all(root);
    Write(root / "platform/core/A.h", "#include \"platform/core/B.h\"\n#include \"framework/Log/Log.h\"\n");
    // The third include has blanks around its '#', so the pattern's tolerance for them is tested
    // too.
    Write(root / "framework/X.cpp", "#include \"framework/X.h\"\n#include \"hub/Mission.h\"\n  #  include \"config/GameConfigSettings.h\"\n");
    // Only the second line breaks a rule: the first uses angle brackets and the third is a bare
    // neighbour name.
    Write(root / "config/C.h", "#include <vector>\n#include \"blackbox/Task.h\"\n#include \"Neighbour.h\"\n");
    Write(root / "blackbox/T.cpp", "#include \"config/SceneConfig.h\"\n#include \"tasks/exploration/Room.h\"\n");
    Write(root / "ui/U.cpp", "#include \"hub/Mission.h\"\n#include \"boot/MainMenu.h\"\n#include \"../boot/GameTypes.h\"\n");
    Write(root / "boot/M.cpp", "#include \"ui/UILoading.h\"\n#include \"app/GameLauncher.h\"\n");
    Write(root / "app/main.cpp", "#include \"boot/GameTypes.h\"\n");
    Write(root / "stray/S.h", "#include \"platform/core/Log.h\"\n");

    const std::vector<Violation> violations = CheckTree(root);
    // Removed before the comparison, so a failed expectation leaves no folder behind.
    fs::remove_all(root);

    std::vector<std::string> got;
    for (const Violation& v : violations) got.push_back(v.where + " " + v.include + " | " + v.rule);
    // Sorted by path, then by line. The stray entry has two spaces because its include is empty,
    // and app/main.cpp is absent because app may include boot.
    const std::vector<std::string> want{
        "blackbox/T.cpp:2 tasks/exploration/Room.h | blackbox includes nothing of the game's floor, boot or app",
        "boot/M.cpp:2 app/GameLauncher.h | boot includes nothing of app",
        "config/C.h:2 blackbox/Task.h | the game's base (localization, config) includes only framework and platform",
        "framework/X.cpp:2 hub/Mission.h | framework includes only platform",
        "framework/X.cpp:3 config/GameConfigSettings.h | framework includes only platform",
        "platform/core/A.h:2 framework/Log/Log.h | platform includes no other folder",
        "stray/S.h  | the folder \"stray\" has no layer",
        "ui/U.cpp:2 boot/MainMenu.h | the game's floor includes neither boot nor app: only app includes boot",
        "ui/U.cpp:3 ../boot/GameTypes.h | includes name their folder from src/, never a relative path",
    };
    EXPECT_EQ(got, want);
}
