#pragma once
// Whether the platform services are ready: their dependency check has succeeded.
namespace packages::availability {

class ServicesAvailability {
public:
    virtual ~ServicesAvailability() = default;
    virtual bool ServicesInitialized() const = 0;
};

}  // namespace packages::availability
