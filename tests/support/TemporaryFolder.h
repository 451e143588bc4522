/*
 * Ties a uniquely named directory to an object's lifetime: the constructor creates it, the
 * destructor reopens its permissions and deletes the tree. Failure to create throws, while cleanup
 * ignores errors.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        static std::atomic<int> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        while (true) {
            // The process id separates concurrent runs and the shared counter separates objects
            // within one. If cindral-test-4242-0 is left over, create_directory returns false and
            // the loop tries cindral-test-4242-1.
            folder = base / ("cindral-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            if (std::filesystem::create_directory(folder)) {
                break;
            }
        }
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        // Tests may have taken write permission away; give it back so everything can go.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // is_directory follows links, so without the symlink test a link would change
            // permissions outside this folder. Access is restored before the iterator advances
            // into the directory.
            if (it->is_directory(error) && !it->is_symlink(error)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
        // The iterator visits only what lies inside, so the top folder needs its own call.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(folder, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }
    // Only builds a path and creates nothing; an absolute child would replace the folder entirely.
    std::filesystem::path operator/(const std::filesystem::path& child) const { return folder / child; }

private:
    std::filesystem::path folder;
};
