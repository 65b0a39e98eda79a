#pragma once

class ServiceProvider;

// Registers the toolkit's services in the UI domain (domain 3), in their order, after the message-domain
// services it shares and before the product's own. The editor's closing clears the domain again.
void registerToolkitServices(ServiceProvider& provider);
