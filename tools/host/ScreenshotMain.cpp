// Saves what the screen shows of the built plugin's editor, hosted through JUCE's VST3 hosting, at 100 %
// and at 200 %: editor-100.png and editor-200.png. Run under a display with a window manager (xvfb-run and
// matchbox-window-manager will do). The plugin's preferences live in a temporary home meanwhile.
#include "CommandLineArguments.h"
#include "EditorScreenshot.h"
#include "PluginHost.h"
#include "SystemPath.h"
#include "WritePng.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <system_error>

namespace
{
// A new folder in the system's temporary folder. The plugin and PluginPreferences find the home through a
// juce::File, so its path must be UTF-8: none, after telling why, where it is not or cannot be made.
std::optional<std::filesystem::path> makeHomeOrComplain()
{
    std::error_code error;
    auto const temporary = std::filesystem::temp_directory_path(error);
    if (error)
    {
        std::cerr << "No temporary folder for the plugin's home: " << error.message() << "\n";
        return std::nullopt;
    }
    if (!SystemPath::asJuceFile(temporary))
    {
        std::cerr << "The temporary folder " << temporary.string()
                  << " is not named in UTF-8, and the plugin finds its home only by a UTF-8 path\n";
        return std::nullopt;
    }
    auto home = (temporary / "tovrel-screenshot-home-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr)
    {
        std::cerr << "Could not make the plugin's home in " << temporary.string() << ": "
                  << std::generic_category().message(errno) << "\n";
        return std::nullopt;
    }
    return home;
}
} // namespace

int main(int argc, char** argv)
{
    auto const bundle = argumentValue(argc, argv, "plugin");
    auto const folder = argumentValue(argc, argv, "out");
    if (bundle.empty() || folder.empty())
    {
        std::cerr << "usage: tovrel-screenshot --plugin=<bundle.vst3> --out=<folder>\n";
        return 2;
    }
    // Before the plugin loads, which moves the working folder.
    auto const outFolder = SystemPath::absoluteOrComplain(folder);
    if (!outFolder)
        return 1;
    auto const home = makeHomeOrComplain();
    if (!home)
        return 1;
    setenv("HOME", home->c_str(), 1);
    // The software renderer: the pictures are the same on every display.
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);

    int failures = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        PluginHost host;
        auto plugin = loadVst3OrComplain(host, bundle, 48000.0, 512);
        if (plugin == nullptr)
            failures = 1;
        for (auto const zoom : {100, 200})
        {
            if (plugin == nullptr)
                break;
            auto const file = *outFolder / EditorScreenshot::fileName(zoom).toStdString();
            auto const image = EditorScreenshot::take(*plugin, zoom);
            if (!image.isValid())
            {
                std::cerr << "No picture of the editor at " << zoom << " %\n";
                ++failures;
            }
            else if (writePngOrComplain(image, file))
                std::cout << file.string() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
            else
                ++failures;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(*home, ignored);
    return failures == 0 ? 0 : 1;
}
