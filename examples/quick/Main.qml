// Three Tavik SpinBoxes beside a Qt Quick Controls SpinBox, in a window of Qt Quick's own.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavik as Tavik

Window {
    title: "Tavik Quick"
    width: layout.implicitWidth + 24
    height: layout.implicitHeight + 24
    visible: true
    color: palette.window

    // --dark: the window's palette, which the items and controls in it take.
    Component.onCompleted: {
        if (Qt.application.arguments.indexOf("--dark") < 0)
            return
        palette.window = palette.button = palette.alternateBase = "#353535"
        palette.windowText = palette.text = palette.buttonText = "#e6e6e6"
        palette.base = "#232323"
        palette.light = "#505050"
        palette.midlight = "#424242"
        palette.mid = "#282828"
        palette.dark = "#191919"
        palette.shadow = "#0a0a0a"
        palette.highlight = "#2a82da"
        palette.highlightedText = "#ffffff"
        palette.disabled.windowText = palette.disabled.text = palette.disabled.buttonText = "#808080"
    }

    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 12
        columns: 2
        rowSpacing: 8
        columnSpacing: 12

        Label { text: "Qt's SpinBox" }
        SpinBox { editable: true; to: 1000; value: 42 }

        Label { text: "Amount" }
        Tavik.SpinBox {
            id: amount
            from: -10000
            to: 10000
            value: 1234.5
            thousandSeparator: ","
            focus: true
            Accessible.name: "Amount"
        }

        Label { text: "Gain" }
        Tavik.SpinBox {
            from: -1
            to: 1
            decimals: 6
            activeDigit: -3
            value: 0.125
            Accessible.name: "Gain"
        }

        Label { text: "Count" }
        Tavik.SpinBox {
            from: 0
            to: 65535
            decimals: 0
            value: 512
            Accessible.name: "Count"
        }

        Label { text: "Amount shown" }
        Label { text: amount.displayText }
    }
}
