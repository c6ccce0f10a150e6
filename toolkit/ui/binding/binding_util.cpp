#include "toolkit/ui/binding/binding_util.h"

#include "toolkit/ui/binding/observable_lists.h"

namespace BrumelToolkit::ObservableTemplates::Util {

using namespace Utils::ReflectionUtil;

namespace {

std::vector<Ref<ITemplateSource>> ProvidersOf(const Ref<Trackable>& source) {
  if (const auto object = source.As<SceneObject>()) return object->GetComponents<ITemplateSource>();
  if (const auto provider = source.As<ITemplateSource>()) return {provider};
  return {};
}

IObservable& RequireElement(const Reflected& templateField) {
  auto* element = templateField.As<IObservable>();
  if (element == nullptr) throw InvalidObserveValueException("Invalid Observable value");
  return *element;
}

}  // namespace

std::string TextForm(const Reflected& value) {
  if (const auto* object = value.As<Object>()) return object->ToString();
  return value ? value.GetType()->FullName() : "";
}

TrackerHandle CreateTracker(const Type& trackerType, TrackMode mode, const Reflected& source) {
  const std::array<std::any, 2> arguments{mode, Ref<Object>(source.As<Object>())};
  return trackerType.Construct(arguments).Share<ITracker>();
}

TrackerHandle CreateTracker(const UseWrapperAttribute& attribute, const Reflected& source) {
  return CreateTracker(*attribute.wrapperType, attribute.trackMode, source);
}

BindingPtr CreateBinding(const Reflected& templateField, const TrackerHandle& tracker) {
  return RequireElement(templateField).CreateBinding(tracker);
}

BindingPtr CreateBinding(const Type& observeType, const Reflected& templateField,
                         const TrackerHandle& tracker) {
  if (RequireElement(templateField).ValueType() != observeType) {
    throw TypeMismatchException(TextForm(templateField), "an element of " + observeType.Name());
  }
  return CreateBinding(templateField, tracker);
}

std::vector<Reflected> RequireElements(const Reflected& sequence, const std::string& name) {
  if (const auto* list = sequence.As<ObservableCollection>()) return list->Elements();
  auto elements = sequence.Elements();
  if (!elements) throw TypeMismatchException(name, "a sequence");
  return std::move(*elements);
}

ObservableTemplate& RequireTemplate(const Reflected& value, const std::string& name) {
  auto* viewModel = value.As<ObservableTemplate>();
  if (viewModel == nullptr) throw TypeMismatchException(name, "a view model");
  return *viewModel;
}

void InitializeTemplateField(ObservableTemplate& source) {
  const Reflected viewModel = Reflected::Of(source);
  for (const Member* field : GetMembers(*viewModel.GetType(), MemberKind::Field, kPublicMembers)) {
    if (!IsSubclassOf(&field->DeclaredType(), GenericTypeOf<IObservableElement>())) continue;
    if (Reflected element = field->View(viewModel)) source.AddField(field->Name(), element);
  }
}

std::optional<Reflected> SearchTemplateField(const Reflected& viewModel, std::string_view valueName,
                                             BindingFlags flags) {
  if (!viewModel) throw std::invalid_argument("Missing argument: template");
  const Member* field = viewModel.GetType()->FindMember(valueName);
  if (field == nullptr || field->Kind() != MemberKind::Field || !flags.Selects(*field)) {
    return std::nullopt;
  }
  return field->View(viewModel);
}

bool IsTemplateProvider(const Ref<Trackable>& source) { return !ProvidersOf(source).empty(); }

const Type* GetTemplateType(const Ref<Trackable>& source) {
  const auto providers = ProvidersOf(source);
  return providers.empty() ? nullptr : &providers.front()->TemplateType();
}

std::vector<std::shared_ptr<ObservableTemplate>> GetTemplatesByProvider(
    const Ref<Trackable>& source) {
  std::vector<std::shared_ptr<ObservableTemplate>> viewModels;
  for (const auto& provider : ProvidersOf(source)) {
    if (auto viewModel = provider->UntypedTemplate()) viewModels.push_back(std::move(viewModel));
  }
  return viewModels;
}

Ref<SceneObject> FindTemplateProviderSourceInParent(const SceneObject& object) {
  for (const Transform* at = object.GetTransform().Parent();
       at != nullptr && at->Parent() != nullptr; at = at->Parent()) {
    if (IsTemplateProvider(at->GetSceneObject())) return at->GetSceneObject();
  }
  return nullptr;
}

}  // namespace BrumelToolkit::ObservableTemplates::Util
