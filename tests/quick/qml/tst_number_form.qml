// The number form as the widget has it, from the same model: the item's locale (the application's,
// Qt.locale(), unless one is set) gives the decimal point, and its group separator while
// groupSeparatorShown; an explicit thousandSeparator wins until it is reset with undefined.
import QtQuick
import QtTest
import Tavik as Tavik

Item {
    id: scene
    width: 300
    height: 200

    // The clipboard, as a user's other program leaves it: a text edit's copy.
    TextEdit { id: clipboard; visible: false }
    function setClipboard(text) {
        clipboard.text = text
        clipboard.selectAll()
        clipboard.copy()
    }

    Component {
        id: spinBox
        Tavik.SpinBox { to: 10000; value: 1234.5; width: implicitWidth; height: implicitHeight }
    }

    SignalSpy { id: spy }

    TestCase {
        id: testCase
        name: "SpinBoxNumberForm"
        when: windowShown

        function make(properties) {
            const item = createTemporaryObject(spinBox, scene, properties || {})
            verify(item, "the SpinBox was made")
            return item
        }

        function test_the_locale_is_the_applications_by_default() {
            const spin = make()
            compare(spin.locale.name, Qt.locale().name)
            compare(spin.groupSeparatorShown, false)
            compare(spin.displayText, "1234.50", "no separator unless asked, as the widget")
        }

        function test_the_locale_gives_the_point_and_the_shown_separator_data() {
            return [
                {tag: "english", locale: "en_US", plain: "1234.50", grouped: "1,234.50", point: "."},
                {tag: "german", locale: "de_DE", plain: "1234,50", grouped: "1.234,50", point: ","},
                // U+202F, the narrow no-break space, is beyond the code page: U+00A0 stands in.
                {tag: "french_narrow_no_break_space", locale: "fr_FR", plain: "1234,50", grouped: "1\u00a0234,50",
                 point: ","},
                // U+066B and U+066C are beyond it: the point falls back to ".", the separator to none.
                {tag: "arabic_signs_not_shown", locale: "ar_EG", plain: "1234.50", grouped: "1234.50", point: "."},
            ]
        }
        function test_the_locale_gives_the_point_and_the_shown_separator(row) {
            const spin = make({locale: Qt.locale(row.locale)})
            compare(spin.displayText, row.plain)
            compare(spin.decimalPoint, row.point)
            compare(spin.thousandSeparator, "", "none unless shown")
            spin.groupSeparatorShown = true
            compare(spin.displayText, row.grouped)
        }

        function test_a_new_locale_is_followed_and_reset() {
            const spin = make({groupSeparatorShown: true})
            const plain = spin.implicitWidth
            spin.locale = Qt.locale("de_DE")
            compare(spin.displayText, "1.234,50")
            spin.locale = undefined
            compare(spin.locale.name, Qt.locale().name)
            compare(spin.displayText, "1,234.50")
            compare(spin.implicitWidth, plain)
        }

        function test_an_explicit_separator_wins_until_reset() {
            const spin = make({groupSeparatorShown: true, thousandSeparator: "'"})
            compare(spin.displayText, "1'234.50")
            spin.locale = Qt.locale("de_DE")
            compare(spin.displayText, "1'234,50", "the explicit separator stays")
            spin.thousandSeparator = undefined
            compare(spin.displayText, "1.234,50", "the locale's, as it is shown")
            spin.thousandSeparator = ""
            compare(spin.displayText, "1234,50", "an explicit none")
            compare(spin.groupSeparatorShown, true)
        }

        function test_a_pasted_number_may_hold_the_locales_separator() {
            const spin = make({locale: Qt.locale("de_DE")})
            spin.forceActiveFocus()
            setClipboard("2.500,25")
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(spin.value, 2500.25, "the separator read, though not shown")
        }

        function test_each_change_is_signalled_once_data() {
            return [
                {tag: "group_separator_shown", property: "groupSeparatorShown", value: true},
                {tag: "locale", property: "locale", value: Qt.locale("de_DE")},
            ]
        }
        function test_each_change_is_signalled_once(row) {
            const spin = make()
            spy.target = spin
            spy.signalName = row.property + "Changed"
            spy.clear()
            spin[row.property] = row.value
            compare(spy.count, 1, "a change")
            spin[row.property] = row.value
            compare(spy.count, 1, "no change, no signal")
            spy.target = null
        }

        function test_the_text_is_signalled_when_the_form_changes() {
            const spin = make()
            spy.target = spin
            spy.signalName = "displayTextChanged"
            spy.clear()
            spin.groupSeparatorShown = true
            compare(spy.count, 1)
            spin.locale = Qt.locale("de_DE")
            compare(spy.count, 2)
            spy.target = null
        }
    }
}
