#pragma once

#include "document/Defs.h"
#include "editor/AudioEditorBase.h"
#include "editor/RetriggeredMode.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/StateListener.h"
#include "ui/controls/MouseState.h"

#include <memory>
#include <vector>

class ClickControl;
class CompositeControl;
class FlipControl;
class LambdaControlLayout;
class MainScreen;
class MoveControl;
class PluginState;
class TransformableSvgElement;
class ValueAdapter;
class WaveElement;
class WaveStateModel;

// The product's plugin window; its size at 100 % is the product identity's editor size (604 x 308).
class AudioEditor : public AudioEditorBase
{
public:
    using RetriggeredMode = ::RetriggeredMode;

    static constexpr int triggerMenuSection = 1;
    static constexpr int waveShiftStep = 512;
    static constexpr int fineWaveShiftStep = 32;

    // The UI domain must be filled.
    explicit AudioEditor(AudioProcessorBase& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override;

    // Builds what the user sees: the main screen, the editor's menu sections and the product's controls.
    void createUi();

    // Moves every point of the shown wave by 512 (32 when fine) to the right or left, wrapping around the
    // cycle, as one recorded change.
    void shiftWave(bool right, bool fine);

    // The trigger menu's smoothing item: switches "triggerSmoothing" through the document.
    void toggleTriggerSmoothing();

    // Draws the wave into the wave selector entry's picture as the engine plays it.
    static void updateWavePreview(WaveElement& element, WaveStateModel const* wave);
    // Drops the trailing full stops of every tip in the tree.
    static void trimTipFullStops(juce::Component& component);
    static void layoutMixKnob(LambdaControlLayout& layout);
    // Turns the knob's top to the value's angle; repaints only when the angle changed.
    static void rotateMixKnob(TransformableSvgElement& top, juce::Point<float> pivot, ValueAdapter& value);
    static void layoutBandSlider(LambdaControlLayout& layout);

    // The first child; owned by the editor's component tree.
    MainScreen* mainScreen = nullptr;

    // The wave display's place, in unscaled editor pixels.
    juce::Rectangle<int> const waveArea{216, 33, 381, 179};

    // Editor-local: what the retrigger selector shows, kept in step with the document's speed type.
    EnumState<RetriggeredMode> retriggeredMode{RetriggeredMode::Audio};
    // True while the retriggered wave loops; owned by the one-shot toggle.
    BoolState* loopState = nullptr;

    // Children of the main screen.
    MoveControl* mixKnob = nullptr;
    FlipControl* bandOnButton = nullptr;
    MoveControl* bandFrequencySlider = nullptr;
    CompositeControl* bandFrequencyDisplay = nullptr;
    FlipControl* bandSoloButton = nullptr;
    FlipControl* oneShotToggle = nullptr;
    std::vector<ClickControl*> waveStepButtons;
    std::vector<ClickControl*> waveSelector;
    std::vector<ClickControl*> loopLengthSelector;
    std::vector<ClickControl*> retriggerSelector;

    // Listeners on the document, deleted with the editor.
    std::vector<std::unique_ptr<StateListener>> stateListeners;

private:
    PluginState& state() const;
    WaveStateModel& shownWave() const;

    void addTriggerMenuSection();
    void addMixKnob();
    void addBandControls();
    void addWaveStepButtons();
    void addWaveSelector();
    void addLoopLengthSelector();
    void addOneShotToggle();
    void addRetriggerSelector();
    // The band frequency text shows while the slider is hovered or dragged.
    void showBandFrequencyWhileTouched(MouseState state);
};
