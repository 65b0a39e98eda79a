/*
 * Builds the button row of a titled dialog and handles its closing. createUi places one
 * ClickControl per text side by side in a row. It then cuts the row's strip and a gap off the
 * bottom of the content and centres the row on that strip. A click reports through buttonPushed
 * unless the dialog has closed. close hides the backdrop, shields the layer and deletes the
 * backdrop later, while componentBeingDeleted reports -1 if no push came first. The shared closed
 * flag makes each path act at most once.
 */
#include "editor/ButtonRowDialog.h"

#include "ui/base/Bounds.h"
#include "ui/base/ClickShield.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/Box.h"
#include "ui/elements/LabelElement.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
// This is the space, in pixels, left between the shrunken content and the button row.
constexpr int rowGapBelowContent = 14;
} // namespace

ButtonRowDialog::ButtonRowDialog(int dialogWidth, int dialogHeight, juce::String dialogTitle,
                                 juce::StringArray texts)
    : TitleDialog(dialogWidth, dialogHeight, std::move(dialogTitle)), buttonTexts(std::move(texts))
{
}

void ButtonRowDialog::createUi(ServiceProvider& serviceProvider, juce::Component& layer)
{
    TitleDialog::createUi(serviceProvider, layer);
    buttonRow = new HxComponent(serviceProvider);
    for (int i = 0; i < buttonTexts.size(); ++i)
    {
        auto* button = new ClickControl(serviceProvider, {});
        button->addElement(ElementNames::BACK,
                           new BackgroundElement(serviceProvider, &BaseStyles::dialogButtonBack));
        button->addElement(ElementNames::LABEL, new LabelElement(serviceProvider, LabelText(buttonTexts[i]),
                                                                 &BaseStyles::dialogButtonLabel));
        // Buttons are 100 wide and advance by 106, leaving 6 px between them. Three buttons sit at
        // x 0, 106 and 212.
        button->addTo(*buttonRow, Bounds(buttonAdvance * i, 0, buttonWidth, buttonHeight));
        pushButton(*button, i);
    }

    auto* contentComponent = getContent();
    auto area = contentComponent->getBounds();
    // The strip is clamped to the area's height, so a short content area is not cut below zero.
    auto const strip = area.removeFromBottom(std::min(buttonHeight, area.getHeight()));
    // The width includes the trailing 6 px gap. Two buttons give 212.
    auto const rowWidth = buttonAdvance * buttonTexts.size();
    auto const centre = strip.getCentre();
    area.removeFromBottom(std::min(rowGapBelowContent, area.getHeight()));
    contentComponent->setBounds(area);
    // Example: a strip centre of (208, 120) puts a two-button row at x 102, y 107.
    buttonRow->addTo(*getPanel(),
                     Bounds(centre.x - rowWidth / 2, centre.y - buttonHeight / 2, rowWidth, buttonHeight));
}

void ButtonRowDialog::pushButton(ClickControl& button, int index)
{
    buttons.push_back(&button);
    button.setOnClick(
        [this, &button, index]
        {
            // The closed check stops a click that arrives after closing from reporting a second
            // time.
            if (!closed)
                buttonPushed(&button, index);
        });
}

void ButtonRowDialog::grow(int dx, int dy)
{
    TitleDialog::grow(dx, dy);
    if (buttonRow != nullptr)
        buttonRow->setBounds(buttonRow->getX() + dx / 2, buttonRow->getY() + dy,
                             std::max(0, buttonRow->getWidth() + dx), buttonRow->getHeight());
}

void ButtonRowDialog::close()
{
    auto* backdropComponent = getBackdrop();
    // Without a backdrop there is nothing to hide or delete.
    if (backdropComponent == nullptr)
        return;
    backdropComponent->setVisible(false);
    // The rest of the click that closed it, or a double click's second, must not reach a control beneath.
    if (auto* layer = backdropComponent->getParentComponent())
        ClickShield::raise(*layer);
    // Deletion is deferred so the button whose click is still running is not deleted under it. If
    // the backdrop is already gone, the SafePointer yields null and the delete does nothing.
    juce::MessageManager::callAsync([doomed = juce::Component::SafePointer<juce::Component>(
                                         backdropComponent)] { delete doomed.getComponent(); });
}

void ButtonRowDialog::closeOnce()
{
    if (closed)
        return;
    closed = true;
    close();
}

void ButtonRowDialog::componentBeingDeleted(juce::Component& component)
{
    // The flag is set before reporting, so the report cannot cause a second one.
    if (!closed)
    {
        closed = true;
        buttonPushed(nullptr, -1);
    }
    TitleDialog::componentBeingDeleted(component);
}
