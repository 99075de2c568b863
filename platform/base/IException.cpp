/*
 * Stores an exception's text and raise location, and turns a failed state check into an
 * IInvalidRequest that quotes the expression.
 */
#include "platform/base/IException.h"

#include <utility>

IException::IException(std::string text, IExceptionLocation location)
    : text_(std::move(text)), location_(std::move(location)) {}

void raiseFailedState(const char* expression, IExceptionLocation location) {
  throw IInvalidRequest(
      std::string("The state check failed: the expression \"") + expression + "\" is false.",
      std::move(location));
}
