/// Diagnostics in four categories, each of which the scene switches on or off.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta {

// The static functions serve callers that hold no reference: each passes its member counterpart to
// `Forward`, which looks up the component, and the member then tests its own switch.
class GameLog final : public Component {
 public:
  static void Describe(TypeBuilder<GameLog>& type);

  static Ref<GameLog> Instance();

  /// These go to the scene's log component. Without one the message is dropped.
  static void ProcedureInfo(std::string_view msg) { Forward(&GameLog::LogProcedureInfo, msg); }
  static void ModelInfo(std::string_view msg) { Forward(&GameLog::LogDataModelInfo, msg); }
  static void DataDriverInfo(std::string_view msg) { Forward(&GameLog::LogDataDriverInfo, msg); }
  static void ConnectionInfo(std::string_view msg) { Forward(&GameLog::LogConnectionInfo, msg); }

  /// The last six characters.
  static std::string ToShortGuid(std::string_view guid);

  /// "Array(3)[1, 2, 3]".
  template <class Sequence>
  static std::string LogArray(const Sequence& sequence) {
    std::string items;
    int count = 0;
    // `count++` is tested before it grows, so the first item gets no separator and the loop ends
    // with the number of items. An empty sequence gives "Array(0)[]".
    for (const auto& item : sequence) items += fmt::format("{}{}", count++ > 0 ? ", " : "", item);
    return fmt::format("Array({0})[{1}]", count, items);
  }

  void LogProcedureInfo(std::string_view msg) const { WriteIf(procedureInfo, msg); }
  void LogDataModelInfo(std::string_view msg) const { WriteIf(modelInfo, msg); }
  void LogDataDriverInfo(std::string_view msg) const { WriteIf(dataDriverInfo, msg); }
  void LogConnectionInfo(std::string_view msg) const { WriteIf(connectionInfo, msg); }

  // Off by default. `Describe` registers each switch under a string, so a new one has to be added
  // there too.
  bool procedureInfo = false;
  bool modelInfo = false;
  bool dataDriverInfo = false;
  bool connectionInfo = false;

 private:
  // Taking the member function as a pointer keeps the lookup and its null test in one place for
  // the four categories.
  static void Forward(void (GameLog::*write)(std::string_view) const, std::string_view msg);
  static void WriteIf(bool isOn, std::string_view msg);

  void OnWake() override;
};

}  // namespace Ovanta
