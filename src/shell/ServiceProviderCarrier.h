#pragma once

class ServiceProvider;

// Mix-in of objects that reach the registry; the registry is owned elsewhere and outlives them.
class ServiceProviderCarrier
{
public:
    explicit ServiceProviderCarrier(ServiceProvider* serviceProvider) : provider(serviceProvider) {}
    virtual ~ServiceProviderCarrier() = default;

    ServiceProvider* getServiceProvider() const { return provider; }

private:
    ServiceProvider* provider;
};
