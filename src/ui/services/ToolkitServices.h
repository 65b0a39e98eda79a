#pragma once

#include <functional>

class ServiceProvider;

// Registers the toolkit's services in the UI domain (domain 3), in their order, after the message-domain
// services it shares and before the product's own. The product's dialog service has its place between
// "StateControls" and "MainMenuBuilder": registerDialogs, when given, registers it there. The editor's
// closing clears the domain again.
void registerToolkitServices(ServiceProvider& provider,
                             std::function<void(ServiceProvider&)> const& registerDialogs = {});
