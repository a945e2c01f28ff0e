/*
 * Keeps the installed poster in a function-local static, built on first use, so initialisation
 * order cannot matter.
 */
#include "IdleWork.h"

#include "Exceptions.h"

static TIdlePoster& Poster() {
    static TIdlePoster poster;
    return poster;
}

void PostWhenIdle(std::function<void()> work) {
    if (!Poster()) throw EInvalidOperation("The platform has not been started");
    Poster()(std::move(work));
}

void SetIdlePoster(TIdlePoster poster) { Poster() = std::move(poster); }
