/*
 * Turns the references written in JSON into objects, assets and event handlers. Resolve follows a
 * path to a scene object; FindObject and Wire start from it and then pick among that object's
 * parts, while LoadAsset fetches an asset by path or builds one from its fields. A reference that
 * finds nothing ends in a JsonError through Fail.
 */
#include "engine/assets/asset_context.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw JsonError(fmt::format(format, std::forward<Args>(args)...));
}

/// The shallowest object of that name at or below `top`.
Transform* FindBelow(Transform& top, std::string_view name) {
  for (std::vector<Transform*> level{&top}; !level.empty();) {
    Transform* found = nullptr;
    std::vector<Transform*> next;
    for (Transform* candidate : level) {
      // The whole level is checked before returning, so two matches at the same depth are an
      // error, while a deeper second match goes unnoticed.
      if (candidate->Name() == name && std::exchange(found, candidate) != nullptr) {
        Fail("several objects are named \"{}\"; write a path", name);
      }
      for (int i = 0; i < candidate->ChildCount(); ++i) next.push_back(&candidate->GetChild(i));
    }
    if (found != nullptr) return found;
    level = std::move(next);
  }
  return nullptr;
}

// Tries ever larger branches, so a match under a near ancestor wins over one further up.
Transform* FindNearest(Transform* from, std::string_view name) {
  for (; from != nullptr; from = from->Parent()) {
    if (Transform* found = FindBelow(*from, name)) return found;
  }
  return nullptr;
}

/// The object itself, then its components.
std::vector<Object*> PartsOf(SceneObject& object) {
  std::vector<Object*> parts{&object};
  for (const auto& component : object.Components()) parts.push_back(component.get());
  return parts;
}

const Member* FindHandler(const Object& object, std::string_view name) {
  const Member* member = object.GetType().FindMember(name);
  return member != nullptr && member->Kind() == MemberKind::Method ? member : nullptr;
}

}  // namespace

const Type& RequireType(std::string_view name) {
  const Type* type = FindType(name);
  if (type == nullptr) Fail("unknown type \"{}\"", name);
  return *type;
}

const Type& AssetTypeOf(const JsonReader& json, const Type& fallback) {
  const auto name = json.Find("asset");
  return name ? RequireType(name->String()) : fallback;
}

SceneObject& AssetContext::Resolve(std::string_view path) const {
  if (path.starts_with('@')) {
    const auto found = Resources::Load<SceneObject>(path.substr(1));
    if (!found) Fail("there is no template \"{}\"", path.substr(1));
    return *found;
  }
  if (!_object) Fail("\"{}\" names an object outside a template", path);

  const bool fromRoot = path.starts_with('/');
  Transform* at = &(fromRoot ? _fileRoot : _object)->GetTransform();
  bool search = !fromRoot;
  // Only the first step of a path without a leading slash searches widely. For "Arm/Hand", Arm is
  // sought with FindNearest and Hand with Find from there. An empty path runs no step and gives
  // the starting object.
  for (std::string_view rest = path.substr(fromRoot ? 1 : 0); !rest.empty(); search = false) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The last step has no slash after it, and min keeps the count within the text.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    if (step == "..") {
      at = at->Parent();
    } else if (step != ".") {
      at = search ? FindNearest(at, step) : at->Find(step).Get();
    }
    if (at == nullptr) Fail("there is no object \"{}\"", path);
  }
  return at->GetSceneObject();
}

Ref<Object> AssetContext::FindObject(std::string_view reference, bool (*fits)(Object&)) {
  const auto colon = reference.find(':');
  // In "Arm:Type" the part after the colon narrows the choice; ":Type" leaves an empty path, which
  // is the object itself.
  const Type& wanted =
      colon == reference.npos ? TypeOf<Object>() : RequireType(reference.substr(colon + 1));
  for (Object* part : PartsOf(Resolve(reference.substr(0, colon)))) {
    if (fits(*part) && part->GetType().Is(wanted)) return part;
  }
  Fail("\"{}\" has no component of the field's type", reference);
}

std::shared_ptr<Object> AssetContext::LoadAsset(const JsonReader& json, const Type& type) {
  if (json.IsString()) {
    auto asset = Resources::Load(json.String(), type);
    if (!asset) Fail("there is no {} at \"{}\"", type.Name(), json.String());
    return asset;
  }
  const Type& actual = AssetTypeOf(json, type);
  // The "asset" key may name a derived class, but not one that the field could not hold.
  if (!actual.Is(type)) Fail("{} is not a {}", actual.Name(), type.Name());
  const Reflected asset = actual.Construct();
  LoadMembers(asset, json);
  return asset.Share<Object>();
}

WiredListener AssetContext::Wire(const JsonReader& json, const std::type_info& argument) {
  const auto option = [&](std::string_view key) {
    return json.IsString() ? std::nullopt : json.Find(key);
  };
  const std::string& name = option("call").value_or(json).String();
  const auto target = option("target");
  const auto given = option("arg");

  // Without a target the search climbs from the object through its parents, and the first handler
  // of that name wins; a given target is tried alone.
  for (Transform* at = &Resolve(target ? target->String() : ".").GetTransform(); at != nullptr;
       at = target ? nullptr : at->Parent()) {
    for (Object* part : PartsOf(at->GetSceneObject())) {
      const Member* handler = FindHandler(*part, name);
      if (handler == nullptr) continue;
      // An argument from the file is read by the handler itself, so the event's type no longer
      // matters.
      if (given) return {part, name, handler->ReadArgument(*given)};
      // A handler that takes nothing fits any event. A mismatch ends the search here instead of
      // going on to the parents.
      if (handler->ValueType() != typeid(void) && handler->ValueType() != argument) {
        Fail("the handler \"{}\" needs an argument that this event does not give", name);
      }
      return {part, name};
    }
  }
  Fail("there is no handler \"{}\"", name);
}

}  // namespace Engine
