/*
 * Appends each line with its newline to one file, opening and closing it per call so no descriptor
 * is held between calls. Before opening, the file is renamed to its single older copy if the line
 * would take it past the limit. Failures are logged and returned as false.
 */
#include "platform/services/AnalyticsLog.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brasswick::Engine {

namespace fs = std::filesystem;

AnalyticsLog::AnalyticsLog(fs::path filePath) : path(std::move(filePath)) {}

fs::path AnalyticsLog::RotatedPath() const
{
    fs::path rotated = path;
    // "analytics.jsonl" becomes "analytics.1.jsonl" in the same folder.
    rotated.replace_filename(path.stem().string() + ".1" + path.extension().string());
    return rotated;
}

bool AnalyticsLog::Append(std::string_view line)
{
    if (line.size() + 1 > MaxBytes) {
        Log::Error("analytics: an event of " + std::to_string(line.size()) + " bytes is too large to keep");
        return false;
    }
    struct stat status {};
    // lstat fails for a missing file, so the first line skips rotation. A file of 1048570 bytes
    // takes a 5-byte line (1048576 with its newline, exactly MaxBytes); a 6-byte line rotates it.
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) + line.size() + 1 > MaxBytes) {
        std::error_code error;
        fs::rename(path, RotatedPath(), error);
        if (error) {
            Log::Error("analytics: cannot rotate " + FileSystem::Quote(path) + ": " + error.message());
            return false;
        }
    }
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) {
        Log::Error("analytics: cannot open " + FileSystem::Quote(path) + ": " + std::strerror(errno));
        return false;
    }
    std::string text(line);
    text += '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so the loop resumes at the first unwritten byte.
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            Log::Error("analytics: cannot write " + FileSystem::Quote(path) + ": " + std::strerror(errno));
            ::close(file);
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    ::close(file);
    return true;
}

} // namespace Brasswick::Engine
