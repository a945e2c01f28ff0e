// The demo window built the way a Qt developer would build it: six QDoubleSpinBoxes configured
// like our six spin edits, six QLabels, a read-only QPlainTextEdit with the same text, in the
// same geometry, colours and faces.
#pragma once

#include <QWidget>

class QDoubleSpinBox;

class TPeerDemoWindow : public QWidget {
public:
    TPeerDemoWindow();
    QDoubleSpinBox* FirstSpinBox() const { return first_; }

private:
    QDoubleSpinBox* first_ = nullptr;
};
