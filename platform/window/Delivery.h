// A delivery: one entry into the library from the toolkit (an input, an exposure, a timer's
// tick), or a focus message the library sends itself, run guarded: an exception goes to the
// failure report and no further, and the loop goes on. Deliveries nest, as when a modal box's
// loop runs under a handler. What happens at a delivery's edges, and how a failure is reported,
// the layers above install: this file calls none of them by name.
#pragma once

#include <exception>
#include <functional>

// Marks one delivery for as long as it lives.
class TDeliveryScope {
public:
    TDeliveryScope();
    ~TDeliveryScope();
    TDeliveryScope(const TDeliveryScope&) = delete;
    TDeliveryScope& operator=(const TDeliveryScope&) = delete;
};

// Inside a catch block of a delivery: reports the exception being handled.
void ReportCurrentException();

// Runs f as one delivery.
void RunGuarded(const std::function<void()>& f);

// How many deliveries are under way, one inside another.
int DeliveryDepth();
inline bool InDelivery() { return DeliveryDepth() > 0; }

// The application's default report; without one, the message goes to the standard error.
void SetFailureReport(std::function<void(const std::exception&)> report);
// Called as a delivery starts inside another, and as a delivery ends (with the depth left).
void SetDeliveryEdges(std::function<void()> nestedStart, std::function<void(int depthLeft)> ended);
