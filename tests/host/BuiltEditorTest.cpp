// The built plugin's editor, hosted through JUCE's VST3 hosting in a desktop window as a user's host shows
// it: pictures read back from the X server, real pointer events, and the instance working meanwhile.
// Needs a display with a window manager (the tests run under xvfb-run with matchbox).
#include "EditorScreenshot.h"
#include "HostPlayHead.h"
#include "HostedEditor.h"
#include "PluginHost.h"
#include "PluginPreferences.h"
#include "PointerEvents.h"
#include "RenderInBlocks.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
juce::Point<int> const defaultSize{604, 308};

class BuiltEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::String error;
        plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
        ASSERT_NE(plugin, nullptr) << error;
    }

    static juce::File screenshots() { return juce::File(TOVREL_SCREENSHOT_DIR); }

    PluginHost host;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F(BuiltEditorTest, TheEditorShowsAtItsSizeAtEachZoom)
{
    for (auto const zoom : {100, 200})
    {
        auto const picture = EditorScreenshot::take(*plugin, zoom);
        ASSERT_TRUE(picture.isValid()) << zoom;
        EXPECT_EQ(picture.getWidth(), defaultSize.x * zoom / 100);
        EXPECT_EQ(picture.getHeight(), defaultSize.y * zoom / 100);
        EXPECT_TRUE(ScreenCapture::savePng(picture, EditorScreenshot::fileFor(screenshots(), zoom)));
        // The frame paints black where no content lies.
        EXPECT_EQ(picture.getPixelAt(2, 2), juce::Colours::black) << zoom;
    }
}

TEST_F(BuiltEditorTest, PointerEventsLandAtEditorPositionsTimesTheZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    EditorScreenshot::take(*plugin, 200);
    HostedEditor editor(*plugin);
    ASSERT_TRUE(editor.isOpen() && editor.settle());
    auto const bounds = editor.getScreenBounds();
    EXPECT_EQ(bounds.getWidth(), 1208);
    for (auto const position : {juce::Point<int>{0, 0}, juce::Point<int>{302, 154}, juce::Point<int>{603, 307}})
    {
        auto const onScreen = PointerEvents::toScreen(bounds, position, 200);
        pointer.moveTo(onScreen);
        HostedEditor::runFor(20);
        EXPECT_EQ(pointer.getPosition(), onScreen);
        EXPECT_TRUE(bounds.contains(onScreen));
    }
}

TEST_F(BuiltEditorTest, TheInstanceStreamsAndSavesWithItsEditorOpen)
{
    juce::StringPairArray preferences;
    preferences.set("Scaling", "100");
    ASSERT_TRUE(PluginPreferences().write(preferences));
    HostedEditor editor(*plugin);
    ASSERT_TRUE(editor.isOpen() && editor.settle());

    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    juce::AudioBuffer<float> input(2, static_cast<int>(sampleRate));
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, input.getNumSamples());
    auto const output = renderInBlocks(*plugin, playHead, input, blockSize);
    HostedEditor::runFor(200);

    EXPECT_GT(output.getMagnitude(0, output.getNumSamples()), 0.0f);
    EXPECT_GE(plugin->getLatencySamples(), 0);
    EXPECT_GE(plugin->getParameters().size(), 12);
    juce::MemoryBlock state;
    plugin->getStateInformation(state);
    EXPECT_GT(state.getSize(), 0u);
    EXPECT_EQ(editor.getScreenBounds().getWidth(), defaultSize.x);

    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}
} // namespace
