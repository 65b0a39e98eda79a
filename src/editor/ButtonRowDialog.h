#pragma once

#include "editor/TitleDialog.h"

class ClickControl;

// A titled dialog with a row of buttons centred at the bottom of its panel. A push reports the button
// (buttonPushed) and closes the dialog; when the backdrop goes without a push, buttonPushed hears -1.
class ButtonRowDialog : public TitleDialog
{
public:
    static constexpr int buttonWidth = 100;
    static constexpr int buttonHeight = 26;
    static constexpr int buttonAdvance = 106;

    ButtonRowDialog(int width, int height, juce::String title, juce::StringArray buttonTexts);

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void grow(int dx, int dy) override;
    // Hides the dialog at once and deletes its components once the click that closed it has been handled.
    void close() override;
    // The pushed button and its index; none and -1 when the dialog went without a push.
    virtual void buttonPushed(ClickControl* button, int index) = 0;

    HxComponent* getButtonRow() const { return buttonRow; }
    std::vector<ClickControl*> const& getButtons() const { return buttons; }

protected:
    void componentBeingDeleted(juce::Component& component) override;
    // Closes the dialog unless it is closed already.
    void closeOnce();

private:
    void pushButton(ClickControl& button, int index);

    HxComponent* buttonRow = nullptr;
    std::vector<ClickControl*> buttons;
    juce::StringArray const buttonTexts;
};
