#include "LibrarySession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <vector>

#include "TApplication.h"
#include "QtText.h"

namespace {

std::vector<TLibraryUser*>& Users() {
    static std::vector<TLibraryUser*> users;
    return users;
}

bool startedHere = false;    // the widgets started the library, so they stop it too
bool titled = false;         // and named its message boxes after the program
bool stopScheduled = false;  // for the QApplication now running

void StopLibrary() {
    stopScheduled = false;
    // Leaving removes nobody from the list: it is taken whole.
    const std::vector<TLibraryUser*> users = std::move(Users());
    Users().clear();
    for (TLibraryUser* user : users) user->LeaveLibrary();
    if (startedHere && Application->Initialized()) Application->Shutdown();
    if (titled) Application->Title.clear();
    startedHere = titled = false;
}

}  // namespace

void JoinLibrary(TLibraryUser& user) {
    if (!Application->Initialized()) {
        Application->Initialize();
        startedHere = true;
        if (Application->Title.empty()) {
            Application->Title = FromQString(QGuiApplication::applicationDisplayName());
            titled = true;
        }
    }
    if (!stopScheduled) {
        qAddPostRoutine(StopLibrary);
        stopScheduled = true;
    }
    Users().push_back(&user);
}

void QuitLibrary(TLibraryUser& user) {
    auto& users = Users();
    users.erase(std::remove(users.begin(), users.end(), &user), users.end());
}
