/*
 * Lays out a list of message texts inside a scrolling list within a button-row dialog and reports
 * the pushed button. layoutContent stacks the texts and either fits the list to them or shrinks
 * the whole dialog; grow keeps the list in step with the dialog.
 */
#include "editor/MultiMessageDialog.h"

#include "ui/controls/RegionClickControl.h"

MultiMessageDialog::MultiMessageDialog(int dialogWidth, int dialogHeight, juce::String dialogTitle,
                                       juce::StringArray buttonLabels, juce::StringArray messageContents,
                                       int messageSpacing)
    : ButtonRowDialog(dialogWidth, dialogHeight, std::move(dialogTitle), std::move(buttonLabels)),
      messages(std::move(messageContents)), spacing(messageSpacing)
{
}

void MultiMessageDialog::createUi(ServiceProvider& serviceProvider, juce::Component& parentLayer)
{
    ButtonRowDialog::createUi(serviceProvider, parentLayer);
    // The list is created in the content, filled with one full-width text per message, then
    // attached.
    list.create(serviceProvider, *getContent());
    for (auto const& message : messages)
        setTextWidth(createRegionText(message, &list.getList()), getContent()->getWidth());
    list.attach(*getContent());
}

void MultiMessageDialog::layoutContent()
{
    int y = 0;
    for (auto* text : getMessageTexts())
    {
        text->setTopLeftPosition(0, y);
        // Spacing follows every text, the last included.
        y += text->getHeight() + spacing;
    }
    auto const listHeight = list.getList().getHeight();
    // With texts totalling 150 and a list 200 high, the else branch calls grow(0, -50), shrinking
    // dialog and list by 50.
    if (y >= listHeight)
        list.fitHeight(y);
    else
        grow(0, y - listHeight);
}

void MultiMessageDialog::grow(int dx, int dy)
{
    // The list follows every size change of the dialog, including the shrink from layoutContent.
    ButtonRowDialog::grow(dx, dy);
    list.grow(dx, dy);
}

void MultiMessageDialog::buttonPushed(ClickControl*, int index)
{
    report(index);
    closeOnce();
}

void MultiMessageDialog::open()
{
    DialogCallbackHandler::open([](int) {});
}
