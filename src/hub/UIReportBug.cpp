/*
 * Runs the bug report window from opening to closing. Open starts the Opening routine, which
 * silences the controls, takes the screenshot, then shows the window and stops time. SendReport
 * starts Sending, whose callbacks swap the progress panel for the success or failure one. The
 * controls and the time scale are global, so both ways out, Close and OnDestroy, must restore
 * them, and the opened flag records whether that is still owed. Panels are looked up by path at
 * each use and may be null.
 */
#include "hub/UIReportBug.h"

#include "framework/BugReport/Report.h"
#include "framework/Log/Console.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/input/InputManager.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/InputField.h"
#include "saves/GameConfig.h"
#include "saves/SaveUtils.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace Cindral::Hub {

namespace fs = std::filesystem;
using Brasswick::BugReport::Report;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;

namespace {

// The order must be that of the PATH enum, since Load fills paths by position and the code reads
// it by enum name: "btnSend" is sixth here and SEND is 5.
constexpr ChildPath::Field kFields[] = {
    {"container"},
    ChildPath::Holding<Brasswick::Engine::InputField>("txtMessage", "InputField"),
    {"containerInProgress"},
    {"containerSuccess"},
    {"containerFail"},
    ChildPath::Holding<Brasswick::Engine::Button>("btnSend", "Button"),
};

void SetShown(GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

GameObject* UIReportBug::Container() const { return ChildPath::FindObject(*GetGameObject(), paths[CONTAINER]); }
GameObject* UIReportBug::InProgress() const { return ChildPath::FindObject(*GetGameObject(), paths[IN_PROGRESS]); }
GameObject* UIReportBug::Success() const { return ChildPath::FindObject(*GetGameObject(), paths[SUCCESS]); }
GameObject* UIReportBug::Fail() const { return ChildPath::FindObject(*GetGameObject(), paths[FAIL]); }
Brasswick::Engine::InputField* UIReportBug::Message() const
{
    return ChildPath::Find<Brasswick::Engine::InputField>(*GetGameObject(), paths[MESSAGE]);
}

void UIReportBug::Awake() { HideAll(); }

void UIReportBug::Start()
{
    if (auto* send = ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), paths[SEND])) {
        send->OnClick().AddListener([this] { SendReport(); });
    }
    for (const std::string& path : closePaths) {
        if (auto* close = ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), path)) {
            close->OnClick().AddListener([this] { Close(); });
        }
    }
    // The control that opens the window lives in another window of the same host.
    if (!openPath.empty()) {
        // The search starts at the parent because openPath leads out of this window's own subtree.
        // A missing button is only a warning: Open can still be reached through the scene call.
        GameObject* host = GetGameObject()->Parent();
        GameObject* found = host ? host->FindChild(openPath) : nullptr;
        auto* open = found ? found->GetComponent<Brasswick::Engine::Button>() : nullptr;
        if (open) open->OnClick().AddListener([this] { Open(); });
        else Log::Warning("[UIReportBug] field 'btnOpen': no Button at '" + openPath + "' beside the window");
    }
}

void UIReportBug::OnDestroy()
{
    // Unloaded while open (the hub going away): never leave the game frozen and deaf.
    if (!opened) return;
    // Reached only while the reset is still owed; a closed window leaves the time scale to whoever
    // set it since.
    opened = false;
    SetProviderOn(true);
    Brasswick::Engine::Time::SetTimeScale(1.0f);
}

void UIReportBug::HideAll()
{
    SetShown(Container(), false);
    SetShown(InProgress(), false);
    SetShown(Success(), false);
    SetShown(Fail(), false);
}

void UIReportBug::SetProviderOn(bool on)
{
    if (Brasswick::Input::InputManager::IsInitialized()) Brasswick::Input::InputManager::SetProviderActive(on);
}

// Must name the file that Opening captures: same folder, same kScreenshotName. Sending lists this
// path as the first attachment.
std::string UIReportBug::ScreenshotPath()
{
    const auto data = Brasswick::Engine::Paths::DataDir();
    return (data ? data.path.string() : std::string()) + Report::DirectorySeparator + kScreenshotName;
}

void UIReportBug::Open()
{
    // Drops an opening still waiting for its screenshot, so a second press cannot leave two
    // routines running.
    StopAllRoutines();
    StartRoutine(Opening());
}

Routine UIReportBug::Opening()
{
    SetProviderOn(false);
    // Set before the wait below, so that an unload during the capture still gives the controls
    // back in OnDestroy.
    opened = true;
    HideAll();
    if (Brasswick::Engine::InputField* field = Message()) {
        field->SetText(kTemplate);
        // Text kept from the last send replaces the template once: after sending "Crash on load"
        // the next opening shows it, and the one after that, with no send between, shows the
        // template. Without an input field the text is kept for later.
        if (!previousText.empty()) {
            field->SetText(previousText);
            previousText.clear();
        }
    }
    const auto data = Brasswick::Engine::Paths::DataDir();
    if (data) {
        // The routine goes on only when the capture is done. The panels stay hidden until then, so
        // the picture shows the game and not this window.
        Routine capture = Report::CaptureScreenshot(data.path.string(), kScreenshotName);
        co_yield std::move(capture);
    } else {
        Log::Warning("[UIReportBug] no data folder for the report's screenshot: " + data.error);
    }
    SetShown(Container(), true);
    Brasswick::Engine::Time::SetTimeScale(0.0f);
}

void UIReportBug::SendReport()
{
    Brasswick::Engine::InputField* field = Message();
    // Kept before anything can fail, so the text survives a failed send. Sending takes its own
    // copy by value, which Opening's clear cannot empty.
    previousText = field ? field->Text() : std::string();
    SetShown(InProgress(), true);
    StartRoutine(Sending(previousText));
}

Routine UIReportBug::Sending(std::string message)
{
    DeleteReportSaveFolder();
    // Built here, never from what the player typed: the screenshot, then the log files.
    std::vector<std::string> files{ScreenshotPath()};
    for (std::string& log : Brasswick::Log::Console::LogToFiles()) files.push_back(std::move(log));

    std::string reporter;
    if (auto platform = Brasswick::Platform::Platform::Get()) reporter = platform->GetUserName();

    // The answer may come after the window is destroyed, so the callbacks hold a reference they
    // can test instead of a bare this.
    Brasswick::Engine::ObjectRef<UIReportBug> self(this);
    Routine send = Report::Send(
        kGameName, Boot::GameConfig::VERSION, std::move(reporter), std::move(message), std::move(files),
        [self] {
            if (UIReportBug* alive = self.Get()) alive->OnSucceeded();
        },
        [self] {
            if (UIReportBug* alive = self.Get()) alive->OnFailed();
        });
    co_yield std::move(send);
}

void UIReportBug::OnSucceeded()
{
    SetShown(InProgress(), false);
    SetShown(Success(), true);
}

void UIReportBug::OnFailed()
{
    SetShown(InProgress(), false);
    SetShown(Fail(), true);
}

void UIReportBug::Close()
{
    // This comes first because an Opening still waiting on the capture would otherwise resume
    // later, show the window and stop time again.
    StopAllRoutines();
    SetProviderOn(true);
    DeleteReportSaveFolder();
    HideAll();
    opened = false;
    Brasswick::Engine::Time::SetTimeScale(1.0f);
}

void UIReportBug::DeleteReportSaveFolder()
{
    const fs::path root = Saves::SaveUtils::GetRootSavePath();
    const fs::path slot = Saves::SaveUtils::GetProfilePath(Saves::SaveUtils::SAVE_REPORT_INDEX);
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present. Nothing there is no error and ends quietly.
    if (fs::symlink_status(slot, error).type() == fs::file_type::not_found) return;

    // ResolveInside is given the slot relative to the root: root "/saves" and slot "/saves/p9"
    // give "p9". If it refuses, nothing is deleted.
    const auto resolved = Brasswick::Engine::FileSystem::ResolveInside(root, slot.lexically_relative(root));
    if (!resolved) {
        Log::Warning("[UIReportBug] the report save folder is left in place: " + resolved.error);
        return;
    }
    const fs::file_status status = fs::symlink_status(resolved.path, error);
    if (error) {
        Log::Warning("[UIReportBug] cannot read " + resolved.path.string() + ": " + error.message());
        return;
    }
    // A link goes itself; what it points to is never touched.
    if (fs::is_symlink(status)) fs::remove(resolved.path, error);
    else fs::remove_all(resolved.path, error);
    if (error) Log::Warning("[UIReportBug] cannot delete " + resolved.path.string() + ": " + error.message());
}

void UIReportBug::RegisterSceneCalls()
{
    using Brasswick::Engine::CallableRegistry;
    using Brasswick::Engine::CallArgument;
    // Each call is registered only if absent, so running this again changes nothing.
    if (!CallableRegistry::Find("UIReportBug", "Open")) {
        CallableRegistry::RegisterMethod<UIReportBug>("UIReportBug", "Open", 0,
                                                      [](UIReportBug& window, const CallArgument&) { window.Open(); });
    }
    if (!CallableRegistry::Find("UIReportBug", "SendReport")) {
        CallableRegistry::RegisterMethod<UIReportBug>(
            "UIReportBug", "SendReport", 0, [](UIReportBug& window, const CallArgument&) { window.SendReport(); });
    }
    if (!CallableRegistry::Find("UIReportBug", "Close")) {
        CallableRegistry::RegisterMethod<UIReportBug>("UIReportBug", "Close", 0,
                                                      [](UIReportBug& window, const CallArgument&) { window.Close(); });
    }
}

void UIReportBug::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths);
    // A scene without the field keeps the present list; a field that is there replaces it whole.
    if (fields.Has("btnClose")) closePaths = fields.GetStringList("btnClose");
    openPath = fields.GetString("btnOpen", openPath);
}

void UIReportBug::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // The path in "btnOpen" is not checked here, as it lies outside this object; Start warns about
    // it instead.
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
    for (const std::string& path : closePaths) {
        ChildPath::Check<Brasswick::Engine::Button>(fields, *GetGameObject(), "btnClose", path, "Button");
    }
}

} // namespace Cindral::Hub
