#include "wave_editor/WaveControlGestureCreateSelection.h"

#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WaveSelectionController.h"

WaveControlGestureCreateSelection::WaveControlGestureCreateSelection(
    WaveControlGestureContext const& gestureContext, ModificationPtr modification)
    : WaveControlGesture(gestureContext), continuedModification(std::move(modification))
{
}

// The band spans the press and the pointer, both kept inside the active area, and reaches past them by
// half the box's padding so the handles of a box around the band's points fit.
void WaveControlGestureCreateSelection::mouseDrag(juce::MouseEvent const& event)
{
    auto* box = context.selectionController.getSelection();
    if (box == nullptr)
        return;
    auto const area = context.guiUtil.getActiveArea();
    auto const limit = [&area](juce::Point<int> point)
    {
        return juce::Point<int>(juce::jlimit(area.getX(), area.getRight(), point.x),
                                juce::jlimit(area.getY(), area.getBottom(), point.y));
    };
    auto const press = limit(event.mouseDownPosition.roundToInt());
    auto const current = limit(event.getPosition());
    int const grow = box->paddingSize() / 2;
    box->setBounds(juce::Rectangle<int>(press, current).expanded(grow));
}

void WaveControlGestureCreateSelection::mouseUp(juce::MouseEvent const&)
{
    context.guiUtil.showPointer();
    if (auto* box = context.selectionController.getSelection())
        box->activateForModel(context.selectionController.selectionActive, true, true,
                              continuedModification.get());
}
