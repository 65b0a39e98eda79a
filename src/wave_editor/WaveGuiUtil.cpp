/*
 * Converts between wave coordinates and the editor component's pixels, and hides, shows and places
 * the pointer for gestures. Every conversion reads the component's current bounds and the public
 * insets on each call, so a change to either takes effect on the next call. It also gathers the
 * services the editor's helpers share: the clipboard, the event factory and the mouse.
 */
#include "wave_editor/WaveGuiUtil.h"

#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "ui/controls/HxMouse.h"
#include "wave_editor/WaveClipboardOwner.h"

#include <cmath>

namespace
{
WaveClipboard* clipboardOf(ServiceProvider& services)
{
    // Only the shared domain is searched; without an owner there the clipboard stays null.
    auto* shared = services.findService<WaveClipboardOwner>(ServiceDomain::shared);
    return shared != nullptr ? &shared->getWaveClipboard() : nullptr;
}
} // namespace

WaveGuiUtil::WaveGuiUtil(ServiceProvider& services, WaveStateModel& waveToEdit, juce::Component& editor)
    : ServiceProviderCarrier(&services), clipboard(clipboardOf(services)), wave(waveToEdit),
      component(editor), eventFactory(services.getService<EventFactory>(ServiceDomain::ui)),
      mouse(services.getService<HxMouse>(ServiceDomain::ui))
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
    // Example: a drawing area 400 wide at x 0 and 200 high at y 11 puts the point (4096, 0.5) at
    // (200, 61).
    return {area.getX() + area.getWidth() * static_cast<float>(x) / static_cast<float>(period),
            area.getY() + (0.5f - 0.5f * y) * area.getHeight()};
}

int WaveGuiUtil::columnOf(int time) const
{
    // The component width less the left and right insets, the same width the drawing area has.
    auto const width = static_cast<float>(component.getWidth() - insets.getLeftAndRight());
    return static_cast<int>(
        std::round(static_cast<float>(insets.getLeft()) + width * static_cast<float>(time) / period));
}

int WaveGuiUtil::timeAt(int column) const
{
    int const width = component.getWidth() - insets.getLeftAndRight();
    // Integer arithmetic truncates toward zero, and columns left of the area give negative times,
    // which are not clamped. Example: width 400, left inset 0, column 100 gives 100·8192/400 =
    // 2048.
    return width <= 0 ? 0 : (column - insets.getLeft()) * period / width;
}

juce::Point<int> WaveGuiUtil::pixelOf(int x, float y) const
{
    auto const exact = positionOf(x, y);
    return {juce::roundToInt(std::round(exact.x)), juce::roundToInt(std::round(exact.y))};
}

float WaveGuiUtil::valueAt(int row) const
{
    auto const area = getDrawingArea();
    // The half height is divided as an integer, so a one-row area counts as empty, as in
    // hasDrawingArea.
    int const halfHeight = area.getHeight() / 2;
    if (halfHeight <= 0)
        return 0.0f;
    // The area's top row gives 1 and the row halfHeight below it gives 0; rows outside the area
    // are clamped to -1..1.
    return juce::jlimit(-1.0f, 1.0f,
                        1.0f - static_cast<float>(row - area.getY()) / static_cast<float>(halfHeight));
}

bool WaveGuiUtil::hasDrawingArea() const
{
    auto const area = getDrawingArea();
    return area.getWidth() > 0 && area.getHeight() / 2 > 0;
}

void WaveGuiUtil::hidePointer() const
{
    ::hidePointer(component);
}

void WaveGuiUtil::showPointer()
{
    if (component.getMouseCursor() == juce::MouseCursor::NoCursor)
    {
        // The pointer is moved only while the cursor is hidden, and it ends where it was before
        // showMouseCursor runs.
        auto const where = getUnscaledMousePosition();
        setUnscaledMousePosition({-1.0f, -1.0f});
        setUnscaledMousePosition(where);
    }
    showMouseCursor(component);
}

void WaveGuiUtil::movePointerTo(juce::Point<int> point) const
{
    setUnscaledMousePosition(component.localPointToGlobal(point).toFloat());
}

juce::Point<int> WaveGuiUtil::pointerPosition() const
{
    // With a null source the rounded pointer position is taken as screen coordinates and converted
    // into the component's.
    return component.getLocalPoint(nullptr, getUnscaledMousePosition().roundToInt());
}
