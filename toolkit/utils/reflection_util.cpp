/*
 * Answers type tests and member queries from the engine's type descriptions. GetMembers does the
 * filtering, by kind and flags, for MemberwiseClone and for the attribute queries in the header.
 */
#include "toolkit/utils/reflection_util.h"

#include "engine/core/object.h"

namespace BrumelToolkit::Utils::ReflectionUtil {

bool BindingFlags::Selects(const Member& member) const {
  return (member.IsPublic() ? includePublic : includeNonPublic) &&
         (member.IsStatic() ? includeStatic : includeInstance);
}

bool IsSubclassOf(const Type* source, const Type& baseType) {
  // The walk begins at the source itself, so a type counts as its own subclass; a null source
  // gives false.
  for (const Type* at = source; at != nullptr && *at != TypeOf<Object>(); at = at->Base()) {
    if ((baseType.IsGenericDefinition() ? at->GenericDefinition() : at) == &baseType) return true;
  }
  return false;
}

Reflected MemberwiseClone(const Reflected& source) {
  if (!source) throw std::invalid_argument("There is nothing to clone");
  Reflected clone = source.GetType()->Construct();
  // The default flags take private fields too, and leave static ones alone.
  for (const Member* field : GetMembers(*source.GetType(), MemberKind::Field, {})) {
    field->Assign(clone, source);
  }
  return clone;
}

std::vector<const Member*> GetMembers(const Type& type, std::optional<MemberKind> kind,
                                      BindingFlags flags) {
  std::vector<const Member*> members;
  for (const Member* member : type.Members()) {
    if ((!kind || member->Kind() == *kind) && flags.Selects(*member)) members.push_back(member);
  }
  return members;
}

}  // namespace BrumelToolkit::Utils::ReflectionUtil
