#include "wave_editor/WavePredefinedSelection.h"

#include "document/PluginState.h"
#include "editor/AudioEditor.h"
#include "state/WaveTestSupport.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/ClickControl.h"
#include "ui/style/Attributes.h"
#include "ui/support/PostedMessages.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wave_predefined_selection_test
{
namespace
{
namespace Band = Attributes::WavePredefinedSelection;
constexpr int hard = WavePoint::hard;
constexpr int soft = WavePoint::soft;

juce::Colour const positioner{0xFFFF0000};
juce::Colour const zone{0x4000FF00};
juce::Colour const border{0xFF0000FF};

// Band of points 3 and 2 from 128 units before the first to 128 after the last; limits 128 units before
// point 0 and after point 1.
PredefinedSelectionSetup const plainSetup{0, 1, {3, 2}, 0.0f, 0.0f, -0.015625f, 0.015625f};
std::vector<WavePoint> const plainPoints{
    {1000, -1.0f, hard}, {6000, 1.0f, hard}, {2000, -0.5f, soft}, {2600, 0.5f, soft}};

// The band starts 163 units before point 0, past the wave's end.
PredefinedSelectionSetup const wrappedSetup{2, 1, {0, 3}, 0.0f, 0.0f, -0.02f, 0.0f};
std::vector<WavePoint> const wrappedPoints{
    {100, -1.0f, hard}, {3000, 1.0f, hard}, {7800, 1.0f, hard}, {1500, 0.0f, soft}};

// The renderer and juce::Colour round a blend differently by a step.
bool near(juce::Colour a, juce::Colour b)
{
    auto const close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.getAlpha(), b.getAlpha()) && close(a.getRed(), b.getRed()) &&
           close(a.getGreen(), b.getGreen()) && close(a.getBlue(), b.getBlue());
}

class WavePredefinedSelectionTest : public ::testing::Test
{
protected:
    WavePredefinedSelectionTest() { control.getGuiUtil().insets = {8, 0, 8, 0}; }

    std::unique_ptr<WavePredefinedSelection> makeSelection(PredefinedSelectionSetup const& setup,
                                                           std::vector<WavePoint> const& points,
                                                           int width = 381)
    {
        WaveStateModel::Data::createFrom(wave, points, StateUpdateContext{});
        WaveStateModel::Data::createFrom(preset, points, StateUpdateContext{});
        control.setBounds(0, 0, width, 179);
        auto selection = std::make_unique<WavePredefinedSelection>(ui.services(), control.getGuiUtil(), wave,
                                                                   preset, setup);
        selection->setVariants(
            {AttributeList{{Band::POSITIONER, positioner}, {Band::ZONE, zone}, {Band::BORDER, border}}});
        selection->setBounds(0, 0, width, 179);
        return selection;
    }

    UiDomainInstance ui;
    IndexedWaveStateModel& wave = ui.instance.uiDocument().waves[Defs::WaveId::Wave3];
    IndexedWaveStateModel preset;
    PenProvider pens;
    WaveControl control{ui.services(), wave, ui.instance.uiDocument().waveSettings, pens, false, nullptr};
};
} // namespace

TEST_F(WavePredefinedSelectionTest, TheBandIsHitOverItsColumnsAlsoWhenItWraps)
{
    struct Case
    {
        char const* name;
        PredefinedSelectionSetup const& setup;
        std::vector<WavePoint> const& points;
        std::vector<int> hits;
        std::vector<int> misses;
    };
    // Plain: columns 87 (1872) to 127 (2728). Wrapped: from 378 (8129) over the end to 70 (1500).
    for (auto const& c : {Case{"plain", plainSetup, plainPoints, {87, 100, 127}, {86, 128, 0, 380}},
                          Case{"wrapped", wrappedSetup, wrappedPoints, {378, 380, 0, 70}, {377, 71, 200}}})
    {
        SCOPED_TRACE(c.name);
        auto const selection = makeSelection(c.setup, c.points);
        for (int x : c.hits)
            EXPECT_TRUE(selection->hitTest(x, 0) && selection->hitTest(x, 178)) << x;
        for (int x : c.misses)
            EXPECT_FALSE(selection->hitTest(x, 90)) << x;
    }
}

TEST_F(WavePredefinedSelectionTest, NothingIsDrawnUntilItIsOn)
{
    auto const selection = makeSelection(plainSetup, plainPoints);
    EXPECT_FALSE(
        PaintedImage::contains(PaintedImage::of(*selection), selection->getLocalBounds(), positioner, 1.0f));

    selection->setOn(true);
    EXPECT_EQ(selection->getControlState(), ControlState::ON);
    auto const image = PaintedImage::of(*selection);
    auto const zoneOnly = juce::Colour().overlaidWith(zone);
    auto const bandUnderZone = positioner.overlaidWith(zone);
    // Zone from column 41 (872) to 285 (6128), band from 87 to 127 under it, dashed edges on the band's.
    EXPECT_TRUE(near(image.getPixelAt(60, 90), zoneOnly));
    EXPECT_TRUE(near(image.getPixelAt(100, 90), bandUnderZone));
    EXPECT_EQ(image.getPixelAt(300, 90), juce::Colour());
    EXPECT_NE(image.getPixelAt(87, 1), image.getPixelAt(87, 5));
    EXPECT_TRUE(near(image.getPixelAt(87, 5), bandUnderZone));

    selection->setOn(false);
    EXPECT_EQ(selection->getControlState(), ControlState::NORMAL);
}

TEST_F(WavePredefinedSelectionTest, AWrappedBandIsDrawnInTwoPiecesEndingAtTheAreasWidth)
{
    auto const selection = makeSelection(wrappedSetup, wrappedPoints, 400);
    selection->setOn(true);
    auto const image = PaintedImage::of(*selection);

    // At a width of 400 the zone runs from column 373 (7637) over the end to 146 (3000): its right-hand
    // piece ends at 381, not at the control's width.
    EXPECT_NE(image.getPixelAt(10, 90), juce::Colour());
    EXPECT_NE(image.getPixelAt(380, 90), juce::Colour());
    EXPECT_EQ(image.getPixelAt(390, 90), juce::Colour());
}

TEST_F(WavePredefinedSelectionTest, AValueChangeSlidesTheBandAsOneChangeOfTheWave)
{
    auto const selection = makeSelection(plainSetup, plainPoints);
    WaveChangeCounter counter;
    wave.addListener(&counter);

    selection->applyValue(0.0f);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{1000, 6000, 1000, 1600}));

    selection->applyValue(1.0f);
    EXPECT_EQ(xsOf(wave.getPoints()), (std::vector<int>{1000, 6000, 5400, 6000}));
    EXPECT_TRUE(selection->hitTest(control.getGuiUtil().columnOf(5400 - 128), 0));
}

TEST_F(WavePredefinedSelectionTest, AWaveWithoutTheNamedPointsGetsADisabledSelectionThatDoesNothing)
{
    std::vector<WavePoint> const lacking(plainPoints.begin(), plainPoints.begin() + 3);
    auto const selection = makeSelection(plainSetup, lacking);

    EXPECT_FALSE(selection->fitsWave());
    EXPECT_FALSE(selection->isEnabled());
    EXPECT_FALSE(selection->hitTest(100, 90));
    selection->setOn(true);
    EXPECT_FALSE(
        PaintedImage::contains(PaintedImage::of(*selection), selection->getLocalBounds(), positioner, 1.0f));
    selection->applyValue(1.0f);
    EXPECT_EQ(valuesOf(wave.getPoints()), lacking);
}

namespace
{
class PressedSelection : public WavePredefinedSelection
{
public:
    using WavePredefinedSelection::adjustReturnPosition;
    using WavePredefinedSelection::movementStarted;
    using WavePredefinedSelection::WavePredefinedSelection;
};
} // namespace

// Moves the desktop's pointer: it takes the desktop lock.
using WavePredefinedSelectionOnTheDesktop = WavePredefinedSelectionTest;

TEST_F(WavePredefinedSelectionOnTheDesktop, ThePointerComesBackOverTheGrabbedPlaceOfTheBand)
{
    WaveStateModel::Data::createFrom(wave, plainPoints, StateUpdateContext{});
    WaveStateModel::Data::createFrom(preset, plainPoints, StateUpdateContext{});
    control.setBounds(0, 0, 381, 179);
    PressedSelection selection{ui.services(), control.getGuiUtil(), wave, preset, plainSetup};
    selection.setBounds(0, 0, 381, 179);
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    mouse.setScreenPosition({100.0f, 50.0f});
    selection.movementStarted();

    // Grabbed 278 units right of the band's start (1872); the band's start moves to 5272.
    selection.applyValue(1.0f);
    juce::Point<float> where{100.0f, 50.0f};
    selection.adjustReturnPosition(where);

    EXPECT_EQ(where,
              juce::Point<float>(static_cast<float>(control.getGuiUtil().columnOf(5272 + 278)), 50.0f));
}

namespace
{
// The first wave's band in a real editor whose wave display takes the mouse, in a window that gets the
// pointer as the display's events bring it.
class WavePredefinedSelectionInTheEditorOnTheDesktop : public ::testing::Test
{
protected:
    WavePredefinedSelectionInTheEditorOnTheDesktop() { mouse.showOnDesktop(); }

    AudioEditor& editor() const { return dynamic_cast<AudioEditor&>(*mouse.editor.editor()); }
    WavePredefinedSelection& band() const { return *editor().predefinedSelection; }

    // The pointer over an editor position, a button held or not, and what JUCE found beneath it. The real
    // pointer goes there too: JUCE asks it whether a release came over the control.
    juce::Component* pointerAt(juce::Point<int> position, juce::ModifierKeys keys = {}) const
    {
        auto const onScreen = editor().localPointToGlobal(position);
        juce::Desktop::setMousePosition(onScreen);
        pumpUntil([onScreen] { return juce::Desktop::getMousePosition() == onScreen; });
        juce::ModifierKeys::currentModifiers = keys;
        editor().getPeer()->handleMouseEvent(
            juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), keys,
            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
            juce::Time::currentTimeMillis());
        return juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    }

    // A click on the point at the time, then a double-click, as the user deletes it.
    void deletePointAt(int time)
    {
        auto const points = mouse.points();
        auto const found =
            std::find_if(points.begin(), points.end(), [time](WavePoint const& p) { return p.x == time; });
        ASSERT_NE(found, points.end()) << time;
        auto const at = mouse.pixelOf(*found);
        mouse.move(at);
        mouse.click(at);
        mouse.now += 100;
        mouse.doubleClick(at);
        mouse.now += 1000;
    }

    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WavePredefinedSelectionInTheEditorOnTheDesktop,
       ABandWhosePointsAreGoneIsLeftAloneUntilTheResetBringsThemBack)
{
    ASSERT_TRUE(band().fitsWave());
    auto const& gui = mouse.control().getGuiUtil();
    // A copy: every change of the wave makes the band anew.
    auto const geometry = *band().getGeometry();
    int const middle = (gui.columnOf(geometry.bandStart(mouse.wave().getPoints())) +
                        gui.columnOf(geometry.bandEnd(mouse.wave().getPoints()))) /
                       2;
    auto const resetButton = editor().getLocalPoint(editor().resetButton, juce::Point<int>(10, 10));

    // The band's row reads points 1, 3, 4 and 5: three deleted leave five. The wave display lies over the
    // band; the reset button, shown once the wave differs from its preset, shows the band while hovered.
    for (int time : {600, 1700, 320})
        deletePointAt(time);
    ASSERT_EQ(mouse.points().size(), 5u);
    EXPECT_EQ(pointerAt(resetButton), editor().resetButton);
    EXPECT_TRUE(band().isOn()) << "the reset button shows the band";
    EXPECT_TRUE(PaintedImage::isBlank(PaintedImage::of(band()))) << "the band draws nothing";
    EXPECT_FALSE(band().hitTest(middle, 90));

    pointerAt(resetButton, juce::ModifierKeys::leftButtonModifier);
    pointerAt(resetButton);
    EXPECT_EQ(mouse.points().size(), 8u);
    EXPECT_TRUE(band().hitTest(middle, 90));
}
} // namespace wave_predefined_selection_test
