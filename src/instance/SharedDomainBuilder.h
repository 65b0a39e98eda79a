#pragma once

class ProductFactoryBase;

// Fills the instance-wide registry domain in its fixed order, ending with the product's services.
class SharedDomainBuilder
{
public:
    explicit SharedDomainBuilder(ProductFactoryBase& productFactory) : factory(productFactory) {}

    void build();

private:
    void registerServicesOfTheInstance();
    void registerEvents();
    void registerWorkers();
    static void initialiseTexts();

    ProductFactoryBase& factory;
};
