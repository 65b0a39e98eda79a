// Saves what the screen shows of the built plugin's editor, hosted through JUCE's VST3 hosting, at 100 %
// and at 200 %: editor-100.png and editor-200.png. Run under a display with a window manager (xvfb-run and
// matchbox-window-manager will do). The plugin's preferences live in a temporary home meanwhile.
#include "CommandLineArguments.h"
#include "EditorScreenshot.h"
#include "PluginHost.h"
#include "ScreenCapture.h"

#include <cstdlib>
#include <iostream>

namespace
{
juce::String argument(juce::StringArray const& arguments, juce::String const& name)
{
    for (auto const& given : arguments)
        if (given.startsWith("--" + name + "="))
            return given.fromFirstOccurrenceOf("=", false, false);
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    auto const arguments = commandLineArguments(argc, argv);
    auto const bundle = argument(arguments, "plugin");
    auto const folder = argument(arguments, "out");
    if (bundle.isEmpty() || folder.isEmpty())
    {
        std::cerr << "usage: tovrel-screenshot --plugin=<bundle.vst3> --out=<folder>\n";
        return 2;
    }
    auto const outFolder = juce::File::getCurrentWorkingDirectory().getChildFile(folder);

    auto const home = juce::File::createTempFile("tovrel-screenshot-home");
    home.createDirectory();
    setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
    // The software renderer: the pictures are the same on every display.
    setenv("TOVREL_DISABLE_OPENGL", "1", 1);

    int failures = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        PluginHost host;
        juce::String error;
        auto plugin =
            host.loadVst3(juce::File::getCurrentWorkingDirectory().getChildFile(bundle), 48000.0, 512, error);
        if (plugin == nullptr)
        {
            std::cerr << error << "\n";
            failures = 1;
        }
        for (auto const zoom : {100, 200})
        {
            if (plugin == nullptr)
                break;
            auto const file = EditorScreenshot::fileFor(outFolder, zoom);
            auto const image = EditorScreenshot::take(*plugin, zoom);
            if (ScreenCapture::savePng(image, file))
                std::cout << file.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight()
                          << ")\n";
            else
            {
                std::cerr << "No picture of the editor at " << zoom << " %\n";
                ++failures;
            }
        }
    }
    home.deleteRecursively();
    return failures == 0 ? 0 : 1;
}
