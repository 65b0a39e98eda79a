/*
 * Builds the main-menu button from the product's setup, keeps its update marker in step with the
 * update check, and shows the update dialog. The constructor builds the button on the parent, sets
 * the marker once and then subscribes. After that, each new-message event refreshes the marker
 * and, when a message is held, opens the dialog. A press asks the main-menu builder to show the
 * menu at the button.
 */
#include "editor/MainMenu.h"

#include "editor/Dialogs.h"
#include "editor/MainScreenSetupProvider.h"
#include "editor/ProductStyles.h"
#include "editor/UpdateMessage.h"
#include "resources/EmbeddedResources.h"
#include "services/Texts.h"
#include "services/UpdateCheck.h"
#include "shell/ServiceProvider.h"
#include "ui/base/LambdaControlLayout.h"
#include "ui/base/TopLeft.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{

// Every element fills the button but the marker, which keeps its size at the marker position.
void layoutButton(LambdaControlLayout& layout, juce::Point<int> marker)
{
    auto const area = layout.getLocalBounds();
    for (auto const* id : {&ElementNames::BACK, &ElementNames::FRONT})
        layout.setElementBounds(*id, area);
    auto const markerSize = layout.getElementDefaultSize(ElementNames::FRONT2, {});
    layout.setElementBounds(ElementNames::FRONT2, {marker.x, marker.y, markerSize.x, markerSize.y});
}
} // namespace

MainMenu::MainMenu(ServiceProvider& services, juce::Component& parent)
    : ServiceProviderCarrier(&services), EventResponder(services, ServiceDomain::ui),
      updateCheck(services.getService<UpdateCheck>(ServiceDomain::shared)),
      setup(services.getService<MainScreenSetupProvider>(ServiceDomain::ui).getSetup())
{
    // The button must exist before updateMarker, which dereferences it.
    buildButton(parent);
    updateMarker();
    subscribe(UpdateCheck::newMessageId);
}

MainMenu::~MainMenu() = default;

void MainMenu::buildButton(juce::Component& parent)
{
    auto& services = *getServiceProvider();
    // Mode 1 takes the fixed {17, 3}, and any other mode takes the setup's own position, so the
    // product setup with mode 1 puts the marker at {17, 3}.
    auto const marker = setup.updateMarkerMode == 1 ? markerPosition : setup.updateMarkerPosition;
    button = new ClickControl(
        services, {},
        new LambdaControlLayout([marker](LambdaControlLayout& layout) { layoutButton(layout, marker); },
                                [](LambdaControlLayout const& layout)
                                { return ControlLayout::largestDefaultSize(*layout.control); }));
    button->setOnClick(
        [this]
        {
            getServiceProvider()
                ->getService<MainMenuBuilder>(ServiceDomain::ui)
                .show(*getServiceProvider(), *button);
        });
    button->clickOnPress = true;
    button->setTip(Texts::getInstance().mainMenuButton.getText());
    // Style mode 1 draws the stock back and icon. Otherwise the setup's styling function, when
    // set, dresses the button, and with neither the button gets only the marker added below.
    if (setup.menuButtonStyleMode == 1)
    {
        button->addElement(ElementNames::BACK,
                           new BackgroundElement(services, &ProductStyles::iconButtonBack));
        button->addElement(ElementNames::FRONT,
                           new SvgElement(services,
                                          SvgElement::everyState(EmbeddedResources::button_main_menu_svg),
                                          &ProductStyles::iconButtonIcon));
    }
    else if (setup.menuButtonStyling)
        setup.menuButtonStyling(*button);
    button->addElement(ElementNames::FRONT2,
                       new SvgElement(services,
                                      SvgElement::everyState(EmbeddedResources::main_menu_update_marker_svg),
                                      &ProductStyles::menuMarkerIcon));
    button->addTo(parent, TopLeft(setup.menuButtonPosition.x, setup.menuButtonPosition.y));
}

void MainMenu::updateMarker() const
{
    // The marker is looked up with a null check and is shown exactly while the held message is
    // non-empty.
    if (auto* marker = button->getElement(ElementNames::FRONT2))
        marker->setVisible(updateCheck.getLastMessage().isNotEmpty());
}

void MainMenu::handleEvent(Event const& event)
{
    // Other subscribed ids are ignored.
    if (event.getId() != UpdateCheck::newMessageId)
        return;
    updateMarker();
    // The marker is refreshed first; an empty message only hides it and opens no dialog.
    if (updateCheck.getLastMessage().isNotEmpty())
        showUpdateMessage(newMessageHint);
}

void MainMenu::showUpdateMessage(juce::String const& hint) const
{
    // UpdateMessage turns the held message into dialog text, and the dialog's only button is OK.
    getServiceProvider()
        ->getService<Dialogs>(ServiceDomain::ui)
        .showMessageDialog(updateTitle, UpdateMessage::toDialogText(updateCheck.getLastMessage()), hint,
                           "OK");
}
