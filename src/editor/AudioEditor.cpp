/*
 * Builds the product's editor screen on AudioEditorBase and keeps it in step with the plugin
 * document. createUi runs deferred through init and places every control on the main screen;
 * registerStateListeners then ties document changes to the view. The editor-owned retriggeredMode
 * and loopState mirror speedType so the mode selector and loop toggle can edit it, and
 * syncedModeFlag stops the mirror from writing back. Choosing another used wave rebuilds the wave
 * control, hover area, predefined selection, phase slider and reset button for that wave.
 */
#include "editor/AudioEditor.h"

#include "audio/AbstractMidiPortsProcessor.h"
#include "audio/AudioMath.h"
#include "audio/TovrelStateTransmitter.h"
#include "audio/WaveTableBuilder.h"
#include "document/PluginState.h"
#include "editor/Dialogs.h"
#include "editor/MainScreen.h"
#include "editor/MidiSetupDialogExtended.h"
#include "editor/OscilloscopeSource.h"
#include "editor/OscilloscopeView.h"
#include "editor/PredefinedSelectionTable.h"
#include "editor/ProductStyles.h"
#include "editor/UiDomainOwner.h"
#include "editor/WaveMouseEditing.h"
#include "resources/EmbeddedResources.h"
#include "services/Texts.h"
#include "shell/ServiceProvider.h"
#include "state/StateFunctionListener.h"
#include "ui/base/Bounds.h"
#include "ui/base/LambdaControlLayout.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopLeftHeight.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/FlipControl.h"
#include "ui/controls/MousePositioning.h"
#include "ui/controls/MoveControl.h"
#include "ui/controls/SetControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/RingElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipView.h"
#include "ui/elements/TransformableSvgElement.h"
#include "ui/elements/WaveElement.h"
#include "ui/elements/WavePath.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"
#include "wave_editor/WaveControl.h"
#include "wave_editor/WavePhaseSlider.h"
#include "wave_editor/WavePredefinedSelection.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
namespace Names = ElementNames;

// Length of one wave cycle in point-time units; shiftedTime wraps point times at it.
constexpr int waveLength = 8192;

// The sixteen waves' names, fixed texts in every language.
std::array<char const*, 16> const waveNames{
    "Free Punch",     "Quick Chain", "Classic Chain", "Mids Chain",         "Nice & Tight",
    "Tighter",        "High Chain",  "Extreme Short", "Subbass Chain",      "Subbass Tight",
    "Short Kick",     "Long Kick",   "Reverse Chain", "Reverse Long Chain", "Hardstyle Rhythm FX",
    "Weird Rhythm FX"};

// The same SVG goes into every slot of the sources, so the element looks the same in each of its
// states.
SvgElement::Sources sourcesOf(EmbeddedResource const& asset)
{
    SvgElement::Sources sources;
    sources.fill(SvgSource::of(asset));
    return sources;
}

juce::String tip(TextDeclaration const& text)
{
    return text.getText();
}

// A selector entry: a back that follows the control's state and a caption on it.
template <class Control>
Control* captioned(Control* control, juce::String const& caption)
{
    // The back is added under BACK and the caption under FRONT; the same control pointer is
    // returned so calls can chain.
    auto& services = control->getServices();
    control->addElement(Names::BACK, new BackgroundElement(services, &ProductStyles::selectorItemBack));
    control->addElement(Names::FRONT, new LabelElement(services, caption, &ProductStyles::selectorItemLabel));
    return control;
}

// A point's time after a shift: clamped into the cycle first, wrapped when it leaves it (0 and 8192 stay).
int shiftedTime(int x, int distance)
{
    // Examples: x 8000 shifted by 500 gives 8500 and wraps to 308; x -10 is clamped to 0, and
    // shifted by -500 gives 7692; 8192 shifted by 100 gives 100.
    auto shifted = juce::jlimit(0, waveLength, x) + distance;
    if (shifted > waveLength)
        shifted -= waveLength;
    if (shifted < 0)
        shifted += waveLength;
    return shifted;
}

// The wave's own points differ from its preset's: another count, or a point with another time, value
// (beyond float noise) or curve type.
bool differsFromPreset(WaveStateModel const& wave, WaveStateModel const& preset)
{
    // Points are compared by index, so the same points in another order count as different.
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

// HostSync, and any value the switch does not list, falls through to SYNC.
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
    // The loop flag counts only when the current type is not HostSync. Example: HostSync to MIDI
    // gives MidiOneShot even when the flag is set, while AudioLoop to MIDI with the flag set gives
    // MidiLoop.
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

// The phase slider belongs only to the two one-shot types; it edits oneShotEndPhase.
bool showsPhaseSlider(OscControllerBeatRetriggeredSpeedType type)
{
    return type == OscControllerBeatRetriggeredSpeedType::MidiOneShot ||
           type == OscControllerBeatRetriggeredSpeedType::AudioOneShot;
}
} // namespace

AudioEditor::AudioEditor(ServiceProvider& services, juce::AudioProcessor& processorToEdit)
    : AudioEditorBase(services, processorToEdit),
      audioMath(services.getService<AudioMath>(ServiceDomain::shared))
{
    setZoom(readStoredZoom());
    // The product's controls and their state listeners join the deferred body as they are built.
    init(
        [this]
        {
            // Listeners come after the controls because their handlers, such as onBandOnChanged
            // and syncRetriggeredMode, act on the controls right away.
            createUi();
            registerStateListeners();
        });
}

// The controls go first, while the retrigger mode, the hints and the pens they refer to still exist; the
// loop flag goes with its toggle.
AudioEditor::~AudioEditor()
{
    deleteChildren();
    loopState = nullptr;
    resetVisibilityListener.reset();
    phaseSliderVisibilityListener.reset();
    // Listeners are dropped newest first, the reverse of the order in which registerStateListeners
    // and addWaveSelector added them.
    while (!stateListeners.empty())
        stateListeners.pop_back();
}

juce::Point<int> AudioEditor::getDefaultSize() const
{
    // The editor's default size comes from the product identity rather than from the background
    // image.
    auto const& identity = productFactory.getIdentity();
    return {identity.editorWidth, identity.editorHeight};
}

void AudioEditor::createUi()
{
    // mainScreen must exist first, because every add method places its control on it.
    mainScreen = new MainScreen(*this);
    mainScreen->setImage(EmbeddedResources::background_svg, true);
    mainScreen->addFxpMenuEntriesToPresetMenuSection();
    addTriggerMenuSection();
    addMixKnob();
    addBandControls();
    addOscilloscope();
    addWaveStepButtons();
    addWaveSelector();
    addLoopLengthSelector();
    // The toggle is built before the retrigger selector, which is placed leftward from the
    // toggle's x.
    addOneShotToggle();
    addRetriggerSelector();
    addTriggerHints();
    // This builds the wave-specific controls for the wave the document currently uses.
    setLfoWave(state().usedWave.getValue());
    // This runs last so that every tip set above, including the wave controls' tips, loses its
    // trailing points.
    trimTipFullStops(*this);
}

PluginState& AudioEditor::state() const
{
    // The reference dynamic_cast throws std::bad_cast if the edited document is not a PluginState.
    return dynamic_cast<PluginState&>(document);
}

WaveStateModel& AudioEditor::shownWave() const
{
    // currentWave is set by setLfoWave, so the shown wave always matches the most recent switch.
    return state().waves[currentWave];
}

void AudioEditor::addTriggerMenuSection()
{
    // The section is filled each time the menu is built. The smoothing item's tick reads the state
    // at that moment. Both items capture a SafePointer and do nothing once the editor is gone.
    mainMenuBuilder.add(triggerMenuSection,
                        [editor = juce::Component::SafePointer<AudioEditor>(this),
                         &smoothing = state().triggerSmoothing](CallbackPopupMenu& menu)
                        {
                            menu.addItem(
                                [editor]
                                {
                                    if (editor != nullptr)
                                        editor->toggleTriggerSmoothing();
                                },
                                tip(Texts::getInstance().mainMenuTriggerSmoothing6msLatency), true,
                                smoothing.getValue());
                            menu.addItem(
                                [editor]
                                {
                                    if (editor != nullptr)
                                        editor->showMidiSetupDialog();
                                },
                                tip(Texts::getInstance().mainMenuMidiTriggerOptions));
                        });
}

void AudioEditor::toggleTriggerSmoothing()
{
    auto& smoothing = state().triggerSmoothing;
    // The toggle goes through the state's modifier with a plain context, so listeners treat it as
    // an ordinary change.
    smoothing.getModifier().setValue(!smoothing.getValue(), StateUpdateContext{});
}

void AudioEditor::showMidiSetupDialog()
{
    auto& serviceProvider = services();
    // findService may find nothing; without a MIDI ports processor the dialog gets an empty device
    // list.
    auto const* midiPorts = serviceProvider.findService<AbstractMidiPortsProcessor>(ServiceDomain::audio);
    auto devices = midiPorts != nullptr ? midiPorts->getInputDeviceNames() : juce::StringArray();
    // The dialog's result code is ignored; the dialog edits state().midi directly.
    serviceProvider.getService<Dialogs>(ServiceDomain::ui)
        .open(std::make_unique<MidiSetupDialogExtended>(
                  Texts::getInstance().dialogMidiSetupExtendedTitle.getText(), std::move(devices),
                  state().midi),
              [](int) {});
}

void AudioEditor::addMixKnob()
{
    auto& services = *getServiceProvider();
    // LambdaControlLayout calls layoutMixKnob whenever the knob is laid out.
    mixKnob = new MoveControl(services, &state().mix, new LambdaControlLayout(&AudioEditor::layoutMixKnob));
    mixKnob->addElement(Names::BACK1, new RingElement(services, RingElement::range(-135.0f, 135.0f),
                                                      &ProductStyles::mixRing));
    mixKnob->addElement(Names::BACK, new SvgElement(services, sourcesOf(EmbeddedResources::knob_back_8a_svg),
                                                    &ProductStyles::mixKnobBack));
    auto* top = new TransformableSvgElement(services, sourcesOf(EmbeddedResources::knob_top_8a_svg),
                                            &ProductStyles::mixKnobTop);
    mixKnob->addElement(Names::FRONT, top);
    mixKnob->addElement(Names::LABEL, new LabelElement(services, "MIX", &ProductStyles::mixCaption));
    mixKnob->addElement(Names::VALUE, new LabelElement(services, std::function<juce::String(float)>(),
                                                       &ProductStyles::mixValue));
    mixKnob->setTip(tip(Texts::getInstance().tovrelMix));
    mixKnob->addTo(*mainScreen, Bounds(0, 51, 210, 208));

    // The rotation pivot is the centre of the top element, taken after the knob has been added to
    // the screen.
    juce::Point<float> const pivot{top->getWidth() / 2.0f, top->getHeight() / 2.0f};
    // Each value change turns the top; the call just below sets the starting angle when a value
    // adapter exists.
    mixKnob->onValueChange = [top, pivot](ValueAdapter& value, StateUpdateContext)
    { rotateMixKnob(*top, pivot, value); };
    if (auto* value = mixKnob->getValueAdapter())
        rotateMixKnob(*top, pivot, *value);
}

void AudioEditor::layoutMixKnob(LambdaControlLayout& layout)
{
    // The BorderSize values are top 10, left 18, bottom 18, right 12.
    static juce::BorderSize<int> const border{10, 18, 18, 12};
    auto const inner = border.subtractedFrom(layout.getLocalBounds());
    auto const labelWidth = layout.getElementDefaultSize(Names::LABEL, {}).x;
    auto const cx = inner.getX() + inner.getWidth() / 2;
    auto const cy = inner.getY() + inner.getHeight() / 2;
    // The ring is a 154 by 154 square centred on the inner area. The label ends 2 px left of the
    // centre and the value starts 2 px right of it, both at y 177.
    layout.setElementBounds(Names::BACK1, {cx - 77, cy - 77, 154, 154});
    layout.setElementBounds(Names::BACK, inner);
    layout.setElementBounds(Names::FRONT, inner);
    layout.setElementBounds(Names::LABEL, {cx - labelWidth - 2, 177, labelWidth, 20});
    layout.setElementBounds(Names::VALUE, {cx + 2, 177, 60, 20});
}

void AudioEditor::rotateMixKnob(TransformableSvgElement& top, juce::Point<float> pivot, ValueAdapter& value)
{
    static auto const angles = RingElement::range(-135.0f, 135.0f);
    auto const range = angles(value.getNormalisedValue());
    // The larger of the two ends of the mapped range is used as the knob's angle.
    auto const angle = juce::jmax(range.getStart(), range.getEnd());
    auto const turned = juce::AffineTransform::rotation(angle, pivot.x, pivot.y);
    // When the angle is unchanged, the repaint is skipped.
    if (turned == top.transform)
        return;
    top.transform = turned;
    top.repaint();
}

void AudioEditor::addBandControls()
{
    auto& services = *getServiceProvider();
    auto& editedDocument = state();
    auto const& texts = Texts::getInstance();

    bandOnButton = new FlipControl(services, &editedDocument.bandOn);
    bandOnButton->addElement(Names::BACK, new BackgroundElement(services, &ProductStyles::bandButtonBack));
    bandOnButton->addElement(Names::FRONT,
                             new LabelElement(services, "BAND", &ProductStyles::bandButtonLabel));
    bandOnButton->setTip(tip(texts.tovrelBandOn));
    bandOnButton->addTo(*mainScreen, TopLeftHeight(11, 264, 19));

    bandFrequencySlider = new MoveControl(services, &editedDocument.bandFrequency,
                                          new LambdaControlLayout(&AudioEditor::layoutBandSlider));
    // The frequency slider is dragged sideways only.
    bandFrequencySlider->setDragAxis(MouseMovable::DragAxis::horizontal);
    bandFrequencySlider->addElement(Names::BACK,
                                    new BackgroundElement(services, &ProductStyles::bandSliderBack));
    bandFrequencySlider->addElement(Names::FRONT,
                                    new BackgroundElement(services, &ProductStyles::bandSliderBar));
    bandFrequencySlider->addElement(
        Names::HANDLE, new SvgElement(services, sourcesOf(EmbeddedResources::band_slider_knob_8a_svg),
                                      &ProductStyles::bandSliderKnob));
    bandFrequencySlider->setTip(tip(texts.tovrelBandFrequency));
    // relayoutOnValueChange makes layoutBandSlider run again on every value change, so the handle
    // and the bar follow the value.
    bandFrequencySlider->relayoutOnValueChange = true;
    if (auto* handler = bandFrequencySlider->getMouseStateHandler())
    {
        // The mouse state is tracked even while the slider is disabled with the band off, so the
        // frequency display below still shows on touch. updateState applies the new setting at
        // once.
        handler->trackWhileDisabled = true;
        handler->updateState();
    }
    bandFrequencySlider->onMouseStateChange = [this](MouseState mouse)
    { showBandFrequencyWhileTouched(mouse); };
    // The handle is the drag target, with 8 px of extra reach on its left and right.
    MousePositioning::viaHandle(bandFrequencySlider, Names::HANDLE, {8, 0, 8, 0}, {});
    bandFrequencySlider->addTo(*mainScreen, Bounds(4, 283, 205, 25));

    bandFrequencyDisplay = new CompositeControl(services, &editedDocument.bandFrequency, nullptr);
    bandFrequencyDisplay->addElement(
        Names::FRONT,
        new LabelElement(services, std::function<juce::String(float)>(), &ProductStyles::bandFrequencyValue));
    // The value display sits above the slider's right end, 87 px in from it, and stays hidden
    // until showBandFrequencyWhileTouched shows it.
    bandFrequencyDisplay->addTo(*mainScreen, Bounds(bandFrequencySlider->getRight() - 87, 263, 80, 16));
    bandFrequencyDisplay->setVisible(false);

    bandSoloButton = new FlipControl(services, &editedDocument.bandSolo);
    bandSoloButton->addElement(Names::FRONT,
                               new SvgElement(services, sourcesOf(EmbeddedResources::button_solo_1a_svg),
                                              &ProductStyles::toggleIcon));
    bandSoloButton->setTip(tip(texts.tovrelBandSolo));
    bandSoloButton->addTo(*mainScreen, TopLeft(bandOnButton->getRight() + 5, 265));
}

void AudioEditor::layoutBandSlider(LambdaControlLayout& layout)
{
    static juce::BorderSize<int> const border{7};
    auto const handle = layout.getElementDefaultSize(Names::HANDLE, {});
    auto const area = layout.getLocalBounds();
    auto const inner = border.subtractedFrom(area);
    auto const* value = layout.control != nullptr ? layout.control->getValueAdapter() : nullptr;
    auto const v = value != nullptr ? value->getNormalisedValue() : 0.0f;
    // Example for a handle 16 px wide on the 205 px slider: value 0.5 gives px 94 and centre 102;
    // value 1 puts the handle flush with the right edge.
    auto const px = static_cast<int>(v * static_cast<float>(area.getWidth() - handle.x));
    auto const centre = handle.x / 2 + px;
    layout.setElementBounds(Names::BACK, inner);
    // The bar runs from the inner left edge to the handle's centre; jmin and jmax give it zero
    // width when the centre is left of that edge.
    layout.setElementBounds(Names::FRONT, {juce::jmin(centre, inner.getX()), inner.getY(),
                                           juce::jmax(0, centre - inner.getX()), inner.getHeight()});
    layout.setElementBounds(Names::HANDLE, {px, area.getHeight() - handle.y, handle.x, handle.y});
}

void AudioEditor::showBandFrequencyWhileTouched(MouseState mouse)
{
    // Any mouse state other than normal, such as hover or press, shows the display.
    if (bandFrequencyDisplay != nullptr)
        bandFrequencyDisplay->setVisible(mouse != MouseState::normal);
}

void AudioEditor::addOscilloscope()
{
    auto& services = *getServiceProvider();
    // There is one buffer per oscilloscope layer, indexed by the layer's enum value.
    auto& buffers = services.getService<OscilloscopeSource>(ServiceDomain::shared).getOscilloscopeBuffers();
    oscilloscope = new OscilloscopeView(services);
    services.getService<BufferedImageHandler>(ServiceDomain::ui).add(oscilloscope);
    oscilloscope->setStyle(StyleWrapper(&ProductStyles::oscilloscope));
    for (auto const layer : {Defs::OscilloscopeLayer::Input, Defs::OscilloscopeLayer::Output,
                             Defs::OscilloscopeLayer::Sidechain})
        oscilloscope->addLayer(std::make_unique<OscilloscopeView::Layer>(
            services, buffers[static_cast<size_t>(layer)],
            StyleWrapper(&ProductStyles::oscilloscopeLayer, std::tuple<Defs::OscilloscopeLayer>{layer})));
    // The oscilloscope fills the wave area minus 8 px at the top and bottom, the same insets the
    // wave control uses.
    oscilloscope->addTo(*mainScreen, Bounds(waveArea.withTrimmedTop(8).withTrimmedBottom(8)));
}

void AudioEditor::addWaveStepButtons()
{
    auto& services = *getServiceProvider();
    auto const& texts = Texts::getInstance();
    struct Step
    {
        EmbeddedResource const& asset;
        bool right;
        bool fine;
        int advance;
        TextDeclaration const& tip;
    };
    // advance is the gap to the next button in 48 px steps. Example: the buttons start at x, x+48,
    // x+288 and x+336, so the fine buttons sit 240 px apart.
    Step const steps[]{{EmbeddedResources::arrow_left_filled_1a_svg, false, false, 1, texts.tovrelWaveLeft},
                       {EmbeddedResources::arrow_left_1a_svg, false, true, 5, texts.tovrelWaveLeftFine},
                       {EmbeddedResources::arrow_right_1a_svg, true, true, 1, texts.tovrelWaveRightFine},
                       {EmbeddedResources::arrow_right_filled_1a_svg, true, false, 1, texts.tovrelWaveRight}};
    auto x = waveArea.getX();
    for (auto const& step : steps)
    {
        auto* button = new ClickControl(services, {});
        button->addElement(Names::BACK, new BackgroundElement(services, &ProductStyles::buttonBack));
        button->addElement(Names::FRONT,
                           new SvgElement(services, sourcesOf(step.asset), &ProductStyles::buttonIcon));
        button->setOnClick([this, right = step.right, fine = step.fine] { shiftWave(right, fine); });
        button->setTip(tip(step.tip));
        button->addTo(*mainScreen, Bounds(x, 218, 45, 20));
        waveStepButtons.push_back(button);
        // x moves after each button is added, so each step's advance sets where the next button
        // goes.
        x += 48 * step.advance;
    }
}

void AudioEditor::shiftWave(bool right, bool fine)
{
    auto const step = fine ? fineWaveShiftStep : waveShiftStep;
    auto const distance = right ? step : -step;
    auto& wave = shownWave();
    std::vector<WavePoint> shifted;
    // Each point keeps its value and curve factor, and only its time moves; createFrom then writes
    // the whole list to the shown wave.
    for (auto const& point : wave.getPoints())
        shifted.push_back({shiftedTime(point->x, distance), point->y, point->factor});
    WaveStateModel::Data::createFrom(wave, shifted, StateUpdateContext{});
}

void AudioEditor::addWaveSelector()
{
    auto& services = *getServiceProvider();
    auto& editedDocument = state();
    // Sixteen entries are laid out in two rows: even indices at y 246, odd indices at y 275, with
    // columns 48 px apart from x 216. Example: index 5 is in column 2, at x 312 and y 275.
    for (int i = 0; i < static_cast<int>(waveNames.size()); ++i)
    {
        auto* entry = new SetControl(services, &editedDocument.usedWave, i);
        entry->addElement(Names::BACK, new BackgroundElement(services, &ProductStyles::buttonBack));
        auto* preview = new WaveElement(services, &ProductStyles::waveSelectorItem);
        entry->addElement(Names::FRONT, preview);
        // The tip comes from waveNames rather than from Texts, so wave names stay untranslated.
        entry->setTip(waveNames[static_cast<size_t>(i)]);
        entry->addTo(*mainScreen, Bounds(216 + 48 * (i / 2), i % 2 == 0 ? 246 : 275, 45, 26));
        waveSelector.push_back(entry);

        auto& wave = editedDocument.waves[static_cast<Defs::WaveId>(i)];
        // Each preview listens to its own wave and redraws on any change; the listener is kept in
        // stateListeners.
        stateListeners.push_back(std::make_unique<StateFunctionListener>(
            wave, [preview, &wave](StateUpdateContext const&) { updateWavePreview(*preview, &wave); }));
        updateWavePreview(*preview, &wave);
    }
}

void AudioEditor::updateWavePreview(WaveElement& element, WaveStateModel const* wave)
{
    // A null wave clears the preview's path.
    if (wave == nullptr)
    {
        element.path.clear();
        element.repaint();
        return;
    }
    // One cycle is rendered into a table of WaveTableBuilder::tableSize samples, and
    // WavePath::show draws it into the element.
    std::vector<float> samples(WaveTableBuilder::tableSize);
    WaveTableBuilder renderer(samples.data());
    renderer.sampleCycle(wave->getData()->points);
    WavePath::show(element, samples);
}

void AudioEditor::addLoopLengthSelector()
{
    auto& services = *getServiceProvider();
    auto const& texts = Texts::getInstance();
    struct Length
    {
        char const* caption;
        TextDeclaration const& tip;
    };
    Length const lengths[]{{"1/8", texts.tovrelSetLoopLength8th},
                           {"1/4", texts.tovrelSetLoopLength4th},
                           {"1/2", texts.tovrelSetLoopLength2nd},
                           {"1/1", texts.tovrelSetLoopLength1bar}};
    auto x = 216;
    // Index k is the loopLength value each entry sets. Entries start at x 216, each 2 px right of
    // the one before it.
    for (int k = 0; k < 4; ++k)
    {
        auto* entry = captioned(new SetControl(services, &state().loopLength, k), lengths[k].caption);
        entry->setTip(tip(lengths[k].tip));
        entry->addTo(*mainScreen, Bounds(x, 8, 37, 19));
        loopLengthSelector.push_back(entry);
        x = entry->getRight() + 2;
    }
}

void AudioEditor::addOneShotToggle()
{
    auto& services = *getServiceProvider();
    // loopState lives outside the document. Clicking the toggle runs toggleOneShot, which changes
    // speedType, and syncRetriggeredMode then writes the resulting loop flag back into loopState.
    loopState = new BoolState(false);
    oneShotToggle = new FlipControl(services, ValueAdapterCarrier(loopState, true));
    oneShotToggle->addElement(Names::FRONT,
                              new SvgElement(services, sourcesOf(EmbeddedResources::loop_button_1a_svg),
                                             &ProductStyles::toggleIcon));
    oneShotToggle->setOnClick([this] { toggleOneShot(); });
    oneShotToggle->setTip(tip(Texts::getInstance().tovrelRetriggeredOneShot));
    oneShotToggle->addTo(*mainScreen, Bounds(548, 8, 14, 19));
}

void AudioEditor::addRetriggerSelector()
{
    auto& services = *getServiceProvider();
    auto const& texts = Texts::getInstance();
    struct Mode
    {
        RetriggeredMode value;
        char const* caption;
        int width;
        TextDeclaration const& tip;
    };
    Mode const modes[]{{RetriggeredMode::AUDIO, "AUDIO", 56, texts.tovrelRetriggeredAudio},
                       {RetriggeredMode::MIDI, "MIDI", 45, texts.tovrelRetriggeredMidi},
                       {RetriggeredMode::SYNC, "SYNC", 49, texts.tovrelRetriggeredOff}};
    // The modes are placed right to left from 5 px left of the toggle. Example: a toggle at x 548
    // puts AUDIO at 487, MIDI at 440 and SYNC at 389.
    auto right = oneShotToggle->getX() - 5;
    for (auto const& mode : modes)
    {
        auto* entry =
            captioned(new SetControl(services, &retriggeredMode, static_cast<int>(mode.value)), mode.caption);
        entry->setTip(tip(mode.tip));
        entry->addTo(*mainScreen, Bounds(right - mode.width, 8, mode.width, 19));
        retriggerSelector.push_back(entry);
        right = entry->getX() - 2;
    }
}

void AudioEditor::addTriggerHints()
{
    auto const& texts = Texts::getInstance();
    // The MIDI hint's help button opens the MIDI setup dialog; the audio hint's button opens a
    // message dialog.
    buildTriggerHint(midiTriggerHint, *mainScreen, tip(texts.tovrelTriggerHintMidi),
                     tip(texts.tovrelTriggerHintMidiHelpButton), [this] { showMidiSetupDialog(); });
    buildTriggerHint(audioTriggerHint, *mainScreen, tip(texts.tovrelTriggerHintAudio),
                     tip(texts.tovrelTriggerHintAudioHelpButton),
                     [&services = services()]
                     {
                         auto const& dialogTexts = Texts::getInstance();
                         services.getService<Dialogs>(ServiceDomain::ui)
                             .showMessageDialog(tip(dialogTexts.tovrelTriggerHintAudioDialogTitle),
                                                tip(dialogTexts.tovrelTriggerHintAudioDialogText), {},
                                                tip(dialogTexts.tovrelTriggerHintAudioDialogButton));
                     });
}

void AudioEditor::tick()
{
    // Armed hints start only while the host is playing.
    if (!audioMath.isPlaying())
        return;
    midiTriggerHint.startWhenArmed();
    audioTriggerHint.startWhenArmed();
}

void AudioEditor::armTriggerHints(SpeedType type)
{
    // The hint for the current trigger source is armed and the other is dismissed; SYNC dismisses
    // both.
    auto const source = modeOf(type);
    auto const follow = [source](TriggerHint& hint, RetriggeredMode hintSource)
    {
        if (source == hintSource)
            hint.arm();
        else
            hint.dismiss();
    };
    follow(midiTriggerHint, RetriggeredMode::MIDI);
    follow(audioTriggerHint, RetriggeredMode::AUDIO);
}

void AudioEditor::trimTipFullStops(juce::Component& component)
{
    // Every trailing point is removed, so a tip ending in "..." loses all three. The function then
    // recurses through every child component.
    if (auto* holder = dynamic_cast<TipClientHolder*>(&component))
        if (auto* client = holder->getTipClient())
            client->setTip(client->getTip().trimCharactersAtEnd("."));
    for (auto* child : component.getChildren())
        trimTipFullStops(*child);
}

void AudioEditor::registerStateListeners()
{
    auto& edited = state();
    // attach wraps a member handler in a StateFunctionListener kept in stateListeners, so it lives
    // until the destructor.
    auto const attach = [this](StateModel& model, void (AudioEditor::*listener)(StateUpdateContext const&))
    {
        stateListeners.push_back(std::make_unique<StateFunctionListener>(
            model, [this, listener](StateUpdateContext const& context) { (this->*listener)(context); }));
    };
    attach(edited.usedWave, &AudioEditor::onUsedWaveChanged);
    // The direct calls bring the view in line with the current values without waiting for a
    // change.
    onUsedWaveChanged(edited.usedWave.getDefaultContext());
    // A forced context reaches setLfoWave only through this document listener, while
    // onUsedWaveChanged handles every other context.
    attach(edited, &AudioEditor::onDocumentReplaced);
    attach(edited.speedType, &AudioEditor::onSpeedTypeChanged);
    onSpeedTypeChanged(edited.speedType.getDefaultContext());
    attach(retriggeredMode, &AudioEditor::onRetriggeredModeChanged);
    attach(edited.triggerIndicator, &AudioEditor::onTriggerIndicator);
    attach(edited.bandOn, &AudioEditor::onBandOnChanged);
    onBandOnChanged(edited.bandOn.getDefaultContext());
    // This second listener on bandOn is registered after onBandOnChanged and runs separately from
    // it.
    attach(edited.bandOn, &AudioEditor::resetBandSoloOnBandOnChange);
}

bool AudioEditor::isReplacement(StateUpdateContext const& context)
{
    // A forced reason marks a replaced document, such as a loaded one.
    return context.getReason() == StateUpdateContext::forced;
}

void AudioEditor::onUsedWaveChanged(StateUpdateContext const& context)
{
    if (!isReplacement(context))
        setLfoWave(state().usedWave.getValue());
}

void AudioEditor::onDocumentReplaced(StateUpdateContext const& context)
{
    if (isReplacement(context))
        setLfoWave(state().usedWave.getValue());
}

void AudioEditor::onSpeedTypeChanged(StateUpdateContext const&)
{
    syncRetriggeredMode();
    armTriggerHints(state().speedType.getValue());
}

void AudioEditor::onRetriggeredModeChanged(StateUpdateContext const& context)
{
    // Flagged changes come from syncRetriggeredMode mirroring speedType; writing them back would
    // set speedType from its own echo.
    if (context.hasFlag(syncedModeFlag))
        return;
    auto& speedType = state().speedType;
    speedType.getModifier().setValue(speedTypeFor(retriggeredMode.getValue(), speedType.getValue(),
                                                  loopState != nullptr && loopState->getValue()),
                                     StateUpdateContext{});
}

void AudioEditor::onTriggerIndicator(StateUpdateContext const& context)
{
    // A loaded document leaves the hints alone; any other trigger indicator change dismisses both
    // hints.
    if (isReplacement(context))
        return;
    midiTriggerHint.dismiss();
    audioTriggerHint.dismiss();
}

void AudioEditor::syncRetriggeredMode()
{
    auto const type = dynamic_cast<PluginState&>(document).speedType.getValue();
    // The mode write carries syncedModeFlag so onRetriggeredModeChanged ignores it; the loop flag
    // write needs no flag because loopState has no listener here.
    StateUpdateContext synced{syncedModeFlag};
    retriggeredMode.getModifier().setValue(modeOf(type), synced);
    // loopState is true only for the two loop types, and the toggle is hidden under HostSync.
    if (loopState != nullptr)
        loopState->getModifier().setValue(type == SpeedType::MidiLoop || type == SpeedType::AudioLoop,
                                          StateUpdateContext{});
    if (oneShotToggle != nullptr)
        oneShotToggle->setVisible(type != SpeedType::HostSync);
}

void AudioEditor::onBandOnChanged(StateUpdateContext const&)
{
    auto const on = state().bandOn.getValue();
    if (bandFrequencySlider != nullptr)
        bandFrequencySlider->setEnabled(on);
    if (bandSoloButton != nullptr)
        bandSoloButton->setVisible(on);
    // With the band off, the frequency display is drawn at half opacity.
    if (bandFrequencyDisplay != nullptr)
        bandFrequencyDisplay->setAlpha(on ? 1.0f : 0.5f);
}

void AudioEditor::resetBandSoloOnBandOnChange(StateUpdateContext const& context)
{
    // A user turning the band on or off clears solo; a replaced document keeps its stored solo.
    if (!isReplacement(context))
        state().bandSolo.getModifier().setValue(false, StateUpdateContext{});
}

void AudioEditor::toggleOneShot()
{
    auto& speedType = dynamic_cast<PluginState&>(document).speedType;
    // Loop and one-shot swap within the same source, and HostSync maps to itself.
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
    // Under HostSync the toggle does nothing; otherwise the speedType change reaches
    // onSpeedTypeChanged, which updates the selector, loopState and hints.
    if (type != SpeedType::HostSync)
        speedType.getModifier().setValue(toggled(type), StateUpdateContext{});
}

void AudioEditor::setLfoWave(Defs::WaveId id)
{
    currentWave = id;
    // The wave control is rebuilt first, because the predefined selection below is built on its
    // GUI utility.
    replaceWaveControl(id);
    // Deleting a null pointer does nothing on the first call. The new hover area covers the wave
    // area and counts as hovered while dragging.
    delete waveHoverArea;
    waveHoverArea = new ReactiveControl(services(), ValueAdapterCarrier{});
    if (auto* handler = waveHoverArea->getMouseStateHandler())
        handler->overWhileDragging = true;
    waveHoverArea->addTo(*mainScreen, Bounds(waveArea));
    // The old reset button forwards to the selection about to be deleted: it forwards no more.
    if (resetButton != nullptr)
        resetButton->onMouseStateChange = {};
    // The old reset button's forwarding was cleared just above, so nothing reaches the deleted
    // selection between this line and replaceResetButton.
    replacePredefinedSelection(id);
    waveHoverArea->onMouseStateChange = hoverForwarding();
    // One call with the current mouse state makes the new selection's highlight match the mouse at
    // once.
    waveHoverArea->onMouseStateChange(waveHoverArea->getMouseState());
    replacePhaseSlider(id);
    if (WaveMouseEditing::isRequested())
        WaveMouseEditing::enable(*waveControl);
    // The tip view is raised so that tips stay in front of the controls just added.
    if (auto* tipView = mainScreen->getTipView())
        tipView->toFront(false);
    // The reset button comes last, so its forwarding captures the new predefined selection.
    replaceResetButton(id);
}

void AudioEditor::replaceWaveControl(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    // The new control only displays the wave: it is disabled, takes no clicks and hides its grid,
    // and the overlays above it receive the mouse.
    delete waveControl;
    waveControl =
        new WaveControl(services(), state.waves[id], state.waveSettings, penProvider, false, nullptr);
    // The grid's listener hears only later switches: "Triplet" may have been ticked already.
    waveControl->getGridUtil().updateDivisions();
    services().getService<BufferedImageHandler>(ServiceDomain::ui).add(waveControl);
    waveControl->setStyle(StyleWrapper(&ProductStyles::waveControl));
    waveControl->getCurve().setStyle(StyleWrapper(&ProductStyles::waveCurve));
    styleSelectionBox(*waveControl);
    waveControl->setInterceptsMouseClicks(false, false);
    // 8 px insets at the top and bottom, applied to both the GUI utility and the curve, match the
    // oscilloscope's trim.
    juce::BorderSize<int> const insets{8, 0, 8, 0};
    waveControl->getGuiUtil().insets = insets;
    waveControl->getCurve().setInsets(insets);
    waveControl->layoutLayers();
    waveControl->getCurve().updatePath();
    waveControl->setEnabled(false);
    waveControl->getGrid().setVisible(false);
    waveControl->addTo(*mainScreen, Bounds(waveArea));
}

// The product's sizes win over the sheet's; a selection the wave already holds shows at once.
void AudioEditor::styleSelectionBox(WaveControl& control)
{
    namespace Box = Attributes::WaveSelection;
    auto const& sheet = StyleWrapper(&ProductStyles::waveSelection).resolve(services());
    // The handle size is 7, the hover size 9 and the padding 8. An empty sheet gives only these
    // three values.
    control.getSelectionConfig().style =
        mergeAttributeLists(sheet.empty() ? AttributeList{} : sheet.front(),
                            {{Box::HANDLE_SIZE, 7}, {Box::HANDLE_HOVER_SIZE, 9}, {Box::PADDING, 8}});
    control.getSelectionController().updateFromModel();
}

void AudioEditor::replacePredefinedSelection(Defs::WaveId id)
{
    auto& state = dynamic_cast<PluginState&>(document);
    auto const& transmitter = dynamic_cast<TovrelStateTransmitter const&>(
        services().getService<PluginStateTransmitter>(ServiceDomain::shared));
    // getPresetWave can return null, so the cast result is checked before use.
    auto const* preset = dynamic_cast<IndexedWaveStateModel const*>(transmitter.getPresetWave(id));
    delete predefinedSelection;
    // Before the first document has loaded there is no preset: the wave itself stands in for it.
    predefinedSelection = new WavePredefinedSelection(services(), waveControl->getGuiUtil(), state.waves[id],
                                                      preset != nullptr ? *preset : state.waves[id],
                                                      PredefinedSelectionTable::rowFor(id));
    predefinedSelection->setDragAxis(MouseMovable::DragAxis::horizontal);
    // A sideways drag changes the slope by 0.0025 per unit of movement.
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
    phaseSlider->setDragAxis(MouseMovable::DragAxis::horizontal);
    phaseSlider->setStyle(StyleWrapper(&ProductStyles::wavePhaseSlider));
    phaseSlider->setTip(Texts::getInstance().oneShotEndSliderTovrel.getText());
    phaseSlider->addTo(*mainScreen, Bounds(waveArea));

    // The listener reads the phaseSlider member when called, so it always acts on the newest
    // slider. Assigning it below destroys the previous wave's listener.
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
    // The preset may be null before the first document has loaded; the button then stays hidden
    // and its click does nothing.
    auto const* preset = dynamic_cast<WaveStateModel const*>(transmitter.getPresetWave(id));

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
            // The band reads the restored points and takes their place itself.
            wave.getModifier().assignFrom(*preset, StateUpdateContext{});
        });
    resetButton->addTo(*mainScreen, TopLeft(564, 184));
    // Hovering the reset button lights the predefined selection, the same as hovering the wave
    // area.
    resetButton->onMouseStateChange = hoverForwarding();
    resetButton->onMouseStateChange(resetButton->getMouseState());

    // Visibility follows each change to the wave through its listener; the previous wave's
    // listener is replaced below.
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
    // The lambda captures the selection pointer at the time of the call, which is why setLfoWave
    // clears the old reset button's forwarding before the selection is replaced and sets up new
    // forwarding afterwards.
    return [selection = predefinedSelection](MouseState state)
    { selection->setOn(state == MouseState::over || state == MouseState::down); };
}
