/*
 * Builds a window from QML text with either kind of spin box in a Grid, and lets a benchmark find,
 * add and render its items. MakeQuickScene returns once a first frame has been shown. After
 * SetCount, WaitForFrame is needed before the new items are known to be rendered.
 */
#include "QuickScenes.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

QByteArray SubjectQml(bool ours) {
    if (ours) return "Tavik.SpinBox { from: -10000; to: 10000; decimals: 2; thousandSeparator: ','; stepSize: 0.01 }";
    // The value 123450 stands for 1234.50, so a stepSize of 1 is a step of 0.01.
    return "SpinBox { from: -1000000; to: 1000000; stepSize: 1; editable: true\n"
           "  textFromValue: function(value, locale) { return Number(value / 100).toLocaleString(locale, 'f', 2) }\n"
           "  valueFromText: function(text, locale) { return Math.round(Number.fromLocaleString(locale, text) * 100) } "
           "}";
}

QQuickItem* TQuickScene::Subject(int index) const {
    auto* grid = Window->findChild<QQuickItem*>("grid");
    const QList<QQuickItem*> children = grid ? grid->childItems() : QList<QQuickItem*>();
    // The Repeater itself is among the Grid's children.
    int seen = 0;
    // `seen` advances only on a matching name, as && stops early; index 0 is thus the first
    // subject, wherever the Repeater stands.
    for (QQuickItem* child : children)
        if (child->objectName() == "subject" && seen++ == index) return child;
    return nullptr;
}

void TQuickScene::SetCount(int count) { Window->setProperty("subjects", count); }

void TQuickScene::WaitForFrame() {
    bool shown = false;
    const QMetaObject::Connection c = QObject::connect(Window, &QQuickWindow::frameSwapped, [&] { shown = true; });
    // Asks for a frame even when nothing in the scene has changed; without it the loop below could
    // wait forever.
    Window->update();
    while (!shown) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(c);
}

std::unique_ptr<TQuickScene> MakeQuickScene(bool ours, int count) {
    // "Tavik.SpinBox {" contains "SpinBox {" too, so one replacement puts the objectName that
    // Subject looks for into either kind.
    const QByteArray qml =
        "import QtQuick\nimport QtQuick.Controls\nimport Tavik as Tavik\n"
        "Window {\n"
        "  property int subjects: " +
        QByteArray::number(count) +
        "\n"
        "  width: 3200; height: 1200; visible: true\n"
        "  Grid { objectName: 'grid'; columns: 25; spacing: 2\n"
        "    Repeater { model: subjects\n"
        "      delegate: " +
        SubjectQml(ours).replace("SpinBox {", "SpinBox { objectName: 'subject';") + "\n    }\n  }\n}\n";
    auto scene = std::make_unique<TQuickScene>();
    scene->Engine = std::make_unique<QQmlApplicationEngine>();
    scene->Engine->addImportPath(QStringLiteral(TAVIK_QML_IMPORT_DIR));
    scene->Engine->loadData(qml);
    if (scene->Engine->rootObjects().isEmpty()) {
        std::fprintf(stderr, "the scene did not load\n");
        return nullptr;
    }
    // The engine owns the root object, so Window is valid only while Engine lives.
    scene->Window = qobject_cast<QQuickWindow*>(scene->Engine->rootObjects().first());
    if (!scene->Window) return nullptr;
    scene->Window->requestActivate();
    scene->WaitForFrame();
    return scene;
}
