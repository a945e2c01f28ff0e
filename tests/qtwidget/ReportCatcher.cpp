/*
 * Replaces the application's exception presenter with one that stores each report's text in a
 * program-wide list, which TakeLibraryReports() hands over and empties.
 */
#include "ReportCatcher.h"

#include "TApplication.h"

namespace {

std::vector<std::string>& Caught() {
    static std::vector<std::string> reports;
    return reports;
}

}  // namespace

void CatchLibraryReports() {
    Application->ExceptionPresenter = [](const std::string&, const std::string& text) { Caught().push_back(text); };
}

std::vector<std::string> TakeLibraryReports() {
    std::vector<std::string> reports;
    reports.swap(Caught());
    return reports;
}
