/*
 * Stores the zoom as the "Scaling" preference before the editor exists, so the editor opens with
 * it. It then waits for the editor to settle, runs the loop a little longer, and captures the
 * screen region the editor occupies.
 */
#include "EditorScreenshot.h"

#include "HostedEditor.h"
#include "PluginPreferences.h"
#include "ScreenCapture.h"

juce::Image EditorScreenshot::take(juce::AudioPluginInstance& plugin, int zoomPercent)
{
    juce::StringPairArray preferences;
    preferences.set("Scaling", juce::String(zoomPercent));
    if (!PluginPreferences().write(preferences))
        return {};

    HostedEditor editor(plugin);
    if (!editor.isOpen() || !editor.settle())
        return {};
    // settle only waits for the size to hold steady, so these extra 300 ms let the editor's timers
    // tick before the capture.
    HostedEditor::runFor(settleMilliseconds);
    return ScreenCapture::capture(editor.getScreenBounds());
}

juce::String EditorScreenshot::fileName(int zoomPercent, juce::String const& suffix)
{
    // For example, fileName(150, "menu") gives "editor-150-menu.png", and fileName(150) gives
    // "editor-150.png".
    return "editor-" + juce::String(zoomPercent) + (suffix.isEmpty() ? "" : "-" + suffix) + ".png";
}

juce::File EditorScreenshot::fileFor(juce::File const& folder, int zoomPercent, juce::String const& suffix)
{
    return folder.getChildFile(fileName(zoomPercent, suffix));
}
