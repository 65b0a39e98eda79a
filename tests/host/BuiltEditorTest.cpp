// The built plugin's editor, hosted through JUCE's VST3 hosting in a desktop window as a user's host shows
// it: pictures read back from the X server, real pointer events, and the instance working meanwhile.
// Needs a display with a window manager (the tests run under xvfb-run with matchbox).
#include "EditorScreenshot.h"
#include "HostPlayHead.h"
#include "HostedEditor.h"
#include "KeyEvents.h"
#include "PluginHost.h"
#include "PluginPreferences.h"
#include "PointerEvents.h"
#include "ProductChunk.h"
#include "RenderInBlocks.h"
#include "ScreenCapture.h"

#include <X11/keysym.h>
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
        // The main screen's background: the wave area is drawn in its own dark shade.
        EXPECT_EQ(picture.getPixelAt(400 * zoom / 100, 100 * zoom / 100), juce::Colour(0xFF101012)) << zoom;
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
    for (auto const position :
         {juce::Point<int>{0, 0}, juce::Point<int>{302, 154}, juce::Point<int>{603, 307}})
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

// The pixels of the area that differ between two pictures of the same place.
int changedPixels(juce::Image const& before, juce::Image const& after, juce::Rectangle<int> area)
{
    int changed = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            changed += before.getPixelAt(x, y) != after.getPixelAt(x, y) ? 1 : 0;
    return changed;
}

juce::Rectangle<int> scaled(juce::Rectangle<int> area, int zoom)
{
    return {area.getX() * zoom / 100, area.getY() * zoom / 100, area.getWidth() * zoom / 100,
            area.getHeight() * zoom / 100};
}

// The editor open at the zoom, settled, with its pictures taken as the user sees them.
class EditorAtZoom
{
public:
    EditorAtZoom(juce::AudioPluginInstance& plugin, int zoomPercent, juce::StringPairArray preferences = {})
        : zoom(zoomPercent)
    {
        preferences.set("Scaling", juce::String(zoom));
        written = PluginPreferences().write(preferences);
        editor = std::make_unique<HostedEditor>(plugin);
        settled = written && editor->isOpen() && editor->settle();
        HostedEditor::runFor(EditorScreenshot::settleMilliseconds);
    }

    bool isReady() const { return settled; }
    juce::Rectangle<int> bounds() const { return editor->getScreenBounds(); }
    juce::Point<int> onScreen(juce::Point<int> position) const
    {
        return PointerEvents::toScreen(bounds(), position, zoom);
    }
    // The editor and, right of it and below, room for a menu that opens beyond its edges.
    juce::Image picture(juce::Point<int> beyond = {}) const
    {
        auto const area = bounds().withSize(bounds().getWidth() + beyond.x, bounds().getHeight() + beyond.y);
        return ScreenCapture::capture(area.getIntersection({0, 0, 1280, 800}));
    }

    int const zoom;

private:
    bool written = false;
    bool settled = false;
    std::unique_ptr<HostedEditor> editor;
};

constexpr juce::Point<int> menuButtonCentre{589, 17};
// Bare background above the mix knob, left of the logo and far from where the menu opens: a click there
// changes nothing.
constexpr juce::Point<int> backgroundSpot{8, 40};
constexpr juce::Point<int> menuRoom{240, 320};
juce::Rectangle<int> const resetButtonArea{564, 184, 20, 20};

// A member of the saved document, by its id.
juce::ValueTree memberOf(juce::ValueTree const& document, juce::String const& id)
{
    return document.getChildWithProperty("id", id);
}

juce::ValueTree waveOf(juce::ValueTree const& document, int index)
{
    return memberOf(document, "waves").getChild(index);
}

float oneShotEndPhaseOf(juce::ValueTree const& document, int wave)
{
    return static_cast<float>(
        memberOf(document, "oneShotEndPhase").getChild(wave).getProperty("value", -1.0f));
}

// A second of a constant signal on a fresh, playing transport at 120 BPM, with the events given.
juce::AudioBuffer<float> renderOneSecond(juce::AudioPluginInstance& plugin,
                                         juce::MidiBuffer const& events = {})
{
    auto const rate = plugin.getSampleRate();
    HostPlayHead playHead(rate, 120.0, true);
    plugin.setPlayHead(&playHead);
    juce::AudioBuffer<float> input(2, static_cast<int>(rate));
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, input.getNumSamples());
    auto output = renderInBlocks(plugin, playHead, input, blockSize, events);
    plugin.setPlayHead(nullptr);
    return output;
}

// Moves the pointer there and waits until it stays: a drag's release still queued puts it back on the
// place it grabbed.
bool restOn(PointerEvents& pointer, juce::Point<int> screenPosition)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        pointer.moveTo(screenPosition);
        HostedEditor::runFor(300);
        if (pointer.getPosition() == screenPosition)
            return true;
    }
    return false;
}

float largestDifference(juce::AudioBuffer<float> const& a, juce::AudioBuffer<float> const& b)
{
    float difference = 0.0f;
    for (int i = 0; i < juce::jmin(a.getNumSamples(), b.getNumSamples()); ++i)
        difference = std::max(difference, std::abs(a.getSample(0, i) - b.getSample(0, i)));
    return difference;
}
} // namespace

TEST_F(BuiltEditorTest, TheMainMenuOpensFromItsButtonAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        // JUCE closes a menu at once while none of the host's windows has the focus: a click on the
        // background gives it.
        pointer.click(editor.onScreen(backgroundSpot));
        HostedEditor::runFor(300);
        auto const before = editor.picture(menuRoom);
        pointer.click(editor.onScreen(menuButtonCentre));
        HostedEditor::runFor(600);
        auto const after = editor.picture(menuRoom);
        EXPECT_TRUE(
            ScreenCapture::savePng(after, EditorScreenshot::fileFor(screenshots(), zoom, "main-menu")));
        // The menu lies below the button, over the editor's right edge.
        EXPECT_GT(changedPixels(before, after, scaled({560, 40, 44, 100}, zoom)), 1000) << zoom;

        // A click elsewhere closes it and reaches nothing beneath.
        pointer.click(editor.onScreen(backgroundSpot));
        HostedEditor::runFor(400);
        EXPECT_EQ(changedPixels(before, editor.picture(menuRoom), scaled({560, 40, 44, 100}, zoom)), 0)
            << zoom;
    }
}

TEST_F(BuiltEditorTest, AFailedStateLoadShowsItsDialogAtEachZoom)
{
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        auto const before = editor.picture();
        juce::MemoryBlock state;
        plugin->getStateInformation(state);
        auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
        ASSERT_NE(xml, nullptr);
        auto* component = xml->getChildByName("IComponent");
        ASSERT_NE(component, nullptr);
        component->deleteAllTextElements();
        juce::String const garbage("These bytes are no state of this plugin.");
        component->addTextElement(
            juce::MemoryBlock(garbage.toRawUTF8(), garbage.getNumBytesAsUTF8()).toBase64Encoding());
        juce::MemoryBlock broken;
        juce::AudioProcessor::copyXmlToBinary(*xml, broken);
        plugin->setStateInformation(broken.getData(), static_cast<int>(broken.getSize()));
        HostedEditor::runFor(600);

        auto const after = editor.picture();
        EXPECT_TRUE(
            ScreenCapture::savePng(after, EditorScreenshot::fileFor(screenshots(), zoom, "failure-dialog")));
        // The backdrop darkens the whole editor and the panel covers its middle.
        EXPECT_GT(changedPixels(before, after, scaled({150, 120, 300, 60}, zoom)), 10000 * zoom / 100)
            << zoom;
    }
}

TEST_F(BuiltEditorTest, SaveFxpWritesAPresetThroughJucesOwnFileDialog)
{
    PointerEvents pointer;
    KeyEvents keys;
    ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
    juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    juce::StringPairArray preferences;
    preferences.set("FxpDirectory", folder.getFile().getFullPathName());
    EditorAtZoom editor(*plugin, 100, preferences);
    ASSERT_TRUE(editor.isReady());

    pointer.click(editor.onScreen(backgroundSpot));
    HostedEditor::runFor(300);
    pointer.click(editor.onScreen(menuButtonCentre));
    HostedEditor::runFor(600);
    // "Save FXP" is the third row the keys can reach, after the trigger smoothing and "Load FXP".
    for (auto const key : {XK_Down, XK_Down, XK_Down, XK_Return})
    {
        keys.tap(key);
        HostedEditor::runFor(100);
    }
    auto const saved = folder.getFile().getChildFile("Untitled.fxp");
    // JUCE's dialog proposes the program's file in the stored folder; Return confirms it once the dialog
    // has the keyboard.
    for (int attempt = 0; attempt < 5 && !saved.existsAsFile(); ++attempt)
    {
        HostedEditor::runFor(700);
        keys.tap(XK_Return);
        HostedEditor::runUntil([&] { return saved.existsAsFile(); }, 300);
    }
    EXPECT_TRUE(saved.existsAsFile());
    juce::MemoryBlock bytes;
    ASSERT_TRUE(saved.loadFileAsData(bytes));
    ASSERT_GT(bytes.getSize(), 160u);
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()), 4), "CcnK");
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()) + 160, 5), "#zip#");
    folder.getFile().deleteRecursively();
}

// Real clicks on the product's controls reach the hosted instance's parameters and its sound.
TEST_F(BuiltEditorTest, ClicksOnTheWaveSelectorAndLoopLengthChangeTheHostedInstance)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    juce::AudioBuffer<float> input(2, static_cast<int>(sampleRate));
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, input.getNumSamples());
    auto const before = renderInBlocks(*plugin, playHead, input, blockSize);

    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    // A value read through the host's quantisation of a parameter with the number of steps.
    auto const index = [this](int parameter, int steps)
    { return juce::roundToInt(plugin->getParameters()[parameter]->getValue() * float(steps - 1)); };
    // The first click into the host's window may only give it the focus: one between the knob and the wave.
    // Clicks come apart, or JUCE counts them as one double click.
    for (auto const position : {backgroundSpot, juce::Point<int>{294 + 18, 8 + 9},
                                juce::Point<int>{216 + 48 * 2 + 22, 275 + 13}}) // "1/2", wave 5
    {
        pointer.click(editor.onScreen(position));
        HostedEditor::runFor(300);
    }
    for (int turn = 0; turn < 40 && (index(3, 16) != 5 || index(1, 4) != 2); ++turn)
    {
        renderInBlocks(*plugin, playHead, juce::AudioBuffer<float>(2, blockSize), blockSize);
        HostedEditor::runFor(50);
    }
    EXPECT_EQ(index(3, 16), 5);
    EXPECT_EQ(index(1, 4), 2);

    HostPlayHead replay(sampleRate, 120.0, true);
    plugin->setPlayHead(&replay);
    auto const after = renderInBlocks(*plugin, replay, input, blockSize);
    float difference = 0.0f;
    for (int i = 0; i < input.getNumSamples(); ++i)
        difference = std::max(difference, std::abs(after.getSample(0, i) - before.getSample(0, i)));
    EXPECT_GT(difference, 0.05f);

    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}

TEST_F(BuiltEditorTest, TheWaveShowsAndItsBandSlidesUnderThePointerAtEachZoom)
{
    juce::Rectangle<int> const waveArea{216, 33, 381, 179};
    juce::Colour const accent{0xFFFFE12E};
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    plugin->prepareToPlay(sampleRate, blockSize);
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        pointer.click(editor.onScreen(backgroundSpot));
        HostedEditor::runFor(300);
        auto const plain = editor.picture();
        EXPECT_TRUE(ScreenCapture::savePng(plain, EditorScreenshot::fileFor(screenshots(), zoom, "wave-0")));
        // The first wave's curve: at full gain on its right half, near the top of the drawing area.
        bool curveShown = false;
        for (int y = 38; y < 46; ++y)
            curveShown |= plain.getPixelAt(500 * zoom / 100, y * zoom / 100) == accent;
        EXPECT_TRUE(curveShown) << zoom;

        // Over the wave area the band shows; its place is that of the wave's return.
        pointer.moveTo(editor.onScreen({290, 120}));
        auto hovered = plain;
        for (int waited = 0; waited < 3000 && changedPixels(plain, hovered, scaled(waveArea, zoom)) <= 1000;
             waited += 100)
        {
            HostedEditor::runFor(100);
            hovered = editor.picture();
        }
        EXPECT_TRUE(ScreenCapture::savePng(hovered, EditorScreenshot::fileFor(screenshots(), zoom, "band")));
        EXPECT_GT(changedPixels(plain, hovered, scaled(waveArea, zoom)), 1000) << zoom;

        juce::MemoryBlock before;
        plugin->getStateInformation(before);
        auto const ducked = renderOneSecond(*plugin);
        pointer.press();
        for (int x = 292; x <= 330; x += 2)
        {
            pointer.moveTo(editor.onScreen({x, 120}));
            HostedEditor::runFor(15);
        }
        pointer.release();
        HostedEditor::runFor(300);
        juce::MemoryBlock after;
        plugin->getStateInformation(after);
        EXPECT_NE(before, after) << "the dragged band changed the wave in the state chunk";
        EXPECT_GT(largestDifference(ducked, renderOneSecond(*plugin)), 0.05f) << "and the ducking";
        auto const dragged = editor.picture();
        EXPECT_GT(changedPixels(hovered, dragged, scaled(waveArea, zoom)), 100) << zoom;

        // The changed wave shows the reset button; its click brings the preset back and hides it.
        auto const preset = waveOf(ProductChunk::unpack(ProductChunk::ofVst3State(before)), 0);
        ASSERT_TRUE(preset.isValid());
        EXPECT_FALSE(
            waveOf(ProductChunk::unpack(ProductChunk::ofVst3State(after)), 0).isEquivalentTo(preset));
        EXPECT_GT(changedPixels(hovered, dragged, scaled(resetButtonArea, zoom)), 20) << zoom;
        EXPECT_TRUE(restOn(pointer, editor.onScreen(resetButtonArea.getCentre())));
        pointer.click(editor.onScreen(resetButtonArea.getCentre()));
        HostedEditor::runFor(300);
        EXPECT_TRUE(waveOf(ProductChunk::documentOf(*plugin), 0).isEquivalentTo(preset)) << zoom;
        EXPECT_EQ(changedPixels(hovered, editor.picture(), scaled(resetButtonArea, zoom)), 0) << zoom;
    }
    plugin->releaseResources();
}

namespace
{
constexpr double cdRate = 44100.0;
// Centres of the retrigger selector's entries.
constexpr juce::Point<int> syncEntry{413, 17};
constexpr juce::Point<int> midiEntry{462, 17};
constexpr juce::Point<int> audioEntry{515, 17};

// Streams silence until the host has the latency the instance reports, or gives up.
bool streamUntilLatency(juce::AudioPluginInstance& plugin, HostPlayHead& playHead, int latency)
{
    juce::AudioBuffer<float> silence(2, blockSize);
    for (int turn = 0; turn < 40 && plugin.getLatencySamples() != latency; ++turn)
    {
        renderInBlocks(plugin, playHead, silence, blockSize);
        HostedEditor::runFor(50);
    }
    return plugin.getLatencySamples() == latency;
}

// The first sample from which the output stays where it ends.
int settledFrom(juce::AudioBuffer<float> const& output)
{
    auto const last = output.getSample(0, output.getNumSamples() - 1);
    int settled = output.getNumSamples();
    while (settled > 0 && std::abs(output.getSample(0, settled - 1) - last) < 1.0e-4f)
        --settled;
    return settled;
}
} // namespace

// With trigger smoothing on, as it starts, each source of restarts has its own latency.
TEST_F(BuiltEditorTest, TheRetriggerSelectorSetsTheLatencyTheInstanceReports)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    HostPlayHead playHead(cdRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(cdRate, blockSize);
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    pointer.click(editor.onScreen(backgroundSpot));
    HostedEditor::runFor(300);

    struct Choice
    {
        char const* caption;
        juce::Point<int> centre;
        int latency;
    };
    for (auto const& choice :
         {Choice{"AUDIO", audioEntry, 706}, {"MIDI", midiEntry, 265}, {"SYNC", syncEntry, 0}})
    {
        pointer.click(editor.onScreen(choice.centre));
        HostedEditor::runFor(300);
        EXPECT_TRUE(streamUntilLatency(*plugin, playHead, choice.latency))
            << choice.caption << ": " << plugin->getLatencySamples();
    }
    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}

TEST_F(BuiltEditorTest, InMidiOneShotDraggingThePhaseTabEndsTheOneShotEarlier)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    plugin->prepareToPlay(cdRate, blockSize);
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    pointer.click(editor.onScreen(backgroundSpot));
    HostedEditor::runFor(300);
    // From SYNC, MIDI starts in one-shot: the phase slider shows its tab left of the end line.
    pointer.click(editor.onScreen(midiEntry));
    HostedEditor::runFor(300);
    juce::MidiBuffer note;
    note.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
    // Each first pass takes in what the editor changed, the second is heard.
    renderOneSecond(*plugin, note);
    auto const before = renderOneSecond(*plugin, note);
    auto const endBefore = oneShotEndPhaseOf(ProductChunk::documentOf(*plugin), 0);
    ASSERT_FLOAT_EQ(endBefore, 0.984375f);

    // The tab: 19 x 16 at (P - 20, 13) in the wave area, P = 374 for this end phase.
    juce::Point<int> const tab{216 + 374 - 11, 33 + 21};
    pointer.moveTo(editor.onScreen(tab));
    HostedEditor::runFor(200);
    pointer.press();
    for (int x = tab.x; x >= tab.x - 300; x -= 10)
    {
        pointer.moveTo(editor.onScreen({x, tab.y}));
        HostedEditor::runFor(15);
    }
    pointer.release();
    HostedEditor::runFor(300);
    EXPECT_TRUE(ScreenCapture::savePng(editor.picture(),
                                       EditorScreenshot::fileFor(screenshots(), 100, "phase-tab-dragged")));

    auto const endAfter = oneShotEndPhaseOf(ProductChunk::documentOf(*plugin), 0);
    EXPECT_LT(endAfter, 0.3f);
    renderOneSecond(*plugin, note);
    auto const after = renderOneSecond(*plugin, note);
    // It holds from the end phase of its cycle (a quarter note at 120 BPM), delayed by the 265 samples of
    // MIDI's latency.
    EXPECT_LT(settledFrom(after), settledFrom(before) - 2000) << settledFrom(before);
    EXPECT_NEAR(settledFrom(after), endAfter * cdRate / 2.0 + 265.0, 50.0) << endAfter;
    plugin->releaseResources();
}
