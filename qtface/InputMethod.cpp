/*
 * Types what an input method commits as one WM_CHAR for each UTF-16 unit that has a code page
 * byte, and answers its queries from the caller's values.
 */
#include "InputMethod.h"

#include "AnsiText.h"
#include "Dispatch.h"
#include "Messages.h"

void DeliverTypedText(const QString& text, const std::function<TWinControl*()>& control) {
    for (QChar ch : text) {
        TWinControl* target = control();
        // The characters not yet typed are dropped with the control.
        if (!target) return;
        const int byte = UnicodeToAnsi(ch.unicode());
        if (byte < 0) continue;
        TMessage m{WM_CHAR, uintptr_t(uint8_t(byte)), 1, 0};
        DeliverMessage(target, m);
    }
}

QVariant InputMethodAnswer(Qt::InputMethodQuery query, bool enabled, const QRectF& cursor) {
    switch (query) {
        case Qt::ImEnabled: return enabled;
        case Qt::ImHints: return int(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
        case Qt::ImCursorRectangle: return cursor;
        default: return QVariant();
    }
}
