/*
 * Gathers a bug report on disk and posts its text, with routines that spread the work over frames.
 * Send drives the whole path: it makes a fresh folder, copies the caller's paths into it, builds
 * the form, checks the endpoint, posts and waits for the reply. The helpers hand their cause back
 * as a string or error code, and the first failure ends Send with a log entry and onFailed. The
 * clock behind folder names is the one piece of state shared between calls. The screenshot
 * routines stand apart and write wherever the caller points them.
 */
#include "framework/BugReport/Report.h"

#include "platform/core/Application.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/system/SystemInfo.h"
#include "platform/util/DateTime.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Brasswick::BugReport {

namespace fs = std::filesystem;
using Engine::Log;

// preferred_separator is a single character, not a string, so the count-and-character constructor
// makes a string of length one from it.
const std::string Report::DirectorySeparator(1, fs::path::preferred_separator);

namespace {

// Returns a reference, so SetClock and ResetClock replace the clock by assigning through it. Being
// local to the function, it is built on first use and does not depend on the order in which
// globals are set up. It never holds an empty function, because SetClock turns an empty one into a
// reset.
Report::Clock& CurrentClock()
{
    static Report::Clock clock = [] { return Engine::DateTime::Now(); };
    return clock;
}

void Call(const Report::Callback& callback)
{
    // Calling an empty std::function throws std::bad_function_call, and Send allows empty
    // callbacks.
    if (callback) callback();
}

std::string Describe(const std::string& what, const std::error_code& code)
{
    return what + ": " + code.message();
}

// The name a folder is copied under: its last part, whatever separators end the path.
std::string OwnName(const std::string& path)
{
    // A path that ends in a separator has an empty last part, so "saves/slot1/" is first cut to
    // "saves/slot1" and then gives "slot1". The has_relative_path test ends the loop at a root
    // such as "/", whose parent is itself.
    fs::path folder(path);
    while (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder.filename().string();
}

// One path of the report's list, into the report folder. Missing paths are skipped.
bool CopyPath(const std::string& path, const std::string& reportFolder, std::string& error)
{
    std::error_code code;
    // This test and the one for regular files follow symbolic links, so a link the caller names is
    // copied as what it points at, unlike a link found inside a copied folder.
    if (fs::is_directory(path, code)) {
        const std::string target = reportFolder + Report::DirectorySeparator + OwnName(path);
        // create_directory returns false without an error when the folder is already there, so
        // only a set code is a failure. Two listed folders with the same last name, such as
        // "a/logs" and "b/logs", therefore share one target.
        if (!fs::create_directory(target, code) && code) {
            error = Describe("cannot create " + Engine::FileSystem::Quote(target), code);
            return false;
        }
        return Report::CopyFilesRecursively(path, target, error);
    }
    if (fs::is_regular_file(path, code)) {
        const std::string target = reportFolder + Report::DirectorySeparator + fs::path(path).filename().string();
        // Single files land directly in the report folder, and of two with the same name the later
        // one in the list wins.
        if (!fs::copy_file(path, target, fs::copy_options::overwrite_existing, code)) {
            error = Describe("cannot copy " + Engine::FileSystem::Quote(path) + " to " +
                                 Engine::FileSystem::Quote(target),
                             code);
            return false;
        }
    }
    return true;
}

// The 14 lines the report server expects, in its order (the device type twice).
std::string SystemDescription(const std::string& version)
{
    using Engine::SystemInfo;
    const std::string deviceType = SystemInfo::DeviceTypeName(SystemInfo::GetDeviceType());
    const Engine::GraphicsDeviceInfo& graphics = SystemInfo::GraphicsDevice();
    // The newline is written at the end of each line except the last, so a line added at the
    // bottom must bring one for the line above it.
    return "Application version: " + version + "\n" +
           "SystemInfo.deviceType: " + deviceType + "\n" +
           "SystemInfo.deviceName: " + SystemInfo::DeviceName() + "\n" +
           "SystemInfo.deviceModel: " + SystemInfo::DeviceModel() + "\n" +
           "SystemInfo.deviceType: " + deviceType + "\n" +
           "SystemInfo.operatingSystem: " + SystemInfo::OperatingSystem() + "\n" +
           "SystemInfo.operatingSystemFamily: " +
           SystemInfo::OperatingSystemFamilyName(SystemInfo::GetOperatingSystemFamily()) + "\n" +
           "SystemInfo.systemMemorySize: " + std::to_string(SystemInfo::SystemMemorySize()) + "\n" +
           "SystemInfo.graphicsDeviceID: " + std::to_string(graphics.id) + "\n" +
           "SystemInfo.graphicsDeviceName: " + graphics.name + "\n" +
           "SystemInfo.graphicsDeviceType: " + graphics.type + "\n" +
           "SystemInfo.graphicsDeviceVendor: " + graphics.vendor + "\n" +
           "SystemInfo.graphicsDeviceVendorID: " + std::to_string(graphics.vendorId) + "\n" +
           "SystemInfo.graphicsDeviceVersion: " + graphics.version;
}

std::string ActiveSceneName()
{
    // Without an application or an active scene the name is empty, and Send still adds the field.
    Engine::Application* app = Engine::Application::Current();
    const Engine::Scene* scene = app ? app->Scenes().GetActiveScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

// The post's URL from the endpoint setting; false with the reason when there is none or the
// HTTP client would refuse it.
bool SendUrl(std::string& url, std::string& reason)
{
    // Read anew for each report, so a changed setting counts from the next Send.
    const std::string endpoint = Engine::PlayerPrefs::Store().GetString(Report::EndpointKey);
    if (endpoint.empty()) {
        reason = std::string("no report server is set (setting ") + Report::EndpointKey + ")";
        return false;
    }
    // Joined as they stand: SendPath starts with a slash, so an endpoint that ends in one gives a
    // double slash.
    url = endpoint + Report::SendPath;
    return Engine::HttpClient::IsAllowedUrl(url, reason);
}

void WritePng(const Engine::Texture& picture, const std::string& file)
{
    std::string bytes;
    std::string error;
    // Encoding goes to memory first, so a picture that cannot be encoded leaves an existing file
    // of that name untouched.
    if (!Engine::SoftwarePainter::EncodePng(picture, bytes, error)) {
        Log::Error("Report bug: screenshot " + Engine::FileSystem::Quote(file) + " not encoded: " + error);
        return;
    }
    const Engine::FileSystem::Status written = Engine::FileSystem::WriteFileAtomic(file, bytes);
    if (!written) Log::Error("Report bug: screenshot not written: " + written.error);
}

} // namespace

std::string Report::GetReportFolder()
{
    // Only builds the path and creates nothing on disk.
    const Engine::FileSystem::PathResult data = Engine::Paths::DataDir();
    return data ? data.path.string() + DirectorySeparator + "Reports" : std::string();
}

bool Report::CreateReportsContainerFolder(std::string& error)
{
    // DataDir is asked directly here because GetReportFolder would turn its error into a plain
    // empty string.
    const Engine::FileSystem::PathResult data = Engine::Paths::DataDir();
    if (!data) {
        error = "no data folder: " + data.error;
        return false;
    }
    const std::string container = GetReportFolder();
    std::error_code code;
    // An existing container is settled first, since create_directory would return false for it as
    // well. That call makes a single level, so the data folder itself must already exist.
    if (fs::is_directory(container, code)) return true;
    if (!fs::create_directory(container, code)) {
        error = Describe("cannot create " + Engine::FileSystem::Quote(container), code);
        return false;
    }
    return true;
}

std::optional<std::string> Report::CreateReportFolder()
{
    std::string error;
    if (!CreateReportsContainerFolder(error)) {
        Log::Error("Fail to create the report directory " + error);
        return std::nullopt;
    }
    const std::string container = GetReportFolder();
    Log::Info("Reports container path: " + container);
    // The first call fetches the stored clock, the second runs it.
    const std::string folder = container + DirectorySeparator + CurrentClock()().Format(FolderNameFormat);
    std::error_code code;
    // A link is removed, never followed.
    fs::remove_all(folder, code);
    // A folder that did not exist is no error for remove_all, so the code is set only when
    // something could not be deleted.
    if (code) {
        Log::Error("Fail to create the report directory " +
                   Describe("cannot delete " + Engine::FileSystem::Quote(folder), code));
        return std::nullopt;
    }
    // Nothing may be left under this name after the removal, so here a false result is a failure
    // even without an error code.
    if (!fs::create_directory(folder, code)) {
        Log::Error("Fail to create the report directory " +
                   Describe("cannot create " + Engine::FileSystem::Quote(folder), code));
        return std::nullopt;
    }
    return folder;
}

// Lists the whole folder before copying anything, so the directory iterator is finished before the
// recursion starts. On failure the copies already made stay in the target, and the error text
// names the innermost path that failed.
bool Report::CopyFilesRecursively(const std::string& source, const std::string& target, std::string& error)
{
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    std::error_code code;
    for (fs::directory_iterator it(source, code), end; !code && it != end; it.increment(code)) {
        // symlink_status looks at the entry itself, so a link counts as neither folder nor file.
        // Following it could recurse without end when it points to a folder above.
        const fs::file_status status = it->symlink_status(code);
        if (code) break;
        if (fs::is_directory(status)) {
            folders.push_back(it->path());
        } else if (fs::is_regular_file(status)) {
            files.push_back(it->path());
        } else {
            Log::Warning("Report bug: not copied (a link or special file): " + it->path().string());
        }
    }
    // Covers three failures: opening the folder, reading an entry's status and stepping to the
    // next entry. Each ends the loop with the code still set.
    if (code) {
        error = Describe("cannot read " + Engine::FileSystem::Quote(source), code);
        return false;
    }
    for (const fs::path& folder : folders) {
        const std::string copy = target + DirectorySeparator + folder.filename().string();
        // A folder that is already there is accepted, as in CopyPath, and its contents are merged.
        if (!fs::create_directory(copy, code) && code) {
            error = Describe("cannot create " + Engine::FileSystem::Quote(copy), code);
            return false;
        }
        if (!CopyFilesRecursively(folder.string(), copy, error)) return false;
    }
    for (const fs::path& file : files) {
        const std::string copy = target + DirectorySeparator + file.filename().string();
        // With copy_options::none an existing file is an error. The report folder starts empty, so
        // a clash can come from two listed folders of the same last name that hold the same file.
        if (!fs::copy_file(file, copy, fs::copy_options::none, code)) {
            error = Describe("cannot copy " + Engine::FileSystem::Quote(file) + " to " + Engine::FileSystem::Quote(copy),
                             code);
            return false;
        }
    }
    return true;
}

// The parameters are taken by value because the routine is suspended while it waits: they live in
// its frame, where references to the caller's strings could be gone by then.
Engine::Routine Report::Send(std::string gameName, std::string version, std::string reporter, std::string message,
                             std::optional<std::vector<std::string>> directoryiesOrFiles, Callback onSucceeded,
                             Callback onFailed)
{
    const std::optional<std::string> folder = CreateReportFolder();
    if (!folder) {
        Log::Error("Fail to create a Reports folder");
        Call(onFailed);
        co_return;
    }
    // No list and an empty list come to the same: the report folder stays empty and the form is
    // still posted.
    if (directoryiesOrFiles) {
        for (const std::string& path : *directoryiesOrFiles) {
            Log::Info("Report bug: File or directory added: " + path);
            std::string error;
            if (!CopyPath(path, *folder, error)) {
                // The report is incomplete: the caller hears of it and nothing is posted.
                Log::Error("Report bug: copying the report's files failed: " + error);
                Call(onFailed);
                co_return;
            }
        }
    }
    // Only logs on this platform, so the form carries no archive.
    Zip(GetReportFolder(), "report.zip", {*folder});

    Engine::HttpForm form;
    form.AddField("game", gameName);
    form.AddField("reporter", reporter);
    form.AddField("system", SystemDescription(version));
    form.AddField("message", message);
    form.AddField("scene", ActiveSceneName());

    std::string url;
    std::string reason;
    // Checked after the copying, so the folder with its copies remains on the device even when
    // nothing can be posted.
    if (!SendUrl(url, reason)) {
        Log::Error("Report bug: not sent: " + reason);
        Call(onFailed);
        co_return;
    }
    // The client lives as long as this routine: stopping the routine cancels the post.
    Engine::HttpClient client;
    const std::shared_ptr<Engine::HttpRequest> request = client.PostForm(url, form);
    co_yield Engine::WaitForAsyncOperation(request);
    // Tested before the status and text are used, so a post that got no usable reply ends here.
    if (request->IsNetworkError()) {
        Log::Error("Error While Sending: " + request->Error());
        Call(onFailed);
        co_return;
    }
    Log::Info("Received: " + request->Text());
    // An error page that happens to read "OK" (a proxy, a broken script) is still an error:
    // the server only took the report when it both answered 2xx and said so.
    const long status = request->ResponseCode();
    const bool accepted = status >= 200 && status < 300;
    if (!accepted) Log::Error("Report bug: the server answered with status " + std::to_string(status));
    // The text must match exactly: status 200 with "OK" succeeds, while 200 with "OK" and a line
    // break, or 500 with "OK", calls onFailed.
    Call(accepted && request->Text() == "OK" ? onSucceeded : onFailed);
}

Engine::Routine Report::CaptureScreenshot(std::string path, std::string fileName)
{
    co_yield Engine::WaitForEndOfFrame();
    // Fetched after the wait rather than before it, so the pointer is not carried across frames.
    Engine::Application* app = Engine::Application::Current();
    if (!app) co_return;
    const std::shared_ptr<Engine::Texture> screen = app->Render().ReadScreen();
    if (!screen) co_return;  // ReadScreen logged why
    WritePng(*screen, path + DirectorySeparator + fileName);
}

// The shared pointer is held by value, which keeps the render target alive until the frame has
// ended and its picture is written.
Engine::Routine Report::CaptureScreenshot2(std::shared_ptr<Engine::RenderTexture> renderTexture, std::string path,
                                           std::string fileName)
{
    if (!renderTexture) co_return;
    co_yield Engine::WaitForEndOfFrame();
    WritePng(*renderTexture, path + DirectorySeparator + fileName);
}

// Send ignores this result, so the missing archive does not fail a report.
bool Report::Zip(const std::string&, const std::string&, const std::vector<std::string>&)
{
    Log::Warning("Report bug: cannot create a zip file on this platform");
    return false;
}

// Unlike Zip, this logs nothing.
bool Report::Unzip(const std::string&, const std::string&)
{
    return false;
}

void Report::SetClock(Clock clock)
{
    if (clock) {
        CurrentClock() = std::move(clock);
    } else {
        // An empty function means the default clock, which keeps the stored one callable for
        // CreateReportFolder.
        ResetClock();
    }
}

void Report::ResetClock()
{
    CurrentClock() = [] { return Engine::DateTime::Now(); };
}

} // namespace Brasswick::BugReport
