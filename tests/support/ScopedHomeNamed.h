#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// For its lifetime, HOME names a fresh folder of that name, whatever its bytes, alone in a temporary folder
// of its own, where whatever is made beside the home shows.
class ScopedHomeNamed
{
public:
    explicit ScopedHomeNamed(std::string const& name)
    {
        if (auto const* previous = std::getenv("HOME"))
            savedHome = previous;
        auto pattern = (std::filesystem::temp_directory_path() / "tovrel-homes-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder: " + pattern);
        parent = pattern;
        home = parent + "/" + name;
        if (::mkdir(home.c_str(), 0700) != 0)
            throw std::runtime_error("no home folder: " + home);
        ::setenv("HOME", home.c_str(), 1);
    }

    ~ScopedHomeNamed()
    {
        if (savedHome)
            ::setenv("HOME", savedHome->c_str(), 1);
        else
            ::unsetenv("HOME");
        std::error_code ignored;
        std::filesystem::remove_all(parent, ignored);
    }

    ScopedHomeNamed(ScopedHomeNamed const&) = delete;
    ScopedHomeNamed& operator=(ScopedHomeNamed const&) = delete;

    // The names beside the home, the home's among them, as the system gives them.
    std::vector<std::string> namesBesideTheHome() const
    {
        std::vector<std::string> names;
        for (auto const& entry : std::filesystem::directory_iterator(parent))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string parent;
    std::string home;

private:
    std::optional<std::string> savedHome;
};
