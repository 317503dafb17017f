#pragma once
// The error kinds of the save-file library. Every failure is raised as one of these (or as a
// file-system error of the standard library, which passes through unchanged). Message and
// parameter name are kept apart so callers can test either without parsing text.
#include <cstdint>
#include <exception>
#include <string>

namespace Tesselin::Bramblet::SaveGame {

// Base of the library's errors: a message and, for a wrapped failure, the error behind it.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message, std::exception_ptr innerException = nullptr);

  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& Message() const noexcept { return _message; }
  const std::exception_ptr& InnerException() const noexcept { return _innerException; }

 private:
  std::string _message;
  std::exception_ptr _innerException;
};

// An argument the call cannot work with.
class ArgumentException : public Exception {
 public:
  ArgumentException(std::string message, std::string paramName);
  const std::string& ParamName() const noexcept { return _paramName; }

 private:
  std::string _paramName;
};

// A required argument that is missing.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName, std::string message = "Value cannot be null.");
};

// A number outside the range the call accepts; keeps the offending value.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  ArgumentOutOfRangeException(std::string paramName, std::int64_t actualValue, std::string message);
  std::int64_t ActualValue() const noexcept { return _actualValue; }

 private:
  std::int64_t _actualValue;
};

// A protected file that cannot be trusted (unknown layout, content hash mismatch).
class SecurityException : public Exception {
 public:
  using Exception::Exception;
};

// The cipher or the key derivation refused its input (bad padding, key size, IV).
class CryptographicException : public Exception {
 public:
  using Exception::Exception;
};

// A read past the end of the data.
class EndOfStreamException : public Exception {
 public:
  explicit EndOfStreamException(std::string message = "Unable to read beyond the end of the stream.");
};

// Bytes that no writer of the format produces (a negative length, invalid flags).
class InvalidDataException : public Exception {
 public:
  using Exception::Exception;
};

// A class name that no saveable class answers to.
class TypeLoadException : public Exception {
 public:
  using Exception::Exception;
};

// A saveable class that is not of the type the reader asked for.
class InvalidCastException : public Exception {
 public:
  using Exception::Exception;
};

// An index outside the table it points into.
class IndexOutOfRangeException : public Exception {
 public:
  explicit IndexOutOfRangeException(std::string message = "Index was outside the bounds of the array.");
};

// Use of a stream after it was closed.
class ObjectDisposedException : public Exception {
 public:
  using Exception::Exception;
};

namespace Serialization {

// The library's own error, raised by the storage file and the collection serializers,
// usually around the failure that caused it.
class SerializationException : public Exception {
 public:
  SerializationException();
  explicit SerializationException(std::string message);
  SerializationException(std::string message, std::exception_ptr innerException);
};

}  // namespace Serialization

}  // namespace Tesselin::Bramblet::SaveGame
