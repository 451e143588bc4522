/*
 * Keeps the unlocked achievement ids in memory and in a JSON file in the data folder, with a local
 * sign-in that always succeeds. The constructor loads the file; one that cannot be used is renamed
 * with a .bad suffix where possible, and an empty list takes its place. ReportProgress needs an
 * earlier Authenticate, and each newly unlocked id rewrites the whole file before the callback
 * runs. Callbacks run inside the call that takes them.
 */
#include "platform/services/LocalStoreGameService.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Brasswick::Engine {

namespace fs = std::filesystem;

namespace {

// Returns the ids in file order, dropping repeats: ["a", "b", "a"] gives a, b. One bad entry
// throws and rejects the whole list, so Load never keeps a partial one.
std::vector<std::string> ParseUnlocked(const std::string& text)
{
    nlohmann::json file;
    try {
        file = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string("not valid JSON: ") + error.what());
    }
    // find is called on an object only; otherwise end() stands in, and the test below stops at
    // is_object() before using it.
    const auto list = file.is_object() ? file.find("unlocked") : file.end();
    if (!file.is_object() || list == file.end() || !list->is_array()) {
        throw std::runtime_error("no \"unlocked\" list");
    }
    if (list->size() > LocalStoreGameService::MaxAchievements) {
        throw std::runtime_error("more than " + std::to_string(LocalStoreGameService::MaxAchievements) + " entries");
    }
    std::vector<std::string> ids;
    for (const auto& entry : *list) {
        if (!entry.is_string() || !LocalStoreGameService::IsValidId(entry.get_ref<const std::string&>())) {
            throw std::runtime_error("an entry is not an achievement id");
        }
        if (std::find(ids.begin(), ids.end(), entry.get_ref<const std::string&>()) == ids.end()) {
            ids.push_back(entry.get<std::string>());
        }
    }
    return ids;
}

} // namespace

LocalStoreGameService::LocalStoreGameService(fs::path dataFolder, bool headless)
    : path(std::move(dataFolder) / FileName), headless(headless)
{
    Load();
}

bool LocalStoreGameService::IsValidId(std::string_view achievementId)
{
    // Accepts printable ASCII without spaces. Bytes of multi-byte UTF-8 fail whether char is
    // signed (negative, so not above ' ') or unsigned (not below 0x7F).
    return !achievementId.empty() && achievementId.size() <= MaxIdLength &&
           std::all_of(achievementId.begin(), achievementId.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

void LocalStoreGameService::Load()
{
    std::error_code linkError;
    const bool link = fs::is_symlink(path, linkError);
    const FileSystem::ReadResult read =
        link ? FileSystem::ReadResult() : FileSystem::ReadFile(path, MaxFileBytes);
    // No file yet is the normal first start: the list stays empty and nothing is written or logged
    // here.
    if (!link && !read && read.code == std::errc::no_such_file_or_directory) {
        return;
    }
    std::string cause = "a symbolic link, never followed";
    if (link) {
        // Only the link itself is moved aside below.
    } else if (read) {
        try {
            unlocked = ParseUnlocked(read.text);
            return;
        } catch (const std::exception& problem) {
            cause = problem.what();
        }
    } else {
        cause = read.error;
    }
    fs::path bad = path;
    bad += ".bad";
    std::error_code error;
    fs::rename(path, bad, error);
    Log::Warning("achievements file " + FileSystem::Quote(path) + " cannot be used (" + cause + "); " +
                 (error ? "could not move it to " + FileSystem::Quote(bad) + " (" + error.message() + ")"
                        : "moved it to " + FileSystem::Quote(bad)) +
                 " and starting a new one");
    unlocked.clear();
    // A file that could not be moved aside is left as it is here, not overwritten with the empty
    // list.
    if (!error) {
        Save();
    }
}

bool LocalStoreGameService::Save()
{
    const std::string text = nlohmann::json{{"unlocked", unlocked}}.dump(2) + "\n";
    const FileSystem::Status written = FileSystem::WriteFileAtomic(path, text);
    if (!written) {
        Log::Error("achievements: " + written.error);
    }
    return written.ok;
}

void LocalStoreGameService::Authenticate(Done done)
{
    signedIn = true;
    if (done) {
        done(true);
    }
}

void LocalStoreGameService::ReportProgress(std::string_view achievementId, double progress, Done done)
{
    bool ok = signedIn && IsValidId(achievementId);
    if (signedIn && !ok) {
        Log::Warning("achievements: not an achievement id: '" + std::string(achievementId.substr(0, MaxIdLength)) + "'");
    }
    // For a signed-in user and a valid id, progress below 100 is accepted but not stored, so 99.5
    // reports true and changes nothing; an id already in the list also reports true without a
    // save.
    if (ok && progress >= 100.0 &&
        std::find(unlocked.begin(), unlocked.end(), achievementId) == unlocked.end()) {
        if (unlocked.size() >= MaxAchievements) {
            Log::Warning("achievements: the list is full");
            ok = false;
        } else {
            unlocked.emplace_back(achievementId);
            ok = Save();
        }
    }
    if (done) {
        done(ok);
    }
}

void LocalStoreGameService::ShowAchievementsUI()
{
    ++windowShown;
    // A copy, so later unlocks do not change the list last shown.
    windowList = unlocked;
    if (!headless) {
        std::string list;
        for (const std::string& id : unlocked) {
            list += (list.empty() ? "" : ", ") + id;
        }
        Log::Info("achievements: " + (list.empty() ? std::string("none unlocked") : list));
    }
}

} // namespace Brasswick::Engine
