#include "editor/AudioEditor.h"

#include "document/PluginState.h"
#include "editor/EditorInstance.h"
#include "editor/MainScreen.h"
#include "state/WaveTestSupport.h"
#include "ui/PaintedImage.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/MouseGestures.h"
#include "wave_editor/WaveControl.h"
#include "wave_editor/WavePhaseSlider.h"
#include "wave_editor/WavePredefinedSelection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using SpeedType = OscControllerBeatRetriggeredSpeedType;

class AudioEditorTest : public ::testing::Test
{
protected:
    AudioEditorTest() : editor(dynamic_cast<AudioEditor&>(instance.openAndStart())) {}

    PluginState& document() const { return instance.instance.uiDocument(); }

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
} // namespace

TEST_F(AudioEditorTest, EachCallLeavesOneWaveClusterOverTheWaveArea)
{
    editor.setLfoWave(Defs::WaveId::Wave5);
    editor.setLfoWave(Defs::WaveId::Wave5);

    EXPECT_EQ(childrenOf<WaveControl>(), 1);
    EXPECT_EQ(childrenOf<WavePredefinedSelection>(), 1);
    EXPECT_EQ(childrenOf<WavePhaseSlider>(), 1);
    EXPECT_EQ(editor.currentWave, Defs::WaveId::Wave5);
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

    auto const defaultValue = editor.predefinedSelection->getValue();
    editor.predefinedSelection->applyValue(1.0f);
    EXPECT_TRUE(editor.resetButton->isVisible());

    MouseGestures::click(*editor.resetButton);
    EXPECT_EQ(valuesOf(wave.getPoints()), preset);
    EXPECT_FALSE(editor.resetButton->isVisible());
    EXPECT_FLOAT_EQ(editor.predefinedSelection->getValue(), defaultValue);
}

TEST_F(AudioEditorTest, ThePhaseSliderShowsInTheOneShotSpeedTypes)
{
    editor.setLfoWave(Defs::WaveId::Wave1);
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

    for (auto* source : {static_cast<ControlElement*>(editor.waveHoverArea),
                         static_cast<ControlElement*>(editor.resetButton)})
    {
        source->onMouseStateChange(MouseState::over);
        EXPECT_TRUE(editor.predefinedSelection->isOn());
        EXPECT_EQ(editor.predefinedSelection->getControlState(), ControlState::ON);
        source->onMouseStateChange(MouseState::normal);
        EXPECT_FALSE(editor.predefinedSelection->isOn());
    }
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
    saved.processor->getStateInformation(chunk);
    instance.instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    EXPECT_EQ(editor.currentWave, Defs::WaveId::Wave12);
    EXPECT_EQ(childrenOf<WaveControl>(), 1);
    EXPECT_EQ(childrenOf<WavePredefinedSelection>(), 1);
}

TEST_F(AudioEditorTest, SwitchingTheBandEndsSoloButALoadedDocumentKeepsIt)
{
    auto& state = document();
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
    instance.instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    EXPECT_FALSE(state.bandOn.getValue());
    EXPECT_TRUE(state.bandSolo.getValue());
}

TEST_F(AudioEditorTest, TheRetriggerModeAndTheLoopFlagFollowTheSpeedTypeBothWays)
{
    using Mode = AudioEditor::RetriggeredMode;
    auto& speedType = document().speedType;
    WaveChangeCounter writes;
    speedType.addListener(&writes);
    auto const choose = [this](Mode mode)
    { editor.retriggeredMode.getModifier().setValue(mode, StateUpdateContext{}); };

    speedType.getModifier().setValue(SpeedType::AudioLoop, StateUpdateContext{});
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::AUDIO);
    EXPECT_TRUE(editor.loopState.getValue());

    speedType.getModifier().setValue(SpeedType::HostSync, StateUpdateContext{});
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::SYNC);

    struct Step
    {
        char const* name;
        std::function<void()> act;
        SpeedType speedType;
        bool looping;
    };
    for (auto const& step :
         std::vector<Step>{
             {"MIDI from SYNC starts one-shot", [&] { choose(Mode::MIDI); }, SpeedType::MidiOneShot, false},
             {"the toggle loops",
              [&]
              {
                  editor.loopState.getModifier().setValue(true, StateUpdateContext{});
                  editor.toggleOneShot();
              },
              SpeedType::MidiLoop, true},
             {"AUDIO keeps looping", [&] { choose(Mode::AUDIO); }, SpeedType::AudioLoop, true},
             {"the toggle goes one-shot",
              [&]
              {
                  editor.loopState.getModifier().setValue(false, StateUpdateContext{});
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
        EXPECT_EQ(editor.loopState.getValue(), step.looping);
    }

    int const before = writes.changes;
    choose(Mode::SYNC);
    EXPECT_EQ(writes.changes, before) << "the mode already chosen writes nothing";

    StateUpdateContext host;
    host.setReason(StateUpdateContext::hostParameter);
    speedType.getModifier().setValue(SpeedType::AudioOneShot, host);
    EXPECT_EQ(editor.retriggeredMode.getValue(), Mode::AUDIO);
    EXPECT_FALSE(editor.loopState.getValue());
    EXPECT_EQ(writes.changes, before + 1) << "a host change is not written back";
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
        stream.setPosition(0);
        stream.truncate();
        EXPECT_TRUE(stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream));
    }
}
