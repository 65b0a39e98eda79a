#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// A hosted plugin's editor in a desktop window of its own, as a user's host shows it. The host's message
// loop runs only when asked: it also carries the plugin's deferred calls and timer while the editor is
// attached. Needs a display with a window manager.
class HostedEditor
{
public:
    // Opens the plugin's editor; isOpen() tells whether the plugin gave one.
    explicit HostedEditor(juce::AudioPluginInstance& plugin);
    ~HostedEditor();

    bool isOpen() const { return editor != nullptr; }
    juce::AudioProcessorEditor& getEditor() const { return *editor; }
    // Where the editor, with the plugin's embedded view, is on the screen.
    juce::Rectangle<int> getScreenBounds() const;

    // Runs the message loop for that long. Both waits are stretched by the factor TOVREL_HOST_TIME_SCALE
    // names, for slow builds.
    static void runFor(int milliseconds);
    // Runs the message loop until done() holds or the time is up; answers done().
    static bool runUntil(std::function<bool()> const& done, int timeoutMilliseconds);
    // Runs the message loop until the editor has kept one size for a while and has been painted.
    bool settle(int timeoutMilliseconds = 5000);

private:
    std::unique_ptr<juce::Component> window;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
