/*
 * Builds a template in two passes. `Apply` walks the JSON, follows includes, makes the objects and
 * components and sets the object properties at once, while each component's JSON is queued in
 * `_fields`. `Read` then loads the queue in order, when the whole tree stands. A `Source` travels
 * with each node, so that errors name the right file and references start from that file's own
 * root.
 */
#include "engine/assets/template_builder.h"

#include <cctype>
#include <map>

#include <fmt/core.h>

#include "engine/assets/asset_context.h"
#include "engine/assets/json_assets.h"
#include "engine/assets/rect_notation.h"
#include "engine/assets/resources.h"
#include "engine/reflect/codec.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// Files that include each other are caught by depth, not by comparing paths: sixteen nested
// inclusions pass and the next one throws.
constexpr int kDeepestInclusion = 16;

/// An error that names its file and object already.
struct LocatedError : AssetError {
  using AssetError::AssetError;
};

/// The file that a piece of JSON stands in.
struct Source {
  std::string path;
  // In an included file this is the object that includes it, not the top of the whole tree.
  SceneObject* root = nullptr;
  int inclusionDepth = 0;
};

std::string PathOf(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return (parent != nullptr ? PathOf(*parent) + "/" : "") + transform.Name();
}

// Calls nest as `Apply` descends. The innermost one words the error, and the outer ones pass it on
// as it is.
template <class Action>
void Locate(const Source& source, const SceneObject& object, Action action) {
  try {
    action();
  } catch (const LocatedError&) {
    throw;
  } catch (const std::exception& error) {
    throw LocatedError(fmt::format("{}.json, object {}: {}", source.path,
                                   PathOf(object.GetTransform()), error.what()));
  }
}

// What `LoadValue` leaves alone keeps the value passed in: the present one for a position, ones
// for a scale.
template <class T>
T ReadOver(T value, const JsonReader& json) {
  LoadValue(value, json);
  return value;
}

/// Makes every object and component first and reads the fields after, so that a field can refer to
/// anything in the tree.
class Builder {
 public:
  SceneObject& Build(const std::string& path, std::shared_ptr<const Json> document) {
    const JsonReader json(*document);
    // The reader is made before this because `document` is null after the move. The JSON itself
    // stays where it is.
    _documents[path] = std::move(document);
    // The root is named after the last part of the path: "ui/menu" gives "menu". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is taken.
    SceneObject& root =
        Scene::Instance().CreateTemplateRoot(path.substr(path.rfind('/') + 1), IsRect(json));
    try {
      Apply(json, root, {path, &root});
      for (const Fields& fields : _fields) Read(fields);
    } catch (...) {
      // A failure in either pass destroys the partly built tree before the error goes on.
      DestroyImmediate(root);
      throw;
    }
    return root;
  }

 private:
  struct Fields {
    Component* component;
    JsonReader json;
    Source source;
  };

  // `IsRect` and `Include` ask for the same files, and the second request finds the document
  // already parsed.
  const Json* Document(const std::string& path) {
    auto& document = _documents[path];
    if (!document) document = ReadJsonAsset(path);
    return document.get();
  }

  /// Leaves what is wrong with the node for `Apply` to report.
  bool IsRect(const JsonReader& node, int depth = 0) {
    // The depth limit also ends a circle of includes here; `Include` then reports it.
    if (!node.IsObject() || depth > kDeepestInclusion) return false;
    if (node.Find("rect")) return true;
    const auto include = node.Find("include");
    const Json* included = include && include->IsString() ? Document(include->String()) : nullptr;
    return included != nullptr && IsRect(JsonReader(*included), depth + 1);
  }

  void Apply(const JsonReader& node, SceneObject& object, const Source& source) {
    Locate(source, object, [&] {
      // The include goes first, wherever it stands in the node, so that the node's own keys change
      // what the included file made.
      if (const auto include = node.Find("include")) Include(include->String(), object, source);
      for (const auto& [key, value] : node.Members()) {
        if (key == "children") {
          for (const auto& [name, child] : value.Members()) {
            // `Child` runs before the child's own `Locate`, so an error in making a child names
            // the parent.
            Apply(child, Child(object, name, child), source);
          }
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
          // A capital first letter marks a component type, such as "AudioSource". The cast is
          // needed because `std::isupper` is undefined for negative values.
          AddComponents(RequireType(key), value, object, source);
        } else if (key != "include") {
          SetProperty(key, value, object);
        }
      }
    });
  }

  void Include(const std::string& path, SceneObject& object, const Source& source) {
    const Json* included = Document(path);
    if (included == nullptr) throw JsonError("there is no template \"" + path + "\"");
    if (source.inclusionDepth == kDeepestInclusion) throw JsonError(path + " includes itself");
    // The included root is applied to the including object itself and adds no level to the tree.
    Apply(JsonReader(*included), object, {path, &object, source.inclusionDepth + 1});
  }

  /// A child that an included template has made, or else a new one.
  SceneObject& Child(SceneObject& parent, std::string_view name, const JsonReader& node) {
    Transform& transform = parent.GetTransform();
    // An object found here keeps the kind of transform it was made with. A name with a slash can
    // reach an existing object but never makes one.
    if (const Ref<Transform> existing = transform.Find(name)) return existing->GetSceneObject();
    if (name.find('/') != name.npos) throw JsonError(fmt::format("there is no child {}", name));
    return IsRect(node) ? *SceneObject::CreateRect(std::string(name), transform)
                        : *SceneObject::Create(std::string(name), transform);
  }

  /// The n-th entry changes the n-th component of that type, or adds it; null removes them all.
  void AddComponents(const Type& type, const JsonReader& value, SceneObject& object,
                     const Source& source) {
    std::vector<Ref<Component>> components = object.GetComponents<Component>();
    // Only the exact type counts, so components of a derived type are neither changed nor removed.
    std::erase_if(components,
                  [&](const Ref<Component>& other) { return other->GetType() != type; });
    if (value.IsNull()) {
      // Fields already queued for these components stay in `_fields`; `Read` passes over them.
      for (const Ref<Component>& component : components) DestroyImmediate(component);
      return;
    }
    std::size_t index = 0;
    for (const JsonReader& entry : value.IsArray() ? value.Elements() : std::vector{value}) {
      if (index == components.size()) components.push_back(object.AddComponent(type));
      // With one component present, [a, b] sends a to it and b to a new one. A component can be
      // queued twice, by an included file and then by the including one, whose fields are read
      // later and so win.
      _fields.push_back({components[index++].Get(), entry, source});
    }
  }

  static void SetProperty(std::string_view key, const JsonReader& value, SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "tag") {
      object.SetTag(value.String());
    } else if (key == "position") {
      transform.SetLocalPosition(ReadOver(transform.LocalPosition(), value));
    } else if (key == "rotation") {
      // A lone number turns about the forward axis. A vector is read over zeros, so it does not
      // build on the present rotation.
      transform.SetLocalEulerAngles(value.IsNumber() ? kForward * value.Float()
                                                     : ReadOver(Vector3(), value));
    } else if (key == "scale") {
      transform.SetLocalScale(ReadOver(Vector3(1), value));
    } else if (key == "rect") {
      // This fails when a file gives "rect" to a child that its included template made with a
      // plain transform.
      auto* rect = dynamic_cast<RectTransform*>(&transform);
      if (rect == nullptr) throw JsonError("the included object has no \"rect\"");
      ApplyRectNotation(value, *rect);
    } else {
      throw JsonError(fmt::format("unknown key \"{}\"", key));
    }
  }

  static void Read(const Fields& fields) {
    if (fields.component->IsDestroyed()) return;
    SceneObject& object = fields.component->GetSceneObject();
    AssetContext context(object, *fields.source.root);
    Locate(fields.source, object, [&] {
      // The readers of the first pass carry no context, so the same JSON is wrapped again with one
      // that can resolve references.
      LoadMembers(Reflected::Of(*fields.component), JsonReader(fields.json.Raw(), &context));
    });
  }

  // Keeps the parsed documents until the queued fields have been read.
  std::map<std::string, std::shared_ptr<const Json>> _documents;
  std::vector<Fields> _fields;
};

}  // namespace

// Each template gets a fresh builder, since the queue is not cleared after a build.
SceneObject& BuildTemplate(const std::string& path, std::shared_ptr<const Json> document) {
  return Builder().Build(path, std::move(document));
}

}  // namespace Engine
