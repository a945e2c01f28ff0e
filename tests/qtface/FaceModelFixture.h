// A face model over the spin edit E of a shown form, as a face of a toolkit attaches it: the
// widget's (a set value wraps with wrapping) or the QML item's (held within the range).
#pragma once

#include <memory>

#include "SpinBoxFaceModel.h"
#include "SpinEditFormFixture.h"

inline constexpr TSpinBoxFaceModel::TToolkit kWidgets{"Tavik::SpinBox", true};
inline constexpr TSpinBoxFaceModel::TToolkit kQuick{"Tavik SpinBox", false};

class FaceModelTest : public SpinEditFormTest {
protected:
    void Attach(const TSpinBoxFaceModel::TToolkit& toolkit = kWidgets, bool making = false) {
        Model = std::make_unique<TSpinBoxFaceModel>(toolkit);
        if (making) Model->Begin();
        Model->Attach(E);
    }
    void TearDown() override {
        if (E) E->OnChange = nullptr;
        Model.reset();
        SpinEditFormTest::TearDown();
    }

    std::unique_ptr<TSpinBoxFaceModel> Model;
};
