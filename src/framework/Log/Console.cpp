/*
 * Catches engine log messages into a shared list and a log file, draws the newest in an
 * immediate-mode window, and writes named text dumps on request. The constructor sets the shared
 * paths that HandleLog and CommandsToFile read later, and an empty path means there is nowhere to
 * write. Capture and drawing are switched separately: EnableLog and DisableLog manage the log
 * listener, OnEnable and OnDisable the GUI pass.
 */
#include "framework/Log/Console.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/framework_support/IImmediateGui.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Brasswick::Log {

namespace {

constexpr const char* kLogFileName = "Engine-Logs.txt";

// Appends one line; any error is swallowed.
void AppendLine(const std::string& path, const std::string& line)
{
    // Opened and closed for each line, so the text has left the stream's buffer before the call
    // returns.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out << line << '\n';
}

// A provider name becomes a file name in the log folder; it must stay one.
bool IsPlainFileName(const std::string& name)
{
    // Both separators are refused on every platform, so "a/b" and "a\b" fail alike.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
           name.size() <= Engine::FileSystem::MaxSafeFileNameLength;
}

} // namespace

std::string Console::Log::ToString() const
{
    if (type == Engine::LogType::Log) return message;
    return message + "\n" + stackTrace + "\n";
}

Console::Console()
{
    windowRect = {10.0f, 10.0f, Engine::IImmediateGui::Current().ScreenWidth() - 20.0f, 300.0f};
    // The paths are static, so they are emptied first: an early return must not leave an earlier
    // console's paths in force.
    logDirectoryPath.clear();
    logFilePath.clear();
    const Engine::FileSystem::PathResult data = Engine::Paths::DataDir();
    if (!data) return;
    logDirectoryPath = data.path.string() + "/Logs/";
    std::error_code error;
    std::filesystem::create_directories(logDirectoryPath, error);
    const std::string path = logDirectoryPath + kLogFileName;
    std::filesystem::remove(path, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << "Log file path: " << path << '\n';
    out.close();
    // Closing flushes the header line, so only now does the stream's state tell whether it was
    // written.
    if (out) logFilePath = path;
}

// The listener captures this, so it must be gone before the object is.
Console::~Console() { DisableLog(); }

void Console::AddCommand(const std::string& name, Command command)
{
    // Keeps names unique; a replaced provider moves to the end of the order.
    RemoveCommand(name);
    commands.emplace_back(name, std::move(command));
}

void Console::RemoveCommand(const std::string& name)
{
    std::erase_if(commands, [&name](const auto& entry) { return entry.first == name; });
}

void Console::EnableLog()
{
    // A second listener would record every message twice, and overwriting listenerId would leave
    // the first one impossible to remove.
    if (capturing) return;
    capturing = true;
    listenerId = Engine::Log::AddListener(
        [this](const std::string& message, const std::string& trace, Engine::LogType type) {
            HandleLog(message, trace, type);
        });
}

void Console::DisableLog()
{
    if (!capturing) return;
    capturing = false;
    Engine::Log::RemoveListener(listenerId);
}

void Console::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type)
{
    currentLog = {message, stackTrace, type};
    logs.push_back(currentLog);
    if (!logFilePath.empty()) AppendLine(logFilePath, currentLog.ToString());
    // Runs after the push, so the 50th record drops the oldest and 49 remain.
    if (logs.size() == kMaxLogs) logs.erase(logs.begin());
}

std::string Console::EngineLogToFile() { return logFilePath; }

std::vector<std::string> Console::LogToFiles()
{
    std::vector<std::string> files;
    if (std::string log = EngineLogToFile(); !log.empty()) files.push_back(std::move(log));
    // A copy: a provider may register or remove providers.
    const auto providers = commands;
    for (const auto& [name, command] : providers) {
        if (std::string path = CommandsToFile(name, command); !path.empty()) files.push_back(std::move(path));
    }
    return files;
}

std::string Console::CommandsToFile(const std::string& name, const Command& command)
{
    if (!command) return {};
    // Also covers exceptions thrown by the provider itself, so one failing dump does not keep
    // LogToFiles from reaching the next.
    try {
        const std::string text = command();
        // Empty text is not a failure: no file is written and nothing is logged.
        if (text.empty()) return {};
        if (logDirectoryPath.empty()) throw std::runtime_error("there is no log folder");
        if (!IsPlainFileName(name)) throw std::runtime_error("the name '" + name + "' is not a file name");
        const std::string path = logDirectoryPath + name + ".txt";
        const Engine::FileSystem::Status written = Engine::FileSystem::WriteFileAtomic(path, text);
        if (!written) throw std::runtime_error(written.error);
        Engine::Log::Info("Logging succeeded " + path);
        return path;
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("Logging failed ") + error.what());
        return {};
    }
}

std::string Console::WindowText()
{
    std::string text;
    const std::size_t shown = std::min(logs.size(), kShownLogs);
    for (std::size_t i = 0; i < shown; ++i) {
        // With 12 records, i runs from 0 to 9 and reads indexes 11 down to 2.
        const Log& record = logs[logs.size() - 1 - i];
        text += record.message + "\n";
        if (record.type != Engine::LogType::Log) text += record.stackTrace + "\n";
    }
    return text;
}

void Console::Update()
{
    if (Engine::IInputQueries::Current().GetKeyDown(toggleKey)) show = !show;
}

void Console::OnEnable()
{
    guiPass = Engine::UISystem::AddGuiPass([this] { OnGUI(); });
}

void Console::OnDisable()
{
    Engine::UISystem::RemoveGuiPass(guiPass);
    guiPass = 0;
}

void Console::OnGUI()
{
    if (!show) return;
    // The returned rectangle is stored and passed in again on the next pass, so a moved window
    // keeps its place.
    windowRect = Engine::IImmediateGui::Current().Window(kWindowId, windowRect, [this](int id) { DrawWindow(id); },
                                                         "Console");
}

void Console::DrawWindow(int)
{
    Engine::IImmediateGui& gui = Engine::IImmediateGui::Current();
    scrollPosition = gui.BeginScrollView(scrollPosition);
    gui.TextArea(WindowText());
    gui.EndScrollView();
    gui.SetContentColor({1.0f, 1.0f, 1.0f, 1.0f});
    gui.BeginHorizontal();
    // Empties only the shared list; the log file keeps its lines.
    if (gui.Button(clearLabel)) logs.clear();
    gui.EndHorizontal();
    gui.DragWindow(titleBarRect);
}

} // namespace Brasswick::Log
