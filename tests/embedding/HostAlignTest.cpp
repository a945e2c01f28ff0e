// A hosted control aligned to the host's edges, or to all of it, takes its size from the host,
// and the host takes the room the program's layout gives it: the layout settles in one pass and
// follows the window when it is resized.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>
#include <memory>

#include "QtPrinters.h"
#include "RowName.h"
#include "TTavikSpinEdit.h"
#include "TestSupport.h"
#include "qt/TControlHost.h"

namespace {

struct AlignRow {
    const char* name;
    TAlign align;
    bool takesWidth;   // the host's whole width
    bool takesHeight;  // the host's whole height
};

TAVIK_PRINTS_ITS_NAME(AlignRow)

// A dialog with nothing but the host, without margins: the host has the dialog's client area
// wherever the host may grow.
class HostAlignment : public testing::TestWithParam<AlignRow> {
protected:
    void SetUp() override {
        Reports().clear();
        dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host = new TControlHost;
        spin = new TTavikSpinEdit(host->Root());
        spin->SetParent(host->Root());
        spin->SetLeft(1);
        spin->SetTop(1);
        layout->addWidget(host);
        dialog->resize(300, 120);
        dialog->show();
        for (int i = 0; i < 100 && QApplication::activeWindow() != dialog.get(); ++i) {
            dialog->activateWindow();
            QApplication::processEvents();
        }
        ProcessEvents();
        ownSize = QSize(spin->Width(), spin->Height());
    }

    void TearDown() override {
        dialog.reset();
        ProcessEvents();
        for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
        Reports().clear();
    }

    // Lets the layout run for many passes; a layout that feeds back on itself keeps changing.
    void Settle() {
        const auto passes = [](int n) {
            for (int i = 0; i < n; ++i) QApplication::processEvents();
        };
        passes(20);
        const QSize before = dialog->size();
        const QSize hostBefore = host->size();
        passes(100);
        EXPECT_EQ(dialog->size(), before) << "the dialog still changes size";
        EXPECT_EQ(host->size(), hostBefore) << "the host still changes size";
    }

    void ExpectAligned(const AlignRow& row) {
        const QSize client = dialog->rect().size();
        if (row.takesWidth) {
            EXPECT_EQ(host->width(), client.width());
            EXPECT_EQ(spin->Width(), host->width());
        }
        if (row.takesHeight) {
            EXPECT_EQ(host->height(), client.height());
            EXPECT_EQ(spin->Height(), host->height());
        }
        if (!row.takesWidth) {
            EXPECT_EQ(spin->Width(), ownSize.width());
        }
        if (!row.takesHeight) {
            EXPECT_EQ(spin->Height(), ownSize.height());
        }
    }

    std::unique_ptr<QDialog> dialog;
    TControlHost* host = nullptr;
    TTavikSpinEdit* spin = nullptr;
    QSize ownSize;
};

TEST_P(HostAlignment, SettlesAtOnceAndFollowsTheWindow) {
    const AlignRow& row = GetParam();
    spin->SetAlign(row.align);
    Settle();
    EXPECT_EQ(dialog->size(), QSize(300, 120)) << "the window keeps its size";
    ExpectAligned(row);

    dialog->resize(400, 150);
    Settle();
    EXPECT_EQ(dialog->size(), QSize(400, 150));
    ExpectAligned(row);
}

INSTANTIATE_TEST_SUITE_P(Align, HostAlignment,
                         testing::Values(AlignRow{"client_takes_the_whole_window", alClient, true, true},
                                         AlignRow{"top_takes_its_width", alTop, true, false},
                                         AlignRow{"bottom_takes_its_width", alBottom, true, false},
                                         AlignRow{"left_takes_its_height", alLeft, false, true},
                                         AlignRow{"right_takes_its_height", alRight, false, true},
                                         AlignRow{"none_keeps_the_controls_own_size", alNone, false, false}),
                         RowName());

}  // namespace
