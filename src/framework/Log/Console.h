#pragma once

#include "platform/core/LogType.h"
#include "platform/framework_support/GuiContent.h"
#include "platform/framework_support/GuiRect.h"
#include "platform/framework_support/IInputQueries.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Log {

// The in-game console. Creating one begins "<data>/Logs/Engine-Logs.txt" anew. While capture
// is on (EnableLog; nothing here switches it on) every engine log message is kept (the newest
// 49) and appended to the log file. The back-quote key toggles a window that shows the newest
// 10. Managers register named text dumps that a bug report writes beside the log file.
// File errors never reach the caller.
class Console : public Engine::Component {
public:
    // One caught message.
    struct Log {
        std::string message;
        std::string stackTrace;
        Engine::LogType type = Engine::LogType::Log;

        // The message alone for a plain log message; otherwise message, "\n", trace, "\n".
        std::string ToString() const;
    };
    using Command = std::function<std::string()>;

    static constexpr int kWindowId = 123456;
    static constexpr std::size_t kMaxLogs = 50;
    static constexpr std::size_t kShownLogs = 10;

    Engine::IInputQueries::Key toggleKey = Engine::IInputQueries::Key::BackQuote;
    Log currentLog;
    glm::vec2 scrollPosition{0.0f, 0.0f};
    bool show = false;
    static constexpr int margin = 10;
    Engine::GuiRect windowRect;
    Engine::GuiRect titleBarRect{0.0f, 0.0f, 10000.0f, 20.0f};
    Engine::GuiContent clearLabel{"Clear", "Clear the contents of the console."};

    // Shared by every console: the log folder (ends with "/Logs/"), the dump providers in
    // registration order, the caught messages oldest first, and the log file (empty unless
    // it was created).
    static inline std::string logDirectoryPath;
    static inline std::vector<std::pair<std::string, Command>> commands;
    static inline std::vector<Log> logs;
    static inline std::string logFilePath;

    Console();
    ~Console() override;

    // A later registration under the same name replaces the earlier one.
    static void AddCommand(const std::string& name, Command command);
    static void RemoveCommand(const std::string& name);

    void EnableLog();
    void DisableLog();
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    // The log file's path, or empty when there is none.
    static std::string EngineLogToFile();
    // The log file (when there is one), then each provider's file that was written, in
    // registration order.
    static std::vector<std::string> LogToFiles();
    // Writes the provider's text to "<log folder><name>.txt" and returns the path; empty when
    // there is no provider or text, or the write failed ("Logging failed ..." is logged).
    static std::string CommandsToFile(const std::string& name, const Command& command);

    // The window's text: the newest 10 records, newest first.
    static std::string WindowText();
    // The GUI pass: draws the window while it is shown.
    void OnGUI();

protected:
    void Update() override;
    // While enabled, OnGUI runs in every frame's immediate-mode pass after the UI.
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawWindow(int id);
    int listenerId = 0;
    int guiPass = 0;
    bool capturing = false;
};

} // namespace Brasswick::Log
