/*
 * Tests the product's editor on a running instance. The main subject is the wave cluster over the
 * wave area: display, hover area, band selection, phase slider and reset button. The tests check
 * how the cluster follows the wave in use and loaded documents, and how the band slides and resets
 * against each wave's preset. They also cover how the retrigger mode and loop flag stay in step
 * with the speed type, where controls sit and how they paint, and the trigger hints with their
 * dialogs. Writes to the message-side document reach the audio side only when the instance
 * processes a block. That is why tests call block() between a write and a read of audio().
 */
#include "editor/AudioEditor.h"

#include "audio/TovrelStateTransmitter.h"
#include "document/PluginState.h"
#include "editor/DialogTestSupport.h"
#include "editor/EditorInstance.h"
#include "editor/MainScreen.h"
#include "editor/PredefinedSelectionTable.h"
#include "services/Texts.h"
#include "state/StateFunctionListener.h"
#include "state/WaveTestSupport.h"
#include "ui/PaintedImage.h"
#include "ui/base/LambdaControlLayout.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/CompositeControl.h"
#include "ui/controls/FlipControl.h"
#include "ui/controls/MouseGestures.h"
#include "ui/controls/MoveControl.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipView.h"
#include "ui/elements/TransformableSvgElement.h"
#include "ui/elements/WaveElement.h"
#include "ui/style/UiConstants.h"
#include "ui/support/DragGestures.h"
#include "ui/support/ScriptedMousePointer.h"
#include "wave_editor/WaveControl.h"
#include "wave_editor/WavePhaseSlider.h"
#include "wave_editor/WavePredefinedSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{
using SpeedType = OscControllerBeatRetriggeredSpeedType;

class AudioEditorTest : public ::testing::Test
{
protected:
    // The initializer opens the instance, so instance must be declared before editor. The
    // reference stays valid until the instance closes the editor.
    AudioEditorTest() : editor(dynamic_cast<AudioEditor&>(instance.openAndStart())) {}

    PluginState& document() const { return instance.instance.uiDocument(); }
    // A wave's preset comes from the shared state transmitter. It is the reference for what a
    // reset restores.
    IndexedWaveStateModel const& presetOf(Defs::WaveId id) const
    {
        auto const& transmitter = dynamic_cast<TovrelStateTransmitter const&>(
            instance.services().getService<PluginStateTransmitter>(ServiceDomain::shared));
        return dynamic_cast<IndexedWaveStateModel const&>(*transmitter.getPresetWave(id));
    }

    // Counts the main screen's direct children whose dynamic type is T, to catch clusters left
    // behind by repeated setup.
    template <class T>
    int childrenOf() const
    {
        int count = 0;
        for (auto* child : editor.mainScreen->getChildren())
            count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        return count;
    }

    MouseGestures mouse;
    EditorInstance instance;
    AudioEditor& editor;
};

using Rect = juce::Rectangle<int>;

// A stereo sine of amplitude 0.5, the same on both channels: sample i is 0.5 sin(2π f i / rate).
juce::AudioBuffer<float> sine(double frequency, double sampleRate, int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < 2; ++channel)
            buffer.setSample(channel, i,
                             static_cast<float>(0.5 * std::sin(juce::MathConstants<double>::twoPi *
                                                               frequency * i / sampleRate)));
    return buffer;
}

// A stereo buffer holding one value at every sample: a steady input whose output shows the wave's
// gain directly.
juce::AudioBuffer<float> constant(float value, int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(buffer.getWritePointer(channel), value, numSamples);
    return buffer;
}

// What the host hears of one parameter's gestures.
class GestureListener : private juce::AudioProcessorListener
{
public:
    // Listens to the processor for the listener's lifetime. The destructor removes it again.
    GestureListener(juce::AudioProcessor& processorToHear, int parameterIndex)
        : processor(processorToHear), index(parameterIndex)
    {
        processor.addListener(this);
    }
    ~GestureListener() override { processor.removeListener(this); }

    // 'begin' and 'end' in the order the host hears them, for this one parameter index only.
    std::vector<std::string> told;

private:
    // Value and processor changes are ignored; only gesture boundaries are recorded.
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int changed) override
    {
        if (changed == index)
            told.push_back("begin");
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int changed) override
    {
        if (changed == index)
            told.push_back("end");
    }

    juce::AudioProcessor& processor;
    int index;
};

class AudioEditorControlsTest : public ::testing::Test
{
protected:
    AudioEditorControlsTest()
    {
        // prepare comes before opening, so the engine runs at this rate when tests render.
        editor.instance.prepare(sampleRate);
        editor.openAndStart();
    }

    AudioEditor& window() const { return dynamic_cast<AudioEditor&>(*editor.editor()); }
    PluginState& ui() const { return editor.instance.uiDocument(); }
    PluginState& audio() const { return editor.instance.audioDocument(); }

    void setShownWave(std::vector<WavePoint> const& points) const
    {
        // Replaces the points of whichever wave is in use.
        WaveStateModel::Data::createFrom(ui().waves[ui().usedWave.getValue()], points, StateUpdateContext{});
    }
    std::vector<WavePoint> shownWave() const
    {
        std::vector<WavePoint> points;
        for (auto const& point : ui().waves[ui().usedWave.getValue()].getPoints())
            points.push_back(*point);
        return points;
    }

    // The host's transport: the test's play head plays; without one the transport stands.
    void setPlaying(bool playing)
    {
        // Without a play head the processor sees no transport. The block lets the engine notice
        // the change.
        editor.instance.processor->setPlayHead(playing ? editor.instance.playHead.get() : nullptr);
        editor.instance.block();
    }

    // A note-on in the host's MIDI, then the instance timer brings the engine's answer to the editor.
    void playNote()
    {
        juce::AudioBuffer<float> buffer(2, editor.instance.blockSize);
        buffer.clear();
        juce::MidiBuffer midi;
        // One silent block carries note 60 at velocity 0.8 on its first sample.
        midi.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
        editor.instance.processor->processBlock(buffer, midi);
        editor.tick();
    }

    void setSpeedType(OscControllerBeatRetriggeredSpeedType type)
    {
        ui().speedType.getModifier().setValue(type, StateUpdateContext{});
        // The block carries the new speed type to the audio side.
        editor.instance.block();
    }

    // The hint's timer runs out, 2,000 ms after it started.
    static void showAfterDelay(TriggerHint& hint)
    {
        // An ASSERT failure here returns from this helper only. Calling timerCallback directly
        // stands in for waiting two seconds.
        ASSERT_TRUE(hint.isTimerRunning());
        EXPECT_EQ(hint.getTimerInterval(), 2000);
        hint.timerCallback();
    }

    static ClickControl& helpButton(TriggerHint const& hint)
    {
        for (auto* child : hint.panel->getChildren())
            if (auto* button = dynamic_cast<ClickControl*>(child))
                return *button;
        // Reached only when the panel has no ClickControl child.
        throw std::logic_error("the hint has no help button");
    }

    static constexpr double sampleRate = 44100.0;
    MouseGestures mouse;
    EditorInstance editor;
};
} // namespace

TEST_F(AudioEditorTest, EachCallLeavesOneWaveClusterOverTheWaveArea)
{
    editor.setLfoWave(Defs::WaveId::Wave5);
    // The same wave twice: the second call must replace the first cluster, not add another.
    editor.setLfoWave(Defs::WaveId::Wave5);

    EXPECT_EQ(childrenOf<WaveControl>(), 1);
    EXPECT_EQ(childrenOf<WavePredefinedSelection>(), 1);
    EXPECT_EQ(childrenOf<WavePhaseSlider>(), 1);
    EXPECT_EQ(editor.currentWave, Defs::WaveId::Wave5);
    // The display covers the wave area. Its top left corner, 216 and 33, also offsets the pixel
    // checks of the one-shot test.
    EXPECT_EQ(editor.waveControl->getBounds(), juce::Rectangle<int>(216, 33, 381, 179));
    EXPECT_FALSE(editor.waveControl->isEnabled());
    EXPECT_FALSE(editor.waveControl->getGrid().isVisible());
    EXPECT_TRUE(editor.predefinedSelection->fitsWave());
    EXPECT_EQ(editor.resetButton->getPosition(), juce::Point<int>(564, 184));

    // Bottom to top: display, hover area, selection, slider, then the reset button.
    auto const& children = editor.mainScreen->getChildren();
    EXPECT_LT(children.indexOf(editor.waveControl), children.indexOf(editor.waveHoverArea));
    EXPECT_LT(children.indexOf(editor.waveHoverArea), children.indexOf(editor.predefinedSelection));
    EXPECT_LT(children.indexOf(editor.predefinedSelection), children.indexOf(editor.phaseSlider));
    EXPECT_LT(children.indexOf(editor.phaseSlider), children.indexOf(editor.resetButton));
}

TEST_F(AudioEditorTest, TheResetButtonShowsWhileTheWaveDiffersAndRestoresThePreset)
{
    editor.setLfoWave(Defs::WaveId::Wave3);
    auto& wave = document().waves[Defs::WaveId::Wave3];
    auto const preset = valuesOf(wave.getPoints());
    EXPECT_FALSE(editor.resetButton->isVisible());

    // The band's value before the slide, which the reset must restore.
    auto const defaultValue = editor.predefinedSelection->getValue();
    // Sliding the band to its end changes the wave's points, so the wave now differs from its
    // preset.
    editor.predefinedSelection->applyValue(1.0f);
    EXPECT_TRUE(editor.resetButton->isVisible());

    MouseGestures::click(*editor.resetButton);
    EXPECT_EQ(valuesOf(wave.getPoints()), preset);
    EXPECT_FALSE(editor.resetButton->isVisible());
    EXPECT_FLOAT_EQ(editor.predefinedSelection->getValue(), defaultValue);
}

// A wave stored without one of its band's points opens with other points at the band's indexes; the reset
// gives the wave its points back, and the band is that of the preset on every wave: it slides to the end of
// its travel, not past it.
TEST_F(AudioEditorTest, AfterAResetEveryWavesBandIsThatOfItsPreset)
{
    // All 16 waves; SCOPED_TRACE names the failing one.
    for (int index = 0; index < 16; ++index)
    {
        SCOPED_TRACE(index);
        auto const id = static_cast<Defs::WaveId>(index);
        auto const& setup = PredefinedSelectionTable::rowFor(id);
        auto const& preset = presetOf(id);
        auto& wave = document().waves[id];
        auto lacking = valuesOf(preset.getPoints());
        // Drops the first point the band moves. The wave gets one point fewer, and later points
        // shift down an index.
        lacking.erase(lacking.begin() + setup.movingPoints.front());
        WaveStateModel::Data::createFrom(wave, lacking, StateUpdateContext{});
        editor.setLfoWave(id);

        MouseGestures::click(*editor.resetButton);

        ASSERT_EQ(valuesOf(wave.getPoints()), valuesOf(preset.getPoints()));
        // The geometry that a wave holding exactly its preset would have, compared with what the
        // editor built after the reset.
        auto const whole = PredefinedSelectionGeometry::make(setup, preset.getPoints(), preset.getPoints());
        auto const* band = editor.predefinedSelection->getGeometry();
        ASSERT_TRUE(whole.has_value() && band != nullptr);
        EXPECT_EQ(band->travelSpan, whole->travelSpan);
        EXPECT_EQ(band->bandStart(wave.getPoints()), whole->bandStart(wave.getPoints()));
        // At value 1 the band's end lies at the wave's right limit: it reaches the end of its
        // travel and goes no further.
        editor.predefinedSelection->applyValue(1.0f);
        EXPECT_EQ(whole->bandEnd(wave.getPoints()), whole->rightLimit(wave.getPoints()));
    }
}

namespace audio_editor_test
{
namespace
{
// (v + 8192) rem 8192, a time on the wave's cycle.
int onCycle(int time)
{
    // Brings a time into 0 to 8191 for inputs from -8192 up: -40 gives 8152 and 9000 gives 808.
    return (time + 8192) % 8192;
}

// An offset of the setup in wave units, truncated.
int unitsOf(float offset)
{
    // Truncates toward zero: 0.1 gives 819 and -0.1 gives -819.
    return static_cast<int>(offset * 8192.0f);
}

// What a slide to a value writes: every band point the preset's, shifted so that the band's start lies the
// value's share of its travel right of the wave's left limit; every other point as the wave holds it. The
// travel is the room between the wave's limits less the preset band's length.
std::vector<WavePoint> slidFromPreset(PredefinedSelectionSetup const& setup,
                                      std::vector<WavePoint> const& preset, std::vector<WavePoint> wave,
                                      float value)
{
    // Looks up a point's time by list index, since the setup names points by their place in the
    // list, not by time.
    auto const time = [](std::vector<WavePoint> const& points, int index)
    { return points[static_cast<size_t>(index)].x; };
    // Left limits of preset and wave, each from its left point plus the limit and start offsets.
    int const presetLeft =
        onCycle(time(preset, setup.leftPoint) + unitsOf(setup.leftLimitOffset + setup.startOffset));
    int const waveLeft =
        onCycle(time(wave, setup.leftPoint) + unitsOf(setup.leftLimitOffset + setup.startOffset));
    // The wave's right limit, from its right point plus the limit and end offsets.
    int const waveRight =
        onCycle(time(wave, setup.rightPoint) + unitsOf(setup.rightLimitOffset + setup.endOffset));
    // First and last band points of the preset, ordered by their distance after the preset's left
    // limit around the cycle. A band that wraps past the cycle's end therefore still finds its
    // ends.
    auto const [first, last] = std::minmax_element(
        setup.movingPoints.begin(), setup.movingPoints.end(),
        [&](int a, int b)
        { return onCycle(time(preset, a) - presetLeft) < onCycle(time(preset, b) - presetLeft); });
    int const presetStart = onCycle(time(preset, *first) + unitsOf(setup.startOffset));
    int const presetEnd = onCycle(time(preset, *last) + unitsOf(setup.endOffset));
    // The room left for the band to move: the wave's span between its limits, less the preset
    // band's length.
    int const travel = onCycle(waveRight - waveLeft) - onCycle(presetEnd - presetStart);
    int const place = static_cast<int>(static_cast<float>(travel) * value);
    // The shift that puts the band's start at waveLeft + place. Worked with zero offsets: preset
    // left 1000, start 1200, end 2200, wave limits 1000 and 5000. Travel is 4000 − 1000 = 3000,
    // and value 0.5 gives place 1500. by = 1500 + 1000 − 200 − 1000 = 1300, moving the start to
    // 2500.
    int const by = onCycle(place + waveLeft - onCycle(presetStart - presetLeft) - presetLeft);
    for (int const index : setup.movingPoints)
    {
        auto const& source = preset[static_cast<size_t>(index)];
        // Band points take the preset's level and factor, with only their time shifted. All other
        // points keep the wave's values.
        wave[static_cast<size_t>(index)] = {onCycle(source.x + by), source.y, source.factor};
    }
    return wave;
}
} // namespace
} // namespace audio_editor_test

// A stored wave lacking one of the points its band reads (a band point, or a limit point, where it lay or
// after a slide) has other points at the band's indexes. Its band is off: it draws nothing, and a slide
// leaves the wave as it is until the reset, which shows. A stored wave whose points were edited in level,
// factor or place, its group still between its limits, keeps its band: a slide rewrites the group from the
// preset and leaves every other point, the limits included, as it is.
TEST_F(AudioEditorTest, EveryWavesBandIsOffWhereAPointIsLackingAndSlidesAnEditedWaveFromThePreset)
{
    using audio_editor_test::onCycle;
    // Each wave is stored with its band at the preset's own value and at 0, so lacking and edited
    // waves are tried from both places.
    for (int index = 0; index < 16; ++index)
    {
        auto const id = static_cast<Defs::WaveId>(index);
        auto const& setup = PredefinedSelectionTable::rowFor(id);
        auto const& preset = presetOf(id);
        auto const presetPoints = valuesOf(preset.getPoints());
        auto const whole = PredefinedSelectionGeometry::make(setup, preset.getPoints(), preset.getPoints());
        ASSERT_TRUE(whole.has_value());
        // Every point the band reads: the points it moves and its two limit points.
        auto read = setup.movingPoints;
        read.push_back(setup.leftPoint);
        read.push_back(setup.rightPoint);
        for (float const storedAt : {whole->valueOf(preset.getPoints()), 0.0f})
        {
            IndexedWaveStateModel intact;
            WaveStateModel::Data::createFrom(intact, presetPoints, StateUpdateContext{});
            // Slides a copy of the preset to storedAt, giving the stored wave that the rows start
            // from.
            whole->moveBand(intact, preset, storedAt);
            auto const slid = valuesOf(intact.getPoints());
            struct Row
            {
                std::string what;
                std::vector<WavePoint> stored;
                bool on;
            };
            std::vector<Row> rows;
            // Removing any one point the band reads must turn the band off.
            for (int const gone : read)
            {
                auto lacking = slid;
                lacking.erase(lacking.begin() + gone);
                rows.push_back({"lacking point " + std::to_string(gone), lacking, false});
            }
            auto const edited = [&slid](int at, std::function<void(WavePoint&)> const& edit)
            {
                auto points = slid;
                edit(points[static_cast<size_t>(at)]);
                return points;
            };
            // Moves a level 0.1 toward zero so it stays in range for either sign; a level of zero
            // moves up.
            auto const towardZero = [](WavePoint& point) { point.y += point.y > 0.0f ? -0.1f : 0.1f; };
            int const bandPoint = setup.movingPoints.front();
            rows.push_back({"a band point's level edited", edited(bandPoint, towardZero), true});
            rows.push_back({"a band point's factor edited",
                            edited(bandPoint,
                                   [](WavePoint& point) {
                                       // Hard becomes soft, and any other factor becomes hard.
                                       point.factor = point.factor == WavePoint::hard ? WavePoint::soft
                                                                                      : WavePoint::hard;
                                   }),
                            true});
            rows.push_back({"the left limit's level edited", edited(setup.leftPoint, towardZero), true});
            // A point inside the group, moved 40 units towards the further of its neighbours.
            if (auto const& order = whole->bandPoints; order.size() > 2)
            {
                auto const timeOf = [&slid](PredefinedSelectionGeometry::BandPoint const& band)
                { return slid[static_cast<size_t>(band.index)].x; };
                // The point moves into the larger of its two gaps, so it stays between its
                // neighbours as long as that gap exceeds 40.
                int const towardsNext = onCycle(timeOf(order[2]) - timeOf(order[1])) >
                                                onCycle(timeOf(order[1]) - timeOf(order[0]))
                                            ? 40
                                            : -40;
                rows.push_back({"a middle point moved alone",
                                edited(order[1].index, [towardsNext](WavePoint& point)
                                       { point.x = onCycle(point.x + towardsNext); }),
                                true});
            }
            for (auto const& row : rows)
            {
                SCOPED_TRACE(testing::Message()
                             << "wave " << index << " at " << storedAt << ", " << row.what);
                auto& wave = document().waves[id];
                WaveStateModel::Data::createFrom(wave, row.stored, StateUpdateContext{});
                editor.setLfoWave(id);
                auto& band = *editor.predefinedSelection;

                // The geometry exists exactly when the row keeps its band. The ASSERT ends the row
                // before a missing band is used.
                ASSERT_EQ(band.getGeometry() != nullptr, row.on);
                EXPECT_EQ(band.isEnabled(), row.on);
                // Every stored row differs from its preset, so the reset button shows in every
                // row.
                EXPECT_TRUE(editor.resetButton->isVisible());
                if (!row.on)
                {
                    // Forced on, a band without geometry must still paint nothing.
                    band.setOn(true);
                    EXPECT_TRUE(PaintedImage::isBlank(PaintedImage::of(band)));
                }
                // Both ends, the further first, so that each is a change of the value.
                float const further = band.getValue() < 0.5f ? 1.0f : 0.0f;
                for (float const to : {further, 1.0f - further})
                {
                    band.applyValue(to);
                    // A band that is on rewrites its group from the preset. A band that is off
                    // leaves the stored points as they were.
                    EXPECT_EQ(valuesOf(wave.getPoints()),
                              row.on ? audio_editor_test::slidFromPreset(setup, presetPoints, row.stored, to)
                                     : row.stored)
                        << to;
                }
            }
        }
    }
}

TEST_F(AudioEditorTest, ThePhaseSliderShowsInTheOneShotSpeedTypes)
{
    editor.setLfoWave(Defs::WaveId::Wave1);
    // Only the two one-shot speed types show the phase slider.
    for (auto type : {SpeedType::HostSync, SpeedType::MidiLoop, SpeedType::MidiOneShot, SpeedType::AudioLoop,
                      SpeedType::AudioOneShot})
    {
        document().speedType.getModifier().setValue(type, StateUpdateContext{});
        EXPECT_EQ(editor.phaseSlider->isVisible(),
                  type == SpeedType::MidiOneShot || type == SpeedType::AudioOneShot)
            << static_cast<int>(type);
    }
}

TEST_F(AudioEditorTest, HoveringTheWaveAreaOrTheResetButtonShowsTheBand)
{
    editor.setLfoWave(Defs::WaveId::Wave1);
    EXPECT_FALSE(editor.predefinedSelection->isOn());

    // Both the hover area and the reset button light the band while hovered, and leaving turns it
    // off again.
    for (auto* source : {static_cast<ControlElement*>(editor.waveHoverArea),
                         static_cast<ControlElement*>(editor.resetButton)})
    {
        source->onMouseStateChange(MouseState::over);
        EXPECT_TRUE(editor.predefinedSelection->isOn());
        EXPECT_EQ(editor.predefinedSelection->getControlState(), ControlState::ON);
        source->onMouseStateChange(MouseState::normal);
        EXPECT_FALSE(editor.predefinedSelection->isOn());
    }
    // Hovering shows the band on screen only; the document's bandOn stays off.
    EXPECT_FALSE(document().bandOn.getValue());
}

TEST_F(AudioEditorTest, TheClusterFollowsTheWaveInUseAndLoadedDocuments)
{
    document().usedWave.getModifier().setValue(Defs::WaveId::Wave8, StateUpdateContext{});
    EXPECT_EQ(editor.currentWave, Defs::WaveId::Wave8);
    EXPECT_EQ(childrenOf<WaveControl>(), 1);

    ProductInstance saved;
    saved.uiDocument().usedWave.getModifier().setValue(Defs::WaveId::Wave12, StateUpdateContext{});
    juce::MemoryBlock chunk;
    // A state chunk from a second instance, loaded through the host path, must rebuild the cluster
    // for the loaded wave.
    saved.processor->getStateInformation(chunk);
    instance.instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    EXPECT_EQ(editor.currentWave, Defs::WaveId::Wave12);
    EXPECT_EQ(childrenOf<WaveControl>(), 1);
    EXPECT_EQ(childrenOf<WavePredefinedSelection>(), 1);
}

// Every wave switch builds a new display: one built after "Triplet" was ticked snaps, draws and places its
// pens on 48 time cells, as one built before the tick does.
TEST_F(AudioEditorTest, ADisplayBuiltAfterTripletWasTickedUsesTheTripletGrid)
{
    auto& settings = document().waveSettings;
    settings.showTripletGrid.getModifier().setValue(true, StateUpdateContext{});
    document().usedWave.getModifier().setValue(Defs::WaveId::Wave8, StateUpdateContext{});
    auto& control = *editor.waveControl;
    auto& wave = document().waves[Defs::WaveId::Wave8];

    // 48 time cells; with the cycle's 8192 units, each cell is about 170.7 units wide.
    EXPECT_EQ(control.getGridUtil().timeCells(), 48);
    WaveStateModel::Data::createFrom(wave, {{200, 0.3f, WavePoint::soft}}, StateUpdateContext{});
    control.getEditUtil().snapPoints();
    ASSERT_EQ(wave.getPoints().size(), 1u);
    // 200 lies nearest the first cell line at about 170.7, which is stored as 170.
    EXPECT_EQ(wave.getPoints().front()->x, 170);

    // The grid's finest lines: one per cell, the last at the right edge outside the image.
    auto& grid = control.getGrid();
    auto const image = PaintedImage::of(grid);
    int const row = grid.getHeight() / 2 + 3;
    int columns = 0;
    for (int x = 0; x < image.getWidth(); ++x)
        columns += image.getPixelAt(x, row).getAlpha() > 0 ? 1 : 0;
    EXPECT_EQ(columns, 48);

    // A new pen starts one beat (four cells) wide, on the cell nearest the pointer.
    settings.editMode.getModifier().setValue(1, StateUpdateContext{});
    auto const area = control.getGuiUtil().getDrawingArea();
    auto& pen = control.getPenController();
    // A tenth of the width is 4.8 cells, and the nearest cell is 5, so the pen starts at 5/48.
    pen.updatePreview(area.getX() + area.getWidth() / 10, area.getCentreY(), false);
    EXPECT_FLOAT_EQ(pen.x0, 5.0f / 48.0f);
    EXPECT_FLOAT_EQ(pen.w, 4.0f / 48.0f);
}

TEST_F(AudioEditorTest, SwitchingTheBandEndsSoloButALoadedDocumentKeepsIt)
{
    auto& state = document();
    // Solo is set before each switch, including the switch back to on, and every switch must clear
    // it.
    for (bool on : {true, false, true})
    {
        state.bandSolo.getModifier().setValue(true, StateUpdateContext{});
        state.bandOn.getModifier().setValue(on, StateUpdateContext{});
        EXPECT_FALSE(state.bandSolo.getValue()) << on;
    }

    ProductInstance saved;
    saved.uiDocument().bandOn.getModifier().setValue(false, StateUpdateContext{});
    saved.uiDocument().bandSolo.getModifier().setValue(true, StateUpdateContext{});
    juce::MemoryBlock chunk;
    saved.processor->getStateInformation(chunk);
    // Loading writes both values and keeps solo with the band off, so only a user's switch ends
    // solo.
    instance.instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    EXPECT_FALSE(state.bandOn.getValue());
    EXPECT_TRUE(state.bandSolo.getValue());
}

TEST_F(AudioEditorTest, TheRetriggerModeAndTheLoopFlagFollowTheSpeedTypeBothWays)
{
    using Mode = AudioEditor::RetriggeredMode;
    auto& speedType = document().speedType;
    // Counts writes to the speed type, to show which editor changes write it back.
    WaveChangeCounter writes;
    speedType.addListener(&writes);
    auto const choose = [this](Mode mode)
    { editor.retriggeredMode.getModifier().setValue(mode, StateUpdateContext{}); };

    // An audio speed type picks AUDIO, and a loop type sets the loop flag.
    speedType.getModifier().setValue(SpeedType::AudioLoop, StateUpdateContext{});
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::AUDIO);
    EXPECT_TRUE(editor.loopState->getValue());

    speedType.getModifier().setValue(SpeedType::HostSync, StateUpdateContext{});
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::SYNC);

    struct Step
    {
        char const* name;
        std::function<void()> act;
        SpeedType speedType;
        bool looping;
    };
    // Steps run in order, each from the state the previous one left. From SYNC, MIDI starts as
    // one-shot. The toggle and AUDIO carry the loop flag. SYNC clears the flag and ignores the
    // toggle.
    for (auto const& step :
         std::vector<Step>{
             {"MIDI from SYNC starts one-shot", [&] { choose(Mode::MIDI); }, SpeedType::MidiOneShot, false},
             {"the toggle loops",
              [&]
              {
                  // The flag is set before toggleOneShot, which is expected to carry it into the
                  // speed type.
                  editor.loopState->getModifier().setValue(true, StateUpdateContext{});
                  editor.toggleOneShot();
              },
              SpeedType::MidiLoop, true},
             {"AUDIO keeps looping", [&] { choose(Mode::AUDIO); }, SpeedType::AudioLoop, true},
             {"the toggle goes one-shot",
              [&]
              {
                  editor.loopState->getModifier().setValue(false, StateUpdateContext{});
                  editor.toggleOneShot();
              },
              SpeedType::AudioOneShot, false},
             {"SYNC", [&] { choose(Mode::SYNC); }, SpeedType::HostSync, false},
             {"the toggle does nothing in SYNC", [&] { editor.toggleOneShot(); }, SpeedType::HostSync, false},
         })
    {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(speedType.getValue(), step.speedType);
        EXPECT_EQ(editor.loopState->getValue(), step.looping);
    }

    // Choosing the mode already in use must write nothing to the speed type.
    int const before = writes.changes;
    choose(Mode::SYNC);
    EXPECT_EQ(writes.changes, before) << "the mode already chosen writes nothing";

    // A change marked as a host parameter updates the editor's mode and loop flag. It is not
    // written back, so the count rises by one, for the host's own write only.
    StateUpdateContext host;
    host.setReason(StateUpdateContext::hostParameter);
    speedType.getModifier().setValue(SpeedType::AudioOneShot, host);
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::AUDIO);
    EXPECT_FALSE(editor.loopState->getValue());
    EXPECT_EQ(writes.changes, before + 1) << "a host change is not written back";
}

// Closing the editor deletes its controls, the last first, while the states they are bound to still exist:
// the loop flag goes with the one-shot toggle that owns it, the editor's retrigger mode after every control.
TEST(AudioEditorClosing, DeletesTheControlsBeforeTheStatesTheyAreBoundTo)
{
    std::vector<std::string> order;
    // Logs its name when removed from a state's broadcaster, then lets the base listener do its
    // own part.
    struct StateEnd : StateModel::Listener
    {
        StateEnd(std::vector<std::string>& log, char const* what) : order(log), name(what) {}
        void stateModelChanged(StateUpdateContext const&, StateModel&, void*) override {}
        void removedFrom(AbstractBroadcaster<StateModelListener>* broadcaster) override
        {
            order.emplace_back(name);
            StateModel::Listener::removedFrom(broadcaster);
        }
        std::vector<std::string>& order;
        char const* name;
    };
    struct ControlEnd : juce::ComponentListener
    {
        ControlEnd(std::vector<std::string>& log, char const* what) : order(log), name(what) {}
        // Logs its name as the component is deleted, then stops listening to it.
        void componentBeingDeleted(juce::Component& component) override
        {
            order.emplace_back(name);
            component.removeComponentListener(this);
        }
        std::vector<std::string>& order;
        char const* name;
    };
    // Declared before the instance, so these listeners are destroyed after the editor and its
    // states.
    StateEnd loopFlag(order, "loop flag"), retriggerMode(order, "retrigger mode");
    ControlEnd toggle(order, "one-shot toggle"), selector(order, "retrigger selector");

    EditorInstance instance;
    auto& editor = dynamic_cast<AudioEditor&>(instance.openAndStart());
    ASSERT_NE(editor.loopState, nullptr);
    EXPECT_EQ(editor.oneShotToggle->getValueAdapter(), editor.loopState);
    editor.loopState->addListener(&loopFlag);
    editor.retriggeredMode.addListener(&retriggerMode);
    editor.oneShotToggle->addComponentListener(&toggle);
    editor.retriggerSelector.front()->addComponentListener(&selector);
    // Closing deletes the editor. The log then holds the four ends in the order they happened.
    instance.close();

    EXPECT_EQ(order, (std::vector<std::string>{"retrigger selector", "loop flag", "one-shot toggle",
                                               "retrigger mode"}));
}

// An editor opened on a looping audio restart shows it at once: "AUDIO" chosen, the toggle shown and on.
TEST(AudioEditorOpening, TakesTheRetriggerModeAndTheLoopFromTheDocument)
{
    EditorInstance instance;
    // The speed type is written before the editor exists, so the opening must read it from the
    // document.
    instance.instance.uiDocument().speedType.getModifier().setValue(SpeedType::AudioLoop,
                                                                    StateUpdateContext{});
    auto& editor = dynamic_cast<AudioEditor&>(instance.openAndStart());

    EXPECT_EQ(editor.retriggeredMode.getValue(), AudioEditor::RetriggeredMode::AUDIO);
    EXPECT_TRUE(editor.retriggerSelector[0]->isOn());
    EXPECT_TRUE(editor.oneShotToggle->isVisible());
    EXPECT_TRUE(editor.oneShotToggle->isOn());
    EXPECT_FALSE(editor.phaseSlider->isVisible());
    EXPECT_EQ(instance.instance.uiDocument().speedType.getValue(), SpeedType::AudioLoop);
}

TEST_F(AudioEditorTest, InOneShotTheEndSliderDimsTheWaveAfterTheEndPhase)
{
    editor.setLfoWave(Defs::WaveId::Wave1);
    document().speedType.getModifier().setValue(SpeedType::MidiOneShot, StateUpdateContext{});
    auto const endPhase = document().oneShotEndPhase[Defs::WaveId::Wave1].getValue();
    ASSERT_FLOAT_EQ(endPhase, 0.984375f);
    juce::File const screenshots(TOVREL_SCREENSHOT_DIR);
    screenshots.createDirectory();

    for (float scale : {1.0f, 2.0f})
    {
        SCOPED_TRACE(scale);
        // Paints the whole editor at the given scale. at() scales layout coordinates, so the same
        // points are checked at 200 %.
        auto const image = PaintedImage::of(editor, scale);
        auto const at = [&](int x, int y)
        {
            return image.getPixelAt(juce::roundToInt(static_cast<float>(x) * scale),
                                    juce::roundToInt(static_cast<float>(y) * scale));
        };
        // The end line at column 374 of the wave area, the tab left of it from y 13.
        EXPECT_EQ(at(216 + 374, 33 + 100), juce::Colour(0xFFBAB5BA));
        EXPECT_EQ(at(216 + 374 - 10, 33 + 20), juce::Colour(0xFF333333));
        juce::FileOutputStream stream(screenshots.getChildFile(
            "editor-" + juce::String(juce::roundToInt(scale * 100)) + "-one-shot.png"));
        // Seeking to 0 and truncating lets an older, longer file leave no tail.
        stream.setPosition(0);
        stream.truncate();
        EXPECT_TRUE(stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream));
    }
}

TEST_F(AudioEditorControlsTest, EveryControlLiesWhereTheScreenPutsIt)
{
    auto& e = window();
    std::vector<std::pair<juce::Component*, Rect>> expected{{e.mixKnob, {0, 51, 210, 208}},
                                                            {e.bandFrequencySlider, {4, 283, 205, 25}},
                                                            {e.bandFrequencyDisplay, {122, 263, 80, 16}},
                                                            {e.oneShotToggle, {548, 8, 14, 19}},
                                                            {e.retriggerSelector[2], {389, 8, 49, 19}},
                                                            {e.retriggerSelector[1], {440, 8, 45, 19}},
                                                            {e.retriggerSelector[0], {487, 8, 56, 19}}};
    int const stepX[]{216, 264, 504, 552};
    for (int i = 0; i < 4; ++i)
    {
        expected.emplace_back(e.waveStepButtons[static_cast<size_t>(i)], Rect(stepX[i], 218, 45, 20));
        // Loop length selectors stand 39 apart from x 216; step buttons share y 218.
        expected.emplace_back(e.loopLengthSelector[static_cast<size_t>(i)], Rect(216 + 39 * i, 8, 37, 19));
    }
    for (int i = 0; i < 16; ++i)
        expected.emplace_back(e.waveSelector[static_cast<size_t>(i)],
                              Rect(216 + 48 * (i / 2), i % 2 == 0 ? 246 : 275, 45, 26));
    for (auto const& [control, bounds] : expected)
    {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getBounds(), bounds);
        EXPECT_EQ(control->getParentComponent(), e.mainScreen);
    }

    // What a real click finds at each control's centre is the control or one of its elements.
    for (auto const& [control, bounds] : expected)
    {
        // Hidden controls cannot be hit by a click, so only visible ones are checked.
        if (!control->isVisible())
            continue;
        // getComponentAt returns the deepest child under the point, hence the isParentOf check.
        auto* hit = e.mainScreen->getComponentAt(bounds.getCentre());
        EXPECT_TRUE(hit == control || (hit != nullptr && control->isParentOf(hit)))
            << bounds.toString() << " " << (hit != nullptr ? typeid(*hit).name() : "none");
    }

    auto const band = e.bandOnButton->getBounds();
    EXPECT_EQ(band.getPosition(), juce::Point<int>(11, 264));
    EXPECT_EQ(band.getHeight(), 19);
    // The band button's width follows its content, so only a lower bound is fixed. The solo button
    // starts 5 pixels after its right edge.
    EXPECT_GT(band.getWidth(), 18);
    EXPECT_EQ(e.bandSoloButton->getPosition(), juce::Point<int>(band.getRight() + 5, 265));
    EXPECT_FALSE(e.bandFrequencyDisplay->isVisible());

    auto const element = [&](ElementId const& id)
    { return e.mixKnob->CompositeControl::getElement(id)->getBounds(); };
    EXPECT_EQ(element(ElementNames::BACK1), Rect(31, 23, 154, 154));
    EXPECT_EQ(element(ElementNames::BACK), Rect(18, 10, 180, 180));
    EXPECT_EQ(element(ElementNames::FRONT), Rect(18, 10, 180, 180));
    EXPECT_EQ(element(ElementNames::VALUE), Rect(110, 177, 60, 20));
    EXPECT_EQ(element(ElementNames::LABEL).getRight(), 106);
    EXPECT_EQ(element(ElementNames::LABEL).getY(), 177);
}

TEST_F(AudioEditorControlsTest, TheMixKnobTurnsItsTopFromMinus135To135Degrees)
{
    auto& top = dynamic_cast<TransformableSvgElement&>(
        *window().mixKnob->CompositeControl::getElement(ElementNames::FRONT));
    auto const pi = juce::MathConstants<float>::pi;
    // The angle is linear in the mix, -135 + 270 × mix, about the centre 90, 90 of the 180-pixel
    // top element.
    for (auto const& [mix, degrees] : {std::pair{0.0f, -135.0f}, {1.0f, 135.0f}, {0.5f, 0.0f}})
    {
        ui().mix.getModifier().setValue(mix, StateUpdateContext{});
        auto const expected = juce::AffineTransform::rotation(degrees * pi / 180.0f, 90.0f, 90.0f);
        EXPECT_NEAR(top.transform.mat00, expected.mat00, 1e-5f) << mix;
        EXPECT_NEAR(top.transform.mat01, expected.mat01, 1e-5f) << mix;
        // The translation terms depend on the pivot and get a looser tolerance than the rotation
        // terms.
        EXPECT_NEAR(top.transform.mat02, expected.mat02, 1e-3f) << mix;
        EXPECT_NEAR(top.transform.mat12, expected.mat12, 1e-3f) << mix;
    }
}

// Each click writes the message-side document, which reaches the audio side and the host parameter.
TEST_F(AudioEditorControlsTest, ClicksChangeTheDocumentTheAudioSideAndTheHostParameters)
{
    auto& e = window();
    struct Case
    {
        char const* what;
        juce::Component* control;
        std::function<int(PluginState&)> read;
        int expected;
        int parameter;
        float normalised;
    };
    // Normalised values are index over last index: wave 7 of 16 is 7/15, and length 3 of 4 is 3/3
    // = 1. Solo has no host parameter, marked -1.
    Case const cases[]{
        {"wave 7", e.waveSelector[7], [](PluginState& s) { return int(s.usedWave.getValue()); }, 7, 3,
         7 / 15.0f},
        {"1/1", e.loopLengthSelector[3], [](PluginState& s) { return int(s.loopLength.getValue()); }, 3, 1,
         1.0f},
        {"band", e.bandOnButton, [](PluginState& s) { return int(s.bandOn.getValue()); }, 1, 8, 1.0f},
        {"solo", e.bandSoloButton, [](PluginState& s) { return int(s.bandSolo.getValue()); }, 1, -1, 0.0f}};
    for (auto const& c : cases)
    {
        MouseGestures::click(*c.control);
        EXPECT_EQ(c.read(ui()), c.expected) << c.what;
        editor.instance.block();
        // block() carries the change to the audio side before audio() is read.
        EXPECT_EQ(c.read(audio()), c.expected) << c.what;
        if (c.parameter >= 0)
        {
            EXPECT_NEAR(editor.instance.parameter(c.parameter).getValue(), c.normalised, 1e-5f) << c.what;
        }
    }
}

TEST_F(AudioEditorControlsTest, ChoosingAnotherWaveChangesTheDucking)
{
    int const period = 22050; // a quarter note at 120 bpm
    auto const input = constant(0.5f, 2 * period);
    // The first render lets the wave settle; the second is the reference.
    editor.instance.render(input);
    auto const before = editor.instance.render(input);
    MouseGestures::click(*window().waveSelector[7]);
    editor.instance.render(input);
    auto const after = editor.instance.render(input);
    double difference = 0.0;
    for (int i = 0; i < 2 * period; ++i)
        difference = std::max(difference, double(std::abs(before.getSample(0, i) - after.getSample(0, i))));
    // A gap above 0.05 at any sample shows the new wave took effect.
    EXPECT_GT(difference, 0.05);
}

TEST_F(AudioEditorControlsTest, TheWholeLoopLengthLoopsOnceABar)
{
    MouseGestures::click(*window().loopLengthSelector[3]);
    int const bar = 88200; // 44.1 kHz at 120 bpm
    auto const output = editor.instance.render(constant(0.5f, 3 * bar));
    // Every 97th sample of the second bar matches the third within 2e-3, so the wave repeats once
    // per bar.
    for (int i = bar; i < 2 * bar; i += 97)
        ASSERT_NEAR(output.getSample(0, i), output.getSample(0, i + bar), 2e-3f) << i;
    double difference = 0.0;
    for (int i = bar; i < 2 * bar; i += 97)
        difference =
            std::max(difference, double(std::abs(output.getSample(0, i) - output.getSample(0, i + bar / 2))));
    EXPECT_GT(difference, 0.05) << "half a bar later the wave is elsewhere";
}

TEST_F(AudioEditorControlsTest, DraggingTheMixKnobToTheBottomPassesTheInputInOneGesture)
{
    auto& knob = *window().mixKnob;
    ScriptedMousePointer pointer;
    DragGestures drag(knob, {&knob, &knob.getMouseListener()}, pointer);
    GestureListener host(*editor.instance.processor, 11);

    drag.enter({100.0f, 100.0f});
    drag.press({100.0f, 100.0f});
    // Thirty steps of 10 pixels down, all within one press, go well past the knob's range.
    for (int step = 0; step < 30; ++step)
        drag.dragBy(0, 10);
    drag.release();

    EXPECT_FLOAT_EQ(ui().mix.getNormalisedValue(), 0.0f);
    // One begin and one end for the whole drag, not one pair per step.
    EXPECT_EQ(host.told, (std::vector<std::string>{"begin", "end"}));
    editor.instance.block();
    EXPECT_FLOAT_EQ(audio().mix.getNormalisedValue(), 0.0f);
    // A settling second before the sine. At mix 0 the output must equal the input sample for
    // sample.
    editor.instance.render(constant(0.5f, 44100));
    auto const input = sine(220.0, sampleRate, 44100);
    auto const output = editor.instance.render(input);
    for (int i = 0; i < input.getNumSamples(); ++i)
        ASSERT_EQ(output.getSample(0, i), input.getSample(0, i)) << i;
}

TEST_F(AudioEditorControlsTest, BandOnWithSoloLeavesTheLowBandOnly)
{
    MouseGestures::click(*window().bandOnButton);
    MouseGestures::click(*window().bandSoloButton);
    int const period = 22050;
    auto const highs = sine(6000.0, sampleRate, 2 * period);
    editor.instance.render(highs);
    auto const output = editor.instance.render(highs);
    // Over an eighth of a period after the first, the RMS must stay below a tenth of the input's.
    // Solo leaves only the low band, so 6 kHz is cut.
    EXPECT_LT(output.getRMSLevel(0, period, period / 8), 0.1 * highs.getRMSLevel(0, 0, period));
}

TEST_F(AudioEditorControlsTest, TheFrequencyTextShowsWhileTheSliderIsTouchedDimmedWhileTheBandIsOff)
{
    auto& slider = *window().bandFrequencySlider;
    auto& text = *window().bandFrequencyDisplay;
    for (bool on : {true, false})
    {
        ui().bandOn.getModifier().setValue(on, StateUpdateContext{});
        EXPECT_EQ(slider.isEnabled(), on);
        EXPECT_EQ(window().bandSoloButton->isVisible(), on);
        EXPECT_NEAR(text.getAlpha(), on ? 1.0f : 0.5f, 1.0f / 255.0f); // JUCE keeps it as a byte
        // The value text shows only while the pointer is over the slider, whether the band is on
        // or off.
        MouseGestures::enter(slider);
        EXPECT_TRUE(text.isVisible()) << on;
        MouseGestures::exit(slider);
        EXPECT_FALSE(text.isVisible()) << on;
    }
}

TEST_F(AudioEditorControlsTest, TheOneShotToggleShowsOnlyWhileAnotherThanTheHostRestartsTheWave)
{
    auto& toggle = *window().oneShotToggle;
    EXPECT_FALSE(toggle.isVisible());
    MouseGestures::click(*window().retriggerSelector[1]); // "MIDI"
    EXPECT_EQ(ui().speedType.getValue(), OscControllerBeatRetriggeredSpeedType::MidiOneShot);
    EXPECT_TRUE(toggle.isVisible());
    // The toggle turns the one-shot into a loop and shows itself on.
    MouseGestures::click(toggle);
    EXPECT_EQ(ui().speedType.getValue(), OscControllerBeatRetriggeredSpeedType::MidiLoop);
    EXPECT_TRUE(toggle.isOn());
    MouseGestures::click(*window().retriggerSelector[2]); // "SYNC"
    EXPECT_FALSE(toggle.isVisible());
}

TEST_F(AudioEditorControlsTest, TheBandSliderLaysItsBarAndHandleOutByTheValue)
{
    auto& slider = *window().bandFrequencySlider;
    for (float value : {0.0f, 0.5f, 1.0f})
    {
        ui().bandFrequency.getModifier().setValue(value, StateUpdateContext{});
        auto const handle = slider.CompositeControl::getElement(ElementNames::HANDLE)->getBounds();
        // The handle travels the slider's width less its own: px = value × (205 − handle width),
        // bottom-aligned in the 25-pixel height. The bar fills from x 7 up to the handle's centre
        // and never goes below zero width.
        auto const px = static_cast<int>(value * float(205 - handle.getWidth()));
        EXPECT_EQ(handle.getPosition(), juce::Point<int>(px, 25 - handle.getHeight())) << value;
        EXPECT_EQ(slider.CompositeControl::getElement(ElementNames::BACK)->getBounds(), Rect(7, 7, 191, 11));
        EXPECT_EQ(slider.CompositeControl::getElement(ElementNames::FRONT)->getBounds(),
                  Rect(7, 7, std::max(0, handle.getWidth() / 2 + px - 7), 11))
            << value;
    }
}

TEST_F(AudioEditorControlsTest, ShiftingTheWaveWrapsItsPointsAroundTheCycle)
{
    struct Case
    {
        bool right;
        bool fine;
        int from;
        int to;
    };
    // Coarse steps move 512 units and fine ones 32, and 8192 stands as a time of its own. 7680
    // shifted right ends at 8192, 0 shifted left ends at 8160, and -40 shifted left ends at 7680.
    Case const cases[]{{true, false, 8192, 512}, {true, false, 7680, 8192}, {false, true, 0, 8160},
                       {false, false, 512, 0},   {true, true, 9000, 32},    {false, false, -40, 7680}};
    for (auto const& c : cases)
    {
        setShownWave({{c.from, 0.25f, 2}});
        window().shiftWave(c.right, c.fine);
        EXPECT_EQ(shownWave(), (std::vector<WavePoint>{{c.to, 0.25f, 2}})) << c.from;
    }
}

TEST_F(AudioEditorControlsTest, EachStepClickIsOneChangeAndMeetingPointsKeepTheirOrder)
{
    // 7680 shifted right gives 8192, not 0, so the two points keep their order in the list.
    setShownWave({{0, -1.0f, 3}, {7680, 0.5f, 1}});
    int changes = 0;
    StateFunctionListener counter(ui().waves[ui().usedWave.getValue()],
                                  [&](StateUpdateContext const&) { ++changes; });
    // One click writes the whole shift as a single change.
    MouseGestures::click(*window().waveStepButtons[3]); // coarse right
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shownWave(), (std::vector<WavePoint>{{512, -1.0f, 3}, {8192, 0.5f, 1}}));

    setShownWave({{100, 0.1f, 1}, {612, 0.2f, 2}});
    // Left then right returns both points exactly.
    window().shiftWave(false, false);
    window().shiftWave(true, false);
    EXPECT_EQ(shownWave(), (std::vector<WavePoint>{{100, 0.1f, 1}, {612, 0.2f, 2}}));
}

// The predefined selections name a wave's points by their places in its list, which the default waves
// do not hold in time order: a shift must leave every point at its place.
TEST_F(AudioEditorControlsTest, ShiftingADefaultWaveKeepsEachPointAtItsPlaceInTheList)
{
    for (int id = 0; id < 16; ++id)
    {
        ui().usedWave.getModifier().setValue(static_cast<Defs::WaveId>(id), StateUpdateContext{});
        auto const before = shownWave();
        window().shiftWave(true, false);
        auto const after = shownWave();
        ASSERT_EQ(after.size(), before.size()) << id;
        for (size_t i = 0; i < before.size(); ++i)
        {
            // Level and factor are compared by index, so a reordered list would fail.
            EXPECT_EQ(after[i].y, before[i].y) << id << " " << i;
            EXPECT_EQ(after[i].factor, before[i].factor) << id << " " << i;
        }
    }
}

TEST_F(AudioEditorControlsTest, WavePreviewsFollowTheirWaves)
{
    auto& preview = dynamic_cast<WaveElement&>(*window().waveSelector[0]->getElement(ElementNames::FRONT));
    EXPECT_FALSE(preview.path.isEmpty());
    auto const before = preview.path.getBounds();
    setShownWave({{0, 1.0f, 3}, {4096, -1.0f, 3}});
    EXPECT_NE(preview.path.getBounds(), before);

    // More points than the control polygon holds, with factors out of range: drawn, never past its end.
    std::vector<WavePoint> many;
    // Thirty points with factor 7, more than the preview's polygon holds.
    for (int i = 0; i < 30; ++i)
        many.push_back({i * 270, i % 2 == 0 ? 0.8f : -0.8f, 7});
    setShownWave(many);
    EXPECT_FALSE(preview.path.isEmpty());

    // The preview draws the time-ordered cycle the engine plays, whatever order the points came in.
    setShownWave({{0, -1.0f, 3}, {3000, 0.5f, 1}, {6000, 1.0f, 3}});
    auto const inTimeOrder = preview.path;
    setShownWave({{6000, 1.0f, 3}, {0, -1.0f, 3}, {3000, 0.5f, 1}});
    // Points given out of time order draw the same path as the same points in time order.
    EXPECT_EQ(preview.path, inTimeOrder);

    // No wave clears the path.
    AudioEditor::updateWavePreview(preview, nullptr);
    EXPECT_TRUE(preview.path.isEmpty());
}

// The preview keeps its stroke as a picture; the picture is drawn anew for a wave edit and for a zoom.
TEST_F(AudioEditorControlsTest, ThePreviewPictureFollowsEveryWaveEditAndZoom)
{
    auto& entry = *window().waveSelector[static_cast<size_t>(ui().usedWave.getValue())];
    auto& preview = dynamic_cast<WaveElement&>(*entry.getElement(ElementNames::FRONT));
    ASSERT_NE(preview.getCachedComponentImage(), nullptr);
    auto const drawnDirectly = [&](float scale)
    {
        // Paints with buffering off, then turns it back on, giving the reference that a cached
        // picture must match.
        preview.setBufferedToImage(false);
        auto image = PaintedImage::of(entry, scale);
        preview.setBufferedToImage(true);
        return image;
    };
    auto const largestDifference = [](juce::Image const& a, juce::Image const& b)
    {
        // The largest difference on any channel of any pixel.
        int largest = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                auto const p = a.getPixelAt(x, y);
                auto const q = b.getPixelAt(x, y);
                for (auto const& [u, v] :
                     {std::pair{p.getRed(), q.getRed()}, std::pair{p.getGreen(), q.getGreen()},
                      std::pair{p.getBlue(), q.getBlue()}, std::pair{p.getAlpha(), q.getAlpha()}})
                    largest = std::max(largest, std::abs(u - v));
            }
        return largest;
    };

    auto const first = PaintedImage::of(entry, 1.0f);
    // Up to two levels of difference are allowed for rounding between a cached and a direct draw.
    EXPECT_LE(largestDifference(first, drawnDirectly(1.0f)), 2);

    // Painting at 1 first leaves a picture at that scale, so the paint at 2.0 must redraw it for
    // the zoom.
    PaintedImage::of(entry, 1.0f);
    EXPECT_LE(largestDifference(PaintedImage::of(entry, 2.0f), drawnDirectly(2.0f)), 2);

    PaintedImage::of(entry, 1.0f);
    setShownWave({{0, 1.0f, 3}, {4096, -1.0f, 3}});
    auto const edited = PaintedImage::of(entry, 1.0f);
    // The edit changes some pixel by more than 100 levels, so a stale picture would fail here.
    EXPECT_GT(largestDifference(edited, first), 100);
    EXPECT_LE(largestDifference(edited, drawnDirectly(1.0f)), 2);
}

TEST_F(AudioEditorControlsTest, TipsLoseTheirTrailingFullStopsOnce)
{
    auto& e = window();
    for (auto* control :
         {static_cast<ReactiveControl*>(e.mixKnob), static_cast<ReactiveControl*>(e.bandOnButton),
          static_cast<ReactiveControl*>(e.waveStepButtons[0])})
    {
        // Tips set at opening end without a full stop.
        auto const& tip = control->getTipClient()->getTip();
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_FALSE(tip.endsWith("."));
    }
    EXPECT_EQ(e.waveSelector[15]->getTipClient()->getTip(), "Weird Rhythm FX");

    e.mixKnob->setTip("Set later...");
    // A tip set after opening is not trimmed until trimTipFullStops runs again.
    EXPECT_EQ(e.mixKnob->getTipClient()->getTip(), "Set later...");
    auto* parent = new MoveControl(editor.services(), {});
    parent->setTip("Three...");
    e.mainScreen->addChildComponent(parent);
    AudioEditor::trimTipFullStops(e);
    // Every trailing full stop goes, not just the last one.
    EXPECT_EQ(parent->getTipClient()->getTip(), "Three");
}

// Trigger settings reach the audio side only through the audio queue.
TEST_F(AudioEditorControlsTest, TheSmoothingItemChangesLatencyOnlyOnceTheAudioQueueIsDrained)
{
    ui().speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::MidiLoop,
                                          StateUpdateContext{});
    editor.instance.block();
    editor.instance.block();
    // Two blocks drain the audio queue; with smoothing on in MIDI loop the latency is 265.
    ASSERT_EQ(editor.instance.processor->getLatencySamples(), 265);

    // The ui document changes at once. The audio side and the latency keep the old value until two
    // more blocks run.
    window().toggleTriggerSmoothing();
    EXPECT_FALSE(ui().triggerSmoothing.getValue());
    EXPECT_TRUE(audio().triggerSmoothing.getValue());
    EXPECT_EQ(editor.instance.processor->getLatencySamples(), 265);
    editor.instance.block();
    editor.instance.block();
    EXPECT_FALSE(audio().triggerSmoothing.getValue());
    EXPECT_EQ(editor.instance.processor->getLatencySamples(), 0);

    window().toggleTriggerSmoothing();
    EXPECT_TRUE(ui().triggerSmoothing.getValue());
}

TEST_F(AudioEditorControlsTest, TheMidiHintShowsTwoSecondsAfterTheHostPlaysUntilANoteRestartsTheWave)
{
    auto& midiHint = window().midiTriggerHint;
    auto& audioHint = window().audioTriggerHint;
    setPlaying(false);
    setSpeedType(OscControllerBeatRetriggeredSpeedType::MidiLoop);
    // Five ticks with the transport standing: the hint is armed, but no timer runs.
    editor.tick(5);
    EXPECT_TRUE(midiHint.isArmed());
    EXPECT_FALSE(midiHint.isTimerRunning()) << "nothing while the transport stands";
    EXPECT_FALSE(midiHint.isShown());

    setPlaying(true);
    editor.tick();
    EXPECT_FALSE(midiHint.isShown());
    showAfterDelay(midiHint);
    EXPECT_TRUE(midiHint.isShown());
    EXPECT_FALSE(midiHint.isTimerRunning());
    editor.tick();
    // A further tick while playing starts the timer again.
    EXPECT_TRUE(midiHint.isTimerRunning()) << "still armed while playing: the panel simply stays";

    // A note restarts the wave, which hides the panel and stops the hint for later ticks.
    playNote();
    EXPECT_FALSE(midiHint.isShown());
    editor.tick(3);
    EXPECT_FALSE(midiHint.isTimerRunning());
    EXPECT_FALSE(audioHint.isTimerRunning());

    setSpeedType(OscControllerBeatRetriggeredSpeedType::MidiOneShot);
    editor.tick();
    EXPECT_TRUE(midiHint.isTimerRunning()) << "a new speed type arms the hint again";
}

TEST_F(AudioEditorControlsTest, EachTriggerSourceArmsItsOwnHintAndSyncNone)
{
    using Type = OscControllerBeatRetriggeredSpeedType;
    auto& midiHint = window().midiTriggerHint;
    auto& audioHint = window().audioTriggerHint;
    setPlaying(true);
    struct Case
    {
        Type type;
        bool midi;
        bool audio;
    };
    // Each case starts from a shown MIDI hint and then switches type. A MIDI type keeps the panel
    // shown, and any other hides it. Timers run only for the matching source.
    for (auto const& c : {Case{Type::HostSync, false, false}, Case{Type::MidiLoop, true, false},
                          Case{Type::AudioLoop, false, true}, Case{Type::AudioOneShot, false, true},
                          Case{Type::MidiOneShot, true, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        setSpeedType(Type::MidiOneShot);
        editor.tick();
        showAfterDelay(midiHint);
        setSpeedType(c.type);
        EXPECT_EQ(midiHint.isShown(), c.midi) << "arming keeps a shown panel, disarming hides it at once";
        EXPECT_FALSE(audioHint.isShown());
        editor.tick(2);
        EXPECT_EQ(midiHint.isTimerRunning(), c.midi);
        EXPECT_EQ(audioHint.isTimerRunning(), c.audio);
    }

    editor.close();
    // The speed type changes while the editor is closed, so the new editor arms its hint from the
    // document.
    setSpeedType(Type::AudioLoop);
    editor.openAndStart();
    EXPECT_TRUE(window().audioTriggerHint.isArmed()) << "an editor opened in audio loop";
    EXPECT_FALSE(window().midiTriggerHint.isArmed());
}

// The trigger listens to the sidechain, and a host without one gives it silence: the audio hint and its
// dialog send the user there, not to the track the plugin sits on.
TEST_F(AudioEditorControlsTest, TheAudioHintAndItsDialogSendTheUserToTheSidechainInput)
{
    DialogsOnScreen screen(editor);
    auto& hint = window().audioTriggerHint;
    auto const& label = dynamic_cast<LabelElement const&>(*hint.panel->getChildComponent(0));
    EXPECT_TRUE(label.getText().contains("sidechain input")) << label.getText();
    EXPECT_TRUE(label.getText().contains("route clear hits into it")) << label.getText();
    EXPECT_TRUE(window().getLocalBounds().contains(hint.panel->getBounds()))
        << hint.panel->getBounds().toString();

    // Shows the panel at once so that its help button can be clicked.
    hint.timerCallback();
    MouseGestures::click(helpButton(hint));
    // The dialog opens from a posted message, so posted messages are run before it is looked for.
    runPostedMessages();
    ASSERT_NE(screen.top(), nullptr);
    auto const texts = DialogsOnScreen::texts(*screen.top());
    ASSERT_FALSE(texts.empty());
    auto const shown = DialogsOnScreen::shownText(*texts.front());
    EXPECT_TRUE(shown.contains("listens to its sidechain input")) << shown;
    EXPECT_TRUE(shown.contains("Route a track with clear hits into the plugin's sidechain input")) << shown;
    EXPECT_FALSE(shown.contains("the track plays")) << shown;
    // The whole text fits the editor: the grown dialog's panel stays inside the dialog layer.
    auto const& panel = DialogsOnScreen::panel(*screen.top());
    EXPECT_GE(panel.getY(), 0);
    EXPECT_LE(panel.getBottom(), screen.top()->getHeight());
    screen.push(*screen.top(), 0);
}

TEST_F(AudioEditorControlsTest, HintPanelsSitOverTheTipLineAndTheirHelpOpensItsDialog)
{
    DialogsOnScreen screen(editor);
    auto const& texts = Texts::getInstance();
    auto const& tipLine = window().mainScreen->getTipView()->getBounds();
    struct Case
    {
        TriggerHint& hint;
        juce::String title;
    };
    for (auto const& c : {Case{window().midiTriggerHint, texts.dialogMidiSetupExtendedTitle.getText()},
                          Case{window().audioTriggerHint, texts.tovrelTriggerHintAudioDialogTitle.getText()}})
    {
        SCOPED_TRACE(c.title);
        auto const& panel = *c.hint.panel;
        auto& help = helpButton(c.hint);
        auto const& label = *panel.getChildComponent(0);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_TRUE(panel.isAlwaysOnTop());
        // Centred over the tip line, 22 pixels above its top.
        EXPECT_EQ(panel.getPosition(),
                  juce::Point<int>(tipLine.getX() + tipLine.getWidth() / 2 - panel.getWidth() / 2,
                                   tipLine.getY() - 22));
        EXPECT_EQ(label.getBounds().withWidth(0), juce::Rectangle<int>(6, 0, 0, 23));
        EXPECT_EQ(help.getPosition(), juce::Point<int>(label.getRight() + 2, 0));
        EXPECT_EQ(panel.getWidth(), help.getRight());
        // The panel wraps label and help button: its width reaches the button's right edge, and
        // its height the lower of their bottoms.
        EXPECT_EQ(panel.getHeight(), juce::jmax(label.getBottom(), help.getBottom()));

        c.hint.timerCallback();
        MouseGestures::click(help);
        runPostedMessages();
        ASSERT_NE(screen.top(), nullptr);
        // The dialog shows the hint's title text in upper case.
        EXPECT_EQ(DialogsOnScreen::title(*screen.top()), c.title.toUpperCase());
        screen.push(*screen.top(), 0);
        // After the push no dialog is left on screen, so the next case starts clean.
        EXPECT_EQ(screen.top(), nullptr);
    }
}
