#pragma once

#include <exception>
#include <string>

// Where an exception was raised: source file, function (or operator) and line.
struct IExceptionLocation {
  std::string fileName;
  std::string functionName;
  unsigned long lineNumber = 0;
};

// The class library's exception family: a text and the location that raised it.
class IException : public std::exception {
 public:
  IException(std::string text, IExceptionLocation location);
  const char* text() const { return text_.c_str(); }
  const IExceptionLocation& location() const { return location_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
  IExceptionLocation location_;
};

// A request that the object cannot carry out in its present state.
class IInvalidRequest : public IException {
 public:
  using IException::IException;
};

// An argument that the operation does not accept.
class IInvalidParameter : public IException {
 public:
  using IException::IException;
};

// The state assertion: raises IInvalidRequest naming the failed expression; does not return.
[[noreturn]] void raiseFailedState(const char* expression, IExceptionLocation location);

// Checks `test`; when false, raises IInvalidRequest for the expression text at the given function.
#define IASSERTSTATE_AT(test, expressionText, functionText)                                   \
  do {                                                                                        \
    if (!(test)) {                                                                            \
      raiseFailedState(expressionText, IExceptionLocation{__FILE__, functionText, __LINE__}); \
    }                                                                                         \
  } while (false)
