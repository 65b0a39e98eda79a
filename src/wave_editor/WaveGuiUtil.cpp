#include "wave_editor/WaveGuiUtil.h"

#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/SharedObjects.h"
#include "ui/controls/HxMouse.h"

#include <cmath>

namespace
{
WaveClipboard* clipboardOf(ServiceProvider& services)
{
    auto* shared = services.findService<SharedObjects>(ServiceDomain::shared);
    return shared != nullptr ? &shared->waveClipboard : nullptr;
}
} // namespace

WaveGuiUtil::WaveGuiUtil(ServiceProvider& services, WaveStateModel& waveToEdit, juce::Component& editor)
    : ServiceProviderCarrier(&services), clipboard(clipboardOf(services)), wave(waveToEdit),
      component(editor), eventFactory(services.getService<EventFactory>(ServiceDomain::ui))
{
}

juce::Rectangle<int> WaveGuiUtil::getDrawingArea() const
{
    return insets.subtractedFrom(component.getLocalBounds());
}

juce::Rectangle<int> WaveGuiUtil::getActiveArea() const
{
    return activeInsets.subtractedFrom(component.getLocalBounds());
}

juce::Point<float> WaveGuiUtil::positionOf(int x, float y) const
{
    auto const area = getDrawingArea().toFloat();
    return {area.getX() + area.getWidth() * static_cast<float>(x) / static_cast<float>(period),
            area.getY() + (0.5f - 0.5f * y) * area.getHeight()};
}

int WaveGuiUtil::columnOf(int time) const
{
    auto const width = static_cast<float>(component.getWidth() - insets.getLeftAndRight());
    return static_cast<int>(
        std::round(static_cast<float>(insets.getLeft()) + width * static_cast<float>(time) / period));
}

int WaveGuiUtil::timeAt(int column) const
{
    int const width = component.getWidth() - insets.getLeftAndRight();
    return width == 0 ? 0 : (column - insets.getLeft()) * period / width;
}

void WaveGuiUtil::showPointer()
{
    if (component.getMouseCursor() == juce::MouseCursor::NoCursor)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        auto const where = getUnscaledMousePosition();
        source.setScreenPosition({-1.0f, -1.0f});
        source.setScreenPosition(where);
    }
    component.setMouseCursor(juce::MouseCursor::NormalCursor);
    juce::Desktop::getInstance().getMainMouseSource().showMouseCursor(juce::MouseCursor::NormalCursor);
}

void WaveGuiUtil::movePointerTo(juce::Point<int> point) const
{
    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(
        component.localPointToGlobal(point).toFloat());
}
