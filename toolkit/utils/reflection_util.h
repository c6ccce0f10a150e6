/// Type tests and member queries over the engine's type descriptions. Members come in the order of
/// their description, and carry an attribute also when they carry one derived from it.
#pragma once

#include <map>
#include <stdexcept>

#include "engine/reflect/member.h"
#include "toolkit/collections/lazy_sequence.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Utils::ReflectionUtil {

/// Selects members: one has to match in both pairs. The default is every instance member.
struct BindingFlags {
  bool includePublic = true;
  bool includeNonPublic = true;
  bool includeInstance = true;
  bool includeStatic = false;

  bool Selects(const Member& member) const;
};

inline constexpr BindingFlags kPublicMembers{.includeNonPublic = false, .includeStatic = true};

/// Whether `source` or one of its base classes is `baseType`, or is made from it when that is a
/// `GenericTypeOf`. Interfaces are not followed, and `Object` never matches.
bool IsSubclassOf(const Type* source, const Type& baseType);

/// A new object of the same type with the same described fields. What they point at is shared.
Reflected MemberwiseClone(const Reflected& source);

/// The members that `flags` selects, of one kind or of all.
std::vector<const Member*> GetMembers(const Type& type, std::optional<MemberKind> kind,
                                      BindingFlags flags);

/// The public members, static ones included, that carry a `TAttribute`.
template <class TAttribute>
std::vector<const Member*> GetAllMemberByAttribute(const Type& type,
                                                   std::optional<MemberKind> kind = {}) {
  auto members = GetMembers(type, kind, kPublicMembers);
  std::erase_if(members, [](const Member* member) {
    return member->Attributes().Find<TAttribute>() == nullptr;
  });
  return members;
}

template <class TAttribute>
std::vector<const Member*> GetAllFieldsByAttribute(const Type& type) {
  return GetAllMemberByAttribute<TAttribute>(type, MemberKind::Field);
}

template <class TAttribute>
std::vector<const Member*> GetAllPropertiesByAttribute(const Type& type) {
  return GetAllMemberByAttribute<TAttribute>(type, MemberKind::Property);
}

template <class TAttribute>
std::vector<const Member*> GetAllMethodByAttribute(const Type& type) {
  return GetAllMemberByAttribute<TAttribute>(type, MemberKind::Method);
}

/// The instance fields of every visibility that carry any, each with all of its own.
template <class TAttribute>
auto GetAllFieldsAndGroupAttributes(const Type& type) {
  std::map<const Member*, std::vector<const TAttribute*>> groups;
  for (const Member* field : GetMembers(type, MemberKind::Field, {})) {
    auto attributes = field->Attributes().All<TAttribute>();
    if (!attributes.empty()) groups.emplace(field, std::move(attributes));
  }
  return groups;
}

/// Each field with its one attribute. The walk throws when it reaches a field that has several.
template <class TAttribute>
auto GetAllFieldsWithAttribute(const Type& type, BindingFlags flags = {}) {
  using Pair = std::pair<const Member*, const TAttribute*>;
  return Collections::LazySequence<Pair>([&type, flags](const auto& yield) {
    for (const Member* field : GetMembers(type, MemberKind::Field, flags)) {
      const auto attributes = field->Attributes().All<TAttribute>();
      if (attributes.size() > 1) {
        throw std::logic_error("Ambiguous match: " + field->Name() + " has several attributes");
      }
      if (!attributes.empty()) yield(Pair(field, attributes.front()));
    }
  });
}

}  // namespace BrumelToolkit::Utils::ReflectionUtil
