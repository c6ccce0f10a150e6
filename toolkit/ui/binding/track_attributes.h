/// The attributes by which a view's description binds its widget fields to a view model:
///
///     type.Field("volume", &Options::volume)
///         .With(TrackValueAttribute("volume"))
///         .With(TrackModeAttribute(TrackMode::TwoWay));
#pragma once

#include <string_view>

#include "toolkit/ui/binding/boxed.h"
#include "toolkit/ui/binding/value_tracker.h"

namespace BrumelToolkit::ObservableTemplates {

enum class TrackType { None = 0, Value = 1, List = 2, Template = 3 };

/// A field carries at most one.
class TrackAttribute : public Attribute {
 public:
  /// The name of a field of the view model.
  std::string trackingTarget;

  virtual TrackType GetTrackType() const = 0;

 protected:
  /// Of a dotted path, only the last name counts.
  explicit TrackAttribute(std::string_view target) {
    const auto dot = target.rfind('.');
    trackingTarget = dot != target.npos && dot > 0 ? target.substr(dot + 1) : target;
  }
};

template <TrackType kType>
class TrackAttributeOf final : public TrackAttribute {
 public:
  TrackAttributeOf()
    requires(kType == TrackType::Template)
      : TrackAttribute("") {}
  explicit TrackAttributeOf(std::string_view target) : TrackAttribute(target) {}

  TrackType GetTrackType() const override { return kType; }
};

/// On a widget.
using TrackValueAttribute = TrackAttributeOf<TrackType::Value>;
/// On a container of widgets.
using TrackListAttribute = TrackAttributeOf<TrackType::List>;
/// On a nested structure of widgets; without a target, on a class of such structures.
using TrackTemplateAttribute = TrackAttributeOf<TrackType::Template>;

struct TrackModeAttribute final : Attribute {
  explicit TrackModeAttribute(TrackMode mode) : trackMode(mode) {}

  TrackMode trackMode;
};

struct FeedArgAttribute final : Attribute {
  explicit FeedArgAttribute(Boxed value) : arg(std::move(value)) {}

  Boxed arg;
};

/// Brings its own mode and argument: the two attributes above do not count beside it.
struct UseWrapperAttribute final : Attribute {
  explicit UseWrapperAttribute(const Type& type, TrackMode mode = TrackMode::ObservedToTracker,
                               Boxed value = {})
      : trackMode(mode), arg(std::move(value)), wrapperType(&type) {}

  TrackMode trackMode;
  Boxed arg;
  const Type* wrapperType;
};

}  // namespace BrumelToolkit::ObservableTemplates
