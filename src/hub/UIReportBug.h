#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class InputField;
class Routine;
}

namespace Cindral::Hub {

// The hub's bug report window: the player describes a problem and sends it, with a screenshot
// taken as the window opens and the game's log files, to the report server. The game's time
// stands still and the game's controls hear nothing while the window is open. A sent message
// is offered again at the next opening, once.
// Scene fields (paths below the component's object): "container" (the window), "txtMessage"
// (an InputField), "containerInProgress", "containerSuccess", "containerFail" (the state
// panels), "btnSend" (a Button) and "btnClose" (a list of Buttons); "btnOpen" (path of a Button
// below the window's parent: the control that opens it, in another window). Scene calls:
// "UIReportBug" "Open", "SendReport" and "Close".
class UIReportBug : public Brasswick::Engine::Component {
public:
    static constexpr const char* kTemplate = "1) What happened?\n\n\n2) How can we reproduce it?\n\n";
    static constexpr const char* kGameName = "Grimvale Durmont: Cindral";
    static constexpr const char* kScreenshotName = "ReportScreenshot.png";

    void Open();
    void SendReport();
    void Close();
    void OnSucceeded();
    void OnFailed();

    const std::string& PreviousText() const { return previousText; }
    bool IsOpen() const { return opened; }
    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::GameObject* InProgress() const;
    Brasswick::Engine::GameObject* Success() const;
    Brasswick::Engine::GameObject* Fail() const;
    Brasswick::Engine::InputField* Message() const;

    // The persistent data folder, the separator and kScreenshotName.
    static std::string ScreenshotPath();
    // Deletes the report save slot's folder: only the folder the save root resolves it to, a
    // symbolic link removed itself and never followed; failures are logged.
    static void DeleteReportSaveFolder();
    // Lets the scenes' controls call Open, SendReport and Close.
    static void RegisterSceneCalls();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::Routine Opening();
    Brasswick::Engine::Routine Sending(std::string message);
    void HideAll();
    static void SetProviderOn(bool on);

    std::string previousText;
    bool opened = false;

    enum PATH { CONTAINER, MESSAGE, IN_PROGRESS, SUCCESS, FAIL, SEND, PATH_COUNT };
    std::string paths[PATH_COUNT];
    std::vector<std::string> closePaths;
    std::string openPath;
};

} // namespace Cindral::Hub
