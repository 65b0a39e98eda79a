#pragma once

#include "editor/MainScreenSetup.h"
#include "shell/Service.h"

// The product's main-screen setup ("MainScreenSetupProvider"), which the main screen and the main menu copy.
class MainScreenSetupProvider : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(MainScreenSetupProvider)

    explicit MainScreenSetupProvider(MainScreenSetup setupToHold) : setup(std::move(setupToHold)) {}

    // This product's record.
    static MainScreenSetup createProductSetup();

    MainScreenSetup const& getSetup() const { return setup; }

private:
    MainScreenSetup const setup;
};
