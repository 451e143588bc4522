#pragma once

#include "platform/services/IStoreGameService.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// The store's game service kept on this machine: unlocked achievements in one file
// (`achievements.json` in the data folder), {"unlocked": ["id", ...]} in unlock order,
// replaced atomically on each new unlock. The local user signs in at once; the user name is
// empty. Unlocking twice is harmless.
//
// A file that cannot be read or is not such a list is moved aside to "<name>.bad" (replacing
// an older one) with a warning, and a fresh empty file is written.
//
// The achievements window is a plain list of the unlocked ids; until the UI toolkit shows it,
// the call and the list are recorded (and logged when a window exists).
class LocalStoreGameService : public IStoreGameService {
public:
    static constexpr const char* FileName = "achievements.json";
    static constexpr std::size_t MaxFileBytes = 256 * 1024;
    static constexpr std::size_t MaxAchievements = 4096;
    static constexpr std::size_t MaxIdLength = 128;

    LocalStoreGameService(std::filesystem::path dataFolder, bool headless);

    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return signedIn; }
    std::string UserName() const override { return {}; }
    void ReportProgress(std::string_view achievementId, double progress, Done done) override;
    void ShowAchievementsUI() override;

    const std::vector<std::string>& UnlockedIds() const { return unlocked; }
    int WindowShownCount() const { return windowShown; }
    const std::vector<std::string>& LastWindowList() const { return windowList; }
    const std::filesystem::path& FilePath() const { return path; }

    // 1 to MaxIdLength visible ASCII characters.
    static bool IsValidId(std::string_view achievementId);

private:
    void Load();
    bool Save();

    std::filesystem::path path;
    bool headless;
    bool signedIn = false;
    std::vector<std::string> unlocked;
    int windowShown = 0;
    std::vector<std::string> windowList;
};

} // namespace Brasswick::Engine
