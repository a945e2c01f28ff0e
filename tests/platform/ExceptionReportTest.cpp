// The application's exception report: the capture is cancelled first, the message gets a
// period and the title as caption, and an exception leaving a handler is reported once and
// goes no further.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Dispatch.h"
#include "Exceptions.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TTimer.h"
#include "TestSupport.h"

// Lets exceptions leave mouse and timer handlers, or hands them straight to
// Application->HandleException, and checks the captions and texts that arrive in Reports(). Send
// passes a message to DeliverMessage, so a handler has run and its exception has been dealt with
// when the call returns. Handlers and probes write to ProbeLog, which shows the order of events.
// The comparison and the printing of TReport defined here serve the list matchers.
static bool operator==(const TReport& a, const TReport& b) { return a.Caption == b.Caption && a.Text == b.Text; }
// It stands outside the unnamed namespace, next to the comparison, so that the test library's
// templates can find it through the type of its argument.
static void PrintTo(const TReport& r, std::ostream* out) { *out << "[" << r.Caption << "] " << r.Text; }

namespace {

using testing::ElementsAre;

const char* const ReportForm =
    "object F: TTestForm\n"
    "  object P: TProbeGraphic\n    Left = 10\n    Top = 10\n  end\n"
    "  object W: TProbeControl\n    Left = 50\n    Top = 10\n  end\n"
    "end\n";

class ExceptionReport : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(ReportForm);
        p = form->Find<TProbeGraphic>("P");
        w = form->Find<TProbeControl>("W");
        // Tests compare the whole log, so entries made while the form was opening must go.
        ProbeLog().clear();
    }

    static void Send(TWinControl* window, uint32_t msg, int x, int y) {
        // A press carries the left button as held down, while a release carries no button, as it
        // is already up.
        TMessage m{msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, PointToLParam(x, y), 0};
        DeliverMessage(window, m);
    }

    void Click(TWinControl* window, int x, int y) {
        Send(window, WM_LBUTTONDOWN, x, y);
        Send(window, WM_LBUTTONUP, x, y);
    }

    std::unique_ptr<TTestForm> form;
    TProbeGraphic* p = nullptr;
    TProbeControl* w = nullptr;
};

TEST_F(ExceptionReport, CancelsTheCaptureBeforeItReports) {
    // P is a graphic control, so the press goes to the form: (15, 15) there is (5, 5) in P, which
    // lies at (10, 10). P then holds the capture.
    Send(form.get(), WM_LBUTTONDOWN, 15, 15);
    ASSERT_EQ(GetCaptureControl(), p);
    // The number of reports is written down at the moment of the release; 0 proves that the
    // capture was cancelled before anything was reported.
    p->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int16_t X, int16_t Y) {
        ProbeLog().push_back("release at " + std::to_string(X) + "," + std::to_string(Y) + " after " +
                             std::to_string(Reports().size()) + " reports");
    };
    Application->HandleException(ERangeError("Invalid thousand separator"));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // The cancelled press ends in a release at (-1, -1), a point outside P.
    EXPECT_THAT(ProbeLog(), ElementsAre("P down left 5,5", "release at -1,-1 after 0 reports", "P up left -1,-1"));
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", "Invalid thousand separator."}));
}

struct ReportText {
    const char* name;
    const char* message;
    const char* shown;
};
TAVIK_PRINTS_ITS_NAME(ReportText)

class ReportTexts : public ExceptionReport, public testing::WithParamInterface<ReportText> {};

TEST_P(ReportTexts, EndWithOnePeriod) {
    Application->HandleException(EConvertError(GetParam().message));
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", GetParam().shown}));
}

// A period is added only to a text that has one missing: a message already ending in one stays as
// it is, and an empty message does not turn into a lone period.
INSTANTIATE_TEST_SUITE_P(ExceptionReport, ReportTexts,
                         testing::Values(ReportText{"period_appended", "'1-' is not a valid floating point value",
                                                    "'1-' is not a valid floating point value."},
                                         ReportText{"period_not_doubled", "Stream read error.", "Stream read error."},
                                         ReportText{"empty_message_stays_empty", "", ""}),
                         RowName());

TEST_F(ExceptionReport, AnExceptionLeavingAMessageHandlerIsReportedOnceAndTheLoopGoesOn) {
    int clicks = 0;
    w->OnClick = [&clicks](TObject*) {
        // Only the first click raises, so the second one shows that messages are still handled and
        // adds no report.
        if (++clicks == 1) throw ERangeError("Invalid thousand separator");
    };
    EXPECT_NO_THROW(Click(w, 5, 5));
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", "Invalid thousand separator."}));
    ProcessEvents();
    Click(w, 5, 5);
    EXPECT_EQ(clicks, 2) << "the next message was not handled";
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(ExceptionReport, AnExceptionLeavingATimerHandlerIsReportedOnce) {
    TTimer timer(form.get());
    timer.SetOnTimer([](TObject*) { throw EConvertError("Tick failed"); });
    // The timer is fired by hand, so the test does not wait for real time to pass.
    EXPECT_NO_THROW(Timers().Fire(&timer));
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", "Tick failed."}));
}

TEST_F(ExceptionReport, AnythingThrownIsReported) {
    // An int carries no message and is not a std::exception, so a fixed text is reported in its
    // place.
    w->OnClick = [](TObject*) { throw 42; };
    EXPECT_NO_THROW(Click(w, 5, 5));
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", "Unknown error."}));
}

// The release that cancelling the capture delivers may raise in its turn: it is reported too,
// first, and neither exception escapes.
TEST_F(ExceptionReport, AnExceptionWhileCancellingTheCaptureIsReportedAndGoesNoFurther) {
    // P must hold the capture when the timer fires, since the second exception comes from the
    // release that cancelling it delivers.
    Send(form.get(), WM_LBUTTONDOWN, 15, 15);
    ASSERT_EQ(GetCaptureControl(), p);
    p->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int16_t, int16_t) { throw ERangeError("Release failed"); };
    TTimer timer(form.get());
    timer.SetOnTimer([](TObject*) { throw ERangeError("Step failed"); });
    EXPECT_NO_THROW(Timers().Fire(&timer));
    // The failure of the release comes first because the capture is cancelled before the timer's
    // own exception is reported.
    EXPECT_THAT(Reports(), ElementsAre(TReport{"TestApp", "Release failed."}, TReport{"TestApp", "Step failed."}));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // A further click adds no report, so neither exception is still pending.
    Click(w, 5, 5);
    EXPECT_EQ(Reports().size(), 2u);
}

// A handler of the report that raises in its turn has nowhere left to report to; it must
// still not reach the toolkit.
TEST_F(ExceptionReport, AnOnExceptionHandlerThatRaisesGoesNoFurther) {
    w->OnClick = [](TObject*) { throw ERangeError("Step failed"); };
    Application->OnException = [](TObject*, const std::exception&) { throw EInvalidOperation("Report failed"); };
    EXPECT_NO_THROW(Click(w, 5, 5));
    // Application outlives this test, so the handler has to be taken off again or it would receive
    // the exceptions of later tests.
    Application->OnException = nullptr;
    w->OnClick = nullptr;
    Click(w, 5, 5);
    // The list is empty although a click raised: that exception went to the OnException handler,
    // and the one raised there was not reported either.
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
