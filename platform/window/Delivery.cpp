#include "Delivery.h"

#include <cstdio>

#include "Exceptions.h"

namespace {

int gDepth = 0;

// Never destroyed by themselves: deliveries may come while static objects go at exit.
std::function<void(const std::exception&)>& FailureReport() {
    static auto* report = new std::function<void(const std::exception&)>;
    return *report;
}

std::function<void()>& NestedStart() {
    static auto* edge = new std::function<void()>;
    return *edge;
}

std::function<void(int)>& Ended() {
    static auto* edge = new std::function<void(int)>;
    return *edge;
}

void Report(const std::exception& e) {
    try {
        if (FailureReport())
            FailureReport()(e);
        else
            std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        // A report that fails itself (an OnException handler raising) has nowhere left to go;
        // it must still not cross into the toolkit.
    }
}

}  // namespace

TDeliveryScope::TDeliveryScope() {
    if (gDepth++ > 0 && NestedStart()) NestedStart()();
}

TDeliveryScope::~TDeliveryScope() {
    --gDepth;
    if (Ended()) Ended()(gDepth);
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Report(e);
    } catch (...) {
        Report(Exception("Unknown error"));
    }
}

void RunGuarded(const std::function<void()>& f) {
    const TDeliveryScope delivery;
    try {
        f();
    } catch (...) {
        ReportCurrentException();
    }
}

int DeliveryDepth() { return gDepth; }

void SetFailureReport(std::function<void(const std::exception&)> report) { FailureReport() = std::move(report); }

void SetDeliveryEdges(std::function<void()> nestedStart, std::function<void(int depthLeft)> ended) {
    NestedStart() = std::move(nestedStart);
    Ended() = std::move(ended);
}
