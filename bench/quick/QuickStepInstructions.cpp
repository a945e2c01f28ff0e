#include "QuickStepInstructions.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "QuickScenes.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

void Step(TQuickScene& scene, QQuickItem* subject) {
    QMetaObject::invokeMethod(subject, "increase");
    scene.WaitForFrame();
}

}  // namespace

int RunMeasuredQuickSteps(bool ours, int count) {
    const std::unique_ptr<TQuickScene> scene = MakeQuickScene(ours, 1);
    QQuickItem* subject = scene ? scene->Subject(0) : nullptr;
    if (!subject) return 1;
    subject->forceActiveFocus();
    // Glyphs rasterised, caches filled: the state of a spin box that has been used.
    for (int i = 0; i < 20; ++i) Step(*scene, subject);
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < 4; ++i) Step(*scene, subject);
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i) Step(*scene, subject);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%s: %d steps, shown %s\n", ours ? "ours" : "peer", count,
                qPrintable(subject->property("displayText").toString()));
    return 0;
}
