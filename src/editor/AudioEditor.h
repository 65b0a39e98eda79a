#pragma once

#include "document/Defs.h"
#include "editor/AudioEditorBase.h"
#include "state/StateListener.h"
#include "ui/controls/MouseState.h"

#include <functional>

#include <memory>
#include <vector>

class ClickControl;
class MainScreen;
class ReactiveControl;
class WaveControl;
class WavePhaseSlider;
class WavePredefinedSelection;

// The product's plugin window; its size at 100 % is the product identity's editor size (604 x 308).
class AudioEditor : public AudioEditorBase
{
public:
    // The UI domain must be filled.
    explicit AudioEditor(AudioProcessorBase& processor);
    ~AudioEditor() override;

    juce::Point<int> getDefaultSize() const override;

    // Builds what the user sees: the main screen on the background and the editor's menu sections.
    void createUi();

    // Keeps the editor in step with the document: the wave cluster follows the wave in use and loaded
    // documents, and switching the band on or off ends solo.
    void registerStateListeners();

    // Builds, for one wave, the wave display and the controls laid over it, replacing those of the
    // previous call: the predefined selection, the one-shot end slider and the reset button.
    void setLfoWave(Defs::WaveId id);

    // The first child; owned by the editor's component tree.
    MainScreen* mainScreen = nullptr;

    // Where the wave is shown, in unscaled editor pixels.
    juce::Rectangle<int> const waveArea{216, 33, 381, 179};
    Defs::WaveId currentWave = Defs::WaveId::Wave1;
    // The wave cluster: children of the main screen, deleted by it when the editor closes.
    WaveControl* waveControl = nullptr;
    ReactiveControl* waveHoverArea = nullptr;
    WavePredefinedSelection* predefinedSelection = nullptr;
    WavePhaseSlider* phaseSlider = nullptr;
    ClickControl* resetButton = nullptr;
    std::unique_ptr<StateListener> phaseSliderVisibilityListener;
    std::unique_ptr<StateListener> resetVisibilityListener;
    std::vector<std::unique_ptr<StateListener>> stateListeners;

private:
    ServiceProvider& services() const;
    void replaceWaveControl(Defs::WaveId id);
    void replacePredefinedSelection(Defs::WaveId id);
    void replacePhaseSlider(Defs::WaveId id);
    void replaceResetButton(Defs::WaveId id);
    // The hover area and the reset button show the predefined selection while the pointer is over them.
    std::function<void(MouseState)> hoverForwarding();
};
