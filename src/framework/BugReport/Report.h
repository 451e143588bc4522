#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class DateTime;
class RenderTexture;
class Routine;
} // namespace Brasswick::Engine

namespace Brasswick::BugReport {

// Builds a bug report: a dated folder under "<data>/Reports" that keeps copies of the files
// the caller names, and a form post (game, reporter, device description, message, active
// scene) to the report server. No archive is built on this platform, so only the form's
// text travels; the copies stay on the device.
//
// The server's scheme and host are the settings-store string EndpointKey, empty by default:
// with no endpoint, or one the HTTP client refuses (only https, or http to a loopback
// address), nothing is posted and the report fails.
class Report {
public:
    using Callback = std::function<void()>;
    using Clock = std::function<Engine::DateTime()>;

    // The platform's directory separator; every report path is joined with it.
    static const std::string DirectorySeparator;
    static constexpr const char* EndpointKey = "BugReportEndpoint";
    static constexpr const char* SendPath = "/api/log/send.php";
    static constexpr const char* FolderNameFormat = "yyyy-M-d-HH-mm";

    // "<data folder>/Reports"; empty when there is no data folder.
    static std::string GetReportFolder();
    // False with the cause when the container is missing and cannot be made.
    static bool CreateReportsContainerFolder(std::string& error);
    // A new, empty folder named after the clock's minute; an older one of that minute is
    // deleted first. Nothing (with the cause logged) when it cannot be made.
    static std::optional<std::string> CreateReportFolder();
    // Copies the tree under `source` into the existing folder `target`: subfolders first, then
    // files. A file that is already there is an error. Symbolic links and special files in
    // the tree are skipped and logged, never followed.
    static bool CopyFilesRecursively(const std::string& source, const std::string& target, std::string& error);

    // Runs over frames: makes the report folder, copies the paths into it, posts the form and
    // calls onSucceeded only when the reply has a 2xx status and is exactly "OK". Every failure
    // (folder, copy, endpoint, network, any other status or reply) is logged and calls onFailed. Stopping the routine
    // calls neither. Callbacks may be empty.
    static Engine::Routine Send(std::string gameName, std::string version, std::string reporter, std::string message,
                                std::optional<std::vector<std::string>> directoryiesOrFiles, Callback onSucceeded,
                                Callback onFailed);

    // At the end of the frame, a PNG of the screen to path/fileName, replacing any file there.
    static Engine::Routine CaptureScreenshot(std::string path, std::string fileName);
    // The same for a render target's picture; ends at once, writing nothing, without one.
    static Engine::Routine CaptureScreenshot2(std::shared_ptr<Engine::RenderTexture> renderTexture, std::string path,
                                              std::string fileName);

    // No archives on this platform: logs that and returns false.
    static bool Zip(const std::string& path, const std::string& zipFileName, const std::vector<std::string>& items);
    static bool Unzip(const std::string& zipFilePath, const std::string& location);

    // The clock that names report folders (local time unless set).
    static void SetClock(Clock clock);
    static void ResetClock();
};

} // namespace Brasswick::BugReport
