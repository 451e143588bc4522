/*
 * Turns the command line into a LaunchOptions value in one pass from left to right. Options that
 * take a value consume the next argument, and numbers and scene names are validated on the spot.
 * The first problem fills the error text and ends the parse with the earlier options still set, so
 * callers must test the error before they use the options.
 */
#include "LaunchOptions.h"

#include <charconv>
#include <limits>

namespace Cindral::App {

namespace {

// A scene is named, never a path: letters, digits, '_' and '-' only.
bool IsSceneName(const std::string& text)
{
    // The loop below would accept an empty string, so it is refused first.
    if (text.empty()) return false;
    for (const char c : text) {
        // Explicit ranges do not depend on the locale: main-2 passes, a/b and a.b fail.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// Succeeds when the whole text is one number that fits T: 12 parses, 12x stops short of the end,
// and a value too large gives an error code. from_chars accepts no leading space or plus sign, so
// those fail too.
template <typename T>
bool ParseWhole(const std::string& text, T& out)
{
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

const char* LaunchUsage()
{
    return "Usage: cindral [options]\n"
           "  --headless          run without a window\n"
           "  --frames N          run N frames, then exit\n"
           "  --data-dir DIR      folder for saves, settings and logs\n"
           "  --content-dir DIR   content folder\n"
           "  --seed N            seed of the shared random generator\n"
           "  --screenshot PATH   write the last frame as a PNG and exit (after --frames N,\n"
           "                      30 frames when not given)\n"
           "  --open-scene NAME   developer start: open that scene first instead of the boot\n"
           "  --help              print this text and exit\n";
}

LaunchParse ParseLaunchOptions(const std::vector<std::string>& args)
{
    LaunchParse result;
    LaunchOptions& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // The text is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "missing value after " + arg;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still yields an error, which main
            // reports instead of the help.
            options.help = true;
        } else if (arg == "--frames") {
            if (!value(text)) {
                return result;
            }
            std::int64_t frames = 0;
            // The type is signed, so negatives need their own test; 0 is valid and runs no frames.
            if (!ParseWhole(text, frames) || frames < 0) {
                result.error = "--frames takes a whole number of 0 or more, not '" + text + "'";
                return result;
            }
            options.frames = frames;
        } else if (arg == "--seed") {
            if (!value(text)) {
                return result;
            }
            std::uint32_t seed = 0;
            // The unsigned 32-bit type sets the range: 4294967296 overflows, and from_chars
            // refuses the minus sign in -1.
            if (!ParseWhole(text, seed)) {
                result.error = "--seed takes a whole number from 0 to 4294967295, not '" + text + "'";
                return result;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) {
                return result;
            }
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) {
                return result;
            }
            // An empty path means no screenshot in LaunchOptions, so accepting one would silently
            // drop the request.
            if (options.screenshot.empty()) {
                result.error = "--screenshot takes a file path";
                return result;
            }
        } else if (arg == "--open-scene") {
            if (!value(options.openScene)) {
                return result;
            }
            // An empty name fails here too, so it cannot pass for the default that means the boot.
            if (!IsSceneName(options.openScene)) {
                result.error = "--open-scene takes a scene name (letters, digits, '_', '-'), not '" + options.openScene + "'";
                return result;
            }
        } else if (arg == "--content-dir") {
            if (!value(options.contentDir)) {
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

} // namespace Cindral::App
