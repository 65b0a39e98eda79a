#include "editor/AudioEditor.h"

#include "audio/AudioProcessorBase.h"
#include "document/PluginState.h"
#include "document/TovrelStateTransmitter.h"
#include "editor/MainScreen.h"
#include "editor/PredefinedSelectionTable.h"
#include "editor/ProductStyles.h"
#include "resources/EmbeddedResources.h"
#include "services/Texts.h"
#include "shell/ProductFactoryBase.h"
#include "shell/ServiceProvider.h"
#include "state/StateFunctionListener.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopLeft.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/elements/TipView.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/style/StyleWrapper.h"
#include "wave_editor/WaveControl.h"
#include "wave_editor/WavePhaseSlider.h"
#include "wave_editor/WavePredefinedSelection.h"

#include <cmath>

namespace
{
// The wave's own points differ from its preset's: another count, or a point with another time, value
// (beyond float noise) or curve type.
bool differsFromPreset(WaveStateModel const& wave, WaveStateModel const& preset)
{
    auto const& points = wave.getPoints();
    auto const& presetPoints = preset.getPoints();
    if (points.size() != presetPoints.size())
        return true;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i]->x != presetPoints[i]->x || std::abs(points[i]->y - presetPoints[i]->y) > 1e-6f ||
            points[i]->factor != presetPoints[i]->factor)
            return true;
    return false;
}

using SpeedType = OscControllerBeatRetriggeredSpeedType;

RetriggeredMode modeOf(SpeedType type)
{
    switch (type)
    {
    case SpeedType::MidiLoop:
    case SpeedType::MidiOneShot:
        return RetriggeredMode::MIDI;
    case SpeedType::AudioLoop:
    case SpeedType::AudioOneShot:
        return RetriggeredMode::AUDIO;
    case SpeedType::HostSync:
        break;
    }
    return RetriggeredMode::SYNC;
}

// Leaving sync starts in the one-shot type of the source; between the sources looping stays as it was.
SpeedType speedTypeFor(RetriggeredMode mode, SpeedType current, bool looping)
{
    bool const loops = current != SpeedType::HostSync && looping;
    switch (mode)
    {
    case RetriggeredMode::MIDI:
        return loops ? SpeedType::MidiLoop : SpeedType::MidiOneShot;
    case RetriggeredMode::AUDIO:
        return loops ? SpeedType::AudioLoop : SpeedType::AudioOneShot;
    case RetriggeredMode::SYNC:
        break;
    }
    return SpeedType::HostSync;
}

bool showsPhaseSlider(OscControllerBeatRetriggeredSpeedType type)
{
    return type == OscControllerBeatRetriggeredSpeedType::MidiOneShot ||
           type == OscControllerBeatRetriggeredSpeedType::AudioOneShot;
}
} // namespace

AudioEditor::AudioEditor(AudioProcessorBase& processorToEdit)
    : AudioEditorBase(*processorToEdit.getServiceProvider(), processorToEdit)
{
    setZoom(readStoredZoom());
    // The product's controls and their state listeners join the deferred body as they are built.
    init(
        [this]
        {
            createUi();
            registerStateListeners();
        });
}

AudioEditor::~AudioEditor() = default;

juce::Point<int> AudioEditor::getDefaultSize() const
{
    auto const& identity = productFactory.getIdentity();
    return {identity.editorWidth, identity.editorHeight};
}

void AudioEditor::createUi()
{
    mainScreen = new MainScreen(*this);
    mainScreen->setImage(EmbeddedResources::background_svg, true);
    mainScreen->addFxpMenuEntriesToPresetMenuSection();
    setLfoWave(dynamic_cast<PluginState&>(document).usedWave.getValue());
}

void AudioEditor::registerStateListeners()
{
    auto& state = dynamic_cast<PluginState&>(document);
    auto const replaced = [](StateUpdateContext const& context)
    { return context.getReason() == StateUpdateContext::forced; };
    stateListeners.push_back(
        std::make_unique<StateFunctionListener>(state.usedWave,
                                                [this, &state, replaced](StateUpdateContext const& context)
                                                {
                                                    if (!replaced(context))
                                                        setLfoWave(state.usedWave.getValue());
                                                }));
    if (!replaced(state.usedWave.getDefaultContext()))
        setLfoWave(state.usedWave.getValue());
    stateListeners.push_back(
        std::make_unique<StateFunctionListener>(state,
                                                [this, &state, replaced](StateUpdateContext const& context)
                                                {
                                                    if (replaced(context))
                                                        setLfoWave(state.usedWave.getValue());
                                                }));
    stateListeners.push_back(std::make_unique<StateFunctionListener>(
        state.speedType, [this](StateUpdateContext const&) { syncRetriggeredMode(); }));
    syncRetriggeredMode();
    stateListeners.push_back(std::make_unique<StateFunctionListener>(
        retriggeredMode,
        [this, &state](StateUpdateContext const& context)
        {
            if (context.hasFlag(syncedModeFlag))
                return;
            auto const current = state.speedType.getValue();
            state.speedType.getModifier().setValue(
                speedTypeFor(retriggeredMode.getValue(), current, loopState.getValue()),
                StateUpdateContext{});
        }));
    // A loaded document keeps the solo it was saved with; a switch of the band by the user or the host
    // ends it.
    stateListeners.push_back(std::make_unique<StateFunctionListener>(
        state.bandOn,
        [&state, replaced](StateUpdateContext const& context)
        {
            if (!replaced(context))
                state.bandSolo.getModifier().setValue(false, StateUpdateContext{});
        }));
}

void AudioEditor::syncRetriggeredMode()
{
    auto const type = dynamic_cast<PluginState&>(document).speedType.getValue();
    StateUpdateContext synced{syncedModeFlag};
    retriggeredMode.getModifier().setValue(modeOf(type), synced);
    loopState.getModifier().setValue(type == SpeedType::MidiLoop || type == SpeedType::AudioLoop,
                                     StateUpdateContext{});
}

void AudioEditor::toggleOneShot()
{
    auto& speedType = dynamic_cast<PluginState&>(document).speedType;
    auto const toggled = [](SpeedType type)
    {
        switch (type)
        {
        case SpeedType::MidiLoop:
            return SpeedType::MidiOneShot;
        case SpeedType::MidiOneShot:
            return SpeedType::MidiLoop;
        case SpeedType::AudioLoop:
            return SpeedType::AudioOneShot;
        case SpeedType::AudioOneShot:
            return SpeedType::AudioLoop;
        case SpeedType::HostSync:
            break;
        }
        return SpeedType::HostSync;
    };
    auto const type = speedType.getValue();
    if (type != SpeedType::HostSync)
        speedType.getModifier().setValue(toggled(type), StateUpdateContext{});
}

void AudioEditor::setLfoWave(Defs::WaveId id)
{
    currentWave = id;
    replaceWaveControl(id);
    delete waveHoverArea;
    waveHoverArea = new ReactiveControl(services(), ValueAdapterCarrier{});
    if (auto* handler = waveHoverArea->getMouseStateHandler())
        handler->overWhileDragging = true;
    waveHoverArea->addTo(*mainScreen, Bounds(waveArea));
    // The old reset button forwards to the selection about to be deleted: it forwards no more.
    if (resetButton != nullptr)
        resetButton->onMouseStateChange = {};
    replacePredefinedSelection(id);
    waveHoverArea->onMouseStateChange = hoverForwarding();
    waveHoverArea->onMouseStateChange(waveHoverArea->getMouseState());
    replacePhaseSlider(id);
    if (auto* tipView = mainScreen->getTipView())
        tipView->toFront(false);
    replaceResetButton(id);
}

void AudioEditor::replaceWaveControl(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    delete waveControl;
    waveControl = new WaveControl(services(), state.waves[id], state.waveSettings);
    services().getService<BufferedImageHandler>(ServiceDomain::ui).add(waveControl);
    waveControl->setStyle(StyleWrapper(&ProductStyles::waveControl));
    waveControl->getCurve().setStyle(StyleWrapper(&ProductStyles::waveCurve));
    waveControl->setInterceptsMouseClicks(false, false);
    juce::BorderSize<int> const insets{8, 0, 8, 0};
    waveControl->getGuiUtil().insets = insets;
    waveControl->getCurve().setInsets(insets);
    waveControl->layoutLayers();
    waveControl->getCurve().updatePath();
    waveControl->setEnabled(false);
    waveControl->getGrid().setVisible(false);
    waveControl->addTo(*mainScreen, Bounds(waveArea));
}

void AudioEditor::replacePredefinedSelection(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    auto const& transmitter = dynamic_cast<TovrelStateTransmitter const&>(
        services().getService<PluginStateTransmitter>(ServiceDomain::shared));
    auto const* preset = dynamic_cast<IndexedWaveStateModel const*>(transmitter.getDefaultWave(id));
    delete predefinedSelection;
    // Before the first document has loaded there is no preset: the wave itself stands in for it.
    predefinedSelection = new WavePredefinedSelection(services(), waveControl->getGuiUtil(), state.waves[id],
                                                      preset != nullptr ? *preset : state.waves[id],
                                                      PredefinedSelectionTable::rowFor(id));
    predefinedSelection->setDragMode(MouseMovable::DragMode::horizontal);
    predefinedSelection->setSensitivity(0.0025f, 0.0025f);
    predefinedSelection->setStyle(StyleWrapper(&ProductStyles::wavePredefinedSelection));
    predefinedSelection->setTip(Texts::getInstance().tovrelDragSlope.getText());
    predefinedSelection->addTo(*mainScreen, Bounds(waveArea));
}

void AudioEditor::replacePhaseSlider(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    delete phaseSlider;
    phaseSlider = new WavePhaseSlider(services(), ValueAdapterCarrier(&state.oneShotEndPhase[id]));
    phaseSlider->setDragMode(MouseMovable::DragMode::horizontal);
    phaseSlider->setStyle(StyleWrapper(&ProductStyles::wavePhaseSlider));
    phaseSlider->setTip(Texts::getInstance().oneShotEndSliderTovrel.getText());
    phaseSlider->addTo(*mainScreen, Bounds(waveArea));

    auto listener = std::make_unique<StateFunctionListener>(
        state.speedType, [this, &state](auto const&)
        { phaseSlider->setVisible(showsPhaseSlider(state.speedType.getValue())); });
    phaseSlider->setVisible(showsPhaseSlider(state.speedType.getValue()));
    phaseSliderVisibilityListener = std::move(listener);
}

void AudioEditor::replaceResetButton(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    auto& wave = state.waves[id];
    auto const& transmitter = dynamic_cast<TovrelStateTransmitter const&>(
        services().getService<PluginStateTransmitter>(ServiceDomain::shared));
    auto const* preset = dynamic_cast<WaveStateModel const*>(transmitter.getDefaultWave(id));

    delete resetButton;
    resetButton = new ClickControl(services(), ValueAdapterCarrier{});
    resetButton->addElement(ElementId("BACK"),
                            new BackgroundElement(services(), StyleWrapper(&ProductStyles::buttonBack)));
    SvgElement::Sources sources;
    sources.fill(SvgSource::of(EmbeddedResources::button_reset_1a_svg));
    resetButton->addElement(ElementId("FRONT"),
                            new SvgElement(services(), sources, StyleWrapper(&ProductStyles::buttonIcon)));
    resetButton->setTip(Texts::getInstance().tovrelWaveReset.getText());
    resetButton->setOnClick(
        [this, &wave, preset]
        {
            if (preset == nullptr)
                return;
            wave.getModifier().assignFrom(*preset, StateUpdateContext{});
            predefinedSelection->showPlaceOfWave();
        });
    resetButton->addTo(*mainScreen, TopLeft(564, 184));
    resetButton->onMouseStateChange = hoverForwarding();
    resetButton->onMouseStateChange(resetButton->getMouseState());

    auto const updateVisibility = [this, &wave, preset]
    { resetButton->setVisible(preset != nullptr && differsFromPreset(wave, *preset)); };
    auto listener = std::make_unique<StateFunctionListener>(wave, [updateVisibility](auto const&)
                                                            { updateVisibility(); });
    updateVisibility();
    resetVisibilityListener = std::move(listener);
}

ServiceProvider& AudioEditor::services() const
{
    return *getServiceProvider();
}

std::function<void(MouseState)> AudioEditor::hoverForwarding()
{
    return [selection = predefinedSelection](MouseState state)
    { selection->setOn(state == MouseState::over || state == MouseState::down); };
}
