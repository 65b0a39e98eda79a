#pragma once

#include "shell/AbstractBroadcaster.h"
#include "shell/ServiceProviderCarrier.h"
#include "ui/controls/MouseMovableListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class HxMouse;
class ServiceProvider;

// Turns drags and wheel turns over one component into a value in 0..1. Drags are endless: the pointer is
// hidden while a button is held and put back at a fixed point whenever it nears the display's edge or the
// value reaches an end, and it reappears where the press happened. Shift drags finely, control at the
// press or a double-click restores the default, alt or `snapping` snaps to the snap values.
class MouseMovable
{
public:
    enum class DragMode
    {
        vertical = 0,
        horizontal = 1,
        free = 2 // the axis follows the movement
    };

    using Listeners = AbstractBroadcaster<MouseMovableListener>;
    using ValueFilter = std::function<float(float)>;

    MouseMovable(ServiceProvider& provider, juce::Component& element, float defaultValue);
    virtual ~MouseMovable();

    // Stores the value as it is: no filter, no listeners.
    virtual void setValue(float newValue);
    virtual float getValue() const { return value; }
    virtual void setDefaultValue(float newDefault) { defaultValue = newDefault; }
    virtual void setSensitivity(float drag, float wheel);
    virtual void setSnapValues(juce::Array<float> values);
    virtual void setSnapping(bool shouldSnap) { snapping = shouldSnap; }
    // The snap value nearest to v (the greater one on a tie), then `direction` steps up or down the list.
    virtual float getSnapValue(float v, int direction) const;
    virtual float adjustValue(float v) const { return v; }
    // The pipeline of every gesture: adjust, filter, and store and announce a value that changed.
    virtual void applyValue(float v);

    void setDragAxis(DragMode mode) { dragAxis = mode; }
    void setWheelEnabled(bool enabled) { wheelEnabled = enabled; }
    void setValueFilter(ValueFilter filter) { valueFilter = std::move(filter); }
    float getLastDelta() const noexcept { return lastDelta; }
    // Notified from the last registered listener to the first.
    Listeners& getListeners() noexcept { return listeners; }
    // What the component's mouse events reach.
    juce::MouseListener& getMouseListener() noexcept { return mouseListener; }

protected:
    virtual void movementStarted() {}
    virtual void valueChanged() {}
    virtual void movementEnded() {}
    // May move the screen point at which the pointer reappears after a drag.
    virtual void adjustReturnPosition(juce::Point<float>& screenPosition)
    {
        juce::ignoreUnused(screenPosition);
    }

    float value = 0.0f;

private:
    class MouseListener : public juce::MouseListener, public ServiceProviderCarrier
    {
    public:
        MouseListener(ServiceProvider& provider, juce::Component& component, MouseMovable& owner);
        ~MouseListener() override;

        void mouseDown(const juce::MouseEvent& event) override;
        void mouseDrag(const juce::MouseEvent& event) override;
        void mouseUp(const juce::MouseEvent& event) override;
        void mouseDoubleClick(const juce::MouseEvent& event) override;
        void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

        float dragSensitivity = 0.005f;
        float wheelSensitivity = 0.005f;

    private:
        bool startDrag(juce::Point<int> position);
        bool followsFreeDirection(juce::Point<int> position, juce::Point<int> previous, bool wasAtPress);
        int pixelsMoved(juce::Point<int> position) const;
        bool isAtWarpEdge(juce::Point<int> position) const;
        void postReanchoring(std::function<void(MouseListener&)> change);
        void reanchor();

        HxMouse& mouseService;
        juce::Component& component;
        MouseMovable& owner;
        juce::Point<float> pressPosition;
        juce::Point<int> anchor, anchorOffset;
        bool buttonHeld = false;
        bool dragging = false;
        bool gestureIgnored = false;
        float baseValue = 0.0f;
        float lastChange = 0.0f;
        float wheelOffset = 0.0f;
        DragMode dragMode = DragMode::vertical;
        juce::Point<float> smoothedDirection;
        bool horizontal = false;
        juce::Rectangle<int> warpArea;
        bool fine = false;
        bool atPressPosition = false;
        int dragThreshold = 0;
        juce::int64 ignoreEventsBefore = 0;
        juce::Point<int> lastPosition;

        JUCE_DECLARE_WEAK_REFERENCEABLE(MouseListener)
        JUCE_DECLARE_NON_COPYABLE(MouseListener)
    };

    float lastDelta = 0.0f;
    DragMode dragAxis = DragMode::vertical;
    juce::Array<float> snapValues;
    bool snapping = false;
    bool wheelEnabled = true;
    float defaultValue;
    ValueFilter valueFilter;
    // Destroyed in reverse: the broadcaster first (it tells its listeners and stops a notification under
    // way), then the mouse listener, which leaves the component.
    MouseListener mouseListener;
    Listeners listeners;

    JUCE_DECLARE_NON_COPYABLE(MouseMovable)
};
