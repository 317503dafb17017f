/*
 * Builds the library's errors by handing the message down the constructor chain to Exception, the
 * one class that stores it. The parameter name stops at ArgumentException, and an out-of-range
 * value stays in its own class.
 */
#include "savegame/errors.h"

#include <utility>

namespace Tesselin::Bramblet::SaveGame {

Exception::Exception(std::string message, std::exception_ptr innerException)
    : _message(std::move(message)), _innerException(std::move(innerException)) {}

// Takes the message first, while the two classes derived from it take the parameter name first and
// swap the order on the way down. Both are strings, so a mix-up would still compile.
ArgumentException::ArgumentException(std::string message, std::string paramName)
    : Exception(std::move(message)), _paramName(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::int64_t actualValue,
                                                         std::string message)
    : ArgumentException(std::move(message), std::move(paramName)), _actualValue(actualValue) {}

EndOfStreamException::EndOfStreamException(std::string message) : Exception(std::move(message)) {}

IndexOutOfRangeException::IndexOutOfRangeException(std::string message) : Exception(std::move(message)) {}

namespace Serialization {

SerializationException::SerializationException() : Exception("Serialization error.") {}

SerializationException::SerializationException(std::string message) : Exception(std::move(message)) {}

SerializationException::SerializationException(std::string message, std::exception_ptr innerException)
    : Exception(std::move(message), std::move(innerException)) {}

}  // namespace Serialization

}  // namespace Tesselin::Bramblet::SaveGame
