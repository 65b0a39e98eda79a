/*
 * Puts a message and a hint into a scrolling list over the dialog content. After layout it grows
 * the dialog by the extra height the texts need. A push reports the button index through the
 * callback handler and closes the dialog.
 */
#include "editor/ConfirmDialog.h"

#include "ui/controls/RegionClickControl.h"

ConfirmDialog::ConfirmDialog(int dialogWidth, int dialogHeight, juce::String dialogTitle,
                             juce::StringArray buttonLabels, juce::String messageContent,
                             juce::String hintContent)
    : ButtonRowDialog(dialogWidth, dialogHeight, std::move(dialogTitle), std::move(buttonLabels)),
      message(std::move(messageContent)), hint(std::move(hintContent))
{
}

// The texts lie in a scrolling list over the content, so a text longer than the parentLayer allows scrolls.
void ConfirmDialog::createUi(ServiceProvider& serviceProvider, juce::Component& parentLayer)
{
    ButtonRowDialog::createUi(serviceProvider, parentLayer);
    list.create(serviceProvider, *getContent());
    messageText = &createRegionText(message, &list.getList());
    hintText = &createRegionText2(hint, &list.getList());
    // The hint starts 19 px down; layoutContent later moves it down further by the message's extra
    // height.
    hintText->setTopLeftPosition(0, hintTop);
    list.attach(*getContent());
}

void ConfirmDialog::layoutContent()
{
    auto const a = extraTextHeight(*messageText);
    // Example: a message 15 px taller than one line moves the hint from 19 to 34.
    hintText->setTopLeftPosition(hintText->getX(), hintText->getY() + a);
    auto const b = extraTextHeight(*hintText);
    if (a + b > 0)
        grow(0, limitGrowth(a + b));
    // The list's height is fitted to the bottom of the hint, the lowest text.
    list.fitHeight(hintText->getBottom());
}

void ConfirmDialog::grow(int dx, int dy)
{
    ButtonRowDialog::grow(dx, dy);
    list.grow(dx, dy);
}

void ConfirmDialog::buttonPushed(ClickControl*, int index)
{
    // Reporting first means that when the backdrop is later deleted, closed is already set and no
    // -1 follows.
    report(index);
    closeOnce();
}
