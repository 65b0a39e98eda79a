#pragma once

#include <cstdlib>
#include <filesystem>

// A home of its own: JUCE's LV2 host always searches ~/.lv2, where an installed copy of the plugin would
// shadow the one just built, and the plugins keep their preferences under the home folder.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        char pattern[] = "/tmp/tovrel-host-tests-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
        {
            path = pattern;
            setenv("HOME", pattern, 1);
        }
    }

    ~TemporaryHome()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }

    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    std::filesystem::path path;
};
