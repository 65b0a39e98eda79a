#pragma once

#include "editor/MainScreenSetup.h"
#include "shell/EventResponder.h"
#include "shell/ServiceProviderCarrier.h"

class ClickControl;
class Dialogs;
class UpdateCheck;

// The main-menu button: a press opens the menu built from the registered sections; its marker shows
// while the update check holds a message, and a new message (event id 8) opens "New Update".
class MainMenu : public ServiceProviderCarrier, private EventResponder
{
public:
    static constexpr char const* updateTitle = "New Update";
    static constexpr char const* newMessageHint = "Hint: This message will not be shown again";
    static constexpr juce::Point<int> markerPosition{17, 3};

    // Adds the button to the parent; the parent's owner owns this menu.
    MainMenu(ServiceProvider& services, juce::Component& parent);
    ~MainMenu() override;

    ClickControl& getButton() const { return *button; }
    // Opens the message dialog with the held update message and the hint.
    void showUpdateMessage(juce::String const& hint) const;

private:
    void handleEvent(Event const& event) override;
    void buildButton(juce::Component& parent);
    void updateMarker() const;

    UpdateCheck& updateCheck;
    MainScreenSetup const setup;
    ClickControl* button = nullptr;
};
