/*
 * Keeps the registry in Data shared by every copied handle. install() fills a name's entry,
 * appends it to the domain's order and runs the requests waiting on it. clearDomain() walks that
 * order backwards to drop services, while lookups read only the entry map.
 */
#include "shell/ServiceProvider.h"

#include <stdexcept>
#include <string>
#include <utility>

ServiceProvider::ServiceProvider() : data(std::make_shared<Data>()) {}

ServiceProvider::~ServiceProvider()
{
    // A use_count of 1 means no other handle shares the data, so this handle is the last one.
    if (data.use_count() == 1)
        destroyData();
}

void ServiceProvider::registerService(ServiceDomain domain, const juce::Identifier& name,
                                      std::unique_ptr<Service> service)
{
    auto* object = service.get();
    // The raw address is taken before the unique_ptr is moved into the shared owner.
    install(domain, name, object, std::shared_ptr<Service>(std::move(service)));
}

void ServiceProvider::registerExternalService(ServiceDomain domain, const juce::Identifier& name,
                                              Service* service)
{
    install(domain, name, service, {});
}

ServiceProvider::Entry* ServiceProvider::findOrCreateEntry(ServiceDomain domain, const juce::Identifier& name,
                                                           bool create)
{
    auto& entries = domainData(domain).entries;
    if (auto found = entries.find(name); found != entries.end())
        return &found->second;
    // operator[] default-constructs an entry with no service, no owner and no requests.
    return create ? &entries[name] : nullptr;
}

void ServiceProvider::addServiceListener(ServiceDomain domain, const juce::Identifier& name, Request request)
{
    // An empty request is refused at once rather than queued.
    if (!request)
        throw std::bad_function_call();

    auto* entry = findOrCreateEntry(domain, name, true);
    if (entry->service != nullptr)
        request(*entry->service);
    else
        entry->pending.push_back(std::move(request));
}

void ServiceProvider::clearDomain(ServiceDomain domain)
{
    auto& cleared = domainData(domain);

    // By index: a destructor may still register, which can move the vector.
    for (auto i = cleared.order.size(); i-- > 0;)
    {
        auto* entry = cleared.order[i];
        // Resetting the owner destroys a service that only the registry holds; an external service
        // only loses its address.
        entry->owner.reset();
        entry->service = nullptr;
    }

    cleared.order.clear();
    // Waiting requests and late owners die after the domain is already empty.
    auto forgotten = std::exchange(cleared.entries, {});
}

juce::StringArray ServiceProvider::getRegisteredNames(ServiceDomain domain) const
{
    juce::StringArray names;
    auto const& registered = domainData(domain);
    // For each recorded registration, the map is searched for the entry at that address, so a name
    // registered twice appears twice.
    for (auto const* entry : registered.order)
        for (auto const& [name, candidate] : registered.entries)
            if (&candidate == entry)
                names.add(name.toString());
    return names;
}

ServiceProvider::DomainData& ServiceProvider::domainData(ServiceDomain domain) const
{
    // at() throws std::out_of_range for a value outside the four domains.
    return data->domains.at(static_cast<size_t>(domain));
}

Service* ServiceProvider::lookup(ServiceDomain domain, const juce::Identifier& name) const
{
    const auto& entries = domainData(domain).entries;
    const auto found = entries.find(name);
    // An entry created by a waiting request has a null service, so it counts as not registered.
    return found != entries.end() ? found->second.service : nullptr;
}

void ServiceProvider::install(ServiceDomain domain, const juce::Identifier& name, Service* service,
                              std::shared_ptr<Service> owner)
{
    if (service == nullptr)
        throw std::invalid_argument("Registering no service as " + name.toString().toStdString());

    auto* entry = findOrCreateEntry(domain, name, true);
    // Registering a name again replaces the service and appends a second order element for the
    // same entry.
    entry->service = service;
    entry->owner = std::move(owner); // a replaced service owned only by the registry dies here
    domainData(domain).order.push_back(entry);

    // Taken out first: a request may register this name again, which must not run them twice.
    for (auto& request : std::exchange(entry->pending, {}))
        request(*service);
}

void ServiceProvider::throwMissing(ServiceDomain domain, const juce::Identifier& name)
{
    throw std::logic_error("Service " + name.toString().toStdString() + " is not registered in domain " +
                           std::to_string(static_cast<std::uint32_t>(domain)));
}

void ServiceProvider::destroyData() noexcept
{
    for (auto domain :
         {ServiceDomain::ui, ServiceDomain::message, ServiceDomain::audio, ServiceDomain::shared})
        clearDomain(domain);
}
