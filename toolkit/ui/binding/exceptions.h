/// What goes wrong when widgets are bound to a view model.
#pragma once

#include <stdexcept>
#include <string>

#include "toolkit/prelude.h"

namespace Engine {
class Member;
class Type;
}  // namespace Engine

namespace BrumelToolkit::ObservableTemplates {

class ITracker;

inline namespace Exceptions {

class CreateTrackerException : public std::runtime_error {
 public:
  explicit CreateTrackerException(const std::string& name);
  explicit CreateTrackerException(const Member& field);
};

class InvalidObserveValueException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static InvalidObserveValueException NotCollection(const std::string& valueName);
};

class InvalidTrackerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static InvalidTrackerException NotFound(const std::string& widget);
  static InvalidTrackerException InterfaceNotDefined(const ITracker& tracker,
                                                     const Type& valueType);
  static InvalidTrackerException ObserveListOutOfRange(const std::string& fieldName,
                                                       const std::string& observeListName);
};

class ObservableValueNotFoundException : public std::runtime_error {
 public:
  explicit ObservableValueNotFoundException(const std::string& valueName);
  ObservableValueNotFoundException(const std::string& fieldName, const std::string& valueName);
  ObservableValueNotFoundException(const Member& field, const std::string& valueName);
};

/// A field of a view model is not the kind of thing that is bound to it.
class TypeMismatchException : public std::runtime_error {
 public:
  TypeMismatchException(const std::string& what, const std::string& expected);
};

}  // namespace Exceptions
}  // namespace BrumelToolkit::ObservableTemplates
