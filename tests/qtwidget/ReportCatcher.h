// The class library's error reports, kept instead of shown in a message box.
#pragma once

#include <string>
#include <vector>

void CatchLibraryReports();
// The texts reported since the last call; taking them clears them.
std::vector<std::string> TakeLibraryReports();
