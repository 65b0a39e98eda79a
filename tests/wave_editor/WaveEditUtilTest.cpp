/*
 * Tests the wave editor's command object: the popup menu rows it builds, its point commands, the
 * clipboard and its grid, view and snap settings. Each fixture owns a WaveControlInstance, ticked
 * once so that startup events are dropped. A RecordingResponder then records text events of kinds
 * 1 and 2 into `events` as "text:<kind>:<text>". Commands change the edited wave. The tests check
 * the result as point lists, as undo-log step counts and, after `block()`, as the audio document's
 * copy of wave 3. A scoped application data folder holds the clipboard file, so copies made in one
 * test are not seen by another.
 */
#include "wave_editor/WaveEditUtil.h"

#include "instance/SharedObjects.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "shell/CollectingEventFactory.h"
#include "shell/EventDispatcher.h"
#include "shell/EventFactory.h"
#include "shell/RecordingResponder.h"
#include "state/WaveSelectionData.h"
#include "support/ScopedApplicationDataFolder.h"
#include "ui/controls/HxMouse.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/services/UiModifierState.h"
#include "ui/support/MenuRows.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/SelectionBoxMouse.h"
#include "wave_editor/WaveClipboard.h"
#include "wave_editor/WaveControlInstance.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"

#include <gtest/gtest.h>

namespace wave_edit_util_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;
using MenuSetup = WaveEditUtil::PopupSetup;

// One plugin instance with its wave editor's command object for wave 3.
struct EditedInstance : WaveControlInstance
{
    EditedInstance() { control.setBounds(0, 0, 381, 179); }

    // Builds a new menu on every call, so the rows show the state at that moment: the points, the
    // selection, the clipboard and the settings. Rows come back as "H:<title>" headers and
    // "I<id>:<text>" items.
    juce::StringArray menu(MenuSetup const& setup = {})
    {
        CallbackPopupMenu built(ui.services(), ui.services().getService<HxLookAndFeel>(ServiceDomain::ui));
        commands.buildMenu(built, setup);
        return rowsOf(built);
    }
    // Swaps the modifier source and runs it at once, so the next command reads shift as held or
    // released without waiting for a UI tick.
    void holdShift(bool held)
    {
        auto& keys = ui.services().getService<UiModifierState>(ServiceDomain::ui);
        keys.setModifierSource([held] { return held ? juce::ModifierKeys::shiftModifier : 0; });
        keys.run();
    }

    // Initialised after the base class, so `control` already exists when its edit util is fetched.
    WaveEditUtil& commands = control.getEditUtil();
};

class WaveEditUtilTest : public ::testing::Test
{
protected:
    // Without what the instance said when it started.
    void SetUp() override
    {
        // Ticking drains the events the instance sends on startup, so each test's `events` starts
        // empty.
        edited.ui.instance.tick();
        events.clear();
    }

    ScopedApplicationDataFolder appData;
    EditedInstance edited;
    juce::StringArray events;
    // Members are built in declaration order, so `edited` and `events` exist before this
    // responder, which refers to both.
    RecordingResponder texts{
        edited.ui.services().getService<AbstractEventDispatcher>(ServiceDomain::ui), events, "text", {1, 2}};
};

// Formats an expected row the way the menu rows are rendered, e.g. item(6, "Paste wave", false)
// gives "I6:Paste wave (disabled)", and both flags give " (disabled, ticked)".
juce::String item(int id, char const* text, bool enabled = true, bool ticked = false)
{
    juce::StringArray flags;
    if (!enabled)
        flags.add("disabled");
    if (ticked)
        flags.add("ticked");
    return "I" + juce::String(id) + ":" + text +
           (flags.isEmpty() ? "" : " (" + flags.joinIntoString(", ") + ")");
}
} // namespace

TEST_F(WaveEditUtilTest, TheMenuShowsItsRowsByPointsSelectionClipboardAndSetup)
{
    // With one point and an empty clipboard, "Select all points" and "Paste wave" are expected
    // disabled, and the default setup gives 12 rows.
    edited.setWave({{100, 0.5f, hard}});
    EXPECT_EQ(edited.menu(),
              (juce::StringArray{"H:WAVE", "H:##t*", item(1, "Select all points", false),
                                 item(2, "Move points to grid"), item(3, "Flip horizontal"),
                                 item(4, "Flip vertical"), item(5, "Copy wave"), item(6, "Paste wave", false),
                                 "H:GRID", item(7, "Triplet"), item(8, "Snap on by default"), "H:##b*"}))
        << edited.menu().joinIntoString("|");

    // Fills the clipboard, so Paste is enabled in the next menu.
    edited.commands.copyWave();
    edited.settings.showTripletGrid.getModifier().setValue(true, StateUpdateContext{});
    // With all three setup flags set the menu grows to 18 rows: indices 0–7 as before, 8–11 the
    // grid section with note grid and pitch snap, and 12–17 the oscilloscope section.
    auto const all = edited.menu({true, true, true});
    EXPECT_EQ(all.size(), 18);
    EXPECT_EQ(all[7], item(6, "Paste wave"));
    EXPECT_EQ(juce::StringArray(all.begin() + 8, 4),
              (juce::StringArray{"H:GRID", item(7, "Triplet", true, true), item(8, "Note grid"),
                                 item(9, "Snap Pitch by default", true, true)}));
    EXPECT_EQ(juce::StringArray(all.begin() + 12, 6),
              (juce::StringArray{"H:OSCILLOSCOPE", item(10, "Stereo"), item(11, "Combined"),
                                 item(12, "Magnitude"), item(13, "Auto", true, true), "H:##b*"}));

    // Two points make "Select all points" enabled. With a selection active, Copy and Paste are
    // both expected disabled, although the clipboard was filled above.
    edited.setWave({{100, 0.5f, hard}, {200, 0.5f, hard}});
    edited.commands.selectAll();
    ASSERT_TRUE(edited.control.getSelectionController().selectionActive.getValue());
    auto const selected = edited.menu();
    EXPECT_EQ(selected[2], item(1, "Select all points"));
    EXPECT_EQ(selected[6], item(5, "Copy wave", false));
    EXPECT_EQ(selected[7], item(6, "Paste wave", false));
}

TEST_F(WaveEditUtilTest, EachCommandIsOneRecordedChangeThatReachesTheAudioSide)
{
    struct Case
    {
        char const* name;
        std::function<void(EditedInstance&)> command;
        std::vector<WavePoint> before;
        std::vector<WavePoint> after;
    };
    auto const triplets = [](EditedInstance& e)
    {
        e.settings.showTripletGrid.getModifier().setValue(true, StateUpdateContext{});
        e.commands.snapPoints();
    };
    Case const cases[] = {
        {"flip horizontal",
         [](EditedInstance& e) { e.commands.flipHorizontal(); },
         {{0, 0.5f, hard}, {1000, -0.2f, soft}, {3000, 0.1f, medium}},
         {{5192, 0.1f, medium}, {7192, -0.2f, soft}, {8192, 0.5f, hard}}},
        {"flip vertical",
         [](EditedInstance& e) { e.commands.flipVertical(); },
         {{0, 0.5f, hard}, {1000, -0.2f, soft}},
         {{0, -0.5f, hard}, {1000, 0.2f, soft}}},
        {"move to the triplet grid",
         triplets,
         {{200, 0.3f, soft}, {8150, -0.95f, hard}},
         {{170, 0.25f, soft}, {8192, -1.0f, hard}}},
    };
    // Preparing the audio side lets `block()` carry the document changes over, so the audio copy
    // can be compared below.
    edited.ui.instance.prepare(48000.0);
    for (auto const& c : cases)
    {
        edited.setWave(c.before);
        // Counting steps before the command shows that the command added exactly one undo step,
        // not one per point.
        auto const steps = edited.logSteps();
        c.command(edited);
        EXPECT_EQ(edited.points(), c.after) << c.name;
        EXPECT_EQ(edited.logSteps(), steps + 1) << c.name;
        edited.ui.instance.block();
        // The audio side must hold the same points after one block, so that the change reached it
        // and not just the UI document.
        EXPECT_EQ(valuesOf(edited.ui.instance.audioDocument().waves[Defs::WaveId::Wave3].getData()->points),
                  c.after)
            << c.name;
    }

    // Horizontal flip maps x to 8192 − x and re-sorts: 0→8192, 1000→7192, 3000→5192. Two flips
    // therefore restore the wave.
    edited.setWave({{0, 0.5f, hard}, {1000, -0.2f, soft}});
    edited.commands.flipHorizontal();
    edited.commands.flipHorizontal();
    EXPECT_EQ(edited.points(), (std::vector<WavePoint>{{0, 0.5f, hard}, {1000, -0.2f, soft}}))
        << "0 <-> 8192";
}

TEST_F(WaveEditUtilTest, WithAllPointsSelectedTheFlipsAndTheGridActInsideTheBox)
{
    // Reads the selection stored in the wave's data rather than the controller's box, so the test
    // checks that both agree.
    auto const selected = [&] { return edited.wave.getData()->selection; };
    edited.setWave({{100, 0.5f, hard}, {300, -0.5f, soft}});
    edited.commands.selectAll();
    ASSERT_NE(selected(), nullptr);
    ASSERT_NE(edited.control.getSelectionController().getSelection(), nullptr);
    // Inside a box spanning x 100–300, the flip mirrors about the box, x' = 400 − x. The point at
    // 300 moves to 100 and keeps its value and factor.
    edited.commands.flipHorizontal();
    EXPECT_EQ(edited.points(), (std::vector<WavePoint>{{100, -0.5f, soft}, {300, 0.5f, hard}}));

    edited.setWave({{200, 0.3f, soft}, {1000, -0.3f, hard}});
    edited.commands.selectAll();
    // With triplets each cell is 8192/48 ≈ 170.7 wide: 200 snaps to 170 and 1000 (5.86 cells) to
    // 1024, and the values snap to eighths, 0.3→0.25.
    edited.settings.showTripletGrid.getModifier().setValue(true, StateUpdateContext{});
    auto const steps = edited.logSteps();
    edited.commands.snapPoints();
    EXPECT_EQ(edited.points(), (std::vector<WavePoint>{{170, 0.25f, soft}, {1024, -0.25f, hard}}));
    EXPECT_EQ(edited.logSteps(), steps + 1);
    ASSERT_NE(selected(), nullptr) << "the moved points stay selected";
    EXPECT_EQ(selected()->points.size(), 2u);
    // The selection holds raw pointers. Each one must still point at a point the wave holds after
    // the snap, not at a point that was replaced.
    for (auto const* point : selected()->points)
        EXPECT_NE(std::find_if(edited.wave.getPoints().begin(), edited.wave.getPoints().end(),
                               [point](auto const& held) { return held.get() == point; }),
                  edited.wave.getPoints().end());
}

// The box is made anew around the moved points: a handle drag afterwards maps them from where they are,
// so none is carried past the end of the wave.
TEST(WaveEditUtilOnTheEditor, SelectedPointsMovedToTheGridStayInsideTheirBoxForTheNextDrag)
{
    MouseEditingEditor mouse;
    SelectionBoxMouse boxMouse{mouse};
    // Without triplets a cell is 8192/64 = 128, so the point at 100 snaps to 128 and the rebuilt
    // box spans x 0–128 and y −0.5–0.5.
    mouse.setPoints({{0, 0.5f, hard}, {100, -0.5f, hard}});
    boxMouse.selectAll();
    mouse.control().getEditUtil().snapPoints();
    EXPECT_EQ(mouse.points(), (std::vector<WavePoint>{{0, 0.5f, hard}, {128, -0.5f, hard}}));
    auto const* data = mouse.wave().getData()->selection.get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bounds, juce::Rectangle<float>(0.0f, -0.5f, 128.0f, 1.0f));
    EXPECT_EQ(data->corners[1], juce::Point<float>(128.0f, 0.5f));

    auto* box = mouse.control().getSelectionController().getSelection();
    ASSERT_NE(box, nullptr);
    auto& right = *box->getEdge(1).handle;
    auto const grab = boxMouse.centreOf(right);
    boxMouse.press(right, grab);
    boxMouse.drag(right, grab);
    // Dragging the handle 1000 pixels right stretches the box past the end of the wave. The points
    // must stay in 0–8192, and the far point lands on 8192.
    boxMouse.drag(right, grab + juce::Point<int>(1000, 0));
    boxMouse.release(right, grab + juce::Point<int>(1000, 0));
    for (auto const& point : mouse.wave().getPoints())
    {
        EXPECT_GE(point->x, 0);
        EXPECT_LE(point->x, 8192);
    }
    EXPECT_EQ(mouse.points(), (std::vector<WavePoint>{{0, 0.5f, hard}, {8192, -0.5f, hard}}));
}

TEST_F(WaveEditUtilTest, ShiftPasteFitsTheClipboardIntoTheCurrentRange)
{
    struct Case
    {
        char const* name;
        std::vector<WavePoint> current;
        std::vector<WavePoint> copied;
        std::vector<float> pasted;
    };
    Case const cases[] = {
        {"scaled",
         {{0, 0.0f, hard}, {4000, 0.5f, hard}},
         {{0, -1.0f, soft}, {100, 0.0f, soft}, {200, 1.0f, soft}},
         {0.0f, 0.25f, 0.5f}},
        {"equal spans unchanged",
         {{0, -1.0f, hard}, {4000, 0.0f, hard}},
         {{0, 0.0f, soft}, {200, 1.0f, soft}},
         {0.0f, 1.0f}},
        {"onto a flat wave unchanged",
         {{0, 0.3f, hard}, {4000, 0.3f, hard}},
         {{0, -1.0f, soft}, {200, 1.0f, soft}},
         {-1.0f, 1.0f}},
    };
    // Shift is set once and stays held for every case, so each paste below is a shift-paste.
    edited.holdShift(true);
    for (auto const& c : cases)
    {
        // Copy first, then replace the wave: the paste fits the copied points to the current
        // wave's value range.
        edited.setWave(c.copied);
        edited.commands.copyWave();
        edited.setWave(c.current);
        // Worked case "scaled": the copied values run from −1 to 1 (span 2) and the current range
        // runs from 0 to 0.5. The span is scaled by 0.25 and moved to start at 0, giving 0, 0.25
        // and 0.5. Equal spans, or a flat current wave, leave the copied values as they were.
        edited.commands.paste();
        std::vector<float> values;
        for (auto const& point : edited.points())
            values.push_back(point.y);
        EXPECT_EQ(values, c.pasted) << c.name;
    }
}

TEST_F(WaveEditUtilTest, ACopyInOneInstancePastesInAnotherAndEnablesPasteThereAtTheNextOpening)
{
    // A second instance shares the same scoped data folder, so it sees the clipboard file the
    // first instance writes.
    EditedInstance second;
    second.setWave({{4096, 0.0f, soft}});
    // Rebuilding the second menu after the copy reads the clipboard again, which turns Paste on
    // with no other signal.
    EXPECT_EQ(second.menu()[7], item(6, "Paste wave", false));

    edited.setWave({{0, -1.0f, hard}, {3000, 1.0f / 3.0f, soft}, {6000, 0.7f, medium}});
    edited.commands.copyWave();
    EXPECT_EQ(second.menu()[7], item(6, "Paste wave"));
    second.commands.paste();
    EXPECT_EQ(second.points(), edited.points());

    edited.ui.instance.tick();
    second.ui.instance.tick();
    // The confirmation only arrives after a tick, as a kind-1 text event.
    EXPECT_TRUE(events.contains("text:1:" + Texts::getInstance().waveCopyConfirm.getText()));
}

TEST_F(WaveEditUtilTest, AFailedCopyShowsWhyInsteadOfTheConfirmation)
{
    ASSERT_TRUE(appData.folder.createDirectory());
    // A plain file placed at that child path stops the clipboard's folder from being created, so
    // the copy fails.
    ASSERT_TRUE(appData.folder.getChildFile("Morvane").replaceWithText("a file where the folder goes"));
    edited.setWave({{100, 0.5f, hard}});
    edited.commands.copyWave();
    // Failure texts wait for the editor's dialogs; hand them over as the editor does.
    dynamic_cast<CollectingEventFactory&>(edited.ui.services().getService<EventFactory>(ServiceDomain::ui))
        .flush();
    // After the flush, one tick must yield exactly one event: the kind-2 error naming the
    // clipboard file, in place of the confirmation.
    edited.ui.instance.tick();
    ASSERT_EQ(events.size(), 1) << events.joinIntoString("|");
    EXPECT_TRUE(
        events[0].startsWith("text:2:" + Texts::getInstance().errorCouldNotCreateFile.format(
                                             {{"file", WaveClipboard::defaultFile().getFullPathName()}})))
        << events[0];
    // The failed copy left no clipboard, so Paste stays disabled.
    EXPECT_EQ(edited.menu()[7], item(6, "Paste wave", false));
}

TEST_F(WaveEditUtilTest, TheGridAndViewItemsSetTheSettings)
{
    auto& settings = edited.settings;
    edited.commands.toggleTripletGrid();
    edited.commands.toggleNoteGrid();
    EXPECT_TRUE(settings.showTripletGrid.getValue());
    EXPECT_TRUE(settings.showNoteGrid.getValue());
    // The note grid leaves the time cells alone, and the triplet grid sets 48 of them.
    EXPECT_EQ(edited.control.getGridUtil().timeCells(), 48);
    edited.commands.toggleTripletGrid();
    EXPECT_FALSE(settings.showTripletGrid.getValue());
    for (auto const mode : {OscilloscopeViewMode::Stereo, OscilloscopeViewMode::Combined,
                            OscilloscopeViewMode::Magnitude, OscilloscopeViewMode::Auto})
    {
        // The command takes the mode as an int, as a menu item would pass it, and stores it as the
        // enum.
        edited.commands.setOscilloscopeViewMode(static_cast<int>(mode));
        EXPECT_EQ(settings.oscilloscopeViewMode.getValue(), mode);
    }
}

TEST_F(WaveEditUtilTest, TheSnapDefaultItemStoresTheOtherDefaultAndSwitchesSnapping)
{
    auto& preferences = edited.ui.services().getService<Preferences>(ServiceDomain::shared);
    // With "Yes" stored and snapping on, the "Snap on by default" row (index 10) is ticked.
    ASSERT_TRUE(preferences.write(PreferenceKeys::SnapToGridByDefault, "Yes").wasOk());
    edited.settings.isSnapped.getModifier().setValue(true, StateUpdateContext{});
    EXPECT_EQ(edited.menu()[10], item(8, "Snap on by default", true, true));
    // An empty setup picks the time-snap preference. Toggling stores the other value, "No", and
    // also turns the current snapping off.
    edited.commands.toggleSnapDefault({});
    EXPECT_EQ(preferences.read(PreferenceKeys::SnapToGridByDefault), "No");
    EXPECT_FALSE(edited.settings.isSnapped.getValue());

    // Only the third setup flag is set, which picks the pitch-snap preference.
    MenuSetup const pitch{false, false, true};
    EXPECT_TRUE(edited.commands.readSnapDefault(pitch)) << "pitch snapping is on unless stored as No";
    edited.commands.toggleSnapDefault(pitch);
    EXPECT_EQ(preferences.read(PreferenceKeys::SnapPitchToGridByDefault), "No");
}

TEST(WaveEditUtil, WithoutAClipboardCopyAndPasteAreDisabled)
{
    EditedInstance edited;
    // A provider holding just an event factory and the borrowed mouse service, with no clipboard.
    ServiceProvider bare;
    EventDispatcher dispatcher;
    bare.addService(ServiceDomain::ui, std::make_unique<EventFactory>(dispatcher));
    bare.registerExternalService(ServiceDomain::ui, HxMouse::interfaceName(),
                                 &edited.ui.services().getService<HxMouse>(ServiceDomain::ui));
    juce::Component component;
    WaveGuiUtil guiUtil(bare, edited.wave, component);
    WaveEditUtil commands(bare, {edited.wave}, edited.control.getSelectionController(), guiUtil,
                          edited.control.getSnapContext(), edited.settings);
    CallbackPopupMenu menu(edited.ui.services(),
                           edited.ui.services().getService<HxLookAndFeel>(ServiceDomain::ui));
    commands.buildMenu(menu, {});
    auto const rows = rowsOf(menu);
    // Without a clipboard service both rows are disabled. Copy and paste are still called, and the
    // test expects both to return.
    EXPECT_EQ(rows[6], item(5, "Copy wave", false));
    EXPECT_EQ(rows[7], item(6, "Paste wave", false));
    commands.copyWave();
    commands.paste();
    // `dispatcher` is destroyed before `bare`, so the ui domain is cleared first while the
    // dispatcher its factory was given is still alive.
    bare.clearDomain(ServiceDomain::ui);
}
} // namespace wave_edit_util_test
