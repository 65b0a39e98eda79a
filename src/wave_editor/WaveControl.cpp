#include "wave_editor/WaveControl.h"

#include "document/WaveSettingsState.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "state/StateFunctionListener.h"
#include "state/WaveStateModel.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/services/UiModifierState.h"
#include "ui/style/Attributes.h"

namespace Marks = Attributes::WaveControl;

namespace
{
constexpr EventId tipEvent = 1;

void fillDisc(juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(centre));
}

void drawRing(juce::Graphics& g, juce::Point<float> centre, float diameter, float thickness)
{
    g.drawEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(centre), thickness);
}
} // namespace

WaveControl::WaveControl(ServiceProvider& services, WaveStateModel& wave, WaveSettingsState& waveSettings)
    : ConfigurableElement(services), EventResponder(services, ServiceDomain::ui), model(wave),
      settings(waveSettings), guiUtil(services, wave, *this), gridUtil(waveSettings, false),
      grid(services, gridUtil, WaveGrid::defaultPainter), curve(services, wave)
{
    auto& buffered = services.getService<BufferedImageHandler>(ServiceDomain::ui);
    buffered.add(&grid);
    addAndMakeVisible(grid);
    addAndMakeVisible(curve);
    curve.setInsets(guiUtil.insets);
    curve.updatePath();
    curve.setAlwaysOnTop(true);
    registerListeners();
    subscribe(resourcesReleased);
    subscribe(preparedToPlay);
    buffered.add(this);
}

WaveControl::~WaveControl() = default;

ConfigurableKind const& WaveControl::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Marks::kind);
    return effective;
}

void WaveControl::registerListeners()
{
    auto const repaintAll = [this](auto const&) { repaint(); };
    listeners.push_back(std::make_unique<StateFunctionListener>(
        model, [this](StateUpdateContext const& context) { waveChanged(context); }));
    auto& modifiers = getServices().getService<UiModifierState>(ServiceDomain::ui);
    listeners.push_back(std::make_unique<StateFunctionListener>(modifiers.shiftDown, repaintAll));
    listeners.push_back(std::make_unique<StateFunctionListener>(settings.editMode, repaintAll));
}

// Only the editor's own edits come as user-tree changes of another sub-kind than 3; anything else ends
// the gesture in progress.
void WaveControl::waveChanged(StateUpdateContext const& context)
{
    if (context.getReason() != StateUpdateContext::userTree || context.getSubKind() == 3)
    {
        guiUtil.showPointer();
        gestureAborted = true;
    }
    repaint();
}

void WaveControl::handleEvent(Event const& event)
{
    if (event.getId() != resourcesReleased && event.getId() != preparedToPlay)
        return;
    bypassed = event.getId() == resourcesReleased;
    curve.setBypassed(bypassed);
    curve.repaint();
    repaint();
}

void WaveControl::mouseEnter(juce::MouseEvent const&)
{
    guiUtil.eventFactory.post(StringEvent(tipEvent, Texts::getInstance().waveTip.getText()));
}

void WaveControl::mouseExit(juce::MouseEvent const&)
{
    guiUtil.eventFactory.post(StringEvent(tipEvent, {}));
}

void WaveControl::resized()
{
    layoutLayers();
    curve.setSize(getWidth(), getHeight());
}

void WaveControl::layoutLayers()
{
    auto const& insets = guiUtil.insets;
    grid.setInsets({0, insets.getLeft(), 0, insets.getRight()});
    grid.setBounds(0, insets.getTop(), getWidth(), getHeight() - insets.getTopAndBottom() + 1);
}

bool WaveControl::hitTest(int x, int y)
{
    bool const inActiveArea = guiUtil.getActiveArea().contains(x, y);
    bool selfClicks = false;
    bool childClicks = false;
    getInterceptsMouseClicks(selfClicks, childClicks);
    if (selfClicks)
        return inActiveArea;
    if (!childClicks || !inActiveArea)
        return false;
    for (int i = getNumChildComponents(); --i >= 0;)
    {
        auto* child = getChildComponent(i);
        auto const local = child->getLocalPoint(this, juce::Point<int>(x, y));
        if (child->isVisible() && child->contains(local))
            return true;
    }
    return false;
}

void WaveControl::enablementChanged()
{
    repaint();
}

bool WaveControl::isPenActive(juce::ModifierKeys modifiers) const
{
    return settings.editMode.getValue() > 0 && !modifiers.isAnyModifierKeyDown();
}

void WaveControl::paintOverChildren(juce::Graphics& g)
{
    if (!isEnabled() || isPenActive(juce::ModifierKeys::currentModifiers))
        return;
    for (auto const& point : model.getData()->points)
        paintPointHandle(g, guiUtil.positionOf(point->x, point->y), point->factor, false, false);
}

void WaveControl::paintPointHandle(juce::Graphics& g, juce::Point<float> position, int factor, bool hovered,
                                   bool highlighted) const
{
    if (factor < 1 || factor > 3)
        return;
    auto const point = getAttribute(factor == 1   ? Marks::CURVE_HANDLE_POINT_1
                                    : factor == 2 ? Marks::CURVE_HANDLE_POINT_2
                                                  : Marks::CURVE_HANDLE_POINT_3);
    auto const contour = getAttribute(Marks::CURVE_HANDLE_POINT_CONTOUR);
    if (hovered)
    {
        auto const& mark =
            highlighted ? (bypassed ? Marks::CURVE_HANDLE_SELECTION_CLICKED_BYPASS
                                    : Marks::CURVE_HANDLE_SELECTION_CLICKED)
                        : (bypassed ? Marks::CURVE_HANDLE_SELECTION_BYPASS : Marks::CURVE_HANDLE_SELECTION);
        g.setColour(getAttribute(mark));
        if (factor == 1)
            drawRing(g, position, highlighted ? 11.0f : 12.0f, highlighted ? 3.5f : 4.0f);
        else if (factor == 2)
            fillDisc(g, position, highlighted ? 15.0f : 17.0f);
        else
            fillDisc(g, position, highlighted ? 17.0f : 19.0f);
    }
    if (factor == 1)
    {
        g.setColour(contour);
        drawRing(g, position, 7.0f, 1.0f);
        drawRing(g, position, 3.0f, 1.0f);
        g.setColour(point);
        drawRing(g, position, 5.0f, 1.0f);
        return;
    }
    float const size = factor == 2 ? 5.0f : 7.0f;
    g.setColour(point);
    drawRing(g, position, size, 1.0f);
    g.setColour(contour);
    drawRing(g, position, factor == 2 ? 8.0f : 10.0f, 1.5f);
    g.setColour(point);
    fillDisc(g, position, size);
}
