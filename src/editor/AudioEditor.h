#pragma once

#include "document/Defs.h"
#include "document/OscControllerBeatRetriggeredSpeedType.h"
#include "editor/AudioEditorBase.h"
#include "editor/RetriggeredMode.h"
#include "editor/TriggerHint.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/StateListener.h"
#include "ui/controls/MouseState.h"
#include "wave_editor/PenProvider.h"

#include <functional>

#include <memory>
#include <vector>

class AudioMath;
class ClickControl;
class CompositeControl;
class FlipControl;
class LambdaControlLayout;
class MainScreen;
class MoveControl;
class OscilloscopeView;
class PluginState;
class ReactiveControl;
class TransformableSvgElement;
class ValueAdapter;
class WaveControl;
class WaveElement;
class WavePhaseSlider;
class WavePredefinedSelection;
class WaveStateModel;

// The product's plugin window; its size at 100 % is the product identity's editor size (604 x 308).
class AudioEditor : public AudioEditorBase
{
public:
    using RetriggeredMode = ::RetriggeredMode;
    using TriggerHint = ::TriggerHint;

    static constexpr int triggerMenuSection = 1;
    static constexpr int waveShiftStep = 512;
    static constexpr int fineWaveShiftStep = 32;
    // Set on the changes syncRetriggeredMode makes to the retrigger mode, so they are not taken for choices.
    static constexpr std::uint32_t syncedModeFlag = 0x10000;

    // The UI domain must be filled.
    AudioEditor(ServiceProvider& services, juce::AudioProcessor& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override;
    // While the host plays, an armed trigger hint starts its timer.
    void tick() override;

    // Builds what the user sees: the main screen, the editor's menu sections and the product's controls.
    void createUi();

    // Moves every point of the shown wave by 512 (32 when fine) to the right or left, wrapping around the
    // cycle, as one recorded change.
    void shiftWave(bool right, bool fine);

    // The trigger menu's smoothing item: switches "triggerSmoothing" through the document.
    void toggleTriggerSmoothing();
    // Opens the dialog that chooses the MIDI notes which restart the wave, with the devices known now.
    void showMidiSetupDialog();

    // Draws the wave into the wave selector entry's picture as the engine plays it.
    static void updateWavePreview(WaveElement& element, WaveStateModel const* wave);
    // Drops the trailing full stops of every tip in the tree.
    static void trimTipFullStops(juce::Component& component);
    static void layoutMixKnob(LambdaControlLayout& layout);
    // Turns the knob's top to the value's angle; repaints only when the angle changed.
    static void rotateMixKnob(TransformableSvgElement& top, juce::Point<float> pivot, ValueAdapter& value);
    static void layoutBandSlider(LambdaControlLayout& layout);

    // Keeps the editor in step with the document: the wave cluster follows the wave in use and loaded
    // documents, the retrigger mode and loop flag follow the speed type and a chosen mode sets it, and
    // switching the band on or off ends solo.
    void registerStateListeners();

    // The editor's state listeners, in the order they are installed.
    // Rebuilds the wave cluster for the wave now in use; a loaded document rebuilds it once, elsewhere.
    void onUsedWaveChanged(StateUpdateContext const& context);
    // A loaded document (reason 5) shows its wave in use.
    void onDocumentReplaced(StateUpdateContext const& context);
    // The retrigger mode, the loop flag and the hints follow the speed type, whatever changed it.
    void onSpeedTypeChanged(StateUpdateContext const& context);
    // A mode the user chose writes the speed type; the editor's own syncing does not.
    void onRetriggeredModeChanged(StateUpdateContext const& context);
    // The engine flips the indicator on every trigger: the first one that works takes the hints down.
    void onTriggerIndicator(StateUpdateContext const& context);
    // The band frequency slider works, the solo shows and the frequency text is opaque while the band is on.
    void onBandOnChanged(StateUpdateContext const& context);
    // A switch of the band by the user or the host ends solo; a loaded document keeps the solo it was
    // saved with.
    void resetBandSoloOnBandOnChange(StateUpdateContext const& context);

    // Derives the retrigger mode and the loop flag from the document's speed type.
    void syncRetriggeredMode();
    // The one-shot toggle's click, after it flipped the loop flag: switches between looping and one-shot.
    void toggleOneShot();
    // Arms the hint of the speed type's trigger source and takes the other one down.
    void armTriggerHints(OscControllerBeatRetriggeredSpeedType type);

    // Builds, for one wave, the wave display and the controls laid over it, replacing those of the
    // previous call: the predefined selection, the one-shot end slider and the reset button.
    void setLfoWave(Defs::WaveId id);

    // The first child; owned by the editor's component tree.
    MainScreen* mainScreen = nullptr;

    // Where the wave is shown, in unscaled editor pixels.
    juce::Rectangle<int> const waveArea{216, 33, 381, 179};
    Defs::WaveId currentWave = Defs::WaveId::Wave1;
    // Our own pens, handed to every wave display.
    PenProvider const penProvider;
    // The wave cluster: children of the main screen, deleted by it when the editor closes.
    WaveControl* waveControl = nullptr;
    ReactiveControl* waveHoverArea = nullptr;
    WavePredefinedSelection* predefinedSelection = nullptr;
    WavePhaseSlider* phaseSlider = nullptr;
    ClickControl* resetButton = nullptr;
    std::unique_ptr<StateListener> phaseSliderVisibilityListener;
    std::unique_ptr<StateListener> resetVisibilityListener;
    std::vector<std::unique_ptr<StateListener>> stateListeners;
    // The retrigger selector's value; editor-local, not part of the document.
    EnumState<RetriggeredMode> retriggeredMode{RetriggeredMode::AUDIO};
    // True while the retriggered wave loops (speed types 1 and 3): the one-shot toggle's value, owned by
    // the toggle.
    BoolState* loopState = nullptr;

    // Shown while MIDI or audio restarts the wave and no trigger has come yet.
    TriggerHint midiTriggerHint;
    TriggerHint audioTriggerHint;

    // Children of the main screen.
    OscilloscopeView* oscilloscope = nullptr;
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

private:
    // Reason 5: the whole document was replaced (a loaded document).
    static bool isReplacement(StateUpdateContext const& context);
    ServiceProvider& services() const;
    void replaceWaveControl(Defs::WaveId id);
    void styleSelectionBox(WaveControl& control);
    void replacePredefinedSelection(Defs::WaveId id);
    void replacePhaseSlider(Defs::WaveId id);
    void replaceResetButton(Defs::WaveId id);
    // The hover area and the reset button show the predefined selection while the pointer is over them.
    std::function<void(MouseState)> hoverForwarding();
    PluginState& state() const;
    WaveStateModel& shownWave() const;

    void addTriggerMenuSection();
    void addMixKnob();
    void addBandControls();
    void addOscilloscope();
    void addWaveStepButtons();
    void addWaveSelector();
    void addLoopLengthSelector();
    void addOneShotToggle();
    void addRetriggerSelector();
    void addTriggerHints();
    // The band frequency text shows while the slider is hovered or dragged.
    void showBandFrequencyWhileTouched(MouseState state);

    AudioMath const& audioMath;
};
