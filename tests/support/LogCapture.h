#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

// Collects what the log says during a test, keeping stderr quiet; restores the log after.
class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string trace;
        Brasswick::Engine::LogType type;
    };

    LogCapture()
    {
        Brasswick::Engine::Log::Reset();
        Brasswick::Engine::Log::SetStderrEnabled(false);
        Brasswick::Engine::Log::AddListener([this](const std::string& message, const std::string& trace,
                                                   Brasswick::Engine::LogType type) {
            entries.push_back({message, trace, type});
        });
    }
    ~LogCapture() { Brasswick::Engine::Log::Reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many entries of this type contain every one of the given pieces of text.
    int Count(Brasswick::Engine::LogType type, const std::vector<std::string>& pieces = {}) const
    {
        int count = 0;
        for (const Entry& entry : entries) {
            bool all = entry.type == type;
            for (const std::string& piece : pieces) {
                all = all && entry.message.find(piece) != std::string::npos;
            }
            count += all ? 1 : 0;
        }
        return count;
    }

    // Every entry's text, one a line, for a failing expectation's message.
    std::string Text() const
    {
        std::string text;
        for (const Entry& entry : entries) text += entry.message + "\n";
        return text;
    }

    std::vector<Entry> entries;
};
