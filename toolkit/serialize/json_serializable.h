/// Objects that write themselves into, and read themselves from, one member of a JSON object.
#pragma once

#include <string>

#include "engine/reflect/json.h"

namespace BrumelToolkit::Serialize::Json {

class IJsonFieldNameProvider {
 public:
  virtual ~IJsonFieldNameProvider() = default;
  virtual std::string JsonFieldName() const = 0;
};

class IJsonSerializable : public virtual IJsonFieldNameProvider {
 public:
  virtual Engine::Json ToJson() const = 0;
};

class IJsonDeserializable : public virtual IJsonFieldNameProvider {
 public:
  virtual void FromJson(const Engine::Json& node) = 0;
};

/// Replaces a member of the same name.
void AddObject(Engine::Json& source, const IJsonSerializable& obj);

/// Throws when the member is missing.
void FillJsonData(const Engine::Json& source, IJsonDeserializable& obj);

}  // namespace BrumelToolkit::Serialize::Json
