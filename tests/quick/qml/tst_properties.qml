// The item's properties as a QML program sets them: Tavik::SpinBox's defaults, the control's value
// rules through them, and the change signals.
import QtQuick
import QtTest
import Tavik as Tavik

TestCase {
    id: testCase
    name: "SpinBoxProperties"

    Component {
        id: spinBox
        Tavik.SpinBox {}
    }

    function make(properties) {
        const item = createTemporaryObject(spinBox, testCase, properties || {})
        verify(item, "the SpinBox was made")
        return item
    }

    function test_defaults_are_the_widgets() {
        const spin = make()
        compare(spin.from, 0)
        compare(spin.to, 99.99)
        compare(spin.value, 0)
        compare(spin.stepSize, 1)
        compare(spin.decimals, 2)
        compare(spin.activeDigit, 0)
        compare(spin.editable, true)
        compare(spin.wrap, false)
        compare(spin.trackSpin, true)
        compare(spin.thousandSeparator, "")
        compare(spin.decimalPoint, ".")
        compare(spin.prefix, "")
        compare(spin.suffix, "")
        compare(spin.displayText, "0.00")
        compare(spin.activeFocusOnTab, true, "in the Tab chain, as an editable Quick Controls SpinBox")
    }

    function test_value_held_in_range_data() {
        return [
            {tag: "inside_kept", value: 5.25, expected: 5.25},
            {tag: "below_from_is_from", value: -11, expected: -10},
            {tag: "above_to_is_to", value: 10.5, expected: 10},
            {tag: "the_limits_themselves", value: 10, expected: 10},
        ]
    }
    function test_value_held_in_range(row) {
        const spin = make({from: -10, to: 10})
        spin.value = row.value
        compare(spin.value, row.expected)
    }

    function test_equal_limits_mean_no_limit() {
        const spin = make({from: 0, to: 0})
        spin.value = 123456.5
        compare(spin.value, 123456.5)
        spin.value = -98765
        compare(spin.value, -98765)
    }

    function test_not_finite_values_are_refused_data() {
        return [{tag: "nan", value: NaN}, {tag: "infinity", value: Infinity}, {tag: "minus_infinity", value: -Infinity}]
    }
    function test_not_finite_values_are_refused(row) {
        const spin = make({value: 3})
        ignoreWarning(/not finite is refused/)
        spin.value = row.value
        compare(spin.value, 3)
    }

    function test_decimals_held_within_0_to_18_data() {
        return [
            {tag: "none", decimals: 0, expected: 0, text: "3"},
            {tag: "three", decimals: 3, expected: 3, text: "3.000"},
            {tag: "below_zero_is_zero", decimals: -1, expected: 0, text: "3"},
            {tag: "above_18_is_18", decimals: 25, expected: 18, text: "3.000000000000000000"},
        ]
    }
    function test_decimals_held_within_0_to_18(row) {
        const spin = make({value: 3})
        spin.decimals = row.decimals
        compare(spin.decimals, row.expected)
        compare(spin.displayText, row.text)
    }

    function test_step_size_moves_the_active_digit_to_its_size() {
        const spin = make()
        spin.stepSize = 0.05
        compare(spin.activeDigit, -2)
        compare(spin.stepSize, 0.05, "the step stays as given")
    }

    function test_active_digit_makes_the_step_its_power_of_ten_data() {
        return [{tag: "tens", digit: 1, step: 10}, {tag: "hundredths", digit: -2, step: 0.01}]
    }
    function test_active_digit_makes_the_step_its_power_of_ten(row) {
        const spin = make({to: 1000})
        spin.activeDigit = row.digit
        compare(spin.activeDigit, row.digit)
        compare(spin.stepSize, row.step)
    }

    function test_number_form_data() {
        return [
            {tag: "separator", separator: ",", point: undefined, text: "1,234.50"},
            {tag: "blank_separator", separator: " ", point: undefined, text: "1 234.50"},
            {tag: "decimal_comma", separator: ".", point: ",", text: "1.234,50"},
        ]
    }
    function test_number_form(row) {
        const spin = make({to: 10000, value: 1234.5})
        if (row.point !== undefined)
            spin.decimalPoint = row.point
        spin.thousandSeparator = row.separator
        compare(spin.displayText, row.text)
    }

    function test_refused_characters_change_nothing_data() {
        return [
            {tag: "digit_separator", property: "thousandSeparator", character: "5"},
            {tag: "plus_separator", property: "thousandSeparator", character: "+"},
            {tag: "two_characters", property: "thousandSeparator", character: ",,"},
            {tag: "beyond_the_code_page", property: "thousandSeparator", character: "\u0100"},
            {tag: "point_equal_to_the_separator", property: "decimalPoint", character: ","},
            {tag: "digit_point", property: "decimalPoint", character: "7"},
        ]
    }
    function test_refused_characters_change_nothing(row) {
        const spin = make({to: 10000, value: 1234.5, thousandSeparator: ","})
        ignoreWarning(/is refused/)
        spin[row.property] = row.character
        compare(spin.thousandSeparator, ",")
        compare(spin.decimalPoint, ".")
        compare(spin.displayText, "1,234.50")
    }

    function test_decimal_point_resets_to_the_locales() {
        const spin = make({value: 2.5, decimalPoint: ","})
        compare(spin.displayText, "2,50")
        spin.decimalPoint = undefined
        compare(spin.decimalPoint, ".")
        compare(spin.displayText, "2.50")
    }

    // A QML object's properties are set in no fixed order: each row holds what the value needs.
    function test_made_with_any_property_order_data() {
        return [
            {tag: "value_before_its_maximum", qml: "Tavik.SpinBox { value: 1234.5; to: 10000; decimals: 3 }",
             value: 1234.5, text: "1234.500", step: 1},
            {tag: "value_before_its_minimum", qml: "Tavik.SpinBox { value: -5; from: -10 }", value: -5,
             text: "-5.00", step: 1},
            {tag: "step_with_its_active_digit", qml: "Tavik.SpinBox { stepSize: 0.05; activeDigit: -2 }", value: 0,
             text: "0.00", step: 0.05},
        ]
    }
    function test_made_with_any_property_order(row) {
        const spin = createTemporaryQmlObject("import Tavik as Tavik\n" + row.qml, testCase)
        verify(spin)
        compare(spin.value, row.value)
        compare(spin.displayText, row.text)
        compare(spin.stepSize, row.step)
    }

    function test_the_value_is_rounded_to_the_decimals_data() {
        return [
            {tag: "down_to_hundredths", decimals: 2, value: 1.234, expected: 1.23, text: "1.23"},
            {tag: "up_to_hundredths", decimals: 2, value: 2.718, expected: 2.72, text: "2.72"},
            {tag: "to_units", decimals: 0, value: 7.6, expected: 8, text: "8"},
        ]
    }
    function test_the_value_is_rounded_to_the_decimals(row) {
        const spin = make({decimals: row.decimals})
        spin.value = row.value
        compare(spin.value, row.expected, "the value is the one shown")
        compare(spin.displayText, row.text)
    }

    function test_fewer_decimals_round_the_value_and_the_limits() {
        const spin = make({value: 12.34})
        spy.target = spin
        spy.signalName = "toChanged"
        spy.clear()
        spin.decimals = 1
        compare(spin.value, 12.3)
        compare(spin.to, 100, "99.99 at one decimal")
        compare(spy.count, 1)
        spy.target = null
    }

    function test_limits_are_kept_as_given() {
        const spin = make({from: -1e25, to: 1e25})
        compare(spin.from, -1e25)
        compare(spin.to, 1e25)
    }

    function test_wrap_steps_around_the_range_data() {
        return [
            {tag: "up_from_the_maximum", wrap: true, start: 10, step: 1, expected: 0},
            {tag: "down_from_the_minimum", wrap: true, start: 0, step: -1, expected: 10},
            {tag: "without_wrap_held_at_the_maximum", wrap: false, start: 10, step: 1, expected: 10},
        ]
    }
    function test_wrap_steps_around_the_range(row) {
        const spin = make({from: 0, to: 10, wrap: row.wrap, value: row.start})
        if (row.step > 0)
            spin.increase()
        else
            spin.decrease()
        compare(spin.value, row.expected)
    }

    function test_prefix_and_suffix_stand_beside_the_digits() {
        const spin = make({value: 12.5, to: 1000})
        const plain = spin.implicitWidth
        spin.prefix = "$"
        spin.suffix = " kg"
        compare(spin.displayText, "$12.50 kg")
        compare(spin.value, 12.5)
        verify(spin.implicitWidth > plain, "room for them")
    }

    SignalSpy { id: spy }

    function test_each_change_is_signalled_once_data() {
        return [
            {tag: "from", property: "from", value: -5},
            {tag: "to", property: "to", value: 500},
            {tag: "decimals", property: "decimals", value: 4},
            {tag: "active_digit", property: "activeDigit", value: 1},
            {tag: "step_size", property: "stepSize", value: 0.1},
            {tag: "thousand_separator", property: "thousandSeparator", value: ","},
            {tag: "decimal_point", property: "decimalPoint", value: ","},
            {tag: "wrap", property: "wrap", value: true},
            {tag: "prefix", property: "prefix", value: "$"},
            {tag: "suffix", property: "suffix", value: " kg"},
            {tag: "editable", property: "editable", value: false},
            {tag: "track_spin", property: "trackSpin", value: false},
            {tag: "value", property: "value", value: 7},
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

    SignalSpy { id: modified; signalName: "valueModified" }
    SignalSpy { id: changed; signalName: "valueChanged" }

    function test_program_changes_are_no_user_modifications_data() {
        return [
            {tag: "value", change: spin => spin.value = 7},
            {tag: "increase", change: spin => spin.increase()},
            {tag: "decrease", change: spin => spin.decrease()},
            {tag: "clamped_by_a_new_maximum", change: spin => spin.to = 2},
        ]
    }
    function test_program_changes_are_no_user_modifications(row) {
        const spin = make({value: 5})
        modified.target = changed.target = spin
        modified.clear()
        changed.clear()
        row.change(spin)
        compare(changed.count, 1)
        compare(modified.count, 0)
        modified.target = changed.target = null
    }

    function test_increase_and_decrease_step_within_the_range() {
        const spin = make({from: 0, to: 10, value: 9.5})
        spin.increase()
        compare(spin.value, 10)
        spin.stepSize = 4
        spin.decrease()
        compare(spin.value, 6)
    }

    function test_implicit_size_follows_the_font_and_the_range() {
        const small = make({"font.pixelSize": 12})
        const large = make({"font.pixelSize": 24})
        verify(large.implicitHeight > small.implicitHeight, "a larger font, a taller item")
        verify(large.implicitWidth > small.implicitWidth)
        const wide = make({"font.pixelSize": 12, to: 100000})
        verify(wide.implicitWidth > small.implicitWidth, "the wider limit's text, a wider item")
        compare(wide.implicitHeight, small.implicitHeight)
    }
}
