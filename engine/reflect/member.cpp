/*
 * Reads, writes, calls, loads, saves and copies members whose types are known only at run time. A
 * `Member` joins `_ops`, which handles values of its type, with `_access`, which reaches them in
 * an owner: in place where there is an address, else through a temporary value and `Set`.
 * `LoadMembers`, `SaveMembers` and `CopyMembers` apply this to the stored members of a value and
 * run its type's callbacks before or after.
 */
#include "engine/reflect/member.h"

#include "engine/core/event.h"

namespace Engine {
namespace {

void Notify(const Reflected& value, void (*Detail::TypeData::*callback)(void*)) {
  const Type& type = *value.GetType();
  if (const auto call = type.Data().*callback) call(value.As(type));
}

}  // namespace

// The fallback for an access that does not override it, so that writing such a member fails
// loudly.
void Detail::Access::Set(void*, const void*) const {
  throw std::invalid_argument("The member cannot be set");
}

Member::Member(MemberKind kind, std::string_view name, const Detail::ValueOps* ops,
               std::unique_ptr<Detail::Access> access, bool isStatic)
    : _kind(kind),
      _name(name),
      _ops(ops),
      _access(std::move(access)),
      _isPublic(kind != MemberKind::Field),
      _isStatic(isStatic) {}

void* Member::Self(const Reflected& owner) const {
  // Null when the owner is not of the declaring type. Only static members may go on with that.
  void* self = owner.As(*_declaringType);
  if (self == nullptr && !_isStatic) {
    throw std::invalid_argument(_name + " needs an object of type " + _declaringType->FullName());
  }
  return self;
}

void Member::RequireType(const std::type_info& type) const {
  if (_kind == MemberKind::Method || type != ValueType()) {
    throw std::invalid_argument(_declaringType->Name() + "." + _name + " is of another type");
  }
}

Reflected Member::View(const Reflected& owner) const {
  void* self = Self(owner);
  void* address = _access->Address(self);
  return address != nullptr ? _ops->view(address) : _access->View(self);
}

std::shared_ptr<void> Member::Read(const Reflected& owner, const std::type_info& type) const {
  RequireType(type);
  void* self = Self(owner);
  // A shared pointer that owns nothing: it leads into the owner, and is good only while the owner
  // lives.
  if (void* address = _access->Address(self)) return {std::shared_ptr<void>(), address};
  return _access->Get(self);
}

void Member::Write(const Reflected& owner, const std::type_info& type, const void* value) const {
  RequireType(type);
  void* self = Self(owner);
  void* address = _access->Address(self);
  if (address != nullptr && _ops->assign != nullptr) {
    _ops->assign(address, value);
  } else {
    _access->Set(self, value);
  }
}

void Member::Invoke(const Reflected& owner, std::span<const std::any> arguments) const {
  const void* argument = arguments.empty() ? nullptr : _access->Unbox(arguments.front());
  // For a method, `_ops` describes its parameter and is null when it takes none, so such a method
  // can be called whatever the event passes. Only the first argument is looked at.
  if (_kind != MemberKind::Method || (_ops != nullptr && argument == nullptr)) {
    throw std::invalid_argument(_name + " cannot be called with these arguments");
  }
  _access->Set(Self(owner), argument);
}

std::any Member::ReadArgument(const JsonReader& json) const {
  if (_ops == nullptr || _ops->load == nullptr) throw JsonError(_name + " takes no such argument");
  const auto value = _ops->create();
  _ops->load(value.get(), json);
  return _access->Box(value.get());
}

std::any Member::CopyArgument(const std::any& argument, const IRemap& remap) const {
  // Stays empty, which tells `WiredListener::Invoke` to pass on the event's own arguments.
  if (!argument.has_value()) return {};
  const auto value = _ops->create();
  _ops->copy(value.get(), const_cast<void*>(_access->Unbox(argument)), remap);
  return _access->Box(value.get());
}

void Member::Load(const Reflected& owner, const JsonReader& json) const {
  // Loading starts from the present value, so partial JSON keeps the rest: a vector property at
  // (1, 2, 3) given {"y": 5} is set to (1, 5, 3). A property must go back through `Set`, as the
  // loaded value may be a temporary.
  const auto value = Read(owner, ValueType());
  _ops->load(value.get(), json);
  if (_kind == MemberKind::Property) _access->Set(Self(owner), value.get());
}

void Member::Save(const Reflected& owner, const JsonWriter& json) const {
  _ops->save(Read(owner, ValueType()).get(), json);
}

void Member::Copy(const Reflected& to, const Reflected& from, const IRemap& remap) const {
  void* source = Self(from);
  void* target = Self(to);
  if (_kind == MemberKind::Field) {
    _ops->copy(_access->Address(target), _access->Address(source), remap);
  } else {
    // Built apart from both owners, so the setter receives a value whose references are already
    // remapped.
    const auto value = _ops->create();
    _ops->copy(value.get(), _access->Get(source).get(), remap);
    _access->Set(target, value.get());
  }
}

// Takes no remap, so references keep naming the same objects, unlike in `Copy`.
void Member::Assign(const Reflected& to, const Reflected& from) const {
  Write(to, ValueType(), Read(from, ValueType()).get());
}

void LoadMembers(const Reflected& value, const JsonReader& json) {
  const Type& type = *value.GetType();
  for (const auto& [key, field] : json.Members()) {
    const Member* member = type.FindMember(key);
    if (member == nullptr || !member->IsStored()) {
      // An unknown key is an error only in an asset, where "asset" itself is let through; without
      // a context it is skipped.
      if (json.Context() == nullptr || key == "asset") continue;
      throw JsonError(type.Name() + " has no field \"" + std::string(key) + "\"");
    }
    try {
      member->Load(value, field);
    } catch (const JsonError& error) {
      // Each level puts its name in front, giving a path such as "items: size: expected a number,
      // found string".
      throw JsonError(member->Name() + ": " + error.what());
    }
  }
  Notify(value, &Detail::TypeData::afterLoad);
}

void SaveMembers(const Reflected& value, const JsonWriter& json) {
  Notify(value, &Detail::TypeData::beforeSave);
  json.BeginObject();
  for (const Member* member : value.GetType()->Members()) {
    // `Add` creates the key before the member is saved, so one that writes nothing, such as an
    // empty optional, appears as null.
    if (member->IsStored()) member->Save(value, json.Add(member->Name()));
  }
}

// Acts like a save followed by a load, callbacks included, so the source may change too. Members
// come from the source's type, which the target must share or derive from.
void CopyMembers(const Reflected& to, const Reflected& from, const IRemap& remap) {
  Notify(from, &Detail::TypeData::beforeSave);
  for (const Member* member : from.GetType()->Members()) {
    if (member->IsStored()) member->Copy(to, from, remap);
  }
  Notify(to, &Detail::TypeData::afterLoad);
}

void WiredListener::Invoke(std::span<const std::any> eventArguments) const {
  const Reflected owner = Reflected::Of(target);
  if (!owner) return;
  // An argument fixed in the listener replaces those of the event.
  owner.GetType()->FindMember(handler)->Invoke(
      owner, argument.has_value() ? std::span(&argument, 1) : eventArguments);
}

}  // namespace Engine
