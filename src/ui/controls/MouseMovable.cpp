/*
 * Implements endless drag and wheel editing of a value in 0..1. A MouseListener registered on the
 * component turns presses, drags, wheel turns and double-clicks into values, and each goes through
 * applyValue. A drag measures pixels along one axis from an anchor and adds them, scaled, to a
 * base value. When the pointer nears the warp area's edge, the value hits an end, fine mode
 * toggles or the free axis flips, postReanchoring queues a step that rebases the value and warps
 * the pointer back to the anchor. After calls out to the owner or its listeners, a weak reference
 * is checked before the code goes on.
 */
#include "ui/controls/MouseMovable.h"

#include "shell/ServiceProvider.h"
#include "ui/base/ThreeKeyGesture.h"
#include "ui/controls/HxMouse.h"
#include "ui/controls/MousePointer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int warpMargin = 10;            // pixels kept clear of the display's edge
constexpr int anchorInset = 90;           // how far inside the warp area a drag is anchored
constexpr float maxDirectionStep = 0.05f; // how fast the free mode's smoothed direction follows
// Fine mode divides a drag or wheel change by this. For example, 100 px at 0.005 gives 0.5, and in
// fine mode 0.025.
constexpr float fineDivisor = 20.0f;
// Wheel change per unit of deltaY, before sensitivity.
constexpr float wheelStep = 5.0f;
constexpr float wheelStepWithControl = 25.0f;

// Moves at most 0.05 per call, so going from 0 to 1 takes 20 events.
float stepTowards(float from, float to)
{
    return from + juce::jlimit(-maxDirectionStep, maxDirectionStep, to - from);
}

juce::Point<int> clampedInto(juce::Point<int> point, juce::Rectangle<int> area)
{
    // An area narrower than 180 px is treated as 180 wide, so the limits never cross. For example,
    // at x 0 and width 100, x is always clamped to 90.
    const auto width = std::max(area.getWidth(), 2 * anchorInset);
    const auto height = std::max(area.getHeight(), 2 * anchorInset);
    return {juce::jlimit(area.getX() + anchorInset, area.getX() + width - anchorInset, point.x),
            juce::jlimit(area.getY() + anchorInset, area.getY() + height - anchorInset, point.y)};
}
} // namespace

MouseMovable::MouseMovable(ServiceProvider& provider, juce::Component& movedElement, float initialDefault)
    : defaultValue(initialDefault), mouseListener(provider, movedElement, *this)
{
}

MouseMovable::~MouseMovable() = default;

void MouseMovable::setValue(float newValue)
{
    value = newValue;
    valueChanged();
}

void MouseMovable::setSensitivity(float drag, float wheel)
{
    mouseListener.dragSensitivity = drag;
    mouseListener.wheelSensitivity = wheel;
}

void MouseMovable::setSnapValues(juce::Array<float> values)
{
    values.sort();
    snapValues = std::move(values);
}

float MouseMovable::getSnapValue(float v, int direction) const
{
    // With no snap values, v passes through unchanged.
    if (snapValues.isEmpty())
        return v;

    const auto last = snapValues.size() - 1;
    // Example with snaps {0, 0.5, 1} and v 0.3: above is 1, and 0.3 is not nearer 0 than 0.5, so
    // nearest is 1, giving 0.5. Direction +1 gives index 2, which is 1.0. For v above 1, above is
    // 3 and is cut to 2, and the final index is clamped.
    const auto above =
        static_cast<int>(std::lower_bound(snapValues.begin(), snapValues.end(), v) - snapValues.begin());
    auto nearest = std::min(above, last);
    if (above > 0 && above <= last && v - snapValues[above - 1] < snapValues[above] - v)
        nearest = above - 1;
    return snapValues[juce::jlimit(0, last, nearest + direction)];
}

void MouseMovable::applyValue(float v)
{
    v = adjustValue(v);
    if (valueFilter)
        v = valueFilter(v);
    // A value that is unchanged after adjust and filter is neither stored nor announced.
    if (v == value)
        return;

    value = v;
    // The listener is a member, so its weak reference also shows whether valueChanged destroyed
    // the whole object.
    const juce::WeakReference<MouseListener> alive(&mouseListener);
    valueChanged();
    if (alive != nullptr)
        listeners.notifyLastFirst([v](MouseMovableListener& listener) { listener.mouseMovableChanged(v); });
}

MouseMovable::MouseListener::MouseListener(ServiceProvider& serviceProvider, juce::Component& movedComponent,
                                           MouseMovable& movable)
    : ServiceProviderCarrier(&serviceProvider),
      mouseService(serviceProvider.getService<HxMouse>(ServiceDomain::ui)), component(movedComponent),
      owner(movable)
{
    // Only the component's own events are received, not those of its children.
    component.addMouseListener(this, false);
}

MouseMovable::MouseListener::~MouseListener()
{
    component.removeMouseListener(this);
    // Gone before the release: the pointer hidden at the press must come back.
    if (buttonHeld)
        MousePointer::get().showCursor();
}

void MouseMovable::MouseListener::mouseDown(const juce::MouseEvent& event)
{
    if (ThreeKeyGesture::isHeld(event.mods))
    {
        // The whole gesture is ignored; drag and up skip it until mouseUp clears the flag.
        gestureIgnored = true;
        return;
    }

    const juce::WeakReference<MouseListener> alive(this);
    hideMouseCursor(component);
    owner.movementStarted();
    if (alive == nullptr)
        return;
    owner.listeners.notifyLastFirst([](MouseMovableListener& listener) { listener.mouseMovableStarted(); });
    if (alive == nullptr)
        return;
    if (event.mods.isCtrlDown())
    {
        // Control restores the default at the press, and because baseValue is read below, the drag
        // starts from it.
        owner.applyValue(owner.defaultValue);
        if (alive == nullptr)
            return;
    }

    // The pointer returns to pressPosition at release, while anchor and drag measurement use the
    // event's screen position.
    pressPosition = getUnscaledMousePosition();
    anchor = event.getScreenPosition();
    anchorOffset = {};
    buttonHeld = true;
    dragging = false;
    baseValue = owner.value;
    lastPosition = anchor;
    dragMode = owner.dragAxis;
    lastChange = wheelOffset = 0.0f;
    smoothedDirection = {};
    horizontal = dragMode == DragMode::horizontal;
    // The warp area is the display under the press, shrunk by 10 px on each side.
    warpArea = MousePointer::get().getDisplayAreaAt(pressPosition.roundToInt()).reduced(warpMargin);
    fine = false;
    atPressPosition = true;
    ignoreEventsBefore = event.eventTime.toMilliseconds();
    owner.lastDelta = 0.0f;
}

void MouseMovable::MouseListener::mouseDrag(const juce::MouseEvent& event)
{
    if (gestureIgnored)
        return;
    const auto position = event.getScreenPosition();
    // A repeated position, or an event queued before the last warp, is dropped.
    if (position == lastPosition || event.eventTime.toMilliseconds() < ignoreEventsBefore)
        return;

    const auto wasAtPress = atPressPosition;
    if (event.getPosition() != event.getMouseDownPosition())
        atPressPosition = false;
    if (!dragging && !startDrag(position))
        return;

    const auto realtime = MousePointer::get().getModifiersRealtime();
    // Buttons are checked live, so a drag event that arrives after the release does nothing.
    if (!realtime.isLeftButtonDown() && !realtime.isRightButtonDown())
        return;
    hideMouseCursor(component);
    const auto previous = std::exchange(lastPosition, position);

    if (dragMode == DragMode::free && !followsFreeDirection(position, previous, wasAtPress))
        return;
    // A shift change mid-drag is not applied at once. Without the rebase, 100 px giving 0.5 would
    // fall to 0.025 when fine mode came on.
    if (realtime.isShiftDown() != fine)
    {
        postReanchoring([](MouseListener& listener) { listener.fine = !listener.fine; });
        return;
    }

    const auto pixels = pixelsMoved(position);
    // No movement along the axis inside the warp area changes nothing.
    if (pixels == 0 && warpArea.contains(position))
        return;

    auto change = static_cast<float>(pixels) * dragSensitivity;
    if (fine)
        change /= fineDivisor;
    // lastDelta is the change since the previous event, not since the anchor.
    owner.lastDelta = change - lastChange;
    lastChange = change;

    // Once the value clamps at an end, it is rebased there. For example, base 0.9 plus 0.3 gives
    // 1, and the base becomes 1, so moving back lowers the value at once.
    auto v = juce::jlimit(0.0f, 1.0f, baseValue + change + wheelOffset);
    if (v == 0.0f || v == 1.0f || isAtWarpEdge(position))
        postReanchoring([v](MouseListener& listener) { listener.baseValue = v; });
    // Snapping happens after the rebase captured v, so the drag base stays unsnapped.
    if (event.mods.isAltDown() || owner.snapping)
        v = owner.getSnapValue(v, 0);
    owner.applyValue(v);
}

bool MouseMovable::MouseListener::startDrag(juce::Point<int> position)
{
    const auto distance =
        static_cast<int>(std::hypot(double(position.x - anchor.x), double(position.y - anchor.y)));
    // With dragThreshold at 0, a move of one pixel from the press starts the drag.
    if (distance <= dragThreshold)
        return false;

    anchor = clampedInto(position, warpArea);
    // The anchor is kept at least 90 px inside the warp area. anchorOffset makes the current
    // position count as zero movement from it.
    anchorOffset = anchor - position;
    lastPosition = position;
    dragging = true;
    return true;
}

bool MouseMovable::MouseListener::followsFreeDirection(juce::Point<int> position, juce::Point<int> previous,
                                                       bool wasAtPress)
{
    // Absolute movement per event, normalized; a zero move stays zero.
    juce::Point<float> direction(static_cast<float>(std::abs(position.x - previous.x)),
                                 static_cast<float>(std::abs(position.y - previous.y)));
    const auto length = direction.getDistanceFromOrigin();
    direction /= length == 0.0f ? 1.0f : length;

    if (wasAtPress)
    {
        // The first move from the press picks the axis directly, with no smoothing.
        horizontal = direction.x > direction.y;
        smoothedDirection = direction;
        return true;
    }

    smoothedDirection = {stepTowards(smoothedDirection.x, direction.x),
                         stepTowards(smoothedDirection.y, direction.y)};
    const auto nowHorizontal = smoothedDirection.x > smoothedDirection.y;
    if (nowHorizontal == horizontal)
        return true;
    // When the smoothed direction crosses to the other axis, the drag is rebased on the new axis
    // and this event is dropped.
    postReanchoring([nowHorizontal](MouseListener& listener) { listener.horizontal = nowHorizontal; });
    return false;
}

int MouseMovable::MouseListener::pixelsMoved(juce::Point<int> position) const
{
    const auto moved = position + anchorOffset;
    // Up counts as positive on the vertical axis. For example, 30 px up at sensitivity 0.005 adds
    // 0.15.
    return horizontal ? moved.x - anchor.x : anchor.y - moved.y;
}

bool MouseMovable::MouseListener::isAtWarpEdge(juce::Point<int> position) const
{
    // Only the drag axis's edges count, and they are inclusive.
    if (horizontal)
        return position.x <= warpArea.getX() || position.x >= warpArea.getRight();
    return position.y <= warpArea.getY() || position.y >= warpArea.getBottom();
}

// Runs after the current event: the drag goes on from the value reached, measured from the anchor.
void MouseMovable::MouseListener::postReanchoring(std::function<void(MouseListener&)> change)
{
    juce::MessageManager::callAsync(
        [alive = juce::WeakReference<MouseListener>(this), change = std::move(change)]
        {
            // Once released, the pointer stays where the release put it.
            if (alive == nullptr || !alive->buttonHeld)
                return;
            // The base is set to the current value before the change runs, so the change can
            // override it, as the end and edge rebase does.
            alive->baseValue = alive->owner.value;
            change(*alive);
            alive->reanchor();
        });
}

void MouseMovable::MouseListener::reanchor()
{
    // Setting lastPosition to the anchor makes an event at the warped spot count as no movement.
    lastPosition = anchor;
    lastChange = wheelOffset = 0.0f;
    owner.lastDelta = 0.0f;
    auto& pointer = MousePointer::get();
    pointer.setPosition(anchor.toFloat());
    // Where the display server refuses to move the pointer, the drag goes on from where it is, not with
    // a jump of the distance it failed to move.
    anchorOffset = anchor - pointer.getPosition().roundToInt();
    // Events stamped before the warp, including those already queued, are ignored.
    ignoreEventsBefore = juce::Time::currentTimeMillis() + 1;
}

void MouseMovable::MouseListener::mouseUp(const juce::MouseEvent&)
{
    if (std::exchange(gestureIgnored, false))
        return;

    // Cleared first, so rebases still queued do nothing after the release.
    buttonHeld = false;
    auto returnPosition = pressPosition;
    const juce::WeakReference<MouseListener> alive(this);
    owner.adjustReturnPosition(returnPosition);
    if (alive == nullptr)
        return;

    auto& pointer = MousePointer::get();
    pointer.setPosition({-1.0f, -1.0f});
    pointer.setPosition(returnPosition);
    // A default MouseCursor undoes the hidden cursor set during the drag.
    component.setMouseCursor(juce::MouseCursor());
    pointer.showCursor();

    owner.movementEnded();
    if (alive == nullptr)
        return;
    owner.listeners.notifyLastFirst([](MouseMovableListener& listener) { listener.mouseMovableEnded(); });
    // dragging is only cleared if the listeners left the object alive.
    if (alive != nullptr)
        dragging = false;
}

void MouseMovable::MouseListener::mouseDoubleClick(const juce::MouseEvent& event)
{
    // A double-click restores the default unless the three-key gesture is held.
    if (!ThreeKeyGesture::isHeld(event.mods))
        owner.applyValue(owner.defaultValue);
}

void MouseMovable::MouseListener::mouseWheelMove(const juce::MouseEvent& event,
                                                 const juce::MouseWheelDetails& wheel)
{
    if (!owner.wheelEnabled)
        return;

    const auto deltaY = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;
    const auto control = event.mods.isCtrlDown();
    // Shift with control is not fine mode.
    const auto fineNow = event.mods.isShiftDown() && !control;
    const auto duringDrag = event.mods.isLeftButtonDown();
    // Outside a drag, fine follows shift directly. During a drag, a change is rebased like a shift
    // change in mouseDrag and this turn is dropped.
    if (!duringDrag)
    {
        fine = fineNow;
    }
    else if (fine != fineNow)
    {
        postReanchoring([fineNow](MouseListener& listener) { listener.fine = fineNow; });
        return;
    }

    // For example, deltaY 0.1 with control gives 0.1 × 25 × 0.005 = 0.0125; with shift alone it
    // gives 0.1 × 5 × 0.005 / 20 = 0.000125.
    auto delta = deltaY * (control ? wheelStepWithControl : wheelStep) * wheelSensitivity;
    if (fineNow)
        delta /= fineDivisor;
    owner.lastDelta = delta;

    // Snapping moves one snap value up or down by the sign of wheel.deltaY, whatever its size.
    const auto v = owner.snapping ? owner.getSnapValue(owner.value, wheel.deltaY > 0.0f ? 1 : -1)
                                  : juce::jlimit(0.0f, 1.0f, owner.value + delta);
    if (duringDrag)
        wheelOffset += delta;
    owner.applyValue(v);
}
