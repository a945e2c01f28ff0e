/*
 * Steps one spin box under RunCollectedSteps, each step lasting until its frame is shown, then
 * prints the displayed text.
 */
#include "QuickStepInstructions.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "CallgrindSteps.h"
#include "QuickScenes.h"

namespace {

void Step(TQuickScene& scene, QQuickItem* subject) {
    // Called by name, since QQuickItem declares no increase(); both kinds of spin box are thus
    // stepped by the same code.
    QMetaObject::invokeMethod(subject, "increase");
    scene.WaitForFrame();
}

}  // namespace

int RunMeasuredQuickSteps(bool ours, int count) {
    const std::unique_ptr<TQuickScene> scene = MakeQuickScene(ours, 1);
    QQuickItem* subject = scene ? scene->Subject(0) : nullptr;
    if (!subject) return 1;
    subject->forceActiveFocus();
    RunCollectedSteps(count, [&] { Step(*scene, subject); });
    std::printf("%s: %d steps, shown %s\n", ours ? "ours" : "peer", count,
                qPrintable(subject->property("displayText").toString()));
    return 0;
}
