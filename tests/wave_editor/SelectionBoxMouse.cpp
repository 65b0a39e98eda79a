/*
 * Builds JUCE mouse events by hand and hands them straight to the target component's mouseDown,
 * mouseDrag and mouseUp, converting positions from the wave control's coordinates into the
 * target's own. press records the position, time, modifiers and click count that every later event
 * of the same gesture reports as its mouse-down data, so press has to come before drag or release.
 */
#include "wave_editor/SelectionBoxMouse.h"

#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"

WaveSelection& SelectionBoxMouse::selectAll() const
{
    auto& controller = mouse.control().getSelectionController();
    auto& box = controller.createSelection();
    // The box is made active through the controller's selectionActive value, so the controller
    // treats it as the current selection.
    box.activateForModel(controller.selectionActive, false, false, nullptr);
    return box;
}

juce::Point<int> SelectionBoxMouse::centreOf(juce::Component& target) const
{
    return mouse.control().getLocalPoint(&target, target.getLocalBounds().getCentre());
}

juce::MouseEvent SelectionBoxMouse::event(juce::Component& target, juce::Point<int> position) const
{
    auto const& control = mouse.control();
    // Both the current position and the press position are converted into the target's space; the
    // event time comes from the editor's clock, so delays measured by the gesture follow the
    // test's mouse.now.
    return {juce::Desktop::getInstance().getMainMouseSource(),
            target.getLocalPoint(&control, position).toFloat(),
            pressModifiers,
            juce::MouseInputSource::defaultPressure,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &target,
            &target,
            juce::Time(mouse.now),
            target.getLocalPoint(&control, pressPosition).toFloat(),
            juce::Time(pressTime),
            pressClicks,
            false};
}

void SelectionBoxMouse::press(juce::Component& target, juce::Point<int> position, juce::ModifierKeys keys,
                              int clicks)
{
    // The shared pointer is set in screen coordinates first, so code that reads the pointer during
    // mouseDown already sees the press spot.
    mouse.pointer.position = mouse.control().localPointToGlobal(position).toFloat();
    pressPosition = position;
    pressTime = mouse.now;
    // Keys without any button get the left button added, so a plain press({}) arrives as a
    // left-button press while an explicit right or middle button is kept.
    pressModifiers =
        keys.isAnyMouseButtonDown() ? keys : keys.withFlags(juce::ModifierKeys::leftButtonModifier);
    pressClicks = clicks;
    target.mouseDown(event(target, position));
}

void SelectionBoxMouse::drag(juce::Component& target, juce::Point<int> position)
{
    mouse.pointer.position = mouse.control().localPointToGlobal(position).toFloat();
    target.mouseDrag(event(target, position));
}

void SelectionBoxMouse::release(juce::Component& target, juce::Point<int> position)
{
    // The pointer is left where the last press or drag put it; only the event carries the release
    // position.
    target.mouseUp(event(target, position));
}
