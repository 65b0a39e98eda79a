/*
 * Gives tests a view of the dialog layer that an editor's Dialogs service owns. Each visible child
 * of the layer is a backdrop, the backdrop's first child is the dialog's panel, and the panel's
 * last child is its row of buttons. The helpers walk this fixed tree with dynamic casts. push and
 * clickRegion send mouse events and then run the posted messages, because closing a dialog and
 * handling a link happen later and would not yet show on screen.
 */
#pragma once

#include "editor/Dialogs.h"
#include "editor/EditorInstance.h"
#include "shell/ServiceProvider.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/MouseGestures.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/elements/Box.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/TextElement.h"
#include "ui/style/UiConstants.h"
#include "ui/support/PostedMessages.h"

#include <vector>

// Reads the dialogs on the dialog layer of an open editor as the user sees them, and clicks in them.
class DialogsOnScreen
{
public:
    explicit DialogsOnScreen(EditorInstance& editorInstance) : editor(editorInstance) {}

    // Looked up on each call, so it returns whatever Dialogs service the editor's ui domain holds
    // at that moment.
    Dialogs& dialogs() const { return editor.services().getService<Dialogs>(ServiceDomain::ui); }

    // The visible backdrops, the newest last.
    std::vector<juce::Component*> backdrops() const
    {
        // Hidden children are skipped, so a dialog that is hidden but still a child does not
        // count. When there is no layer, the list is empty.
        std::vector<juce::Component*> shown;
        if (auto* layer = dialogs().getLayer())
            for (auto* child : layer->getChildren())
                if (child->isVisible())
                    shown.push_back(child);
        return shown;
    }

    juce::Component* top() const
    {
        auto const shown = backdrops();
        // Null when no dialog is shown, which is why the tests assert on it before using it.
        return shown.empty() ? nullptr : shown.back();
    }

    // Index 0 of the backdrop's children is taken as the panel, so the backdrop must have at least
    // one child.
    static juce::Component& panel(juce::Component& backdrop) { return *backdrop.getChildComponent(0); }

    static juce::String title(juce::Component& backdrop)
    {
        // The first LabelElement among the panel's direct children is the title. Returns an empty
        // string when there is none.
        for (auto* child : panel(backdrop).getChildren())
            if (auto* label = dynamic_cast<LabelElement*>(child))
                return label->getText();
        return {};
    }

    // The row is the panel's last child.
    static juce::Component& buttonRow(juce::Component& backdrop)
    {
        auto& box = panel(backdrop);
        return *box.getChildComponent(box.getNumChildComponents() - 1);
    }

    static ClickControl& button(juce::Component& backdrop, int index)
    {
        // The index counts the row's children in their order. A child that is not a ClickControl
        // throws std::bad_cast.
        return dynamic_cast<ClickControl&>(*buttonRow(backdrop).getChildComponent(index));
    }

    // Every dialog text, in the order of creation.
    static std::vector<RegionClickControl*> texts(juce::Component& backdrop)
    {
        std::vector<RegionClickControl*> found;
        collectTexts(backdrop, found);
        return found;
    }

    static juce::String shownText(RegionClickControl& text)
    {
        // The FRONT element holds the text with its markup still in it, which is why callers pass
        // the result through RegionParser or shownOfMarkup.
        return dynamic_cast<TextElement&>(*text.getElement(ElementNames::FRONT)).getText();
    }

    // Presses and releases the button, then lets the deferred close run.
    void push(juce::Component& backdrop, int index) const
    {
        MouseGestures::click(button(backdrop, index));
        runPostedMessages();
    }

    // Moves onto the region's first rectangle and clicks there.
    static void clickRegion(RegionClickControl& text, int region)
    {
        auto& element = dynamic_cast<TextElement&>(*text.getElement(ElementNames::FRONT));
        // The result is discarded. The call comes first so the text is laid out before its region
        // bounds are read.
        element.getTextArea();
        // Region rectangles are in the element's coordinates. Adding the element's position moves
        // the centre into the control's coordinates, where the mouse events are placed.
        auto const at = element.getRegionBounds()[static_cast<size_t>(region)].front().getCentre().toFloat() +
                        element.getPosition().toFloat();
        // Enter, move, press and release all go to the same point, in the order a real pointer
        // would produce them.
        text.mouseEnter(MouseGestures::event(text, at));
        text.mouseMove(MouseGestures::event(text, at));
        text.mouseDown(MouseGestures::event(text, at, MouseGestures::left));
        text.mouseUp(MouseGestures::event(text, at, MouseGestures::left));
        runPostedMessages();
    }

private:
    static void collectTexts(juce::Component& parent, std::vector<RegionClickControl*>& found)
    {
        for (auto* child : parent.getChildren())
        {
            // The search does not descend into a found RegionClickControl. It walks depth first in
            // child order.
            if (auto* text = dynamic_cast<RegionClickControl*>(child))
                found.push_back(text);
            else
                collectTexts(*child, found);
        }
    }

    // Held by reference, so the EditorInstance must outlive this object.
    EditorInstance& editor;
};
