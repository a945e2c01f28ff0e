/*
 * Gives each test a freshly built, activated form, and on teardown fails the test for every report
 * left over.
 */
#include "DemoFormFixture.h"

#include "TApplication.h"

void ShownDemoForm::SetUp() {
    Reports().clear();
    form = new TDemoForm(Application);
    form->HandleNeeded();
    ShowAndActivate(*form);
}

void ShownDemoForm::TearDown() {
    for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
    Reports().clear();
    delete form;
}
