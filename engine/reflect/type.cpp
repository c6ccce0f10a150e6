/*
 * Answers questions about described types: upcasts, members, interfaces, construction and lookup
 * by name. A `Type` enters the registry's `made` table as it is constructed, where `Reflected::Of`
 * finds the description of a polymorphic object, while names resolve only after `RegisterType`. A
 * type copies its base's member list on construction, so the base must be complete by then;
 * `TypeOf` sees to that by making the base while it gathers the derived class's data.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <boost/core/demangle.hpp>

#include "engine/reflect/member.h"

namespace Engine {
namespace {

struct Registry {
  std::unordered_map<std::type_index, const Type*> made;
  std::vector<const Type*> registered;
  std::map<std::string, const Type*, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains `from` cannot loop
  // forever.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string DottedName(const std::type_info& info, bool isGenericDefinition) {
  std::string name = boost::core::demangle(info.name());
  if (isGenericDefinition) {  // The template's name is the argument of its tag.
    const auto start = name.find('<') + 1;
    // Keeps what lies between the first `<` and the last character: `Tag<A::B>` has start 4 and
    // length 9 - 4 - 1 = 4, giving `A::B`.
    name = name.substr(start, name.size() - start - 1);
  }
  // This goes first, because the later replacements would alter the spelling it searches for.
  ReplaceAll(name, boost::core::demangle(typeid(std::string).name()), "string");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, " >", ">");
  ReplaceAll(name, "::", ".");
  return name;
}

// Only a dot outside angle brackets starts a new name: `A.List<B.C>` gives `List<B.C>`.
std::string ShortNameOf(const std::string& fullName) {
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    depth += (fullName[i] == '<') - (fullName[i] == '>');
    if (fullName[i] == '.' && depth == 0) start = i + 1;
  }
  return fullName.substr(start);
}

// Searches depth first, the base before the interfaces, and adjusts the address at each step,
// since a base subobject may lie at an offset. Null means that `to` was not reached.
void* Upcast(void* address, const Type& from, const Type& to) {
  if (from == to) return address;
  const Detail::TypeData& data = from.Data();
  if (data.base.type != nullptr) {
    if (void* found = Upcast(data.base.apply(address), *data.base.type, to)) return found;
  }
  for (const Detail::Upcast& step : data.interfaces) {
    if (void* found = Upcast(step.apply(address), *step.type, to)) return found;
  }
  return nullptr;
}

}  // namespace

void* Reflected::As(const Type& type) const {
  return _address != nullptr ? Upcast(_address, *_type, type) : nullptr;
}

Reflected Reflected::OwnedBy(std::shared_ptr<void> owner) const {
  return _owner || _address == nullptr ? *this : Reflected(_address, *_type, std::move(owner));
}

std::optional<std::vector<Reflected>> Reflected::Elements() const {
  if (_address == nullptr || _type->Data().elements == nullptr) return std::nullopt;
  return _type->Data().elements(_address);
}

Type::Type(const std::type_info& info, Detail::TypeData data)
    : _fullName(DottedName(info, data.isGenericDefinition)), _data(std::move(data)) {
  _name = ShortNameOf(_fullName);
  if (Base() != nullptr) _members = Base()->_members;
  for (const auto& member : _data.members) {
    member->_declaringType = this;
    _members.push_back(member.get());
  }
  TheRegistry().made.emplace(info, this);
}

std::vector<const Type*> Type::Interfaces() const {
  std::vector<const Type*> all;
  const auto add = [&all](const Type* type) {
    if (std::ranges::find(all, type) == all.end()) all.push_back(type);
  };
  for (const Detail::Upcast& own : _data.interfaces) {
    // An interface's own bases count as interfaces too.
    for (const Type* type = own.type; type != nullptr; type = type->Base()) add(type);
    std::ranges::for_each(own.type->Interfaces(), add);
  }
  if (Base() != nullptr) std::ranges::for_each(Base()->Interfaces(), add);
  return all;
}

bool Type::Is(const Type& other) const {
  return *this == other || (Base() != nullptr && Base()->Is(other)) ||
         std::ranges::any_of(_data.interfaces, [&](auto& own) { return own.type->Is(other); });
}

const Member* Type::FindMember(std::string_view name) const {
  // Searching from the back finds a derived member before a base's of the same name.
  const auto found = std::find_if(_members.rbegin(), _members.rend(),
                                  [name](const Member* member) { return member->Name() == name; });
  return found != _members.rend() ? *found : nullptr;
}

Reflected Type::Construct(std::span<const std::any> arguments) const {
  // Tried in order; an empty view means that the arguments did not fit.
  for (const Detail::Constructor constructor : _data.constructors) {
    if (Reflected made = constructor(arguments)) return made;
  }
  throw std::invalid_argument("No constructor of " + _fullName + " takes these arguments");
}

std::string FullNameOf(const std::type_info& info) { return DottedName(info, false); }

void RegisterType(const Type& type) {
  Registry& registry = TheRegistry();
  if (std::ranges::find(registry.registered, &type) != registry.registered.end()) return;
  registry.registered.push_back(&type);
  // A full name replaces whatever held that key, but a short name keeps its first holder: after
  // `A.Page` and `B.Page`, `Page` finds `A.Page`.
  registry.byName[type.FullName()] = &type;
  registry.byName.emplace(type.Name(), &type);
}

const std::vector<const Type*>& RegisteredTypes() { return TheRegistry().registered; }

const Type* FindType(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found != TheRegistry().byName.end() ? found->second : nullptr;
}

void Detail::RequireBase(const TypeData& data, const std::type_info& info) {
  if (data.base.type != nullptr) return;
  throw std::logic_error("The description of " + FullNameOf(info) + " names no base class");
}

// Only looks up and makes nothing, so a class whose `TypeOf` has not run yet gives null.
const Type* Detail::MadeType(const std::type_info& info) {
  const auto found = TheRegistry().made.find(info);
  return found != TheRegistry().made.end() ? found->second : nullptr;
}

}  // namespace Engine
