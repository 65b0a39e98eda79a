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
#include "ScopedScreenSize.h"
#include "ScreenCapture.h"
#include "Vst3ComponentState.h"
#include "support/HostileDocuments.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedFullFileSystem.h"
#include "support/TimeScale.h"

#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
juce::Point<int> const defaultSize{604, 308};

// Both channels at a constant half scale, as the ducking's input.
juce::AudioBuffer<float> steadyInput(int numSamples)
{
    juce::AudioBuffer<float> input(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, numSamples);
    return input;
}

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
    auto const input = steadyInput(static_cast<int>(sampleRate));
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
// Pixels of the area whose colour channels moved by more than the tolerance.
int changedPixels(juce::Image const& before, juce::Image const& after, juce::Rectangle<int> area,
                  int tolerance = 0)
{
    auto const differs = [tolerance](juce::Colour a, juce::Colour b)
    {
        return std::abs(a.getRed() - b.getRed()) > tolerance ||
               std::abs(a.getGreen() - b.getGreen()) > tolerance ||
               std::abs(a.getBlue() - b.getBlue()) > tolerance;
    };
    int changed = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            changed += differs(before.getPixelAt(x, y), after.getPixelAt(x, y)) ? 1 : 0;
    return changed;
}

juce::Rectangle<int> scaled(juce::Rectangle<int> area, int zoom)
{
    return {area.getX() * zoom / 100, area.getY() * zoom / 100, area.getWidth() * zoom / 100,
            area.getHeight() * zoom / 100};
}

constexpr juce::Point<int> menuButtonCentre{589, 17};
// The main menu's "175%" at 200 %, in screen pixels from the editor's top-left corner.
constexpr juce::Point<int> scaling175At200{465, 674};
// The same on a 1280 x 720 screen, in the second column.
constexpr juce::Point<int> scaling175At200On720{952, 310};
// Bare background above the mix knob, left of the logo and far from where the menu opens: a click there
// changes nothing.
constexpr juce::Point<int> backgroundSpot{8, 40};
// Room right of the editor and below it for a menu that opens beyond its edges.
constexpr juce::Point<int> menuRoom{240, 320};
// Below the menu button, over the editor's right edge, where the main menu lies.
juce::Rectangle<int> const underMenuButton{560, 40, 44, 100};

// The editor open at the zoom, settled, with its pictures taken as the user sees them.
class EditorAtZoom
{
public:
    // beforeOpening runs once the preferences are written.
    EditorAtZoom(juce::AudioPluginInstance& plugin, int zoomPercent, juce::StringPairArray preferences = {},
                 std::function<void()> const& beforeOpening = {})
        : zoom(zoomPercent)
    {
        preferences.set("Scaling", juce::String(zoom));
        written = PluginPreferences().write(preferences);
        if (beforeOpening)
            beforeOpening();
        editor = std::make_unique<HostedEditor>(plugin);
        settled = written && editor->isOpen() && editor->settle();
        HostedEditor::runFor(EditorScreenshot::settleMilliseconds);
    }

    bool isReady() const { return settled; }
    // JUCE closes a menu at once while none of the host's windows has the focus: a click on bare background
    // gives it. The host sees no sign of the plugin having handled that click, so the wait is a stretched
    // time.
    void takeFocus(PointerEvents& pointer) const
    {
        pointer.click(onScreen(backgroundSpot));
        HostedEditor::runFor(300);
    }
    void openMainMenu(PointerEvents& pointer) const
    {
        takeFocus(pointer);
        auto const before = picture(menuRoom);
        pointer.click(onScreen(menuButtonCentre));
        pictureOnceItShows([&](juce::Image const& shown)
                           { return changedPixels(before, shown, scaled(underMenuButton, zoom)) > 1000; },
                           1000, menuRoom);
        // JUCE's menu takes no click released within 250 ms of its opening.
        HostedEditor::runFor(menuClickGuardMilliseconds);
    }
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
    // Runs the message loop, looking at the editor every tenth of a second (after beforeEachLook), until a
    // picture shows what is waited for or the time is up. The last picture.
    juce::Image pictureOnceItShows(
        std::function<bool(juce::Image const&)> const& shows, int timeoutMilliseconds,
        juce::Point<int> beyond = {}, std::function<void()> const& beforeEachLook = [] {}) const
    {
        auto shown = picture(beyond);
        auto held = shows(shown);
        auto looked = juce::Time::getMillisecondCounter();
        HostedEditor::runUntil(
            [&]
            {
                auto const now = juce::Time::getMillisecondCounter();
                if (!held && now - looked >= lookMilliseconds)
                {
                    looked = now;
                    beforeEachLook();
                    shown = picture(beyond);
                    held = shows(shown);
                }
                return held;
            },
            timeoutMilliseconds);
        return shown;
    }

    int const zoom;

private:
    static constexpr juce::uint32 lookMilliseconds = 100;
    static constexpr int menuClickGuardMilliseconds = 300;

    bool written = false;
    bool settled = false;
    std::unique_ptr<HostedEditor> editor;
};

juce::Rectangle<int> const waveArea{216, 33, 381, 179};

// Repeats the action until the check holds, three times at most: a click that comes while the host's window
// takes the focus or while a menu closes may be lost. Each try waits a second (stretched) for the check, so
// that a slow repaint is not taken for a lost click. Whether the check held.
bool repeatUntil(std::function<void()> const& action, std::function<bool()> const& check)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        action();
        if (HostedEditor::runUntil(check, stretched(1000)))
            return true;
    }
    return false;
}

// Runs the message loop until the area has looked the same for half a second: the editor has handled what
// the pointer did. Whether that came in time.
bool untilStill(EditorAtZoom const& editor, juce::Rectangle<int> area)
{
    auto last = editor.picture();
    auto changed = juce::Time::getMillisecondCounter();
    auto looked = changed;
    return HostedEditor::runUntil(
        [&]
        {
            auto const now = juce::Time::getMillisecondCounter();
            if (now - looked < 100)
                return false;
            looked = now;
            auto picture = editor.picture();
            if (changedPixels(last, picture, scaled(area, editor.zoom)) > 0)
            {
                last = picture;
                changed = now;
            }
            return now - changed >= 500;
        },
        10000);
}

// Presses at the editor position, moves the pointer to the end in that many even steps and releases once
// the wave area has come to rest. The press and the first step get time of their own: a drag measures from
// where it is first handled, and moves handled after the release count for nothing. Whether the area
// came to rest in time.
bool dragWith(EditorAtZoom const& editor, PointerEvents& pointer, juce::Point<int> from, juce::Point<int> to,
              int steps, std::function<void()> const& beforeRelease = {})
{
    pointer.moveTo(editor.onScreen(from));
    HostedEditor::runFor(200);
    pointer.press();
    HostedEditor::runFor(300);
    for (int step = 1; step <= steps; ++step)
    {
        pointer.moveTo(editor.onScreen(from + (to - from) * step / steps));
        HostedEditor::runFor(step == 1 ? 300 : 15);
    }
    auto const rested = untilStill(editor, waveArea);
    if (beforeRelease)
        beforeRelease();
    pointer.release();
    HostedEditor::runFor(300);
    return rested;
}

// Clicks the control until it shows the click. Whether it did.
bool clickUntilItShows(EditorAtZoom const& editor, PointerEvents& pointer, juce::Rectangle<int> control)
{
    auto const before = editor.picture();
    return repeatUntil(
        [&] { pointer.click(editor.onScreen(control.getCentre())); },
        [&] { return changedPixels(before, editor.picture(), scaled(control, editor.zoom)) > 20; });
}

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
    auto output = renderInBlocks(plugin, playHead, steadyInput(static_cast<int>(rate)), blockSize, events);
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
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < juce::jmin(a.getNumSamples(), b.getNumSamples()); ++i)
            difference = std::max(difference, std::abs(a.getSample(channel, i) - b.getSample(channel, i)));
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
        editor.takeFocus(pointer);
        auto const before = editor.picture(menuRoom);
        // The menu lies below the button, over the editor's right edge. A menu that opens while the host's
        // window still takes the focus closes at once: the click is repeated then.
        auto const underButton = scaled(underMenuButton, zoom);
        EXPECT_TRUE(
            repeatUntil([&] { pointer.click(editor.onScreen(menuButtonCentre)); },
                        [&] { return changedPixels(before, editor.picture(menuRoom), underButton) > 1000; }))
            << zoom;
        HostedEditor::runFor(300);
        auto const after = editor.picture(menuRoom);
        EXPECT_TRUE(
            ScreenCapture::savePng(after, EditorScreenshot::fileFor(screenshots(), zoom, "main-menu")));

        // A click elsewhere closes it and reaches nothing beneath.
        pointer.click(editor.onScreen(backgroundSpot));
        EXPECT_TRUE(HostedEditor::runUntil(
            [&] { return changedPixels(before, editor.picture(menuRoom), underButton) == 0; }, 3000))
            << zoom;
    }
}

// At 200 % on the 800-pixel screen the main menu needs two columns; "SCALING" keeps its rows under its
// header in the first, so its "175%" lies there.
TEST_F(BuiltEditorTest, TheMainMenuBreaksIntoColumnsOnlyBetweenSections)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    EditorAtZoom editor(*plugin, 200);
    ASSERT_TRUE(editor.isReady());
    EXPECT_TRUE(repeatUntil(
        [&]
        {
            editor.openMainMenu(pointer);
            pointer.click(editor.bounds().getPosition() + scaling175At200);
        },
        [&] { return editor.bounds().getWidth() == 1057; }));
}

// At 200 % on a 1280 x 720 screen the first column cannot hold "SCALING" too: it starts the second
// column, where its "175%" lies, and no column scrolls.
TEST_F(BuiltEditorTest, OnA720PixelScreenEachColumnOfTheMainMenuFitsTheScreen)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    // The plugin's JUCE reads the displays when it starts: the instance loaded before goes first.
    plugin.reset();
    ScopedScreenSize const screen(1280, 720);
    ASSERT_TRUE(screen.isSet());
    juce::String error;
    plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(plugin, nullptr) << error;
    EditorAtZoom editor(*plugin, 200);
    ASSERT_TRUE(editor.isReady());

    editor.openMainMenu(pointer);
    // The root window stays 800 pixels high; the picture ends where the screen does.
    auto const shown = editor.picture(menuRoom);
    EXPECT_TRUE(
        ScreenCapture::savePng(shown.getClippedImage({shown.getWidth(), 720 - editor.bounds().getY()}),
                               EditorScreenshot::fileFor(screenshots(), 200, "main-menu-1280x720")));
    EXPECT_TRUE(repeatUntil(
        [&]
        {
            editor.openMainMenu(pointer);
            pointer.click(editor.bounds().getPosition() + scaling175At200On720);
        },
        [&] { return editor.bounds().getWidth() == 1057; }));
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
        juce::String const garbage("These bytes are no state of this plugin.");
        auto const broken = ProductChunk::intoVst3State(
            state, juce::MemoryBlock(garbage.toRawUTF8(), garbage.getNumBytesAsUTF8()));
        ASSERT_FALSE(broken.isEmpty());
        plugin->setStateInformation(broken.getData(), static_cast<int>(broken.getSize()));

        // The backdrop darkens the whole editor and the panel covers its middle.
        auto const dialogShown = [&](juce::Image const& after) {
            return changedPixels(before, after, scaled({150, 120, 300, 60}, zoom)) > 10000 * zoom / 100;
        };
        auto const after = editor.pictureOnceItShows(dialogShown, stretched(3000));
        EXPECT_TRUE(
            ScreenCapture::savePng(after, EditorScreenshot::fileFor(screenshots(), zoom, "failure-dialog")));
        EXPECT_GT(changedPixels(before, after, scaled({150, 120, 300, 60}, zoom)), 10000 * zoom / 100)
            << zoom;
    }
}

namespace
{
juce::AudioProcessorParameter* mixOf(juce::AudioPluginInstance& plugin)
{
    auto const parameters = plugin.getParameters();
    return *std::find_if(parameters.begin(), parameters.end(),
                         [](auto const* parameter) { return parameter->getName(64) == "Mix"; });
}

// Right of the editor and below it, where JUCE's file dialog covers the screen while it is open.
juce::Rectangle<int> const fileDialogProbe{700, 400, 500, 300};

// Whether what the probe shows changed from the picture.
bool changedFrom(juce::Image const& picture, juce::Rectangle<int> probe)
{
    return changedPixels(picture, ScreenCapture::capture(probe), picture.getBounds()) > 0;
}

// Picks the main menu's "Load FXP" or "Save FXP", the third and the fourth row the keys reach after the
// trigger section's two, until the chooser has started. A menu that opens while the host's window still takes
// the focus closes at once: it is opened again. Whether the chooser started.
bool startPresetChooser(EditorAtZoom const& editor, PointerEvents& pointer, KeyEvents& keys, bool load,
                        std::function<bool()> const& started)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        editor.openMainMenu(pointer);
        for (int row = 0; row < (load ? 3 : 4); ++row)
        {
            keys.tap(XK_Down);
            HostedEditor::runFor(100);
        }
        keys.tap(XK_Return);
        if (HostedEditor::runUntil(started, stretched(5000)))
            return true;
    }
    return false;
}

// Opens JUCE's file dialog through "Load FXP" or "Save FXP". Whether the dialog showed.
bool openPresetDialog(EditorAtZoom const& editor, PointerEvents& pointer, KeyEvents& keys, bool load)
{
    auto const withoutDialog = ScreenCapture::capture(fileDialogProbe);
    return startPresetChooser(editor, pointer, keys, load,
                              [&] { return changedFrom(withoutDialog, fileDialogProbe); });
}
} // namespace

// Documents made to exhaust the stack or the memory, restored as the host's chunk or loaded with "Load FXP"
// through JUCE's file dialog, show the very failure text a plainly damaged document shows and leave the
// instance as it was.
TEST_F(BuiltEditorTest, HostileDocumentsShowTheFailureTextOfADamagedOneAndChangeNothing)
{
    using namespace HostileDocuments;
    PointerEvents pointer;
    KeyEvents keys;
    ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
    auto* const mix = mixOf(*plugin);
    mix->setValueNotifyingHost(0.4f);
    juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    juce::StringPairArray preferences;
    preferences.set("FxpDirectory", folder.getFile().getFullPathName());

    // The failure dialog's panel. What moves behind it shows through by a level or two.
    juce::Rectangle<int> const failurePanel{100, 70, 400, 155};
    int const panelBleed = 4;
    auto const shownAfter = [&](std::function<void(EditorAtZoom&)> const& load)
    {
        EditorAtZoom editor(*plugin, 100, preferences);
        EXPECT_TRUE(editor.isReady());
        load(editor);
        EXPECT_TRUE(untilStill(editor, failurePanel));
        return editor.picture();
    };
    auto const restored = [&](juce::MemoryBlock const& document)
    {
        return [&, chunk = packed(document)](EditorAtZoom&)
        {
            auto const hostState = Vst3ComponentState::asHostState(chunk);
            plugin->setStateInformation(hostState.getData(), static_cast<int>(hostState.getSize()));
        };
    };
    // The folder holds the one preset, which the file list's first row then shows.
    auto const loadedFromFile = [&](juce::MemoryBlock const& document)
    {
        auto const preset = asFxp(packed(document));
        for (auto const& file : folder.getFile().findChildFiles(juce::File::findFiles, false))
            file.deleteFile();
        EXPECT_TRUE(
            folder.getFile().getChildFile("preset.fxp").replaceWithData(preset.getData(), preset.getSize()));
        return [&](EditorAtZoom& editor)
        {
            EXPECT_TRUE(openPresetDialog(editor, pointer, keys, true));
            HostedEditor::runFor(700);
            // The window manager shows JUCE's dialog over the whole screen: a click on the list's first row
            // chooses the file, Return presses "Open".
            pointer.click({100, 94});
            HostedEditor::runFor(300);
            keys.tap(XK_Return);
        };
    };

    auto const clean = shownAfter([](EditorAtZoom&) {});
    auto const damaged = shownAfter(restored(unclosed()));
    EXPECT_GT(changedPixels(clean, damaged, {150, 120, 300, 60}), 10000) << "the failure dialog";
    for (auto const& [name, document] :
         {std::pair{"quote-in-tag", deepBehindAQuoteInATag()},
          std::pair{"unquoted-value", deepBehindAnUnquotedValue()},
          std::pair{"overlong-brackets", deepBehindOverlongBrackets()}, std::pair{"wide", wide()}})
    {
        auto const shown = shownAfter(restored(document));
        EXPECT_TRUE(ScreenCapture::savePng(shown, EditorScreenshot::fileFor(screenshots(), 100, name)));
        EXPECT_EQ(changedPixels(damaged, shown, failurePanel, panelBleed), 0) << name;
        EXPECT_NEAR(mix->getValue(), 0.4f, 1e-6f) << name;
    }

    auto const damagedFile = shownAfter(loadedFromFile(unclosed()));
    auto const hostileFile = shownAfter(loadedFromFile(deepBehindAQuoteInATag()));
    EXPECT_TRUE(
        ScreenCapture::savePng(hostileFile, EditorScreenshot::fileFor(screenshots(), 100, "hostile-fxp")));
    EXPECT_TRUE(
        ScreenCapture::savePng(damagedFile, EditorScreenshot::fileFor(screenshots(), 100, "damaged-fxp")));
    EXPECT_GT(changedPixels(clean, damagedFile, {150, 120, 300, 60}), 10000) << "the failure dialog";
    EXPECT_EQ(changedPixels(damagedFile, hostileFile, failurePanel, panelBleed), 0);
    EXPECT_NEAR(mix->getValue(), 0.4f, 1e-6f);
    folder.getFile().deleteRecursively();
}

namespace
{
// The state document's root property that names its program, as a preset file names it.
juce::Identifier const programNameMarker{"ProgramName"};

juce::ValueTree withProgramName(juce::ValueTree document, juce::String const& name)
{
    document.setProperty(programNameMarker, name, nullptr);
    return document;
}

// A value of the plugin's preferences file as it stands.
juce::String storedPreference(juce::String const& key)
{
    auto const plist = juce::parseXML(PluginPreferences().getFile());
    auto const* dict = plist != nullptr ? plist->getChildByName("dict") : nullptr;
    if (dict == nullptr)
        return {};
    for (auto const* child : dict->getChildIterator())
        if (child->hasTagName("key") && child->getAllSubText() == key && child->getNextElement() != nullptr)
            return child->getNextElement()->getAllSubText();
    return {};
}

// A preset folder that the preferences to write remember, and the hosted instance's state as it started,
// under whose document the program can be renamed. The folder goes with this.
struct PresetFolder
{
    explicit PresetFolder(juce::AudioPluginInstance& hosted) : plugin(hosted)
    {
        folder.createDirectory();
        preferences.set("FxpDirectory", folder.getFullPathName());
        plugin.getStateInformation(fresh);
        document = ProductChunk::unpack(ProductChunk::ofVst3State(fresh));
    }
    ~PresetFolder() { folder.deleteRecursively(); }
    PresetFolder(PresetFolder const&) = delete;
    PresetFolder& operator=(PresetFolder const&) = delete;

    bool isReady() const { return folder.isDirectory() && document.isValid(); }
    // Gives the program the name, as a host restoring a state does. Whether it took it.
    bool nameProgram(juce::String const& name) const
    {
        auto const named = ProductChunk::intoVst3State(
            fresh, ProductChunk::pack(withProgramName(document.createCopy(), name)));
        plugin.setStateInformation(named.getData(), static_cast<int>(named.getSize()));
        return HostedEditor::runUntil(
            [&] { return ProductChunk::documentOf(plugin)[programNameMarker].toString() == name; },
            stretched(3000));
    }

    juce::AudioPluginInstance& plugin;
    juce::TemporaryFile const temporary;
    juce::File const folder = temporary.getFile();
    juce::StringPairArray preferences;
    juce::MemoryBlock fresh;
    juce::ValueTree document;
};
} // namespace

// Pressing Save on the proposal writes into the stored folder, which stays the one remembered, also for a
// program name whose "~" the dialog would read as a home folder.
TEST_F(BuiltEditorTest, SaveFxpWritesAPresetThroughJucesOwnFileDialog)
{
    PointerEvents pointer;
    KeyEvents keys;
    ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
    PresetFolder const presets(*plugin);
    ASSERT_TRUE(presets.isReady());
    auto const& folder = presets.folder;

    struct Case
    {
        char const* programName;
        char const* fileName;
    };
    for (auto const& c : {Case{"Init", "Untitled.fxp"}, Case{"~Deep Kick", "Deep Kick.fxp"},
                          Case{"~", "Untitled.fxp"}, Case{"~root", "root.fxp"}})
    {
        SCOPED_TRACE(c.programName);
        ASSERT_TRUE(presets.nameProgram(c.programName));
        EditorAtZoom editor(*plugin, 100, presets.preferences);
        ASSERT_TRUE(editor.isReady());

        ASSERT_TRUE(openPresetDialog(editor, pointer, keys, false));
        auto const saved = folder.getChildFile(c.fileName);
        // JUCE's dialog proposes the program's file in the stored folder; Return confirms it once the dialog
        // has the keyboard.
        for (int attempt = 0; attempt < 5 && !saved.existsAsFile(); ++attempt)
        {
            HostedEditor::runFor(700);
            keys.tap(XK_Return);
            HostedEditor::runUntil([&] { return saved.existsAsFile(); }, 300);
        }
        juce::StringArray listed;
        for (auto const& file :
             folder.findChildFiles(juce::File::findFiles | juce::File::ignoreHiddenFiles, false, "*.fxp"))
            listed.add(file.getFileName());
        EXPECT_EQ(listed, juce::StringArray(c.fileName))
            << "the folder's list: " << listed.joinIntoString(", ");
        EXPECT_EQ(storedPreference("FxpDirectory"), folder.getFullPathName());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(saved.loadFileAsData(bytes));
        ASSERT_GT(bytes.getSize(), 160u);
        EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()), 4), "CcnK");
        EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()) + 160, 5), "#zip#");
        saved.deleteFile();
    }
}

namespace
{
// Where JUCE's file dialog, which the window manager shows over the whole screen, has its file box and the
// first row of its file list.
juce::Rectangle<int> const fileBox{44, 729, 1210, 16};
constexpr juce::Point<int> firstListedFile{100, 94};
constexpr juce::Point<int> newFolderButton{67, 776};
// The dialog's buttons, which the question for a new folder's name covers, and that question's name box.
juce::Rectangle<int> const folderNameProbe{1095, 760, 175, 35};
juce::Rectangle<int> const folderNameBox{40, 92, 270, 16};
// Where a dialog covers the middle of the editor at 100 %.
juce::Rectangle<int> const questionPanel{150, 120, 300, 60};
// Across the buttons of the replace question ("Replace", "Cancel") and of a failure ("OK"), each as far above
// the panel's bottom; left of the failure's one button, inside "Replace".
std::array<int, 2> const questionButtonsX{246, 352};
constexpr int failureButtonX = 299;
constexpr int buttonsAboveBottom = 37;
constexpr int replaceOnlyX = 210;

// The rows of the dialog panel over the editor's middle, read down the panel's plain left margin.
juce::Range<int> panelRows(juce::Image const& picture, int zoom)
{
    auto const x = 100 * zoom / 100;
    auto const middle = 154 * zoom / 100;
    auto const panel = picture.getPixelAt(x, middle);
    auto top = middle;
    auto bottom = middle;
    while (top > 0 && picture.getPixelAt(x, top - 1) == panel)
        --top;
    while (bottom + 1 < picture.getHeight() && picture.getPixelAt(x, bottom + 1) == panel)
        ++bottom;
    return {top, bottom + 1};
}

int buttonsY(juce::Image const& dialog)
{
    return panelRows(dialog, 100).getEnd() - buttonsAboveBottom;
}

// The replace question has two buttons, a failure one in the middle.
bool isQuestion(juce::Image const& dialog)
{
    auto const y = buttonsY(dialog);
    return dialog.getPixelAt(replaceOnlyX, y) != dialog.getPixelAt(100, y);
}

// Whether two failures give one reason, their last lines above their button, whatever path the lines above
// name. The panel's shading at the text's left edge follows the text's width by a level.
bool sameReason(juce::Image const& failure, juce::Image const& other)
{
    auto const reasonOf = [](juce::Image const& shown) {
        return shown.getClippedImage({150, buttonsY(shown) - 72, 300, 34});
    };
    return changedPixels(reasonOf(failure), reasonOf(other), {0, 0, 300, 34}, 8) == 0;
}

// Clicks once or twice in a row, as fast as a user's double click.
void clickTimes(PointerEvents& pointer, juce::Point<int> screenPosition, int times)
{
    for (int click = 0; click < times; ++click)
    {
        pointer.click(screenPosition);
        HostedEditor::runFor(60);
    }
}

// Once a chooser has handed over its choice: the button pressed in the replace question (-1: none is shown;
// the question is saved as the screenshot, if one is named), then whether a failure shows, which its button
// closes. What did not go so, else nothing. The editor's dialogs, as they showed, go to the list given.
juce::String answerEditorDialogs(EditorAtZoom const& editor, PointerEvents& pointer,
                                 juce::Image const& withoutQuestion, int answer, bool fails,
                                 juce::File const& screenshot, std::vector<juce::Image>* shownDialogs)
{
    auto const dialogShows = [&](juce::Image const& shown)
    { return changedPixels(withoutQuestion, shown, questionPanel) > 10000; };
    // Once a dialog begins to show, the picture of it drawn whole.
    auto const shownWhole = [&](juce::Image const& shown)
    { return dialogShows(shown) && untilStill(editor, questionPanel) ? editor.picture() : shown; };
    // Clicks the dialog's button until the dialog shown is gone.
    auto const closeWith = [&](juce::Image const& dialog, int x)
    {
        auto const button = editor.onScreen({x, buttonsY(dialog)});
        return repeatUntil([&] { pointer.click(button); },
                           [&] { return changedPixels(dialog, editor.picture(), questionPanel) > 1000; });
    };
    if (answer >= 0)
    {
        auto const question = shownWhole(editor.pictureOnceItShows(dialogShows, stretched(3000)));
        if (!dialogShows(question) || !isQuestion(question))
            return "no replace question";
        if (screenshot != juce::File())
            EXPECT_TRUE(ScreenCapture::savePng(question, screenshot));
        if (shownDialogs != nullptr)
            shownDialogs->push_back(question);
        if (!closeWith(question, questionButtonsX[static_cast<size_t>(answer)]))
            return "the replace question stayed open";
    }
    if (!fails)
        return {};
    auto const isFailure = [&](juce::Image const& shown) { return dialogShows(shown) && !isQuestion(shown); };
    auto const failure = shownWhole(editor.pictureOnceItShows(isFailure, stretched(3000)));
    if (!isFailure(failure))
        return dialogShows(failure) ? "a replace question, not the failure" : "no failure";
    if (shownDialogs != nullptr)
        shownDialogs->push_back(failure);
    if (!closeWith(failure, failureButtonX))
        return "the failure stayed open";
    return {};
}

// One use of a preset dialog: "Load FXP" or "Save FXP"; a folder made with "New Folder"; the list's first
// row clicked (twice: then double-clicked, which closes the dialog); a name typed into the file box (after
// the clicked row's name, less as many of its last characters as erased says), else the proposal or the
// list's first file; Return; then the button pressed in the replace question (-1: none is shown); then
// whether a failure shows, which its button closes.
struct PresetDialogStep
{
    bool load;
    juce::String typed;
    int answer = -1;
    juce::String newFolder;
    bool fails = false;
    int listedClicks = 0;
    int erased = 0;
};

// Runs the step; what did not go as the step says, else nothing. The editor's dialogs, as they showed, go
// to the list given.
juce::String runPresetDialogStep(EditorAtZoom const& editor, PointerEvents& pointer, KeyEvents& keys,
                                 PresetDialogStep const& step, juce::File const& screenshot,
                                 std::vector<juce::Image>* shownDialogs = nullptr)
{
    auto const withoutDialog = ScreenCapture::capture(fileDialogProbe);
    auto const withoutQuestion = editor.picture();
    auto const dialogShown = [&] { return changedFrom(withoutDialog, fileDialogProbe); };
    if (!openPresetDialog(editor, pointer, keys, step.load))
        return "the dialog did not show";
    // The dialog takes the keyboard a moment after it shows. A click or typing that comes while it still
    // lists the folder or takes the focus is lost: it is repeated until the file box shows it.
    HostedEditor::runFor(700);
    if (step.newFolder.isNotEmpty())
    {
        auto const unasked = ScreenCapture::capture(folderNameProbe);
        pointer.click(newFolderButton);
        if (!HostedEditor::runUntil([&] { return changedFrom(unasked, folderNameProbe); }, stretched(3000)))
            return "no new folder's name was asked";
        HostedEditor::runFor(700);
        auto const emptyName = ScreenCapture::capture(folderNameBox);
        if (!repeatUntil(
                [&]
                {
                    pointer.click(folderNameBox.getCentre());
                    HostedEditor::runFor(300);
                    keys.type(step.newFolder);
                },
                [&] { return changedFrom(emptyName, folderNameBox); }))
            return "the new folder's name box did not take the name";
        HostedEditor::runFor(300);
        keys.tap(XK_Return);
        if (!HostedEditor::runUntil([&] { return !changedFrom(unasked, folderNameProbe); }, stretched(3000)))
            return "the new folder's name stayed asked";
    }
    auto box = ScreenCapture::capture(fileBox);
    auto const boxChanged = [&] { return changedFrom(box, fileBox); };
    if (step.listedClicks > 0)
    {
        if (!repeatUntil([&] { pointer.click(firstListedFile); }, boxChanged))
            return "the list's first row was not taken";
        HostedEditor::runFor(700);
        box = ScreenCapture::capture(fileBox);
        if (step.listedClicks == 2)
            clickTimes(pointer, firstListedFile, 2);
    }
    auto const edited = step.typed.isNotEmpty() || step.erased > 0;
    if (edited)
    {
        // The click selects the box's text, which the typing replaces, or follows once End has gone past it.
        if (!repeatUntil(
                [&]
                {
                    pointer.click(fileBox.getCentre());
                    HostedEditor::runFor(300);
                    if (step.listedClicks > 0)
                        keys.tap(XK_End);
                    for (int erase = 0; erase < step.erased; ++erase)
                        keys.tap(XK_BackSpace);
                    keys.type(step.typed);
                },
                boxChanged))
            return "the file box did not take the name";
    }
    else if (step.load && step.listedClicks == 0 &&
             !repeatUntil([&] { pointer.click(firstListedFile); }, boxChanged))
    {
        return "the list's first file was not taken";
    }
    HostedEditor::runFor(300);
    if (step.listedClicks == 2)
    {
        if (!HostedEditor::runUntil([&] { return !dialogShown(); }, stretched(3000)))
            return "the double click left the dialog open";
    }
    else if (edited)
    {
        // The box has the keyboard: one Return takes the name, and the dialog closes unless it asks about the
        // file itself. A name with a folder in it first opens that folder, leaving the name alone in the box.
        for (int press = 0; press < (step.typed.containsChar('/') ? 2 : 1); ++press)
        {
            keys.tap(XK_Return);
            HostedEditor::runFor(700);
        }
        if (!HostedEditor::runUntil([&] { return !dialogShown(); }, stretched(3000)))
            return "the dialog stayed open: it asked a question of its own";
    }
    else if (!repeatUntil([&] { keys.tap(XK_Return); }, [&] { return !dialogShown(); }))
    {
        return "the dialog stayed open";
    }
    return answerEditorDialogs(editor, pointer, withoutQuestion, step.answer, step.fails, screenshot,
                               shownDialogs);
}

// The process's working folder is that folder while this lives.
class WorkingFolder
{
public:
    explicit WorkingFolder(juce::File const& folder) { folder.setAsCurrentWorkingDirectory(); }
    ~WorkingFolder() { previous.setAsCurrentWorkingDirectory(); }
    WorkingFolder(WorkingFolder const&) = delete;
    WorkingFolder& operator=(WorkingFolder const&) = delete;

private:
    juce::File const previous = juce::File::getCurrentWorkingDirectory();
};

// The file of that name in the folder (getChildFile takes a name starting with "~" for a home path).
juce::File fileIn(juce::File const& folder, juce::String const& name)
{
    return juce::File(folder.getFullPathName() + "/" + name);
}

juce::StringArray sortedNames(juce::Array<juce::File> const& files)
{
    juce::StringArray names;
    for (auto const& file : files)
        names.add(file.getFileName());
    names.sort(false);
    return names;
}
} // namespace

// What the user picks in JUCE's own dialog is what is written or read, in the folder shown, and a file the
// user did not pick is replaced only once the user says so. Each row starts with the preset files named, each
// holding a program of the name beside it, and the live program's name; it ends with the files the steps
// wrote beside them, which keep their bytes, and the live program's name.
TEST_F(BuiltEditorTest, PresetDialogsWriteAndReadTheFilePickedInTheFolderShown)
{
    PointerEvents pointer;
    KeyEvents keys;
    ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
    PresetFolder const presets(*plugin);
    juce::TemporaryFile const elsewhere;
    ASSERT_TRUE(presets.isReady() && elsewhere.getFile().createDirectory());
    auto const& folder = presets.folder;
    // A name the dialog reads as a home path lands in the working folder.
    WorkingFolder const working(elsewhere.getFile());

    auto const longest = juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 126);
    // U+FFFD in UTF-8, the character that a listing shows for a stray byte.
    auto const replacementName = juce::String::fromUTF8("a\xEF\xBF\xBD") + "b";
    struct Row
    {
        char const* what;
        std::map<juce::String, juce::String> presets;
        juce::String programName;
        std::vector<PresetDialogStep> steps;
        juce::StringArray written;
        juce::String programNameAfter;
    };
    Row const rows[] = {
        {"a typed name of a preset there, cancelled",
         {{"Existing.fxp", "Existing"}},
         "Mine",
         {{false, "Existing", 1}},
         {},
         "Mine"},
        {"a typed name of a preset there, replaced",
         {{"Existing.fxp", "Existing"}},
         "Mine",
         {{false, "Existing", 0}},
         {"Existing.fxp"},
         "Mine"},
        {"the longest proposal, saved and loaded back",
         {},
         longest,
         {{false, {}}, {true, {}}},
         {longest.dropLastCharacters(1) + ".fxp"},
         longest},
        {"a listed \"~\" file, then the proposal",
         {{"~Listed.fxp", "Listed"}},
         "Mine",
         {{true, {}}, {false, {}}},
         {"Listed.fxp"},
         "Listed"},
        {"a typed \"~\" name", {}, "Mine", {{false, "~typed.fxp"}}, {"~typed.fxp"}, "Mine"},
        {"a program named by spaces", {}, "   ", {{false, {}}}, {"Untitled.fxp"}, "   "},
        {"a program named by a space and \"~\"",
         {},
         " ~lead space",
         {{false, {}}},
         {"lead space.fxp"},
         " ~lead space"},
        {"a new folder's \"~\" name, then the proposal",
         {},
         "Mine",
         {{false, {}, -1, "~made"}},
         {"Mine.fxp"},
         "Mine"},
        {"a program named with U+FFFD, saved and loaded back",
         {},
         replacementName,
         {{false, {}}, {true, {}}},
         {replacementName + ".fxp"},
         replacementName},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (auto const& file : folder.findChildFiles(juce::File::findFilesAndDirectories, false))
            ASSERT_TRUE(file.deleteRecursively());
        std::map<juce::String, juce::MemoryBlock> placed;
        for (auto const& [fileName, programName] : row.presets)
        {
            auto const& bytes = placed[fileName] = HostileDocuments::asFxp(
                ProductChunk::pack(withProgramName(presets.document.createCopy(), programName)));
            ASSERT_TRUE(fileIn(folder, fileName).replaceWithData(bytes.getData(), bytes.getSize()));
        }
        ASSERT_TRUE(presets.nameProgram(row.programName));
        EditorAtZoom editor(*plugin, 100, presets.preferences);
        ASSERT_TRUE(editor.isReady());

        for (auto const& step : row.steps)
        {
            // The load shows in the program's name.
            if (step.load)
                ASSERT_TRUE(presets.nameProgram("Before the load"));
            auto const failed =
                runPresetDialogStep(editor, pointer, keys, step,
                                    EditorScreenshot::fileFor(screenshots(), 100, "replace-fxp-question"));
            if (failed.isNotEmpty())
            {
                ADD_FAILURE() << (step.load ? "Load FXP: " : "Save FXP: ") << failed;
                break;
            }
        }

        // What is not yet as the row ends: nothing, once the instance has done what was asked.
        auto const mismatch = [&]() -> juce::String
        {
            juce::StringArray expected(row.written);
            for (auto const& [fileName, bytes] : placed)
                expected.addIfNotAlreadyThere(fileName);
            juce::StringArray madeFolders;
            for (auto const& step : row.steps)
                if (step.newFolder.isNotEmpty())
                    madeFolders.add(step.newFolder);
            expected.addArray(madeFolders);
            expected.sort(false);
            auto const listed =
                sortedNames(folder.findChildFiles(juce::File::findFilesAndDirectories, false));
            if (listed != expected)
                return "the folder holds: " + listed.joinIntoString(", ");
            for (auto const& name : madeFolders)
                if (!fileIn(folder, name).isDirectory())
                    return name + " is no folder";
            for (auto const& fileName : expected)
            {
                if (madeFolders.contains(fileName))
                    continue;
                juce::MemoryBlock bytes;
                fileIn(folder, fileName).loadFileAsData(bytes);
                auto const kept = placed.count(fileName) != 0 && bytes == placed.at(fileName);
                auto const* data = static_cast<char const*>(bytes.getData());
                auto const isPreset = bytes.getSize() > 165 && juce::String(data, 4) == "CcnK" &&
                                      juce::String(data + 160, 5) == "#zip#";
                if (!row.written.contains(fileName) && !kept)
                    return fileName + " was changed";
                if (row.written.contains(fileName) && (kept || !isPreset))
                    return fileName + " was not written";
            }
            auto const strays =
                sortedNames(elsewhere.getFile().findChildFiles(juce::File::findFilesAndDirectories, true));
            if (!strays.isEmpty())
                return "written elsewhere: " + strays.joinIntoString(", ");
            if (storedPreference("FxpDirectory") != folder.getFullPathName())
                return "the preset folder became " + storedPreference("FxpDirectory");
            auto const programName = ProductChunk::documentOf(*plugin)[programNameMarker].toString();
            if (programName != row.programNameAfter)
                return "the program is named " + programName;
            return {};
        };
        HostedEditor::runUntil([&] { return mismatch().isEmpty(); }, stretched(3000));
        EXPECT_EQ(mismatch(), "");
    }
    elsewhere.getFile().deleteRecursively();
}

namespace
{
// The failure dialog's panel over the editor.
juce::Rectangle<int> const failurePanelArea{150, 120, 300, 60};

// A preset that sets the mix to a quarter; the instance's mix is then set to three quarters.
juce::MemoryBlock quarterMixPreset(juce::AudioPluginInstance& plugin)
{
    auto* const mix = mixOf(plugin);
    mix->setValueNotifyingHost(0.25f);
    juce::MemoryBlock state;
    plugin.getStateInformation(state);
    mix->setValueNotifyingHost(0.75f);
    return HostileDocuments::asFxp(ProductChunk::ofVst3State(state));
}

void place(std::string const& path, juce::MemoryBlock const& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(static_cast<char const*>(bytes.getData()), static_cast<std::streamsize>(bytes.getSize()));
}

// The editor once a failure dialog has come over the picture and come to rest.
juce::Image failureShown(EditorAtZoom const& editor, juce::Image const& withoutFailure)
{
    editor.pictureOnceItShows([&](juce::Image const& shown)
                              { return changedPixels(withoutFailure, shown, failurePanelArea) > 10000; },
                              stretched(3000));
    untilStill(editor, failurePanelArea);
    return editor.picture();
}

// Opens "Load FXP" in JUCE's dialog, takes the list's row that many rows below the first with a click and the
// arrow key, and presses Return. What did not go so, else nothing.
juce::String openListedRow(EditorAtZoom const& editor, PointerEvents& pointer, KeyEvents& keys, int row)
{
    auto const withoutDialog = ScreenCapture::capture(fileDialogProbe);
    auto const dialogShown = [&] { return changedFrom(withoutDialog, fileDialogProbe); };
    if (!openPresetDialog(editor, pointer, keys, true))
        return "the dialog did not show";
    HostedEditor::runFor(700);
    auto const box = ScreenCapture::capture(fileBox);
    auto const boxChanged = [&] { return changedFrom(box, fileBox); };
    if (!repeatUntil([&] { pointer.click(firstListedFile); }, boxChanged))
        return "the list's first row was not taken";
    auto const firstRow = ScreenCapture::capture(fileBox);
    for (int down = 0; down < row; ++down)
    {
        keys.tap(XK_Down);
        HostedEditor::runFor(300);
    }
    if (row > 0 && !HostedEditor::runUntil([&] { return changedFrom(firstRow, fileBox); }, stretched(3000)))
        return "the row was not taken";
    if (!repeatUntil([&] { keys.tap(XK_Return); }, [&] { return !dialogShown(); }))
        return "the dialog stayed open";
    return {};
}

// Drives the preset dialogs with real pointer and key events; the preset's mix is a quarter, the instance's
// three quarters.
class BuiltEditorPresetTest : public BuiltEditorTest
{
protected:
    void SetUp() override
    {
        BuiltEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
        mix = mixOf(*plugin);
        preset = quarterMixPreset(*plugin);
    }

    PointerEvents pointer;
    KeyEvents keys;
    juce::AudioProcessorParameter* mix = nullptr;
    juce::MemoryBlock preset;
};
} // namespace

// A folder whose name is not UTF-8 (Latin-1, as old archives unpack) is listed with U+FFFD for its stray
// byte, a name it does not have on the disk: opening it tells why it cannot be opened. The preferences
// file cannot carry that name either: the remembered folder stays the one it was, and the file still reads
// back, every key with it.
TEST_F(BuiltEditorPresetTest, LoadFxpFromALatin1FolderThroughJucesOwnFileDialogKeepsThePreferencesReadable)
{
    juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    auto const latin1 = folder.getFile().getFullPathName().toStdString() + "/Presets \xA9 2009";
    ASSERT_TRUE(std::filesystem::create_directory(latin1));
    place(latin1 + "/preset.fxp", preset);
    juce::StringPairArray preferences;
    preferences.set("FxpDirectory", folder.getFile().getFullPathName());
    preferences.set("SnapToGridByDefault", "Yes");
    EditorAtZoom editor(*plugin, 100, preferences);
    ASSERT_TRUE(editor.isReady());

    auto const withoutFailure = editor.picture();
    EXPECT_EQ(openListedRow(editor, pointer, keys, 0), "");
    auto const told = failureShown(editor, withoutFailure);
    EXPECT_GT(changedPixels(withoutFailure, told, failurePanelArea), 10000) << "the user is told";
    EXPECT_NEAR(mix->getValue(), 0.75f, 1e-3f) << "the state stays as it was";

    juce::MemoryBlock bytes;
    ASSERT_TRUE(PluginPreferences().getFile().loadFileAsData(bytes));
    EXPECT_TRUE(juce::CharPointer_UTF8::isValidString(static_cast<char const*>(bytes.getData()),
                                                      static_cast<int>(bytes.getSize())))
        << "the reader takes only UTF-8";
    EXPECT_EQ(storedPreference("FxpDirectory"), folder.getFile().getFullPathName());
    EXPECT_EQ(storedPreference("SnapToGridByDefault"), "Yes");
    EXPECT_EQ(storedPreference("Scaling"), "100");
    std::error_code ignored;
    std::filesystem::remove_all(folder.getFile().getFullPathName().toStdString(), ignored);
}

// JUCE counted an overlong pair as one byte of a listed name and copied both: the listing overflowed the
// name and the host died. A folder and a preset so named sit beside an ordinary preset, which the list shows
// below them and loads.
TEST_F(BuiltEditorPresetTest, LoadFxpListsAFolderHoldingNamesWithOverlongPairsAndLoadsItsOtherPreset)
{
    juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    std::string overlong = folder.getFile().getFullPathName().toStdString() + "/p";
    for (int pair = 0; pair < 24; ++pair)
        overlong += "\xC0\xAF";
    ASSERT_TRUE(std::filesystem::create_directory(overlong));
    place(overlong + ".fxp", preset);
    place(folder.getFile().getFullPathName().toStdString() + "/q.fxp", preset);
    juce::StringPairArray preferences;
    preferences.set("FxpDirectory", folder.getFile().getFullPathName());
    EditorAtZoom editor(*plugin, 100, preferences);
    ASSERT_TRUE(editor.isReady());

    // The list goes by name: the folder, the preset named like it, then "q.fxp".
    EXPECT_EQ(openListedRow(editor, pointer, keys, 2), "");
    EXPECT_TRUE(
        HostedEditor::runUntil([&] { return std::abs(mix->getValue() - 0.25f) < 1e-3f; }, stretched(3000)))
        << "the preset is loaded";
    std::error_code ignored;
    std::filesystem::remove_all(folder.getFile().getFullPathName().toStdString(), ignored);
}

// A preset whose name is not UTF-8 is listed with U+FFFD for its stray bytes (JUCE listed a Latin-1 byte as
// another character, left out a name holding FF FE, whose first byte it took for the start of four, and cut
// an overlong pair to nothing): picked, it is not found under that name, and the user is told why, the
// instance left as it was.
TEST_F(BuiltEditorPresetTest, LoadFxpOfAPresetNamedInBytesThatAreNotUtf8TellsWhyItCannotBeOpened)
{
    struct Row
    {
        char const* what;
        std::string name;
        char const* screenshot; // none: no screenshot
    };
    Row const rows[]{
        {"Latin-1", "Presets \xA9 2009.fxp", "fxp-name-not-utf8"},
        {"FF FE", "Presets \xFF\xFE.fxp", nullptr},
        {"an overlong pair", "Presets \xC0\xAF.fxp", nullptr},
        {"255 bytes, three times as long decoded", std::string(251, '\xE9') + ".fxp", nullptr},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(row.what);
        juce::TemporaryFile folder;
        ASSERT_TRUE(folder.getFile().createDirectory());
        place(folder.getFile().getFullPathName().toStdString() + "/" + row.name, preset);
        juce::StringPairArray preferences;
        preferences.set("FxpDirectory", folder.getFile().getFullPathName());
        EditorAtZoom editor(*plugin, 100, preferences);
        ASSERT_TRUE(editor.isReady());

        auto const withoutFailure = editor.picture();
        EXPECT_EQ(openListedRow(editor, pointer, keys, 0), "");
        auto const told = failureShown(editor, withoutFailure);
        EXPECT_GT(changedPixels(withoutFailure, told, failurePanelArea), 10000) << "the user is told";
        if (row.screenshot != nullptr)
            EXPECT_TRUE(
                ScreenCapture::savePng(told, EditorScreenshot::fileFor(screenshots(), 100, row.screenshot)));
        EXPECT_NEAR(mix->getValue(), 0.75f, 1e-3f) << "the state stays as it was";
        EXPECT_EQ(storedPreference("FxpDirectory"), folder.getFile().getFullPathName());
        std::error_code ignored;
        std::filesystem::remove_all(folder.getFile().getFullPathName().toStdString(), ignored);
    }
}

// Real clicks on the product's controls reach the hosted instance's parameters and its sound.
TEST_F(BuiltEditorTest, ClicksOnTheWaveSelectorAndLoopLengthChangeTheHostedInstance)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    auto const input = steadyInput(static_cast<int>(sampleRate));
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
    juce::AudioBuffer<float> silence(2, blockSize);
    silence.clear();
    for (int turn = 0; turn < 40 && (index(3, 16) != 5 || index(1, 4) != 2); ++turn)
    {
        renderInBlocks(*plugin, playHead, silence, blockSize);
        HostedEditor::runFor(50);
    }
    EXPECT_EQ(index(3, 16), 5);
    EXPECT_EQ(index(1, 4), 2);

    HostPlayHead replay(sampleRate, 120.0, true);
    plugin->setPlayHead(&replay);
    auto const after = renderInBlocks(*plugin, replay, input, blockSize);
    EXPECT_GT(largestDifference(before, after), 0.05f);

    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}

namespace
{
constexpr juce::Point<int> halfBarButton{294 + 18, 8 + 9};

struct TimedSave
{
    juce::MemoryBlock componentState;
    double milliseconds = 0.0;
};

// Keeps the message thread busy in a posted task for that long and meanwhile runs the host's work on a
// thread of its own, as hosts that save and restore on other threads do. An open editor makes the host's
// message thread the plugin's.
void whileTheMessageThreadIsBusy(int milliseconds, std::function<void()> const& hostWork)
{
    std::atomic<bool> busy{false};
    std::atomic<bool> done{false};
    juce::MessageManager::callAsync(
        [&busy, milliseconds]
        {
            busy = true;
            // The busy spell is the situation under test, not a wait for something.
            juce::Thread::sleep(milliseconds);
        });
    std::thread host(
        [&]
        {
            while (!busy)
                juce::Thread::sleep(1);
            juce::Thread::sleep(100);
            hostWork();
            done = true;
        });
    HostedEditor::runUntil([&done] { return done.load(); }, milliseconds + 10000);
    host.join();
}

TimedSave timedSave(juce::AudioPluginInstance& plugin)
{
    TimedSave save;
    auto const start = juce::Time::getMillisecondCounterHiRes();
    save.componentState = Vst3ComponentState::save(plugin);
    save.milliseconds = juce::Time::getMillisecondCounterHiRes() - start;
    return save;
}

TimedSave saveFromAnotherThreadWhileTheMessageThreadIsBusy(juce::AudioPluginInstance& plugin)
{
    TimedSave save;
    whileTheMessageThreadIsBusy(3000, [&] { save = timedSave(plugin); });
    std::cout << "[ save while the message thread is busy: " << save.milliseconds << " ms ]" << std::endl;
    return save;
}

int loopLengthOf(juce::ValueTree const& document)
{
    return static_cast<int>(memberOf(document, "loopLength").getProperty("value", -1));
}
} // namespace

// The user's click is in a save that cannot reach the message thread, and comes back in a fresh instance.
TEST_F(BuiltEditorTest, AClickedValueIsInASaveFromAnotherThreadWhileTheMessageThreadIsBusy)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    auto* loopLength = plugin->getParameters()[1];
    editor.takeFocus(pointer);
    ASSERT_TRUE(repeatUntil([&] { pointer.click(editor.onScreen(halfBarButton)); },
                            [&] { return juce::roundToInt(loopLength->getValue() * 3.0f) == 2; }));

    auto const save = saveFromAnotherThreadWhileTheMessageThreadIsBusy(*plugin);
    // The bound the product promises a host's save, so it is not stretched.
    EXPECT_LT(save.milliseconds, 1000.0) << "no long wait for the message thread";
    EXPECT_EQ(loopLengthOf(ProductChunk::unpack(save.componentState)), 2) << "1/2";

    juce::String error;
    auto restored = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(restored, nullptr) << error;
    auto const hostState = Vst3ComponentState::asHostState(save.componentState);
    restored->setStateInformation(hostState.getData(), static_cast<int>(hostState.getSize()));
    HostedEditor::runUntil(
        [&] { return juce::roundToInt(restored->getParameters()[1]->getValue() * 3.0f) == 2; }, 1000);
    EXPECT_EQ(juce::roundToInt(restored->getParameters()[1]->getValue() * 3.0f), 2);
    EXPECT_EQ(loopLengthOf(ProductChunk::documentOf(*restored)), 2);
}

TEST_F(BuiltEditorTest, AFreshInstanceSavedFromAnotherThreadWhileTheMessageThreadIsBusyGivesTheDefaults)
{
    HostedEditor editor(*plugin);
    ASSERT_TRUE(editor.isOpen() && editor.settle());
    juce::String error;
    auto fresh = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(fresh, nullptr) << error;
    auto const save = saveFromAnotherThreadWhileTheMessageThreadIsBusy(*fresh);
    EXPECT_LT(save.milliseconds, 1000.0) << "no long wait for the message thread";
    ASSERT_TRUE(ProductChunk::unpack(save.componentState).isValid()) << "a document, not an empty chunk";

    // Restored into the instance with the editor, after its host changed every product parameter.
    auto const parameters = plugin->getParameters();
    std::vector<int> const bound{1, 3, 8, 9, 11};
    for (auto const index : bound)
        parameters[index]->setValueNotifyingHost(parameters[index]->getDefaultValue() < 0.5f ? 1.0f : 0.0f);
    HostedEditor::runFor(300);
    auto const hostState = Vst3ComponentState::asHostState(save.componentState);
    plugin->setStateInformation(hostState.getData(), static_cast<int>(hostState.getSize()));
    HostedEditor::runFor(300);
    for (auto const index : bound)
        EXPECT_NEAR(parameters[index]->getValue(), fresh->getParameters()[index]->getValue(), 1e-6f)
            << parameters[index]->getName(64);
}

// A host restores on one thread while its message thread is busy (as with a slow restore on another
// thread), then saves: the restore cannot wait that long for the message thread, yet every save after it
// returns the state it was given, before and after the message thread applies it.
TEST_F(BuiltEditorTest, ASaveAfterARestoreThatCouldNotReachTheMessageThreadReturnsTheRestoredState)
{
    HostedEditor editor(*plugin);
    ASSERT_TRUE(editor.isOpen() && editor.settle());
    auto document = ProductChunk::documentOf(*plugin);
    ASSERT_EQ(loopLengthOf(document), 1);
    memberOf(document, "loopLength").setProperty("value", 2, nullptr);
    auto const componentState = ProductChunk::pack(document);

    bool restored = false;
    TimedSave saveRightAfter;
    whileTheMessageThreadIsBusy(4000,
                                [&]
                                {
                                    restored = Vst3ComponentState::restore(*plugin, componentState);
                                    juce::Thread::sleep(100);
                                    saveRightAfter = timedSave(*plugin);
                                });
    EXPECT_TRUE(restored);
    EXPECT_EQ(loopLengthOf(ProductChunk::unpack(saveRightAfter.componentState)), 2) << "before it is applied";

    HostedEditor::runUntil(
        [&] { return juce::roundToInt(plugin->getParameters()[1]->getValue() * 3.0f) == 2; }, 1000);
    EXPECT_EQ(juce::roundToInt(plugin->getParameters()[1]->getValue() * 3.0f), 2) << "applied";
    auto const saveOnceApplied = saveFromAnotherThreadWhileTheMessageThreadIsBusy(*plugin);
    EXPECT_EQ(loopLengthOf(ProductChunk::unpack(saveOnceApplied.componentState)), 2) << "after it is applied";
    EXPECT_EQ(loopLengthOf(ProductChunk::documentOf(*plugin)), 2);
}

namespace
{
juce::Rectangle<int> waveEntry(int wave)
{
    return {216 + 48 * (wave / 2), wave % 2 == 0 ? 246 : 275, 45, 26};
}

// The heights a curve passes at evenly spread places across the width its pixels take in the area, from
// 0 at the lowest of them to 1 at the highest; empty without curve pixels.
std::vector<juce::Range<float>> heightProfile(juce::Image const& picture, juce::Rectangle<int> area,
                                              std::function<bool(juce::Colour)> const& isCurve, int places)
{
    auto first = area.getRight();
    auto last = area.getX() - 1;
    for (int x = area.getX(); x < area.getRight(); ++x)
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (isCurve(picture.getPixelAt(x, y)))
            {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    std::vector<juce::Range<float>> heights;
    if (last <= first)
        return heights;
    auto top = area.getBottom();
    auto bottom = area.getY();
    for (int place = 0; place < places; ++place)
    {
        auto const x = first + juce::roundToInt((last - first) * (place + 0.5f) / static_cast<float>(places));
        auto low = 0.0f;
        auto high = 0.0f;
        bool any = false;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (isCurve(picture.getPixelAt(x, y)))
            {
                auto const height = static_cast<float>(-y);
                low = any ? std::min(low, height) : height;
                high = any ? std::max(high, height) : height;
                any = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        heights.emplace_back(low, high);
    }
    auto const range = std::max(static_cast<float>(bottom - top), 1.0f);
    for (auto& height : heights)
        height = {(height.getStart() + static_cast<float>(bottom)) / range,
                  (height.getEnd() + static_cast<float>(bottom)) / range};
    return heights;
}

// The places where the heights one curve passes lie further than the tolerance from those the other
// passes there or at a neighbouring place (a steep edge may fall on either side of a place).
int placesApart(std::vector<juce::Range<float>> const& a, std::vector<juce::Range<float>> const& b,
                float tolerance)
{
    if (a.size() != b.size())
        return static_cast<int>(std::max(a.size(), b.size()));
    int apart = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        auto const near = [&](size_t j) { return j < b.size() && a[i].expanded(tolerance).intersects(b[j]); };
        apart += near(i) || (i > 0 && near(i - 1)) || near(i + 1) ? 0 : 1;
    }
    return apart;
}
} // namespace

// After a real click on each of the sixteen entries, the lit entry's preview has the height profile of
// the curve the wave display shows.
TEST_F(BuiltEditorTest, EachWavePreviewShowsTheCurveItsClickShowsInTheDisplayAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    // The display draws the curve in the accent; the lit entry draws it in black on the accent.
    auto const isDisplayCurve = [](juce::Colour c)
    { return c.getRed() > 200 && c.getGreen() > 160 && c.getBlue() < 130; };
    auto const isPreviewCurve = [](juce::Colour c) { return c.getBrightness() < 0.4f; };
    constexpr int places = 24;
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        editor.takeFocus(pointer);
        for (int wave = 15; wave >= 0; --wave)
        {
            auto const entry = waveEntry(wave);
            pointer.click(editor.onScreen(entry.getCentre()));
            HostedEditor::runFor(200);
            pointer.moveTo(editor.onScreen(backgroundSpot));
            EXPECT_TRUE(untilStill(editor, waveArea)) << wave;
            auto const picture = editor.picture();
            if (wave == 14)
                EXPECT_TRUE(ScreenCapture::savePng(
                    picture, EditorScreenshot::fileFor(screenshots(), zoom, "wave-previews")));
            auto const preview =
                heightProfile(picture, scaled(entry.reduced(4, 3), zoom), isPreviewCurve, places);
            auto const display = heightProfile(picture, scaled(waveArea, zoom), isDisplayCurve, places);
            ASSERT_EQ(preview.size(), static_cast<size_t>(places)) << "wave " << wave << " at " << zoom;
            EXPECT_LE(placesApart(preview, display, 0.15f), 1) << "wave " << wave << " at " << zoom;
        }
    }
}

TEST_F(BuiltEditorTest, TheWaveShowsAndItsBandSlidesUnderThePointerAtEachZoom)
{
    juce::Colour const accent{0xFFFFE12E};
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    plugin->prepareToPlay(sampleRate, blockSize);
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        editor.takeFocus(pointer);
        auto const plain = editor.picture();
        EXPECT_TRUE(ScreenCapture::savePng(plain, EditorScreenshot::fileFor(screenshots(), zoom, "wave-0")));
        // The first wave's curve: at full gain on its right half, near the top of the drawing area.
        bool curveShown = false;
        for (int y = 38; y < 46; ++y)
            curveShown |= plain.getPixelAt(500 * zoom / 100, y * zoom / 100) == accent;
        EXPECT_TRUE(curveShown) << zoom;

        // Over the wave area the band shows; its place is that of the wave's return.
        pointer.moveTo(editor.onScreen({290, 120}));
        auto const hovered =
            editor.pictureOnceItShows([&](juce::Image const& shown)
                                      { return changedPixels(plain, shown, scaled(waveArea, zoom)) > 1000; },
                                      3000);
        EXPECT_TRUE(ScreenCapture::savePng(hovered, EditorScreenshot::fileFor(screenshots(), zoom, "band")));
        EXPECT_GT(changedPixels(plain, hovered, scaled(waveArea, zoom)), 1000) << zoom;

        juce::MemoryBlock before;
        plugin->getStateInformation(before);
        auto const ducked = renderOneSecond(*plugin);
        EXPECT_TRUE(dragWith(editor, pointer, {290, 120}, {330, 120}, 20)) << zoom;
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
// The first wave without the points at these times, as deleted with mouse editing on.
juce::ValueTree withoutPointsAt(juce::ValueTree document, std::initializer_list<int> times)
{
    auto points = waveOf(document, 0).getChildWithProperty("id", "points");
    for (int i = points.getNumChildren(); --i >= 0;)
        if (int const x = points.getChild(i).getChildWithProperty("id", "x")["value"];
            std::find(times.begin(), times.end(), x) != times.end())
            points.removeChild(i, nullptr);
    return document;
}

// The first wave with the point at this time at another level.
juce::ValueTree withLevelAt(juce::ValueTree document, int time, float level)
{
    auto points = waveOf(document, 0).getChildWithProperty("id", "points");
    for (auto point : points)
        if (static_cast<int>(point.getChildWithProperty("id", "x")["value"]) == time)
            point.getChildWithProperty("id", "y").setProperty("value", level, nullptr);
    return document;
}
} // namespace

// A state whose first wave lacks points its band reads (one or all three) has other points at the band's
// indexes: it opens with no band, and a drag far right leaves the host's wave as it was. The reset brings the
// wave back whole, and with it the band of the whole wave: it shows under the pointer, and a drag far right
// stops at the band's limit as on a wave never touched. The host sees the slid wave. A state whose band point
// holds another level has its band at once: the drag gives the band its preset's level back, without a reset.
TEST_F(BuiltEditorTest,
       AStoredWaveSlidesAsTheWholeWaveWithABandLevelEditedAndAfterAResetWhenItLackedBandPoints)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    plugin->prepareToPlay(sampleRate, blockSize);
    juce::MemoryBlock fresh;
    plugin->getStateInformation(fresh);
    auto const document = ProductChunk::unpack(ProductChunk::ofVst3State(fresh));
    ASSERT_TRUE(document.isValid());
    auto const preset = waveOf(document, 0).createCopy();
    auto const firstWave = [&] { return waveOf(ProductChunk::documentOf(*plugin), 0); };
    juce::Point<int> const bandSpot{290, 120};
    juce::Point<int> const farRight{540, 120};

    auto const restore = [&](juce::ValueTree const& stored)
    {
        auto const state = ProductChunk::intoVst3State(fresh, ProductChunk::pack(stored));
        plugin->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
        return HostedEditor::runUntil([&] { return firstWave().isEquivalentTo(waveOf(stored, 0)); },
                                      stretched(3000));
    };
    ASSERT_TRUE(restore(document));
    juce::ValueTree untouchedDragged;
    {
        EditorAtZoom editor(*plugin, 100);
        ASSERT_TRUE(editor.isReady());
        editor.takeFocus(pointer);
        EXPECT_TRUE(dragWith(editor, pointer, bandSpot, farRight, 25));
        ASSERT_TRUE(
            HostedEditor::runUntil([&] { return !firstWave().isEquivalentTo(preset); }, stretched(2000)))
            << "the band slid";
        untouchedDragged = firstWave().createCopy();
    }

    struct Case
    {
        char const* what;
        juce::ValueTree stored;
        bool lacking;
        char const* picture;
    };
    for (auto const& c :
         {Case{"the point at 320", withoutPointsAt(document.createCopy(), {320}), true, nullptr},
          Case{"the band's three points", withoutPointsAt(document.createCopy(), {600, 1700, 320}), true,
               "band-after-reset"},
          Case{"the point at 320 at -0.8", withLevelAt(document.createCopy(), 320, -0.8f), false, nullptr}})
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(restore(c.stored));
        auto const stored = firstWave().createCopy();
        EditorAtZoom editor(*plugin, 100);
        ASSERT_TRUE(editor.isReady());
        editor.takeFocus(pointer);
        if (c.lacking)
        {
            EXPECT_TRUE(dragWith(editor, pointer, bandSpot, farRight, 25));
            EXPECT_FALSE(
                HostedEditor::runUntil([&] { return !firstWave().isEquivalentTo(stored); }, stretched(2000)))
                << "the wave is as it was stored";

            EXPECT_TRUE(restOn(pointer, editor.onScreen(resetButtonArea.getCentre())));
            // One click on a pointer at rest: the editor repaints all the while, and its click must not wait
            // for the pointer's next move.
            pointer.click(editor.onScreen(resetButtonArea.getCentre()));
            ASSERT_TRUE(
                HostedEditor::runUntil([&] { return firstWave().isEquivalentTo(preset); }, stretched(3000)))
                << "the wave is whole";
        }

        editor.takeFocus(pointer);
        EXPECT_TRUE(untilStill(editor, waveArea));
        auto const plain = editor.picture();
        pointer.moveTo(editor.onScreen(bandSpot));
        auto const hovered = editor.pictureOnceItShows(
            [&](juce::Image const& shown) { return changedPixels(plain, shown, waveArea) > 1000; },
            stretched(3000));
        if (c.picture != nullptr)
            EXPECT_TRUE(
                ScreenCapture::savePng(hovered, EditorScreenshot::fileFor(screenshots(), 100, c.picture)));
        EXPECT_GT(changedPixels(plain, hovered, waveArea), 1000) << "the band shows";

        EXPECT_TRUE(dragWith(editor, pointer, bandSpot, farRight, 25));
        EXPECT_TRUE(HostedEditor::runUntil([&] { return firstWave().isEquivalentTo(untouchedDragged); },
                                           stretched(2000)))
            << "the band stops at its limit";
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
juce::Rectangle<int> const midiButton{440, 8, 45, 19};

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
    editor.takeFocus(pointer);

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
    editor.takeFocus(pointer);
    // From SYNC, MIDI starts in one-shot: the phase slider shows its tab left of the end line.
    ASSERT_TRUE(clickUntilItShows(editor, pointer, midiButton));
    juce::MidiBuffer note;
    note.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
    // Each first pass takes in what the editor changed, the second is heard.
    renderOneSecond(*plugin, note);
    auto const before = renderOneSecond(*plugin, note);
    auto const endBefore = oneShotEndPhaseOf(ProductChunk::documentOf(*plugin), 0);
    ASSERT_FLOAT_EQ(endBefore, 0.984375f);

    // The tab: 19 x 16 at (P - 20, 13) in the wave area, P = 374 for this end phase.
    juce::Point<int> const tab{216 + 374 - 11, 33 + 21};
    EXPECT_TRUE(dragWith(editor, pointer, tab, tab - juce::Point<int>(300, 0), 30));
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

namespace
{
// Where every dialog darkens the editor, never under the main menu (at 200 % it reaches far left and
// down), away from the mix knob and from where the pointer rests: the band controls.
juce::Rectangle<int> const dialogProbe{10, 262, 180, 20};

// A main-menu row as the menu window shows it at 100 % and at 200 %, in screen pixels from the editor's
// top-left corner (the menu opens below its button and, at 200 %, in two columns).
struct MenuRow
{
    juce::Point<int> at100;
    juce::Point<int> at200;
};

MenuRow const midiTriggerOptions{{660, 110}, {560, 220}};
MenuRow const systemInformation{{655, 460}, {1035, 234}};
MenuRow const videoTutorials{{655, 422}, {1017, 158}};

// Opens the main menu and clicks the row, until a dialog shows (a menu may close at once while the host's
// window is still taking the focus). Whether a dialog showed.
bool chooseFromMainMenu(EditorAtZoom const& editor, PointerEvents& pointer, MenuRow const& row)
{
    editor.takeFocus(pointer);
    auto const before = editor.picture();
    return repeatUntil(
        [&]
        {
            editor.openMainMenu(pointer);
            pointer.click(editor.bounds().getPosition() + (editor.zoom == 200 ? row.at200 : row.at100));
        },
        [&] { return changedPixels(before, editor.picture(), scaled(dialogProbe, editor.zoom)) > 0; });
}

// The dialog lies 10 px inside the editor; its content starts 25 px right of the panel and 58 px below.
constexpr juce::Point<int> octaveBoxCentre{35 + 271 + 57, 68 + 28 + 21};
constexpr juce::Point<int> noteBoxCentre{35 + 389 + 35, 68 + 28 + 21};
constexpr juce::Point<int> doneButtonCentre{10 + 239 + 50, 10 + 237 + 13};
constexpr juce::Point<int> systemInformationOkCentre{280, 252};
juce::Rectangle<int> const dialogRows{35, 96, 459, 43};
} // namespace

TEST_F(BuiltEditorTest, TheTriggerMenusMidiItemOpensTheMidiSetupDialogAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        // Without a control under the pointer.
        editor.takeFocus(pointer);
        auto const before = editor.picture();
        ASSERT_TRUE(chooseFromMainMenu(editor, pointer, midiTriggerOptions)) << zoom;
        auto const shown = editor.picture();
        EXPECT_TRUE(
            ScreenCapture::savePng(shown, EditorScreenshot::fileFor(screenshots(), zoom, "midi-setup")));
        EXPECT_GT(changedPixels(before, shown, scaled(dialogRows, zoom)), 10000 * zoom / 100) << zoom;

        // Right of the mix knob, whose ring a partial repaint may antialias differently. Once the dialog is
        // gone a click there would reach a wave button.
        auto const dialogGone = [&]
        { return changedPixels(before, editor.picture(), scaled(dialogRows.withLeft(216), zoom)) == 0; };
        EXPECT_TRUE(repeatUntil(
            [&]
            {
                if (!dialogGone())
                    pointer.click(editor.onScreen(doneButtonCentre));
            },
            dialogGone))
            << zoom;
    }
}

TEST_F(BuiltEditorTest, TheHelpMenusSystemInformationItemOpensItsDialogAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        auto const before = editor.picture();
        ASSERT_TRUE(chooseFromMainMenu(editor, pointer, systemInformation)) << zoom;
        auto const shown = editor.picture();
        EXPECT_TRUE(ScreenCapture::savePng(
            shown, EditorScreenshot::fileFor(screenshots(), zoom, "system-information")));
        EXPECT_GT(changedPixels(before, shown, scaled({60, 80, 480, 150}, zoom)), 20000 * zoom / 100) << zoom;

        // The wheel brings the plugin's path into view, wrapped inside the value column.
        pointer.moveTo(editor.onScreen({300, 150}));
        HostedEditor::runFor(200);
        for (int notch = 0; notch < 2; ++notch)
        {
            pointer.press(5);
            pointer.release(5);
            HostedEditor::runFor(150);
        }
        EXPECT_TRUE(untilStill(editor, {60, 80, 480, 150}));
        auto const scrolled = editor.picture();
        EXPECT_TRUE(ScreenCapture::savePng(
            scrolled, EditorScreenshot::fileFor(screenshots(), zoom, "system-information-path")));
        EXPECT_GT(changedPixels(shown, scrolled, scaled({60, 80, 480, 150}, zoom)), 1000 * zoom / 100)
            << zoom;
    }
}

// Without any program that opens web addresses, "Video Tutorials..." tells so in the window, with the
// address.
TEST_F(BuiltEditorTest, AnAddressNoProgramCanOpenShowsAFailureText)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    juce::TemporaryFile emptyFolder;
    ASSERT_TRUE(emptyFolder.getFile().createDirectory());
    juce::String const path = std::getenv("PATH");
    setenv("PATH", emptyFolder.getFile().getFullPathName().toRawUTF8(), 1);
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    auto const before = editor.picture();
    EXPECT_TRUE(chooseFromMainMenu(editor, pointer, videoTutorials));
    setenv("PATH", path.toRawUTF8(), 1);
    // The failure dialog's panel covers the middle.
    auto const shown = editor.pictureOnceItShows(
        [&](juce::Image const& picture) {
            return changedPixels(before, picture, {150, 120, 300, 60}) > 10000;
        },
        3000);
    EXPECT_TRUE(ScreenCapture::savePng(shown, EditorScreenshot::fileFor(screenshots(), 100, "link-failed")));
    EXPECT_GT(changedPixels(before, shown, {150, 120, 300, 60}), 10000);
    emptyFolder.getFile().deleteRecursively();
}

namespace
{
MenuRow const checkForUpdates{{655, 441}, {1026, 196}};

int panelHeight(juce::Image const& picture, int zoom)
{
    return panelRows(picture, zoom).getLength();
}

// The failure text of a HELP row's address, with no program on the PATH that opens web addresses.
juce::Image failedAddress(juce::AudioPluginInstance& plugin, PointerEvents& pointer, int zoom,
                          MenuRow const& row)
{
    juce::TemporaryFile emptyFolder;
    if (!emptyFolder.getFile().createDirectory())
        return {};
    juce::String const path = std::getenv("PATH");
    setenv("PATH", emptyFolder.getFile().getFullPathName().toRawUTF8(), 1);
    EditorAtZoom editor(plugin, zoom);
    auto const before = editor.picture();
    auto const chosen = editor.isReady() && chooseFromMainMenu(editor, pointer, row);
    setenv("PATH", path.toRawUTF8(), 1);
    // The failure dialog's panel covers the middle.
    auto const shown = editor.pictureOnceItShows(
        [&](juce::Image const& picture) {
            return changedPixels(before, picture, scaled({150, 120, 300, 60}, zoom)) > 10000 * zoom / 100;
        },
        chosen ? 3000 : 0);
    emptyFolder.getFile().deleteRecursively();
    return chosen ? shown : juce::Image();
}
} // namespace

// "Check for Updates" opens an address whose version JUCE's line breaking cut off at the dialog's edge: it
// wraps inside the dialog instead, one line more than the tutorials' address, which fits on one.
TEST_F(BuiltEditorTest, TheUpdateAddressNoProgramCanOpenShowsWholeInItsFailureTextAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        auto const tutorials = failedAddress(*plugin, pointer, zoom, videoTutorials);
        auto const update = failedAddress(*plugin, pointer, zoom, checkForUpdates);
        ASSERT_TRUE(tutorials.isValid() && update.isValid()) << zoom;
        EXPECT_TRUE(ScreenCapture::savePng(
            update, EditorScreenshot::fileFor(screenshots(), zoom, "update-link-failed")));
        auto const oneLine = panelHeight(tutorials, zoom);
        EXPECT_GT(oneLine, 100 * zoom / 100) << zoom;
        EXPECT_GE(panelHeight(update, zoom), oneLine + 14 * zoom / 100) << zoom;
    }
}

namespace
{
juce::MemoryBlock bytesOf(juce::File const& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

// A preset file that the steps wrote: a preset, no longer the bytes placed there.
bool rewritten(juce::File const& file, juce::MemoryBlock const& placed)
{
    auto const bytes = bytesOf(file);
    auto const* data = static_cast<char const*>(bytes.getData());
    return bytes != placed && bytes.getSize() > 165 && juce::String(data, 4) == "CcnK" &&
           juce::String(data + 160, 5) == "#zip#";
}

std::filesystem::path pathOf(juce::File const& file)
{
    return file.getFullPathName().toStdString();
}
} // namespace

// Save FXP through JUCE's own dialog asks one question, about the file it writes, naming its folder; through
// a link to a file it writes the file linked, and a failure there names that file and the reason as a save
// straight to it does; a folder at the name, and a FIFO there or linked, fails without a question and stays;
// a line feed in the program's name stays out of the file's name. A failure text shows a path with brackets
// as whole as one without. A listed name that is not UTF-8 is told, and a name holding U+FFFD in UTF-8, of a
// folder or left in the file box, is a name like any other. Each row lays out the files (and, where it starts
// a fresh instance, the preferences file), runs its steps and checks what they left.
TEST_F(BuiltEditorTest, SaveFxpAsksOnceAboutTheFileItWritesAndAFailureShowsItsPathWhole)
{
    PointerEvents pointer;
    KeyEvents keys;
    ASSERT_TRUE(pointer.isAvailable() && keys.isAvailable());
    PresetFolder const presets(*plugin);
    ASSERT_TRUE(presets.isReady());
    auto const& folder = presets.folder;
    // Beside the preset folder, on a small file system of its own where the system lets the test mount one.
    auto const library = folder.getSiblingFile(folder.getFileName() + " library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    std::optional<ScopedFullFileSystem> libraryDisk(std::in_place, library.getFullPathName().toStdString());
    auto const real = library.getChildFile("Real.fxp");
    auto const linked = folder.getChildFile("Linked.fxp");
    auto const linkText = "../" + library.getFileName().toStdString() + "/Real.fxp";

    auto const presetNamed = [&](juce::String const& programName)
    {
        return HostileDocuments::asFxp(
            ProductChunk::pack(withProgramName(presets.document.createCopy(), programName)));
    };
    auto const realBytes = presetNamed("Real");
    auto const existingBytes = presetNamed("Existing");
    juce::MemoryBlock const plainBytes("no preset", 9);
    auto const place = [](juce::File const& file, juce::MemoryBlock const& bytes)
    {
        return file.getParentDirectory().createDirectory().wasOk() &&
               file.replaceWithData(bytes.getData(), bytes.getSize());
    };
    auto const linkStays = [&]
    {
        std::error_code error;
        return std::filesystem::is_symlink(pathOf(linked)) &&
               std::filesystem::read_symlink(pathOf(linked), error) == linkText;
    };
    auto const linkToReal = [&]
    {
        std::error_code error;
        std::filesystem::create_symlink(linkText, pathOf(linked), error);
        return place(real, realBytes) && ::chmod(pathOf(real).c_str(), 0640) == 0 && !error;
    };
    // The preferences file as a link into a folder of that name where a file stands: the system cannot follow
    // it, so the update check at the editor's start fails to store its time, naming the path.
    auto const preferencesLinkedInto = [&](juce::String const& name)
    {
        return [&, name]
        {
            auto const blocker = folder.getChildFile(name);
            auto const preferences = PluginPreferences().getFile();
            std::error_code error;
            std::filesystem::remove(pathOf(preferences), error);
            EXPECT_TRUE(blocker.replaceWithText("a file, no folder"));
            std::filesystem::create_symlink(pathOf(blocker) /
                                                "Tovrel 2 preferences, kept with the other dotfiles.plist",
                                            pathOf(preferences), error);
            EXPECT_FALSE(error) << error.message();
        };
    };
    auto const mode = [](juce::File const& file)
    {
        struct stat status
        {
        };
        return ::stat(pathOf(file).c_str(), &status) == 0 ? status.st_mode & 0777 : 0u;
    };
    auto const only = [&](juce::StringArray names)
    {
        names.sort(false);
        auto const listed = sortedNames(folder.findChildFiles(juce::File::findFilesAndDirectories, false));
        return listed == names ? juce::String() : "the folder holds: " + listed.joinIntoString(", ");
    };

    // A listed preset and a listed folder whose names are Latin-1, not UTF-8; a preset in that folder.
    std::string const latin1Preset = "Presets \xA9 2009.fxp";
    std::string const latin1Folder = "d\xE9";
    std::string const inLatin1Folder = latin1Folder + "/kept.fxp";
    std::string const existing(static_cast<char const*>(existingBytes.getData()), existingBytes.getSize());
    // Places the names, a preset for each but the folder, alone at the top of the list.
    auto const placeLatin1 = [&](std::vector<std::string> const& names) -> std::function<bool()>
    {
        return [&, names]
        {
            std::error_code error;
            for (auto const& name : names)
                if (name == latin1Folder)
                    std::filesystem::create_directory(pathOf(folder) / name, error);
                else
                    std::ofstream(pathOf(folder) / name, std::ios::binary) << existing;
            return !error;
        };
    };
    // A folder and a preset named in UTF-8 with U+FFFD, the character that a listing shows for a stray byte.
    auto const replacementFolder = juce::String::fromUTF8("a\xEF\xBF\xBD");
    auto const replacementPreset = juce::String::fromUTF8("a\xEF\xBF\xBD") + "b.fxp";
    std::vector<juce::Image> dialogs;
    juce::Image plainPathFailure;
    juce::Image notUtf8Failure;
    // Nothing written and the files placed as they were; the failure tells the reason the first such failure
    // told (the reason's own text is checked where the editor is driven in-process); the folder remembered.
    auto const toldNameNotUtf8 = [&](std::vector<std::string> placed) -> std::function<juce::String()>
    {
        std::sort(placed.begin(), placed.end());
        return [&, placed]() -> juce::String
        {
            std::vector<std::string> names;
            for (auto const& entry : std::filesystem::recursive_directory_iterator(pathOf(folder)))
                names.push_back(entry.path().lexically_relative(pathOf(folder)).string());
            std::sort(names.begin(), names.end());
            if (names != placed)
                return "the folder holds " + juce::String(static_cast<int>(names.size())) +
                       " files and folders";
            for (auto const& name : placed)
            {
                std::ifstream file(pathOf(folder) / name, std::ios::binary);
                if (name != latin1Folder && std::string(std::istreambuf_iterator<char>(file), {}) != existing)
                    return "a placed preset was changed";
            }
            if (dialogs.size() != 1)
                return "no failure";
            if (!notUtf8Failure.isValid())
                notUtf8Failure = dialogs[0];
            else if (!sameReason(notUtf8Failure, dialogs[0]))
                return "the failure gives another reason";
            if (storedPreference("FxpDirectory") != folder.getFullPathName())
                return "the preset folder became " + storedPreference("FxpDirectory");
            return {};
        };
    };
    struct Row
    {
        char const* what;
        std::function<bool()> arrange;
        juce::String programName;
        std::vector<PresetDialogStep> steps;
        // What is not as the row ends: nothing, once the instance has done what was asked.
        std::function<juce::String()> outcome;
        // A fresh instance, whose update check runs at its editor's start, after this.
        std::function<void()> beforeOpening = {};
        bool needsFullDisk = false;
        // The folder in the preset folder that the preferences remember in its place.
        juce::String remembered = {};
    };
    Row const rows[] = {
        {"\"Existing\" typed beside Existing and Existing.fxp, cancelled, replaced, then \"sub/Existing\"",
         [&]
         {
             return place(folder.getChildFile("Existing"), plainBytes) &&
                    place(folder.getChildFile("Existing.fxp"), existingBytes) &&
                    place(folder.getChildFile("sub/Existing.fxp"), existingBytes);
         },
         "Mine",
         {{false, "Existing", 1}, {false, "Existing", 0}, {false, "sub/Existing", 1}},
         [&]() -> juce::String
         {
             if (bytesOf(folder.getChildFile("Existing")) != plainBytes)
                 return "Existing was changed";
             if (!rewritten(folder.getChildFile("Existing.fxp"), existingBytes))
                 return "Existing.fxp was not written";
             if (bytesOf(folder.getChildFile("sub/Existing.fxp")) != existingBytes)
                 return "sub/Existing.fxp was changed";
             // The same name in another folder: the question names the folder.
             if (dialogs.size() != 3 || changedPixels(dialogs[0], dialogs[1], questionPanel) != 0 ||
                 changedPixels(dialogs[0], dialogs[2], questionPanel) == 0)
                 return "the questions do not name the folder";
             return only({"Existing", "Existing.fxp", "sub"});
         }},
        {"\"Plain\" typed beside Plain",
         [&] { return place(folder.getChildFile("Plain"), plainBytes); },
         "Mine",
         {{false, "Plain"}},
         [&]() -> juce::String
         {
             if (bytesOf(folder.getChildFile("Plain")) != plainBytes)
                 return "Plain was changed";
             if (!rewritten(folder.getChildFile("Plain.fxp"), {}))
                 return "Plain.fxp was not written";
             return only({"Plain", "Plain.fxp"});
         }},
        {"\"Folded\" typed where Folded.fxp is a folder",
         [&] { return folder.getChildFile("Folded.fxp").createDirectory().wasOk(); },
         "Mine",
         {{false, "Folded", -1, {}, true}},
         [&]() -> juce::String
         {
             if (folder.getChildFile("Folded.fxp")
                     .getNumberOfChildFiles(juce::File::findFilesAndDirectories |
                                            juce::File::ignoreHiddenFiles) != 0)
                 return "written into Folded.fxp";
             return only({"Folded.fxp"});
         }},
        {"a program named with a line feed",
         [] { return true; },
         "a\nb",
         {{false, {}}},
         [&]() -> juce::String
         {
             if (!rewritten(folder.getChildFile("ab.fxp"), {}))
                 return "ab.fxp was not written";
             return only({"ab.fxp"});
         }},
        {"a listed preset named with U+FFFD taken, less \".fxp\", replaced",
         [&] { return place(fileIn(folder, replacementPreset), existingBytes); },
         "Mine",
         {{false, {}, 0, {}, false, 1, 4}},
         [&]() -> juce::String
         {
             if (!rewritten(fileIn(folder, replacementPreset), existingBytes))
                 return replacementPreset + " was not written";
             return only({replacementPreset});
         }},
        {"\"Linked\" typed where Linked.fxp links to a file in another folder",
         linkToReal,
         "Mine",
         {{false, "Linked", 0}},
         [&]() -> juce::String
         {
             if (!linkStays())
                 return "Linked.fxp is no longer the link";
             if (!rewritten(real, realBytes))
                 return "Real.fxp was not written";
             if (mode(real) != 0640)
                 return "Real.fxp's mode became " + juce::String::toHexString(static_cast<int>(mode(real)));
             return only({"Linked.fxp"});
         }},
        {"\"Linked\" typed where Linked.fxp links to a file on a full disk, then that file's path",
         [&]
         {
             if (!linkToReal())
                 return false;
             libraryDisk->fill("filler");
             return true;
         },
         "Mine",
         {{false, "Linked", 0, {}, true}, {false, real.getFullPathName(), 0, {}, true}},
         [&]() -> juce::String
         {
             if (!linkStays() || bytesOf(real) != realBytes)
                 return "the link or the file linked was changed";
             if (dialogs.size() != 4 || changedPixels(dialogs[1], dialogs[3], questionPanel) != 0)
                 return "the failure does not name the file linked and the reason as a save straight to it";
             return only({"Linked.fxp"});
         },
         {},
         true},
        {"\"Linked\" typed where Linked.fxp links to a FIFO, then the FIFO's path",
         [&]
         {
             std::error_code error;
             std::filesystem::create_symlink(linkText, pathOf(linked), error);
             return !error && ::mkfifo(pathOf(real).c_str(), 0640) == 0;
         },
         "Mine",
         {{false, "Linked", -1, {}, true}, {false, real.getFullPathName(), -1, {}, true}},
         [&]() -> juce::String
         {
             struct stat status
             {
             };
             if (!linkStays() || ::lstat(pathOf(real).c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
                 return "the link or the FIFO was changed";
             if (dialogs.size() != 2 || changedPixels(dialogs[0], dialogs[1], questionPanel) != 0)
                 return "the failure does not name the FIFO and the reason as a save straight to it";
             EXPECT_TRUE(ScreenCapture::savePng(
                 dialogs[0], EditorScreenshot::fileFor(screenshots(), 100, "save-fxp-not-regular-file")));
             return only({"Linked.fxp"});
         }},
        {"a failure naming a path without brackets",
         [] { return true; },
         "Mine",
         {},
         [&]() -> juce::String
         {
             plainPathFailure = dialogs.empty() ? juce::Image() : dialogs[0];
             return dialogs.size() == 1 ? juce::String() : "no failure at the start";
         },
         preferencesLinkedInto("mk _a__b_c")},
        {"a failure naming a path with brackets",
         [] { return true; },
         "Mine",
         {},
         [&]() -> juce::String
         {
             if (dialogs.size() != 1)
                 return "no failure at the start";
             EXPECT_TRUE(ScreenCapture::savePng(
                 dialogs[0], EditorScreenshot::fileFor(screenshots(), 100, "bracket-path-failure")));
             if (!plainPathFailure.isValid() ||
                 panelRows(dialogs[0], 100).getLength() != panelRows(plainPathFailure, 100).getLength())
                 return "the path is not shown whole";
             return {};
         },
         preferencesLinkedInto("mk [a]|b^c")},
        {"a listed preset whose name is not UTF-8 clicked, then Save",
         placeLatin1({latin1Preset}),
         "Mine",
         {{false, {}, -1, {}, true, 1}},
         toldNameNotUtf8({latin1Preset})},
        {"a listed preset whose name is not UTF-8 clicked, \".fxp\" erased, then Save",
         placeLatin1({latin1Preset}),
         "Mine",
         {{false, {}, -1, {}, true, 1, 4}},
         toldNameNotUtf8({latin1Preset})},
        {"a listed folder whose name is not UTF-8 double-clicked",
         placeLatin1({latin1Folder, inLatin1Folder}),
         "Mine",
         {{false, {}, -1, {}, true, 2}},
         toldNameNotUtf8({latin1Folder, inLatin1Folder})},
        {"a name typed into a listed folder whose name is not UTF-8, after its shown name",
         placeLatin1({latin1Folder, inLatin1Folder}),
         "Mine",
         {{false, "/x", -1, {}, true, 1}},
         toldNameNotUtf8({latin1Folder, inLatin1Folder})},
        {"the proposal in a remembered folder named with U+FFFD",
         [&] { return fileIn(folder, replacementFolder).createDirectory().wasOk(); },
         "Mine",
         {{false, {}}},
         [&]() -> juce::String
         {
             if (!rewritten(fileIn(folder, replacementFolder).getChildFile("Mine.fxp"), {}))
                 return "Mine.fxp was not written there";
             return only({replacementFolder});
         },
         {},
         false,
         replacementFolder},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(row.what);
        // By the system's bytes: a name that is not UTF-8 is no juce::File.
        for (auto const& parent : {folder, library})
            for (auto const& entry : std::filesystem::directory_iterator(pathOf(parent)))
            {
                std::error_code error;
                std::filesystem::remove_all(entry.path(), error);
                ASSERT_FALSE(error) << error.message();
            }
        if (row.needsFullDisk && !libraryDisk->isMounted())
        {
            std::cout << "[  SKIPPED ] " << row.what << ": the system refused to mount a file system\n";
            continue;
        }
        ASSERT_TRUE(row.arrange());
        ASSERT_TRUE(presets.nameProgram(row.programName));
        dialogs.clear();
        std::unique_ptr<juce::AudioPluginInstance> fresh;
        if (row.beforeOpening)
        {
            juce::String error;
            fresh = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
            ASSERT_NE(fresh, nullptr) << error;
        }
        auto preferences = presets.preferences;
        if (row.remembered.isNotEmpty())
            preferences.set("FxpDirectory", fileIn(folder, row.remembered).getFullPathName());
        EditorAtZoom editor(fresh != nullptr ? *fresh : *plugin, 100, preferences, row.beforeOpening);
        ASSERT_TRUE(editor.isReady());
        if (row.beforeOpening)
        {
            // The failure may show before the editor has settled: its panel covers the wave area's
            // background.
            auto const failureShows = [](juce::Image const& picture)
            { return picture.getPixelAt(400, 100) != juce::Colour(0xFF101012); };
            if (failureShows(editor.pictureOnceItShows(failureShows, stretched(5000))) &&
                untilStill(editor, questionPanel))
                dialogs.push_back(editor.picture());
        }
        for (auto const& step : row.steps)
        {
            auto const failed = runPresetDialogStep(
                editor, pointer, keys, step,
                EditorScreenshot::fileFor(screenshots(), 100, "replace-fxp-question"), &dialogs);
            if (failed.isNotEmpty())
            {
                ADD_FAILURE() << "Save FXP, \"" << step.typed << "\": " << failed;
                break;
            }
        }
        HostedEditor::runUntil([&] { return row.outcome().isEmpty(); }, stretched(3000));
        EXPECT_EQ(row.outcome(), "");
    }
    libraryDisk.reset();
    library.deleteRecursively();
    PluginPreferences().getFile().deleteFile();
}

namespace
{
// JUCE's file choosers run kdialog in a KDE session and where zenity is missing, else zenity wherever `which`
// finds it, decided for each dialog. The stubs that stand for them (host/zenity, host/kdialog) count their
// starts in the file named by TOVREL_CHOOSER_STARTS and answer TOVREL_CHOOSER_ANSWER, as the program prints a
// choice.
bool isTheStub(char const* program)
{
    juce::ChildProcess which;
    if (!which.start(juce::String("which ") + program))
        return false;
    auto const found = which.readAllProcessOutput().trim();
    return juce::File::isAbsolutePath(found) && juce::File(found).getParentDirectory().getParentDirectory() ==
                                                    juce::File(TOVREL_CHOOSER_STUBS_DIR);
}

// Runs where the chooser's stub comes first on PATH, in a process of its own (its ctest entry sets that up).
class BuiltEditorStubChooserTest : public BuiltEditorPresetTest
{
protected:
    explicit BuiltEditorStubChooserTest(char const* programName) : program(programName) {}

    void SetUp() override
    {
        if (!isTheStub(program))
            GTEST_SKIP() << program << " is not the stub: run in its own ctest entry";
        BuiltEditorPresetTest::SetUp();
    }

    enum class Told
    {
        nothing,
        missing,
        nameNotUtf8
    };
    struct Row
    {
        char const* what;
        std::vector<std::string> placed; // presets, by the bytes of their names under the folder
        bool load;
        std::string chosen; // the name in the preset folder whose path the chooser prints
        int replace = -1;   // the button pressed in the replace question, -1: none is asked
        Told told = Told::nothing;
        std::string written = {};
        bool printedAsItIs = false; // the chooser prints the name chosen, not its path
    };

    // Each row places its presets, then Load FXP or Save FXP gets the chooser's answer. A failure tells the
    // reason of the first row of its kind (a load or a save, a missing file or a name that is not UTF-8), and
    // a name that is not UTF-8 is not told as missing. The first save told so is one that nothing but that
    // refusal can fail: into the preset folder, whose other names save.
    void runRows(std::vector<Row> const& rows)
    {
        PresetFolder const presets(*plugin);
        ASSERT_TRUE(presets.isReady());
        auto const folder = pathOf(presets.folder);
        juce::TemporaryFile const starts;
        ScopedEnvironment const startsFile("TOVREL_CHOOSER_STARTS",
                                           starts.getFile().getFullPathName().toRawUTF8());
        auto const startCount = [&] { return starts.getFile().loadFileAsString().length(); };
        WorkingFolder const working(presets.folder);
        std::string const presetBytes(static_cast<char const*>(preset.getData()), preset.getSize());
        std::map<std::pair<bool, Told>, juce::Image> reasons;
        for (auto const& row : rows)
        {
            SCOPED_TRACE(row.what);
            for (auto const& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(entry.path());
            for (auto const& name : row.placed)
            {
                std::filesystem::create_directories((folder / name).parent_path());
                ASSERT_TRUE(std::ofstream(folder / name, std::ios::binary) << presetBytes);
            }
            mix->setValueNotifyingHost(0.75f);
            auto const printed = row.printedAsItIs ? row.chosen : (folder / row.chosen).string();
            ScopedEnvironment const answer("TOVREL_CHOOSER_ANSWER", printed.c_str());
            EditorAtZoom editor(*plugin, 100, presets.preferences);
            ASSERT_TRUE(editor.isReady());

            auto const withoutQuestion = editor.picture();
            auto const startsBefore = startCount();
            std::vector<juce::Image> dialogs;
            ASSERT_TRUE(startPresetChooser(editor, pointer, keys, row.load,
                                           [&] { return startCount() > startsBefore; }))
                << program << " did not start";
            // The screenshot of the question is the JUCE dialog's, of a plain name.
            EXPECT_EQ(answerEditorDialogs(editor, pointer, withoutQuestion, row.replace,
                                          row.told != Told::nothing, {}, &dialogs),
                      "");

            // What is not as the row ends: nothing, once the instance has done what was asked.
            auto const mismatch = [&]() -> std::string
            {
                auto expected = row.placed;
                if (!row.written.empty() &&
                    std::find(expected.begin(), expected.end(), row.written) == expected.end())
                    expected.push_back(row.written);
                std::sort(expected.begin(), expected.end());
                std::vector<std::string> held;
                for (auto const& entry : std::filesystem::recursive_directory_iterator(folder))
                    if (!entry.is_directory())
                        held.push_back(entry.path().lexically_relative(folder).string());
                std::sort(held.begin(), held.end());
                if (held != expected)
                    return "the folder holds " + std::to_string(held.size()) + " files";
                for (auto const& name : row.placed)
                {
                    std::ifstream file(folder / name, std::ios::binary);
                    if (name != row.written &&
                        std::string(std::istreambuf_iterator<char>(file), {}) != presetBytes)
                        return name + " was changed";
                }
                if (!row.written.empty() && !rewritten(juce::File((folder / row.written).string()), preset))
                    return row.written + " was not written";
                auto const loaded = std::abs(mix->getValue() - 0.25f) < 1e-3f;
                if (loaded != (row.load && row.told == Told::nothing))
                    return loaded ? "the preset was loaded" : "the preset was not loaded";
                return {};
            };
            HostedEditor::runUntil([&] { return mismatch().empty(); }, stretched(3000));
            EXPECT_EQ(mismatch(), "");
            if (row.told == Told::nothing)
                continue;
            // The first row of its kind tells the reason the others tell, or no reason at all.
            auto const shown = dialogs.empty() ? juce::Image() : dialogs.back();
            auto const [reason, first] = reasons.try_emplace({row.load, row.told}, shown);
            if (!first || !shown.isValid())
            {
                EXPECT_TRUE(shown.isValid() && reason->second.isValid() && sameReason(reason->second, shown))
                    << "another reason is told";
            }
            if (auto const missing = reasons.find({true, Told::missing});
                row.told == Told::nameNotUtf8 && shown.isValid() && missing != reasons.end() &&
                missing->second.isValid())
            {
                EXPECT_FALSE(sameReason(missing->second, shown)) << "told as missing";
            }
        }
        for (auto const& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
    }

    char const* program;
};

class BuiltEditorZenityTest : public BuiltEditorStubChooserTest
{
protected:
    BuiltEditorZenityTest() : BuiltEditorStubChooserTest("zenity") {}
};

// In a KDE session, also where zenity is installed.
class BuiltEditorKdialogTest : public BuiltEditorStubChooserTest
{
protected:
    BuiltEditorKdialogTest() : BuiltEditorStubChooserTest("kdialog") {}

    ScopedEnvironment const kdeSession{"KDE_FULL_SESSION", "true"};
};

std::string const replacement = "\xEF\xBF\xBD";
} // namespace

// zenity answers a chosen file with its absolute path, which names the file as any other name does, one
// holding U+FFFD or a "(null)" too. For a name it could not convert to UTF-8 it answers "(null)", which JUCE
// takes for a file in the working folder, where zenity started: that choice is told as a name that is not
// UTF-8 and nothing is read or written, also where that folder holds a "(null)". A file missing from a folder
// named with U+FFFD is told as missing.
TEST_F(BuiltEditorZenityTest, PresetDialogsTakeZenitysPathsAsNamesAndTellItsNullAnswer)
{
    auto const replacementFolder = "a" + replacement;
    auto const replacementName = "a" + replacement + "b";
    runRows({
        {"a missing preset", {}, true, "gone.fxp", -1, Told::missing},
        {"a preset missing from a folder named with U+FFFD",
         {replacementFolder + "/kept.fxp"},
         true,
         replacementFolder + "/gone.fxp",
         -1,
         Told::missing},
        {"a preset in a folder named with U+FFFD",
         {replacementFolder + "/kept.fxp"},
         true,
         replacementFolder + "/kept.fxp"},
        {"\"(null)\", loaded", {}, true, "(null)", -1, Told::nameNotUtf8, {}, true},
        {"\"(null)\" beside a preset named so, loaded",
         {"(null)"},
         true,
         "(null)",
         -1,
         Told::nameNotUtf8,
         {},
         true},
        {"the path of a preset named \"(null)\", loaded", {"(null)"}, true, "(null)"},
        // Where no "(null)" lies, nothing but a refusal can fail: the working folder is the preset folder.
        {"\"(null)\", saved", {}, false, "(null)", -1, Told::nameNotUtf8, {}, true},
        {"\"(null)\" beside a preset named so, saved",
         {"(null)"},
         false,
         "(null)",
         -1,
         Told::nameNotUtf8,
         {},
         true},
        {"the path of a preset named \"(null)\", saved",
         {"(null)"},
         false,
         "(null)",
         -1,
         Told::nothing,
         "(null).fxp"},
        {"the path of a name holding U+FFFD whose \".fxp\" is there",
         {replacementName + ".fxp"},
         false,
         replacementName,
         0,
         Told::nothing,
         replacementName + ".fxp"},
        {"the path of a new preset in a folder named with U+FFFD",
         {replacementFolder + "/kept.fxp"},
         false,
         replacementFolder + "/Mine",
         -1,
         Told::nothing,
         replacementFolder + "/Mine.fxp"},
    });
}

// kdialog, a Qt program, answers the absolute path of a listed entry whose name is not UTF-8 with U+FFFD for
// each stray byte: that choice, of a preset, of a folder above it, or of a preset's name left without ".fxp",
// is told as a name that is not UTF-8 and nothing is read or written. Any other path is a name: a preset, one
// named with U+FFFD in UTF-8 and a new preset load and save.
TEST_F(BuiltEditorKdialogTest, PresetDialogsTellKdialogsPathOfAListedNameThatIsNotUtf8)
{
    std::string const latin1Preset = "Presets \xA9 2009.fxp";
    auto const shownPreset = "Presets " + replacement + " 2009.fxp";
    std::string const inLatin1Folder = "d\xE9/kept.fxp";
    auto const shownFolder = "d" + replacement;
    runRows({
        {"a missing preset", {}, true, "gone.fxp", -1, Told::missing},
        {"a listed Latin-1 preset, loaded", {latin1Preset}, true, shownPreset, -1, Told::nameNotUtf8},
        {"a preset in a listed Latin-1 folder, loaded",
         {inLatin1Folder},
         true,
         shownFolder + "/kept.fxp",
         -1,
         Told::nameNotUtf8},
        {"a listed Latin-1 preset, saved", {latin1Preset}, false, shownPreset, -1, Told::nameNotUtf8},
        {"a listed Latin-1 preset's name less \".fxp\", saved",
         {latin1Preset},
         false,
         "Presets " + replacement + " 2009",
         -1,
         Told::nameNotUtf8},
        {"a new preset in a listed Latin-1 folder, saved",
         {inLatin1Folder},
         false,
         shownFolder + "/Mine",
         -1,
         Told::nameNotUtf8},
        {"a preset named with U+FFFD in UTF-8, loaded", {shownPreset}, true, shownPreset},
        {"a preset beside a listed Latin-1 preset, loaded", {latin1Preset, "kept.fxp"}, true, "kept.fxp"},
        {"a new preset beside a listed Latin-1 preset, saved",
         {latin1Preset},
         false,
         "Mine",
         -1,
         Told::nothing,
         "Mine.fxp"},
    });
}

namespace
{
juce::Rectangle<int> const waveSelectorArea{216, 246, 381, 55};
} // namespace

// The wave selector lies under the dialogs' buttons: a single or a double click on a button closes the
// dialog and reaches nothing beneath it.
TEST_F(BuiltEditorTest, AClickOrADoubleClickOnADialogButtonReachesNothingBeneathAtEachZoom)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    struct Button
    {
        char const* what;
        MenuRow const& opener;
        juce::Point<int> centre;
    };
    for (auto const& button : {Button{"Done", midiTriggerOptions, doneButtonCentre},
                               Button{"OK", systemInformation, systemInformationOkCentre}})
        for (auto const zoom : {100, 200})
            for (auto const clicks : {1, 2})
            {
                EditorAtZoom editor(*plugin, zoom);
                ASSERT_TRUE(editor.isReady()) << zoom;
                editor.takeFocus(pointer);
                auto const before = editor.picture();
                ASSERT_TRUE(chooseFromMainMenu(editor, pointer, button.opener)) << button.what << zoom;
                // The dialog has begun to show: its button is ready once it looks the same.
                untilStill(editor, juce::Rectangle<int>(100, 26).withCentre(button.centre));
                clickTimes(pointer, editor.onScreen(button.centre), clicks);
                pointer.moveTo(editor.onScreen(backgroundSpot));
                // The dialog goes as soon as a loaded machine lets it; then time for a click that wrongly
                // reached an entry to show: what must not happen has no moment to poll for.
                editor.pictureOnceItShows(
                    [&](juce::Image const& shown)
                    { return changedPixels(before, shown, scaled(dialogProbe, zoom)) == 0; },
                    stretched(5000));
                HostedEditor::runFor(1000);
                auto const after = editor.picture();
                EXPECT_EQ(changedPixels(before, after, scaled(dialogProbe, zoom)), 0)
                    << button.what << " closes its dialog at " << zoom;
                // A click that reached an entry lights it: thousands of pixels. A few may differ where the
                // pointer passed over an entry once the dialog was gone.
                EXPECT_LT(changedPixels(before, after, scaled(waveSelectorArea, zoom)), 50 * zoom / 100)
                    << button.what << " clicked " << clicks << " times at " << zoom;
            }
}

// In MIDI loop every note restarts the wave until the dialog names one: then only that note does, on any
// channel of the host's MIDI.
TEST_F(BuiltEditorTest, AnOctaveAndANoteChosenInTheDialogAreTheOnlyNoteThatRestartsTheHostedInstance)
{
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());

    // "MIDI" leaves sync one-shot; the toggle beside it makes it loop. Each click shows on its control.
    editor.takeFocus(pointer);
    for (auto const control : {midiButton, juce::Rectangle<int>{548, 8, 14, 19}})
        EXPECT_TRUE(clickUntilItShows(editor, pointer, control)) << control.toString();
    ASSERT_TRUE(chooseFromMainMenu(editor, pointer, midiTriggerOptions));
    // The menus open below their boxes, 19 px a row: "Octave 3" is the octave menu's eighth row (after
    // "All Notes" and the separator), "E" the note menu's fifth. E in octave 3 is MIDI note 64.
    for (auto const& [box, item] : {std::pair{octaveBoxCentre, juce::Point<int>{350, 181 + 5 * 19}},
                                    std::pair{noteBoxCentre, juce::Point<int>{450, 159 + 4 * 19}}})
    {
        // Chosen: the box shows another value and its menu is gone.
        auto const boxArea = juce::Rectangle<int>(box.x - 30, box.y - 10, 60, 20);
        auto const menuArea = juce::Rectangle<int>(box.x - 30, box.y + 40, 60, 40);
        auto const before = editor.picture();
        EXPECT_TRUE(repeatUntil(
            [&]
            {
                pointer.click(editor.onScreen(box));
                HostedEditor::runFor(500);
                pointer.click(editor.onScreen(item));
            },
            [&]
            {
                auto const after = editor.picture();
                return changedPixels(before, after, boxArea) > 0 &&
                       changedPixels(before, after, menuArea) == 0;
            }));
    }
    EXPECT_TRUE(ScreenCapture::savePng(editor.picture(),
                                       EditorScreenshot::fileFor(screenshots(), 100, "midi-setup-chosen")));
    auto const input = steadyInput(static_cast<int>(sampleRate) * 2);
    renderInBlocks(*plugin, playHead, input, blockSize);

    // A quarter note at 120 bpm. The later notes come in the middle of a loop, where the wave is open.
    int const period = static_cast<int>(sampleRate / 2);
    struct Note
    {
        int at;
        int channel;
        int number;
        bool restarts;
    };
    std::vector<Note> const notes{{period / 5, 1, 64, true},
                                  {period / 5 + period / 2, 1, 65, false},
                                  {period / 5 + 3 * period / 2, 1, 52, false},
                                  {period / 5 + 5 * period / 2, 5, 64, true}};
    juce::MidiBuffer midi;
    for (auto const& note : notes)
        midi.addEvent(juce::MidiMessage::noteOn(note.channel, note.number, 0.8f), note.at);
    auto const output = renderInBlocks(*plugin, playHead, input, blockSize, midi);
    // A restart closes the wave within an eighth of a loop; in the middle of a loop it stays open.
    for (auto const& note : notes)
    {
        auto const lowest =
            juce::FloatVectorOperations::findMinimum(output.getReadPointer(0, note.at), period / 8) / 0.5f;
        if (note.restarts)
            EXPECT_LT(lowest, 0.2f) << note.number << " on channel " << note.channel;
        else
            EXPECT_GT(lowest, 0.8f) << note.number << " on channel " << note.channel;
    }
    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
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
        auto const area = scaled(scopeArea, zoom);
        auto const minimum = area.getWidth() * area.getHeight() / 20;
        // Quiet, only the silent centre line and the tip text have the shade.
        auto const playing = editor.pictureOnceItShows(
            [&](juce::Image const& shown) {
                return pixelsWhere(shown, area, isOutputShade) >
                       pixelsWhere(quiet, area, isOutputShade) + minimum;
            },
            2000);
        EXPECT_TRUE(
            ScreenCapture::savePng(playing, EditorScreenshot::fileFor(screenshots(), zoom, "oscilloscope")));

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
        auto const picture = editor.pictureOnceItShows(
            [&](juce::Image const& shown) { return pixelsWhere(shown, area, isAccent) > 0; }, 4000);
        EXPECT_TRUE(
            ScreenCapture::savePng(picture, EditorScreenshot::fileFor(screenshots(), zoom, "hint-midi")));
        EXPECT_GT(pixelsWhere(picture, area, isAccent), 20 * zoom / 100) << zoom;
        plugin->releaseResources();
        plugin->setPlayHead(nullptr);
    }
}

namespace
{
// A short burst at every beat of 120 bpm at 48 kHz, from the first sample: clear hits.
juce::AudioBuffer<float> hitsEveryBeat(int numSamples)
{
    juce::AudioBuffer<float> hits(2, numSamples);
    hits.clear();
    for (int start = 0; start < numSamples; start += 24000)
        for (int channel = 0; channel < 2; ++channel)
            for (int i = start; i < std::min(numSamples, start + 480); ++i)
                hits.setSample(channel, i, (i / 24) % 2 == 0 ? 0.9f : -0.9f);
    return hits;
}

// The bounds of the pixels of exactly that colour in the area, in picture pixels.
juce::Rectangle<int> boundsWhere(juce::Image const& picture, juce::Rectangle<int> area, juce::Colour colour)
{
    juce::Rectangle<int> found;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (picture.getPixelAt(x, y) == colour)
                found = found.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                        : found.getUnion(juce::Rectangle<int>(x, y, 1, 1));
    return found;
}
} // namespace

// In AUDIO mode the trigger listens to the sidechain: hits on the track the plugin sits on restart nothing,
// and the hint that shows while the host plays sends the user to the sidechain; its help says how.
TEST_F(BuiltEditorTest, TheAudioHintShowsWhileHitsReachOnlyTheMainInputAndItsHelpOpensAtEachZoom)
{
    // Centred over the tip line, clear of the wave's dip at the left; the help icon ends the hint on the
    // right.
    juce::Rectangle<int> const hintRow{254, 168, 305, 23};
    juce::Rectangle<int> const helpRow{406, 168, 190, 23};
    juce::Colour const accent{0xFFFFE12E};
    juce::Colour const helpIcon{0xFFBAB5BA};
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    for (auto const zoom : {100, 200})
    {
        HostPlayHead playHead(sampleRate, 120.0, true);
        plugin->setPlayHead(&playHead);
        plugin->prepareToPlay(sampleRate, blockSize);
        EditorAtZoom editor(*plugin, zoom);
        ASSERT_TRUE(editor.isReady()) << zoom;
        for (auto const position : {backgroundSpot, juce::Point<int>{487 + 28, 8 + 9}}) // "AUDIO"
        {
            pointer.click(editor.onScreen(position));
            HostedEditor::runFor(300);
        }
        auto const area = scaled(hintRow, zoom);
        auto const isAccent = [accent](juce::Colour colour) { return colour == accent; };
        auto const picture = editor.pictureOnceItShows(
            [&](juce::Image const& shown) { return pixelsWhere(shown, area, isAccent) > 0; }, 4000, {},
            [&] { renderInBlocks(*plugin, playHead, hitsEveryBeat(blockSize * 10), blockSize); });
        EXPECT_TRUE(
            ScreenCapture::savePng(picture, EditorScreenshot::fileFor(screenshots(), zoom, "hint-audio")));
        EXPECT_GT(pixelsWhere(picture, area, isAccent), 20 * zoom / 100) << zoom;

        auto const icon = boundsWhere(picture, scaled(helpRow, zoom), helpIcon);
        ASSERT_FALSE(icon.isEmpty()) << zoom;
        auto const iconCentre = editor.bounds().getPosition() + icon.getCentre();
        auto const before = editor.picture();
        EXPECT_TRUE(
            repeatUntil([&] { pointer.click(iconCentre); }, [&]
                        { return changedPixels(before, editor.picture(), scaled(dialogProbe, zoom)) > 0; }))
            << zoom;
        HostedEditor::runFor(300);
        EXPECT_TRUE(ScreenCapture::savePng(
            editor.picture(), EditorScreenshot::fileFor(screenshots(), zoom, "hint-audio-help")));
        plugin->releaseResources();
        plugin->setPlayHead(nullptr);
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
    auto const input = steadyInput(static_cast<int>(sampleRate));
    auto const before = renderInBlocks(*plugin, playHead, input, blockSize);

    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    editor.takeFocus(pointer);
    auto const mark = findPointMark(editor.picture());
    ASSERT_TRUE(mark.has_value());

    juce::MemoryBlock stateBefore;
    plugin->getStateInformation(stateBefore);
    EXPECT_TRUE(
        dragWith(editor, pointer, *mark, *mark + juce::Point<int>(20, 40), 20,
                 [&]
                 {
                     EXPECT_TRUE(ScreenCapture::savePng(
                         editor.picture(), EditorScreenshot::fileFor(screenshots(), 100, "point-drag")));
                 }));

    juce::MemoryBlock stateAfter;
    plugin->getStateInformation(stateAfter);
    EXPECT_NE(stateBefore, stateAfter) << "the dragged point changed the wave in the state chunk";

    HostPlayHead replay(sampleRate, 120.0, true);
    plugin->setPlayHead(&replay);
    auto const after = renderInBlocks(*plugin, replay, input, blockSize);
    EXPECT_GT(largestDifference(before, after), 0.01f) << "the ducking follows the dragged point";

    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}

TEST_F(BuiltEditorTest, WithMouseEditingOnARubberBandOverThreePointsShowsTheSelectionBox)
{
    ScopedWaveMouseEditing mouseEditing;
    PointerEvents pointer;
    ASSERT_TRUE(pointer.isAvailable());
    EditorAtZoom editor(*plugin, 100);
    ASSERT_TRUE(editor.isReady());
    editor.takeFocus(pointer);

    // The first wave's points at 1700, 3000 and 7000 lie in the band; its ends and its low points do not.
    juce::Point<int> const waveOrigin{216, 33};
    // Held past the rubber band's delay of 200 ms before it moves.
    EXPECT_TRUE(dragWith(editor, pointer, waveOrigin + juce::Point<int>(70, 2),
                         waveOrigin + juce::Point<int>(335, 45), 10));
    pointer.moveTo(editor.onScreen({400, 250}));
    // Corner handles 8 pixels out from the box around the points (1700, 1) and (7000, 0.7), once the box
    // has glided into place.
    std::array<juce::Point<int>, 4> const corners{juce::Point<int>(71, 0), juce::Point<int>(334, 0),
                                                  juce::Point<int>(334, 40), juce::Point<int>(71, 40)};
    auto const handleShown = [&](juce::Image const& image, juce::Point<int> corner)
    { return image.getPixelAt(waveOrigin.x + corner.x, waveOrigin.y + corner.y) == juce::Colours::white; };
    auto const picture = editor.pictureOnceItShows(
        [&](juce::Image const& shown)
        {
            return std::all_of(corners.begin(), corners.end(),
                               [&](auto corner) { return handleShown(shown, corner); });
        },
        3000);
    EXPECT_TRUE(
        ScreenCapture::savePng(picture, EditorScreenshot::fileFor(screenshots(), 100, "selection-box")));
    for (auto const corner : corners)
        EXPECT_TRUE(handleShown(picture, corner)) << corner.toString();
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
        editor.takeFocus(pointer);
        pointer.click(editor.onScreen(waveButton(7)));
        HostedEditor::runFor(300);
        for (int turn = 0; turn < 40 && waveIndex(*plugin) != 7; ++turn)
        {
            renderOneSecond(*plugin);
            HostedEditor::runFor(50);
        }
        ASSERT_EQ(waveIndex(*plugin), 7);
        ASSERT_TRUE(chooseFromWaveMenu(editor, pointer, 5, "wave-menu")); // "Copy wave"
        EXPECT_TRUE(HostedEditor::runUntil([&] { return clipboard.existsAsFile(); }, stretched(3000)));
    }
    ASSERT_TRUE(clipboard.existsAsFile());
    EXPECT_TRUE(clipboard.loadFileAsString().contains("\"waveSize\": 8192"));

    auto const copied = renderOneSecond(*plugin);
    ASSERT_EQ(waveIndex(*second), 0);
    auto const own = renderOneSecond(*second);
    EXPECT_GT(largestDifference(copied, own), 0.05f) << "wave 0 ducks otherwise";
    {
        EditorAtZoom editor(*second, 100);
        ASSERT_TRUE(editor.isReady());
        // As in the first editor: clicks apart, the first may only give the window the focus.
        for (int i = 0; i < 2; ++i)
            editor.takeFocus(pointer);
        ASSERT_TRUE(chooseFromWaveMenu(editor, pointer, 6, "wave-menu-paste")); // "Paste wave"
    }
    // The first block takes the pasted wave in.
    renderOneSecond(*second);
    EXPECT_LT(largestDifference(copied, renderOneSecond(*second)), 1e-4f)
        << "the pasted wave ducks as the copied one";

    second->releaseResources();
    plugin->releaseResources();
}
