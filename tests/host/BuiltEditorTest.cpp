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
#include "RenderInBlocks.h"
#include "ScreenCapture.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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
    // "Save FXP" is the fourth row the keys can reach, after the trigger smoothing, the MIDI trigger options
    // and "Load FXP".
    for (auto const key : {XK_Down, XK_Down, XK_Down, XK_Down, XK_Return})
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
        EXPECT_GT(changedPixels(hovered, editor.picture(), scaled(waveArea, zoom)), 100) << zoom;
    }
}

namespace
{
// The developer switch that lets the wave display take the mouse, on while it lives.
class ScopedWaveMouseEditing
{
public:
    ScopedWaveMouseEditing() { setenv("TOVREL_WAVE_MOUSE_EDITING", "1", 1); }
    ~ScopedWaveMouseEditing() { unsetenv("TOVREL_WAVE_MOUSE_EDITING"); }
};

// The centre of the whitest spot among the wave's point marks, away from the wave's ends, in editor pixels
// at 100 %: a medium or hard point's solid dot.
std::optional<juce::Point<int>> findPointMark(juce::Image const& picture)
{
    auto const white = [&](int x, int y)
    {
        auto const c = picture.getPixelAt(x, y);
        return c.getRed() >= 0xE8 && c.getGreen() >= 0xE8 && c.getBlue() >= 0xE8;
    };
    std::optional<juce::Point<int>> best;
    int bestCount = 0;
    for (int y = 36; y < 182; ++y)
        for (int x = 226; x < 588; ++x)
        {
            int count = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    count += white(x + dx, y + dy) ? 1 : 0;
            if (count > bestCount)
            {
                bestCount = count;
                best = juce::Point<int>{x, y};
            }
        }
    return bestCount >= 20 ? best : std::nullopt;
}
} // namespace

TEST_F(BuiltEditorTest, WithMouseEditingOnARealDragOfAPointChangesTheWaveAndTheDucking)
{
    ScopedWaveMouseEditing mouseEditing;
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
    pointer.click(editor.onScreen(backgroundSpot));
    HostedEditor::runFor(300);
    auto const mark = findPointMark(editor.picture());
    ASSERT_TRUE(mark.has_value());

    juce::MemoryBlock stateBefore;
    plugin->getStateInformation(stateBefore);
    pointer.moveTo(editor.onScreen(*mark));
    HostedEditor::runFor(100);
    pointer.press();
    HostedEditor::runFor(50);
    for (int step = 1; step <= 20; ++step)
    {
        pointer.moveTo(editor.onScreen(*mark + juce::Point<int>(step, 2 * step)));
        HostedEditor::runFor(15);
    }
    HostedEditor::runFor(200);
    auto const dragging = editor.picture();
    EXPECT_TRUE(
        ScreenCapture::savePng(dragging, EditorScreenshot::fileFor(screenshots(), 100, "point-drag")));
    pointer.release();
    HostedEditor::runFor(300);

    juce::MemoryBlock stateAfter;
    plugin->getStateInformation(stateAfter);
    EXPECT_NE(stateBefore, stateAfter) << "the dragged point changed the wave in the state chunk";

    HostPlayHead replay(sampleRate, 120.0, true);
    plugin->setPlayHead(&replay);
    auto const after = renderInBlocks(*plugin, replay, input, blockSize);
    float difference = 0.0f;
    for (int i = 0; i < input.getNumSamples(); ++i)
        difference = std::max(difference, std::abs(after.getSample(0, i) - before.getSample(0, i)));
    EXPECT_GT(difference, 0.01f) << "the ducking follows the dragged point";

    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}

namespace
{
// Editor positions at 100 %: the wave selector's buttons lie in columns of two, wave 2·column + row.
juce::Point<int> waveButton(int wave)
{
    return {216 + 48 * (wave / 2) + 22, 247 + 28 * (wave % 2) + 13};
}

// A spot of the wave display away from the ends, where a press opens the wave menu unless a point is there.
constexpr juce::Point<int> waveMenuSpot{216 + 150, 33 + 150};
constexpr int rightButton = 3;

// Opens the wave menu with a real right-click and clicks its row (from 1: "Select all points"); the picture
// of the open menu is saved when a name is given. A menu that JUCE closes at once, while the window manager
// still hands the focus around, is opened again.
bool chooseFromWaveMenu(EditorAtZoom& editor, PointerEvents& pointer, int row,
                        juce::String const& picture = {})
{
    pointer.moveTo(editor.onScreen(waveMenuSpot));
    HostedEditor::runFor(100);
    auto const before = editor.picture(menuRoom);
    juce::Image open;
    auto const opened = [&]
    {
        open = editor.picture(menuRoom);
        return changedPixels(before, open, open.getBounds()) > 1000;
    };
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt)
    {
        pointer.press(rightButton);
        HostedEditor::runFor(50);
        pointer.release(rightButton);
        shown = HostedEditor::runUntil(opened, 1500);
    }
    if (!shown)
        return false;
    HostedEditor::runFor(200);
    if (picture.isNotEmpty())
        EXPECT_TRUE(ScreenCapture::savePng(
            editor.picture(menuRoom),
            EditorScreenshot::fileFor(juce::File(TOVREL_SCREENSHOT_DIR), editor.zoom, picture)));
    // The menu opens at the pointer: a header, then rows of 19 pixels. It reaches below the editor, where
    // the desktop shows once it has closed. JUCE may take a click that comes too soon after the opening
    // for part of it: the row is clicked again then.
    juce::Rectangle<int> const belowEditor{waveMenuSpot.x, 320, 150, 100};
    auto const closed = [&] { return changedPixels(before, editor.picture(menuRoom), belowEditor) == 0; };
    for (int attempt = 0; attempt < 3 && !closed(); ++attempt)
    {
        pointer.click(editor.onScreen(waveMenuSpot + juce::Point<int>(60, 64 + 19 * (row - 1))));
        HostedEditor::runUntil(closed, 1000);
    }
    HostedEditor::runFor(300);
    return closed();
}

// The rendered ducking of a second of steady input.
juce::AudioBuffer<float> duckingOf(juce::AudioPluginInstance& plugin)
{
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin.setPlayHead(&playHead);
    juce::AudioBuffer<float> input(2, static_cast<int>(sampleRate));
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, input.getNumSamples());
    auto output = renderInBlocks(plugin, playHead, input, blockSize);
    plugin.setPlayHead(nullptr);
    return output;
}

float largestDifference(juce::AudioBuffer<float> const& a, juce::AudioBuffer<float> const& b)
{
    float difference = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            difference = std::max(difference, std::abs(a.getSample(channel, i) - b.getSample(channel, i)));
    return difference;
}
} // namespace

TEST_F(BuiltEditorTest, WithMouseEditingOnAWaveCopiedInOneInstancePastesInAnother)
{
    ScopedWaveMouseEditing mouseEditing;
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    juce::String error;
    auto second = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(second, nullptr) << error;
    auto const clipboard = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                               .getChildFile("Morvane/WaveClipboard.json");
    clipboard.deleteFile();
    plugin->prepareToPlay(sampleRate, blockSize);
    second->prepareToPlay(sampleRate, blockSize);
    auto const waveIndex = [](juce::AudioPluginInstance& instance)
    { return juce::roundToInt(instance.getParameters()[3]->getValue() * 15.0f); };

    {
        EditorAtZoom editor(*plugin, 100);
        ASSERT_TRUE(editor.isReady());
        pointer.click(editor.onScreen(backgroundSpot));
        HostedEditor::runFor(300);
        pointer.click(editor.onScreen(waveButton(7)));
        HostedEditor::runFor(300);
        for (int turn = 0; turn < 40 && waveIndex(*plugin) != 7; ++turn)
        {
            duckingOf(*plugin);
            HostedEditor::runFor(50);
        }
        ASSERT_EQ(waveIndex(*plugin), 7);
        ASSERT_TRUE(chooseFromWaveMenu(editor, pointer, 5, "wave-menu")); // "Copy wave"
        EXPECT_TRUE(HostedEditor::runUntil([&] { return clipboard.existsAsFile(); }, 3000));
    }
    ASSERT_TRUE(clipboard.existsAsFile());
    EXPECT_TRUE(clipboard.loadFileAsString().contains("\"waveSize\": 8192"));

    auto const copied = duckingOf(*plugin);
    ASSERT_EQ(waveIndex(*second), 0);
    auto const own = duckingOf(*second);
    EXPECT_GT(largestDifference(copied, own), 0.05f) << "wave 0 ducks otherwise";
    {
        EditorAtZoom editor(*second, 100);
        ASSERT_TRUE(editor.isReady());
        // As in the first editor: clicks apart, the first may only give the window the focus.
        for (int i = 0; i < 2; ++i)
        {
            pointer.click(editor.onScreen(backgroundSpot));
            HostedEditor::runFor(300);
        }
        ASSERT_TRUE(chooseFromWaveMenu(editor, pointer, 6, "wave-menu-paste")); // "Paste wave"
    }
    // The first block takes the pasted wave in.
    duckingOf(*second);
    EXPECT_LT(largestDifference(copied, duckingOf(*second)), 1e-4f)
        << "the pasted wave ducks as the copied one";

    second->releaseResources();
    plugin->releaseResources();
}

namespace
{
juce::AudioBuffer<float> sine(float amplitude, double frequency, int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample(channel, i,
                             amplitude * static_cast<float>(std::sin(juce::MathConstants<double>::twoPi *
                                                                     frequency * i / sampleRate)));
    return buffer;
}

// JUCE leaves a new buffer's samples undefined.
juce::AudioBuffer<float> silence(int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    buffer.clear();
    return buffer;
}

// The output layer's light grey, drawn over the wave area's dark shade (and the input's darker grey).
bool isOutputShade(juce::Colour colour)
{
    auto const r = colour.getRed();
    return r >= 0x80 && r <= 0xB0 && std::abs(r - colour.getGreen()) < 12 &&
           std::abs(r - colour.getBlue()) < 12;
}

int pixelsWhere(juce::Image const& picture, juce::Rectangle<int> area,
                std::function<bool(juce::Colour)> const& is)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += is(picture.getPixelAt(x, y)) ? 1 : 0;
    return count;
}
} // namespace

TEST_F(BuiltEditorTest, TheOscilloscopeShowsTheOutputWhileTheHostPlaysAtEachZoom)
{
    juce::Rectangle<int> const scopeArea{216, 41, 381, 163};
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        HostPlayHead playHead(sampleRate, 120.0, true);
        plugin->setPlayHead(&playHead);
        plugin->prepareToPlay(sampleRate, blockSize);
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        pointer.moveTo(editor.onScreen(backgroundSpot)); // the band and its tip stay hidden
        // The open editor reaches the audio side with the first blocks; then a whole one-bar cycle plays.
        renderInBlocks(*plugin, playHead, silence(blockSize * 4), blockSize);
        HostedEditor::runFor(200);
        auto const quiet = editor.picture();
        renderInBlocks(*plugin, playHead, sine(0.8f, 1000.0, static_cast<int>(sampleRate * 2.5)), blockSize);
        HostedEditor::runFor(400);
        auto const playing = editor.picture();
        EXPECT_TRUE(
            ScreenCapture::savePng(playing, EditorScreenshot::fileFor(screenshots(), zoom, "oscilloscope")));

        auto const area = scaled(scopeArea, zoom);
        auto const minimum = area.getWidth() * area.getHeight() / 20;
        // Quiet, only the silent centre line and the tip text have the shade.
        EXPECT_GT(pixelsWhere(playing, area, isOutputShade),
                  pixelsWhere(quiet, area, isOutputShade) + minimum)
            << zoom;
        plugin->releaseResources();
        plugin->setPlayHead(nullptr);
    }
}

TEST_F(BuiltEditorTest, TheMidiHintShowsWhileTheHostPlaysWithoutNotesAtEachZoom)
{
    // Centred over the tip line (254, 190, 305, 20), 22 pixels above it.
    juce::Rectangle<int> const hintRow{254, 168, 305, 23};
    juce::Colour const accent{0xFFFFE12E};
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        HostPlayHead playHead(sampleRate, 120.0, true);
        plugin->setPlayHead(&playHead);
        plugin->prepareToPlay(sampleRate, blockSize);
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        for (auto const position : {backgroundSpot, juce::Point<int>{440 + 22, 8 + 9}}) // "MIDI"
        {
            pointer.click(editor.onScreen(position));
            HostedEditor::runFor(300);
        }
        auto const area = scaled(hintRow, zoom);
        auto const isAccent = [accent](juce::Colour colour) { return colour == accent; };
        EXPECT_EQ(pixelsWhere(editor.picture(), area, isAccent), 0) << "nothing before the host plays";

        renderInBlocks(*plugin, playHead, silence(blockSize * 4), blockSize);
        auto picture = editor.picture();
        for (int waited = 0; waited < 4000 && pixelsWhere(picture, area, isAccent) == 0; waited += 100)
        {
            HostedEditor::runFor(100);
            picture = editor.picture();
        }
        EXPECT_TRUE(
            ScreenCapture::savePng(picture, EditorScreenshot::fileFor(screenshots(), zoom, "hint-midi")));
        EXPECT_GT(pixelsWhere(picture, area, isAccent), 20 * zoom / 100) << zoom;
        plugin->releaseResources();
        plugin->setPlayHead(nullptr);
    }
}
