#pragma once

#include "shell/IdentifierHash.h"
#include "shell/Service.h"
#include "shell/ServiceDomain.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Handle on an instance's registry of services, kept by interface name in four domains. Requests for a
// service not registered yet wait and run the moment it arrives. A domain is torn down from its last
// registration to its first; the last handle to go tears down domains 3, 2, 1 and 0.
// Not synchronised: used on the thread that builds and destroys the instance.
class ServiceProvider
{
public:
    using Request = std::function<void(Service&)>;

    struct Entry
    {
        Service* service = nullptr;     // null while waiting, and again once its domain is cleared
        std::shared_ptr<Service> owner; // empty for an external registration
        std::vector<Request> pending;   // in the order they were made
    };

    struct DomainData
    {
        std::unordered_map<juce::Identifier, Entry, IdentifierHash>
            entries;               // node-based: entries keep their address
        std::vector<Entry*> order; // one element per registration
    };

    static constexpr size_t domainCount = 4;

    struct Data
    {
        std::array<DomainData, domainCount> domains;
    };

    // A handle on a new, empty registry.
    ServiceProvider();
    // Another handle on the same registry.
    ServiceProvider(const ServiceProvider&) = default;
    ServiceProvider& operator=(const ServiceProvider&) = delete;
    virtual ~ServiceProvider();

    // Owned registration: the registry destroys the service when its domain is cleared.
    void registerService(ServiceDomain domain, const juce::Identifier& name,
                         std::unique_ptr<Service> service);
    // External registration: the registry never destroys the service.
    void registerExternalService(ServiceDomain domain, const juce::Identifier& name, Service* service);
    Entry* findOrCreateEntry(ServiceDomain domain, const juce::Identifier& name, bool create);
    // Runs the request now when the name is registered, else the moment it is.
    void addServiceListener(ServiceDomain domain, const juce::Identifier& name, Request request);
    // Destroys the domain's owned services from the last registered to the first, then forgets every name
    // and drops requests still waiting. The domain can be filled again.
    void clearDomain(ServiceDomain domain);
    // The names of the domain's registrations, in registration order.
    juce::StringArray getRegisteredNames(ServiceDomain domain) const;

    template <typename T>
    void addService(ServiceDomain domain, std::unique_ptr<T> service)
    {
        registerService(domain, T::interfaceName(), std::move(service));
    }

    // Required lookup: the service must be registered (throws std::logic_error otherwise).
    template <typename T>
    T& getService(ServiceDomain domain) const
    {
        auto* service = lookup(domain, T::interfaceName());
        if (service == nullptr)
            throwMissing(domain, T::interfaceName());
        return convert<T>(*service);
    }

    // Optional lookup: null when nothing is registered under T's name.
    template <typename T>
    T* findService(ServiceDomain domain) const
    {
        auto* service = lookup(domain, T::interfaceName());
        return service != nullptr ? &convert<T>(*service) : nullptr;
    }

    template <typename T>
    void addServiceListener(ServiceDomain domain, std::type_identity_t<std::function<void(T&)>> callback)
    {
        addServiceListener<T>(domain, T::interfaceName(), std::move(callback));
    }

    template <typename T>
    void addServiceListener(ServiceDomain domain, const juce::Identifier& name,
                            std::type_identity_t<std::function<void(T&)>> callback)
    {
        if (!callback)
            throw std::bad_function_call();
        addServiceListener(domain, name,
                           [callback = std::move(callback)](Service& service)
                           { callback(convert<T>(service)); });
    }

    // Stores the service's address into target once it is registered, then calls then (when set).
    // target must outlive the request.
    template <typename T>
    void fillServiceDelayed(T*& target, ServiceDomain domain,
                            std::type_identity_t<std::function<void(T&)>> then = {})
    {
        fillServiceDelayed<T>(target, domain, T::interfaceName(), std::move(then));
    }

    template <typename T>
    void fillServiceDelayed(T*& target, ServiceDomain domain, const juce::Identifier& name,
                            std::type_identity_t<std::function<void(T&)>> then = {})
    {
        addServiceListener<T>(domain, name,
                              [&target, then = std::move(then)](T& service)
                              {
                                  target = &service;
                                  if (then)
                                      then(service);
                              });
    }

private:
    template <typename T>
    static T& convert(Service& service)
    {
        jassert(dynamic_cast<T*>(&service) != nullptr);
        // A lower folder's interface that the registered service implements beside Service.
        if constexpr (std::is_base_of_v<Service, T>)
            return static_cast<T&>(service);
        else
            return dynamic_cast<T&>(service);
    }

    DomainData& domainData(ServiceDomain domain) const;
    Service* lookup(ServiceDomain domain, const juce::Identifier& name) const;
    void install(ServiceDomain domain, const juce::Identifier& name, Service* service,
                 std::shared_ptr<Service> owner);
    [[noreturn]] static void throwMissing(ServiceDomain domain, const juce::Identifier& name);
    void destroyData() noexcept;

    std::shared_ptr<Data> data;
};
