// A face of the spin edit and the input methods: what they commit is typed, character by
// character, as the keys that type them would be, whether the control has the focus or not; what
// they ask is answered as a number field answers it.
#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>

class TWinControl;

// `control` is asked again before each character, as a handler may destroy the control or the
// face (null then); characters beyond the library's code page are passed over.
void DeliverTypedText(const QString& text, const std::function<TWinControl*()>& control);

// Enabled where typing may change the value, the hints of a number field, the cursor over the
// face; an invalid QVariant for the queries the toolkit answers itself.
QVariant InputMethodAnswer(Qt::InputMethodQuery query, bool enabled, const QRectF& cursor);
