// Steps that must all run even when one of them raises: each runs in turn, the first exception
// is kept, and it is raised again once they have all run.
#pragma once

#include <exception>
#include <utility>

class TFirstException {
public:
    template <class Step>
    void Run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (...) {
            if (!FFirst) FFirst = std::current_exception();
        }
    }
    // Raises the kept exception, if there is one.
    void RaiseKept() const {
        if (FFirst) std::rethrow_exception(FFirst);
    }

private:
    std::exception_ptr FFirst;
};
