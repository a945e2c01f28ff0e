// Exception classes of the class library. Every error the library or a control reports is one of
// these; the application object's default report shows Message followed by a period.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// A value outside what a property or an operation accepts.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// A text that is not a number (or not of the expected form).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The system refused a resource (a timer, a window).
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A form stream that is damaged or names an unknown class, property or value.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// An operation that is not valid in the object's current state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
