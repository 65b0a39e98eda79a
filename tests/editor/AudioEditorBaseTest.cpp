/*
 * Tests the editor's base window as an EditorInstance opens, starts, ticks and closes it. The
 * tests cover which services it registers in the ui domain and in what order, how the stored zoom
 * preference sizes and scales it, when its timer and its deferred start run, and whether it uses
 * OpenGL. They also check how the main menu's scaling section reads and writes the zoom. Opening
 * creates the editor, but only start followed by a tick makes it ready. Most tests call
 * openAndStart; tests that check the state between the two steps call open and start separately.
 */
#include "editor/AudioEditorBase.h"
#include "editor/EditorInstance.h"
#include "editor/OpenGlSupport.h"

#include "document/PluginState.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/UpdateCheck.h"
#include "shell/AbstractEventDispatcher.h"
#include "shell/RecordingResponder.h"
#include "shell/ServiceProvider.h"
#include "support/ScopedEnvironment.h"
#include "ui/controls/ReactiveControl.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/menus/PopupCloseClickAbsorber.h"
#include "ui/services/OpenGlHandler.h"
#include "ui/services/TimerSlave.h"
#include "ui/services/UiModifierState.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// The domain that each opening fills and each close empties.
constexpr auto ui = ServiceDomain::ui;

// A timer slave that only counts its ticks, to show when the editor's timer drives its slaves.
class CountingSlave : public TimerSlave
{
public:
    using TimerSlave::TimerSlave;
    void tick() override { ++ticks; }
    int ticks = 0;
};

class AudioEditorBaseTest : public ::testing::Test
{
protected:
    // Preferences are taken from the shared domain, so they can be written before the editor opens
    // and read after it closes.
    Preferences& preferences() const
    {
        return editor.services().getService<Preferences>(ServiceDomain::shared);
    }
    juce::String storedZoom() const { return preferences().read(PreferenceKeys::Scaling); }
    PluginState& document() const { return editor.instance.uiDocument(); }

    // Owns the product instance, its services and the editor it opens. Each test gets a fresh one.
    EditorInstance editor;
};

TEST_F(AudioEditorBaseTest, EachOpeningFillsTheUiDomainInOneOrderAndClosingEmptiesItAlone)
{
    auto& services = editor.services();
    // A snapshot of each of the three domains before any opening, so that each close can be
    // compared with it.
    std::array<juce::StringArray, 3> before;
    for (size_t domain = 0; domain < before.size(); ++domain)
        before[domain] = services.getRegisteredNames(static_cast<ServiceDomain>(domain));

    juce::StringArray const expected{"PluginStateBase",
                                     "DirectEventFactory",
                                     "EventFactory",
                                     "AbstractEventDispatcher",
                                     "StateModelTreeTargetProvider",
                                     "Notifications",
                                     "BufferedImageHandler",
                                     "OpenGlHandler",
                                     "UiModifierState",
                                     "StateControls",
                                     "Dialogs",
                                     "MainMenuBuilder",
                                     "HxLookAndFeel",
                                     "HxMouse",
                                     "UiCache",
                                     "TimerSlaves",
                                     "StylesCache",
                                     "StylesBase",
                                     "MainScreenSetupProvider",
                                     "UiFactory",
                                     "MainScreen",
                                     "PopupCloseClickAbsorber",
                                     "AudioEditorBase"};
    // Two rounds: the second opening must register the same names in the same order. It cannot do
    // so if the first close left anything behind.
    for (int opening = 0; opening < 2; ++opening)
    {
        editor.openAndStart();
        EXPECT_EQ(services.getRegisteredNames(ui), expected);
        editor.close();
        EXPECT_TRUE(services.getRegisteredNames(ui).isEmpty());
        for (size_t domain = 0; domain < before.size(); ++domain)
            EXPECT_EQ(services.getRegisteredNames(static_cast<ServiceDomain>(domain)), before[domain]);
    }
}

TEST_F(AudioEditorBaseTest, TheDocumentKnowsTheEditorIsOpenWithoutBecomingDirty)
{
    auto& metaData = document().metaData;
    editor.openAndStart();
    EXPECT_TRUE(metaData.editorOpen.getValue());
    editor.close();
    EXPECT_FALSE(metaData.editorOpen.getValue());
    // Opening and closing write editorOpen without marking the plugin state dirty.
    EXPECT_FALSE(metaData.pluginStateDirty.getValue());
}

TEST_F(AudioEditorBaseTest, TheDeferredStartRegistersTheEditorPostsTheStatusAndChecksForUpdatesOnce)
{
    auto& updateCheck = editor.services().getService<UpdateCheck>(ServiceDomain::shared);
    auto& opened = editor.open();
    juce::StringArray events;
    // The responder is attached after open and before start, so it records the status text that
    // start posts.
    RecordingResponder status(editor.services().getService<AbstractEventDispatcher>(ui), events, "tip",
                              {AudioEditorBase::statusTextId});
    auto const& lookAndFeel = editor.services().getService<HxLookAndFeel>(ui);
    auto const& modifiers = editor.services().getService<UiModifierState>(ui);
    // Between open and start nothing knows the editor: it is absent from the ui domain, the look
    // and feel and the modifier state, and no update check runs.
    EXPECT_FALSE(opened.isReady());
    EXPECT_EQ(editor.services().findService<AudioEditorBase>(ui), nullptr);
    EXPECT_EQ(lookAndFeel.getEditor(), nullptr);
    EXPECT_EQ(modifiers.getEditor(), nullptr);
    EXPECT_FALSE(modifiers.isEditorRegistered());
    EXPECT_FALSE(updateCheck.isStarted());

    // start only schedules the work. The tick runs it and makes the editor ready.
    editor.start();
    editor.tick();
    EXPECT_TRUE(opened.isReady());
    EXPECT_EQ(editor.services().findService<AudioEditorBase>(ui), &opened);
    EXPECT_EQ(lookAndFeel.getEditor(), static_cast<Service*>(&opened));
    EXPECT_EQ(modifiers.getEditor(), static_cast<Service*>(&opened));
    EXPECT_TRUE(modifiers.isEditorRegistered());
    // After what the instance said before (the load of its first preset).
    EXPECT_EQ(events[events.size() - 1], "tip:1:Tovrel 2.0.9") << events.joinIntoString(", ");
    EXPECT_TRUE(updateCheck.isStarted());

    // After a close and a reopen the update check is still reported as started.
    editor.close();
    editor.openAndStart();
    EXPECT_TRUE(updateCheck.isStarted());
}

TEST_F(AudioEditorBaseTest, AnEditorClosedBeforeItsStartLeavesNothingBehind)
{
    // A close before start cancels the deferred work. The later start registers nothing and begins
    // no update check.
    editor.open();
    editor.close();
    editor.start();
    EXPECT_TRUE(editor.services().getRegisteredNames(ui).isEmpty());
    EXPECT_FALSE(editor.services().getService<UpdateCheck>(ServiceDomain::shared).isStarted());
}

TEST_F(AudioEditorBaseTest, TheTimerTicksSlavesAndEditorOnlyOnceTheEditorIsReady)
{
    editor.open();
    CountingSlave slave(editor.services());
    // Ticks before start reach no slave.
    editor.tick(2);
    EXPECT_EQ(slave.ticks, 0);
    editor.start();
    // The instance's own timer may tick too while the start runs on a loaded machine.
    auto const afterStart = slave.ticks;
    // Only the difference across these two explicit ticks is checked. Extra ticks from the
    // instance's own timer during start therefore cannot fail the test.
    editor.tick(2);
    EXPECT_EQ(slave.ticks - afterStart, 2);
}

// The editor's size at 100 % is 604 by 308, and each level scales both sides by zoom / 100: 150
// gives 906 by 462 and 75 gives 453 by 231. A stored text that is no menu level ('130'), an empty
// text, a non-number or zero falls back to 100.
TEST_F(AudioEditorBaseTest, TheStoredZoomSizesTheEditorAndScalesItsChildren)
{
    struct Case
    {
        juce::String stored;
        int zoom;
        int width;
        int height;
    };
    // The virtual screen (1280 x 800) has room for 200 %.
    for (auto const& [stored, zoom, width, height] :
         {Case{"150", 150, 906, 462}, Case{"200", 200, 1208, 616}, Case{"75", 75, 453, 231},
          Case{"130", 100, 604, 308}, Case{"", 100, 604, 308}, Case{"abc", 100, 604, 308},
          Case{"0", 100, 604, 308}})
    {
        preferences().write(PreferenceKeys::Scaling, stored);
        auto& opened = editor.open();
        // Added before start, so the zoom applied at start must reach existing children.
        auto* child = new juce::Component();
        opened.addAndMakeVisible(child);
        editor.start();
        EXPECT_EQ(opened.getZoom(), zoom) << stored;
        EXPECT_EQ(opened.getWidth(), width) << stored;
        EXPECT_EQ(opened.getHeight(), height) << stored;
        // Children keep their bounds and get a scale transform of zoom / 100 instead.
        EXPECT_EQ(child->getTransform(), juce::AffineTransform::scale(static_cast<float>(zoom) / 100.0f))
            << stored;
        editor.close();
    }
}

TEST_F(AudioEditorBaseTest, AResizeTheHostRefusesKeepsTheZoom)
{
    // A host that gives the editor its old size back, as JUCE's wrappers do when the host says no.
    struct RefusingHost : juce::ComponentListener
    {
        void componentMovedOrResized(juce::Component& component, bool, bool wasResized) override
        {
            // The width guard stops the loop: its own setSize calls back here with width 604 and
            // does nothing further.
            if (wasResized && component.getWidth() != 604)
                component.setSize(604, 308);
        }
    } host;
    auto& opened = editor.openAndStart();
    opened.addComponentListener(&host);
    opened.setZoom(150);
    // The zoom is kept only if the editor really gets the new size. Here it is put back to 604
    // wide, so the zoom stays at 100.
    EXPECT_EQ(opened.getZoom(), 100);
    EXPECT_EQ(opened.getWidth(), 604);
    opened.removeComponentListener(&host);
}

TEST_F(AudioEditorBaseTest, TheProductAsksForOpenGl)
{
    editor.open();
    // Checked right after open, before start, so this shows what the product asks for, not what
    // start achieves.
    EXPECT_TRUE(editor.services().getService<OpenGlHandler>(ui).useOpenGl);
}

TEST_F(AudioEditorBaseTest, TheDeveloperSwitchKeepsOpenGlOff)
{
    ScopedEnvironment disabled(OpenGlSupport::disableVariable, "1");
    // With the developer switch set, no context exists even after start.
    EXPECT_EQ(editor.openAndStart().getOpenGlContext(), nullptr);
}

TEST_F(AudioEditorBaseTest, TheStartAttachesAnOpenGlContextWhereTheDisplayMakesOne)
{
    // Runs without the developer switch, so the outcome depends on the display alone.
    ScopedEnvironment enabled(OpenGlSupport::disableVariable, nullptr);
    if (!OpenGlSupport::isAvailable())
        GTEST_SKIP()
            << "The display makes no OpenGL context, or only a software renderer; the editor draws with "
               "JUCE's software renderer.";
    auto& opened = editor.open();
    // The editor is put on the desktop and shown before start, so a context has a native window to
    // attach to.
    opened.addToDesktop(0);
    opened.setVisible(true);
    editor.start();
    ASSERT_NE(opened.getOpenGlContext(), nullptr);
    EXPECT_TRUE(opened.getOpenGlContext()->isAttached());
    // A few ticks draw through the attached context before the window leaves the desktop.
    editor.tick(3);
    opened.removeFromDesktop();
}

// Software renderers are recognised by llvmpipe, softpipe, 'Software Rasterizer' or swrast in the
// name. A GPU driver string that only mentions LLVM, a virtual GPU and an empty name do not count
// as software.
TEST(OpenGlSupport, TellsTheRenderersThatDrawOnTheProcessor)
{
    struct Case
    {
        char const* renderer;
        bool software;
    };
    Case const cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(OpenGlSupport::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

// Mesa's llvmpipe under Xvfb, as on virtual machines and machines without a GPU driver: OpenGL would cost a
// core and lose clicks, so the editor keeps JUCE's software renderer, as where no context can be made.
TEST_F(AudioEditorBaseTest, OnASoftwareOpenGlRendererTheEditorDrawsWithoutOpenGl)
{
    ScopedEnvironment enabled(OpenGlSupport::disableVariable, nullptr);
    auto const renderer = OpenGlSupport::getRenderer();
    // Runs only where a context exists and its renderer is a software one. Elsewhere this case has
    // nothing to show.
    if (!renderer.has_value() || !OpenGlSupport::isSoftwareRenderer(*renderer))
        GTEST_SKIP() << "The display makes no OpenGL context or renders on a GPU: "
                     << renderer.value_or("no context");
    // isAvailable must already say no, so start never creates a context.
    EXPECT_FALSE(OpenGlSupport::isAvailable()) << *renderer;
    auto& opened = editor.open();
    opened.addToDesktop(0);
    opened.setVisible(true);
    editor.start();
    EXPECT_EQ(opened.getOpenGlContext(), nullptr) << *renderer;
    editor.tick(3);
    opened.removeFromDesktop();
}

// A control that names its host parameter itself.
class ExplicitParameterControl : public ReactiveControl
{
public:
    using ReactiveControl::ReactiveControl;
    // A fixed index, to show that an override wins over the index of the bound value.
    std::optional<int> getParameterIndex() const override { return 3; }
};

TEST_F(AudioEditorBaseTest, AControlStandsForItsOwnParameterElseTheOneOfItsValue)
{
    auto& opened = editor.openAndStart();
    auto& services = editor.services();
    ReactiveControl mix(services, ValueAdapterCarrier(&document().mix));
    ReactiveControl band(services, ValueAdapterCarrier(&document().bandFrequency));
    ReactiveControl unbound(services, {});
    ExplicitParameterControl named(services, ValueAdapterCarrier(&document().mix));
    juce::Component plain;
    struct Case
    {
        char const* what;
        juce::Component& component;
        int index;
    };
    // The mix value stands for host parameter 11 and the band frequency for 9. A control without a
    // value and a plain component both give -1.
    for (auto const& [what, component, index] :
         {Case{"mix knob", mix, 11}, Case{"band frequency", band, 9}, Case{"no value", unbound, -1},
          Case{"explicit index", named, 3}, Case{"no control", plain, -1}})
        EXPECT_EQ(opened.getControlParameterIndex(component), index) << what;
}

// The rows of the main menu's "SCALING" section as the menu shows them: text, enabled, ticked.
juce::StringArray scalingRows(EditorInstance const& editor)
{
    // Builds the main menu afresh on each call, so the rows reflect the zoom and host scale at
    // that moment. Only item texts ending in '%' are kept, with ' disabled' and ' ticked' appended
    // as the item is flagged.
    auto& services = editor.services();
    CallbackPopupMenu menu(services, services.getService<HxLookAndFeel>(ui));
    services.getService<MainMenuBuilder>(ui).build(menu);
    juce::StringArray rows;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
    {
        auto const& row = item.getItem();
        if (row.text.endsWith("%"))
            rows.add(row.text + (row.isEnabled ? "" : " disabled") + (row.isTicked ? " ticked" : ""));
    }
    return rows;
}

TEST_F(AudioEditorBaseTest, TheScalingSectionOffersTheLevelsThatFitAndTicksTheCurrentOne)
{
    preferences().write(PreferenceKeys::Scaling, "125");
    auto& opened = editor.openAndStart();
    // At host scale 1 all six levels fit, since 200 % needs 1208 by 616 inside 1280 by 800.
    EXPECT_EQ(scalingRows(editor), (juce::StringArray{"75%", "100%", "125% ticked", "150%", "175%", "200%"}));

    // At a host scale of 1.5 the virtual screen leaves room for 140 %.
    opened.setScaleFactor(1.5f);
    // Width is the limit here: 1280 / 1.5 leaves about 853 pixels, and 853 / 604 is about 1.41, so
    // 125 is the largest offered level that fits.
    EXPECT_EQ(opened.getLargestFittingZoom(), 125);
    EXPECT_EQ(scalingRows(editor), (juce::StringArray{"75%", "100%", "125% ticked", "150% disabled",
                                                      "175% disabled", "200% disabled"}));
}

TEST_F(AudioEditorBaseTest, ChoosingAScalingItemStoresItAndResizesTheEditor)
{
    auto& services = editor.services();
    auto& opened = editor.openAndStart();
    // The main screen's, over the editor for every menu.
    auto* absorber = &services.getService<PopupCloseClickAbsorber>(ui);
    // The host's window.
    juce::Component window;
    // The host window has the editor's size at 200 %, so a 125 % editor fits inside it.
    window.setBounds(100, 100, 1208, 616);
    window.addAndMakeVisible(opened);
    window.addToDesktop(0);
    window.setVisible(true);
    // Desktop focus on the window lets the menu receive the key presses below.
    ASSERT_TRUE(takeDesktopFocus(*window.getPeer()));

    auto& lookAndFeel = services.getService<HxLookAndFeel>(ui);
    services.getService<MainMenuBuilder>(ui).show(services, opened);
    // pumpUntil runs the message loop until the menu window exists. The ASSERT stops the test if
    // it never appears.
    ASSERT_TRUE(pumpUntil([&] { return lookAndFeel.getMenuWindows().getNumWindows() > 0; }));
    juce::Component* menuWindow = nullptr;
    // The last window listed is taken, as the main menu is the only one open.
    lookAndFeel.getMenuWindows().forEach([&](juce::Component& shown) { menuWindow = &shown; });
    // The trigger section's smoothing and MIDI options, "Load FXP" and "Save FXP" of the preset section,
    // "75%", "100%", then "125%".
    for (int row = 0; row < 7; ++row)
        menuWindow->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    // Return chooses the highlighted '125%' row.
    menuWindow->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));

    // The zoom is awaited through the message loop rather than read at once after the key press.
    ASSERT_TRUE(pumpUntil([&] { return opened.getZoom() == 125; }));
    EXPECT_EQ(storedZoom(), "125");
    // 604 × 1.25 = 755 and 308 × 1.25 = 385.
    EXPECT_EQ(opened.getWidth(), 755);
    EXPECT_EQ(opened.getHeight(), 385);
    // The absorber over the main screen is scaled along with the other children.
    EXPECT_EQ(absorber->getTransform(), juce::AffineTransform::scale(1.25f));
    // Detaches the editor from the stack window before that window goes out of scope.
    window.removeChildComponent(&opened);
}
} // namespace
