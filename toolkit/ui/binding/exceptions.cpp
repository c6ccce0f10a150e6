#include "toolkit/ui/binding/exceptions.h"

#include "engine/reflect/member.h"
#include "toolkit/ui/binding/binding_util.h"

namespace BrumelToolkit::ObservableTemplates {

CreateTrackerException::CreateTrackerException(const std::string& name)
    : runtime_error("There is no valid function to create a tracker for (" + name + ")") {}

CreateTrackerException::CreateTrackerException(const Member& field)
    : CreateTrackerException(field.Name()) {}

InvalidObserveValueException InvalidObserveValueException::NotCollection(
    const std::string& valueName) {
  return InvalidObserveValueException("The observe value(" + valueName +
                                      ") is not ObservableCollection");
}

InvalidTrackerException InvalidTrackerException::NotFound(const std::string& widget) {
  return InvalidTrackerException("Not found valid tracker for " + widget);
}

InvalidTrackerException InvalidTrackerException::InterfaceNotDefined(const ITracker& tracker,
                                                                     const Type& valueType) {
  return InvalidTrackerException("The tracker(" + Util::TextForm(Reflected::Of(tracker)) +
                                 ") is not defined IValueTracker<" + valueType.FullName() + ">");
}

InvalidTrackerException InvalidTrackerException::ObserveListOutOfRange(
    const std::string& fieldName, const std::string& observeListName) {
  return InvalidTrackerException("The list of field(" + fieldName +
                                 ") is larger size than observable list(" + observeListName + ")");
}

ObservableValueNotFoundException::ObservableValueNotFoundException(const std::string& valueName)
    : runtime_error("There is no such value names (" + valueName + ")") {}

ObservableValueNotFoundException::ObservableValueNotFoundException(const std::string& fieldName,
                                                                   const std::string& valueName)
    : runtime_error("There is no such value names (" + valueName + ") observe by " + fieldName) {}

ObservableValueNotFoundException::ObservableValueNotFoundException(const Member& field,
                                                                   const std::string& valueName)
    : ObservableValueNotFoundException(field.Name(), valueName) {}

TypeMismatchException::TypeMismatchException(const std::string& what, const std::string& expected)
    : runtime_error("Type mismatch: " + what + " is not " + expected) {}

}  // namespace BrumelToolkit::ObservableTemplates
