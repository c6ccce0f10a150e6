/// The progress of several pieces of work as one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace BrumelToolkit::ProgressGroup {

class IProgressProvider {
 public:
  virtual ~IProgressProvider() = default;

  virtual int ProgressMin() const = 0;
  virtual int ProgressMax() const = 0;
  virtual int ProgressCurrent() const = 0;
};

/// Each figure is the sum of the providers' figures at that moment; an overflow throws.
class ProgressSequence final : public IProgressProvider {
 public:
  using Providers = std::vector<std::shared_ptr<IProgressProvider>>;

  /// `providers` is asked anew at every read.
  explicit ProgressSequence(std::function<Providers()> providers)
      : _providers(std::move(providers)) {}
  explicit ProgressSequence(Providers providers) : _providers([providers] { return providers; }) {}

  int ProgressMin() const override { return Sum(&IProgressProvider::ProgressMin); }
  int ProgressMax() const override { return Sum(&IProgressProvider::ProgressMax); }
  int ProgressCurrent() const override { return Sum(&IProgressProvider::ProgressCurrent); }

  /// 0 at the start and 1 at the end, unclamped; not a number for an empty range.
  float ProgressPercent() const;

 private:
  int Sum(int (IProgressProvider::*figure)() const) const;

  std::function<Providers()> _providers;
};

}  // namespace BrumelToolkit::ProgressGroup
