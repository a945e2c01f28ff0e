// What an input method commits reaches the control as typed characters, one by one, whether it
// has the focus or not; characters beyond the code page are passed over, and the typing stops
// when the control goes.
#include "FaceModelFixture.h"
#include "InputMethod.h"

namespace {

TEST_F(FaceModelTest, CommittedTextIsTypedIntoTheControl) {
    Attach();
    Model->SetRange(0, 1000);
    Model->SetActiveDigit(2);
    G->SetFocus();
    ASSERT_FALSE(E->Focused());
    DeliverTypedText(QString::fromUtf16(u"4\u4e005"), [this] { return E; });
    EXPECT_EQ(Model->Value(), 450) << "the hundreds, then the tens";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(FaceModelTest, CommittedTextStopsWhenTheControlGoes) {
    Attach();
    Model->SetRange(0, 1000);
    Model->SetActiveDigit(2);
    bool gone = false;
    E->OnChange = [&](TObject*) { gone = true; };
    DeliverTypedText("45", [&]() -> TWinControl* { return gone ? nullptr : E; });
    EXPECT_EQ(Model->Value(), 400) << "no character after the control went";
}

}  // namespace
