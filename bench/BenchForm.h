// A form read from a text form at run time, for configurations the demo does not have.
#pragma once

#include <string_view>

#include "TForm.h"

class TBenchForm : public TForm {
    TAVIK_CLASS(TBenchForm)
public:
    TBenchForm(TComponent* AOwner, std::string_view textForm);
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
};
