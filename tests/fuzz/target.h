/// What a fuzzer attacks. Bad input may be refused with an exception or a line in the log; a crash,
/// a sanitizer's report, a hang or a huge allocation is a finding.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovanta::Fuzz {

class ITarget {
 public:
  virtual ~ITarget() = default;

  /// Sound inputs to start from, which `Run` accepts without a word.
  virtual std::vector<std::string> Seeds() = 0;
  virtual void Run(std::string_view input) = 0;
};

/// From received bytes to the world's data and its views.
std::unique_ptr<ITarget> MakeWireTarget();
/// From a body's JSON, designed or a robot's, to a body that swims.
std::unique_ptr<ITarget> MakeBodyTarget();
/// The binary form of a configuration table.
std::unique_ptr<ITarget> MakeTableTarget();

}  // namespace Ovanta::Fuzz
