/*
 * Builds a form from text: the constructor parses the description and has a reader fill in the
 * instance being constructed.
 */
#include "BenchForm.h"

#include "FormStream.h"
#include "TReader.h"

const TClassInfo& TBenchForm::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TBenchForm>("TBenchForm", &TForm::StaticClassInfo(), [](auto&) {});
    return info;
}

TBenchForm::TBenchForm(TComponent* AOwner, std::string_view textForm) : TForm(AOwner) {
    TReader(*this).ReadRootComponent(ParseTextForm(textForm));
}
