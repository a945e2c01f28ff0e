// The class library under the Qt faces of a program (its widgets and its Qt Quick items). The
// first one starts it over the program's QApplication or QGuiApplication; it stops while that
// application object is destroyed (Qt's post routines run first thing there, with Qt still
// whole), after the faces still alive have let go of it. So a program makes no call before or
// after its event loop for them.
#pragma once

// A face over the library: it lets go of its windows when the library stops before it goes.
class TLibraryUser {
public:
    virtual void LeaveLibrary() = 0;

protected:
    ~TLibraryUser() = default;
};

// Starts the library if it is not running, and counts the user in.
void JoinLibrary(TLibraryUser& user);
// The user is gone (it has let go of its windows).
void QuitLibrary(TLibraryUser& user);
