/*
 * Builds the table of components that a layout can name and answers lookups in it. The constructor
 * runs one function for each family of components and then registers Animator. Each Add makes a
 * fresh entry in types_ and hands back a builder, whose chained calls store a function under an
 * attribute's name; text is parsed and a component changed only when that function is called
 * later. Imply fills a second map, implied_, from attribute to tag, and ImpliedBy follows it
 * through Find to the same entries.
 */
#include "engine/ui/LayoutTypes.h"

#include "engine/anim/Animator.h"
#include "engine/system/Parse.h"
#include "engine/ui/BookView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FormCanvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageFlipper.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/video/SubtitleDisplay.h"
#include "engine/video/VideoDisplay.h"

namespace reelpath {
namespace {

// Serves the "fit" of both Image and VideoDisplay, so the two setters must take the same enum.
const Choices<Image::Fit> kFits = {
    {"stretch", Image::Fit::Stretch}, {"contain", Image::Fit::Contain}, {"cover", Image::Fit::Cover}};

// The setters belong to Graphic, so T must derive from it. The builder holds only a reference to
// its LayoutType, so the copy passed here still fills the same entry. The plain auto return makes
// another copy; a returned reference would point at the parameter, which is gone after the call.
template <class T>
auto WithGraphic(LayoutTypeBuilder<T> type) {
    return type.Attribute("color", &Graphic::SetColor)
        .Attribute("hitTarget", &Graphic::SetHitTarget)
        .Attribute("material", &Graphic::SetMaterial);
}

// T must derive from Control. The builder comes back so that the control's own attributes and
// events can be chained after this one.
template <class T>
auto WithControl(LayoutTypeBuilder<T> type) {
    return type.Attribute("interactable", &Control::SetInteractable);
}

template <class T>
auto WithGroup(LayoutTypeBuilder<T> type) {
    return type.Attribute("padding", &LayoutGroup::SetPadding).Attribute("align", &LayoutGroup::SetAlignment);
}

// Rows and columns share these names, but childWidth sets axis 0 and childHeight axis 1. So
// childWidth="fill" gives equal shares in a HorizontalLayout and the whole width to each child in
// a VerticalLayout.
template <class T>
void DescribeLinear(LayoutTypeBuilder<T> type) {
    using enum LinearLayout::ChildSize;
    // The list dies with this function while the stored setters live on; that works because Choice
    // copies it into a vector of its own.
    const Choices<LinearLayout::ChildSize> sizes = {{"own", Own}, {"preferred", Preferred}, {"fill", Fill}};
    WithGroup(type)
        .Attribute("spacing", &LinearLayout::SetSpacing)
        .Choice("childWidth", &LinearLayout::SetChildWidth, sizes)
        .Choice("childHeight", &LinearLayout::SetChildHeight, sizes);
}

}  // namespace

// These calls may stand in any order: their tags are distinct, and an implied tag is looked up
// only when asked for. Adding a tag again empties its entry first, so the later registration
// replaces the earlier one with all its attributes.
LayoutTypes::LayoutTypes() {
    AddCanvasTypes();
    AddGraphicTypes();
    AddControlTypes();
    AddArrangingTypes();
    AddVideoTypes();

    Add<Animator>("Animator")
        .Custom("clips",
                [](Animator& animator, std::string_view names) {
                    // "idle blink" makes two states, idle first and then blink.
                    for (const std::string_view name : SplitWords(names)) animator.AddState(name);
                })
        .Attribute("autoPlay", &Animator::autoPlay)
        .Event("onEvent", &Animator::onEvent);
}

void LayoutTypes::AddCanvasTypes() {
    Add<Camera>("Camera")
        .Choice("projection", &Camera::SetProjection,
                {{"orthographic", Camera::Projection::Orthographic}, {"perspective", Camera::Projection::Perspective}})
        .Attribute("orthographicSize", &Camera::SetOrthographicSize)
        .Attribute("fieldOfView", &Camera::SetFieldOfView)
        .Attribute("cullingMask", &Camera::SetCullingMask)
        .Attribute("depth", &Camera::SetDepth)
        .Attribute("background", &Camera::SetBackground);
    Add<Canvas>("Canvas")
        .Attribute("camera", &Canvas::SetCamera)
        .Attribute("overrideSorting", &Canvas::SetOverrideSorting)
        .Attribute("sortingOrder", &Canvas::SetSortingOrder);
    // The tag is "Form" although the class is FormCanvas. Entries inherit nothing from each other,
    // so the sorting order is listed again here, and "camera" and "overrideSorting" are not
    // attributes of a Form.
    Add<FormCanvas>("Form").Attribute("sortingOrder", &Canvas::SetSortingOrder).Attribute("opaque", &Canvas::SetOpaque);
    Add<CanvasScaler>("CanvasScaler").Attribute("reference", &CanvasScaler::SetReferenceResolution);
    Add<CanvasGroup>("CanvasGroup")
        .Attribute("alpha", &CanvasGroup::SetAlpha)
        .Attribute("blocksPointer", &CanvasGroup::SetBlocksPointer);
    // Each attribute can imply one tag only; a second Imply with the same name would replace the
    // first.
    Imply("alpha", "CanvasGroup");
    Imply("blocksPointer", "CanvasGroup");
    // Only "enabled", which Add gives to every type, can be written on a Mask. Its area and cuts
    // are set from code.
    Add<Mask>("Mask");
}

void LayoutTypes::AddGraphicTypes() {
    WithGraphic(Add<Image>("Image"))
        .Attribute("sprite", &Image::SetSprite)
        .Choice("fit", &Image::SetFit, kFits)
        .Choice("fill", &Image::SetFill,
                {{"left", Image::Fill::FromLeft},
                 {"right", Image::Fill::FromRight},
                 {"bottom", Image::Fill::FromBottom},
                 {"top", Image::Fill::FromTop},
                 {"clockwise", Image::Fill::Clockwise}})
        .Attribute("fillAmount", &Image::SetFillAmount);
    WithGraphic(Add<RawImage>("RawImage"));
    // Does not go through WithGraphic, so "material" is not an attribute of a Label;
    // "fontMaterial" is.
    Add<Label>("Label")
        .Attribute("text", &Label::SetText)
        .Attribute("color", &Label::SetColor)
        .Attribute("hitTarget", &Label::SetHitTarget)
        .Attribute("fontSize", &Label::SetFontSize)
        .Attribute("minFontSize", &Label::SetMinFontSize)
        .Attribute("bold", &Label::SetBold)
        .Attribute("lineSpacing", &Label::SetLineSpacing)
        .Attribute("align", &Label::SetAlignment)
        .Attribute("wrap", &Label::SetWrap)
        .Attribute("markup", &Label::SetMarkup)
        .Attribute("language", &Label::SetLanguage)
        .Attribute("fontMaterial", &Label::SetFontMaterial);
}

void LayoutTypes::AddControlTypes() {
    WithControl(Add<Button>("Button")).Event("onClick", &Button::onClick);
    // Lets any object take an onClick and become a button without naming the component.
    Imply("onClick", "Button");

    Add<PointerRelay>("PointerRelay")
        .Event("onEnter", &PointerRelay::onEnter)
        .Event("onExit", &PointerRelay::onExit)
        .Event("onDown", &PointerRelay::onDown)
        .Event("onUp", &PointerRelay::onUp);
    // These names must match the events registered above, since the attribute is looked up again
    // in the entry that ImpliedBy returns.
    for (const char* event : {"onEnter", "onExit", "onDown", "onUp"}) Imply(event, "PointerRelay");

    // "onChange" is an event of Toggle, Slider, ScrollView and TextInput alike. An implied name
    // leads to a single tag and could not tell them apart, so there is no Imply for it.
    WithControl(Add<Toggle>("Toggle"))
        .Attribute("on", &Toggle::SetOn)
        .Attribute("checkmark", &Toggle::SetCheckmark)
        .Event("onChange", &Toggle::onValueChanged);
    Add<ToggleGroup>("ToggleGroup");
    WithControl(Add<Slider>("Slider"))
        .Attribute("value", &Slider::SetValue)
        .Attribute("fill", &Slider::SetFill)
        .Attribute("handle", &Slider::SetHandle)
        .Event("onChange", &Slider::onValueChanged);
    WithControl(Add<BookView>("BookView"))
        .Attribute("spread", &BookView::SetCurrentSpread)
        .Attribute("shadow", &BookView::SetShadow)
        .Attribute("transparentPages", &BookView::SetTransparentPages)
        .Attribute("paper", &BookView::SetPaperColor)
        .Event("onFlip", &BookView::onFlip);
    Add<PageFlipper>("PageFlipper")
        .Attribute("book", &PageFlipper::SetBook)
        .Attribute("autoStart", &PageFlipper::SetAutoStart);
    // Not passed through WithControl, so it has no "interactable".
    Add<ScrollView>("ScrollView")
        .Attribute("content", &ScrollView::SetContent)
        .Attribute("horizontal", &ScrollView::SetHorizontal)
        .Attribute("vertical", &ScrollView::SetVertical)
        .Choice("movement", &ScrollView::SetMovement,
                {{"unrestricted", ScrollView::Movement::Unrestricted},
                 {"elastic", ScrollView::Movement::Elastic},
                 {"clamped", ScrollView::Movement::Clamped}})
        .Event("onChange", &ScrollView::onValueChanged);
    // The first five attributes are fields that are assigned directly, so no setter runs when a
    // layout fills them in.
    WithControl(Add<TextInput>("TextInput"))
        .Attribute("label", &TextInput::label)
        .Attribute("caret", &TextInput::caret)
        .Attribute("selection", &TextInput::selection)
        .Attribute("placeholder", &TextInput::placeholder)
        .Attribute("highlight", &TextInput::highlight)
        .Attribute("password", &TextInput::SetPassword)
        .Attribute("limit", &TextInput::SetLimit)
        .Event("onChange", &TextInput::onValueChanged)
        .Event("onSubmit", &TextInput::onSubmit);
}

void LayoutTypes::AddArrangingTypes() {
    DescribeLinear(Add<HorizontalLayout>("HorizontalLayout"));
    DescribeLinear(Add<VerticalLayout>("VerticalLayout"));
    WithGroup(Add<GridLayout>("GridLayout"))
        .Attribute("cellSize", &GridLayout::SetCellSize)
        .Attribute("spacing", &GridLayout::SetSpacing)
        .Attribute("columns", &GridLayout::SetColumns);

    Add<SizeFitter>("SizeFitter")
        .Attribute("fitWidth", &SizeFitter::SetFitWidth)
        .Attribute("fitHeight", &SizeFitter::SetFitHeight);
    // In a row or column this also changes how a child is measured: with the child size "own", an
    // axis that the fitter covers uses the preferred size instead of the current one.
    Imply("fitWidth", "SizeFitter");
    Imply("fitHeight", "SizeFitter");

    Add<LayoutElement>("LayoutElement")
        .Attribute("preferredWidth", &LayoutElement::SetPreferredWidth)
        .Attribute("preferredHeight", &LayoutElement::SetPreferredHeight)
        .Attribute("minSize", &LayoutElement::SetMinSize)
        .Attribute("maxWidth", &LayoutElement::SetMaxWidth)
        .Attribute("ignoreLayout", &LayoutElement::SetIgnoresLayout);
    // Repeats the attribute names from above. One that is added there but not here works only
    // where the LayoutElement itself is named.
    for (const char* attribute : {"preferredWidth", "preferredHeight", "minSize", "maxWidth", "ignoreLayout"}) {
        Imply(attribute, "LayoutElement");
    }
}

void LayoutTypes::AddVideoTypes() {
    Add<VideoPlayer>("VideoPlayer");
    // Takes "hitTarget" but neither "color" nor "material", as it does not use WithGraphic.
    Add<VideoDisplay>("VideoDisplay")
        .Attribute("player", &VideoDisplay::SetPlayer)
        .Attribute("hitTarget", &VideoDisplay::SetHitTarget)
        .Choice("fit", &VideoDisplay::SetFit, kFits);
    Add<SubtitleDisplay>("SubtitleDisplay")
        .Attribute("player", &SubtitleDisplay::player)
        .Attribute("label", &SubtitleDisplay::label);
}

// The map compares with std::less<>, so a string_view is looked up without building a string. Map
// nodes stay where they are, so the pointer remains valid while other tags are added; adding the
// same tag again changes the entry behind it.
const LayoutType* LayoutTypes::Find(std::string_view tag) const {
    const auto found = types_.find(tag);
    return found == types_.end() ? nullptr : &found->second;
}

// Takes two steps: "fitWidth" leads to "SizeFitter", and Find turns that into its entry. The
// result is also null when the attribute is known but its tag was never added.
const LayoutType* LayoutTypes::ImpliedBy(std::string_view attribute) const {
    const auto found = implied_.find(attribute);
    return found == implied_.end() ? nullptr : Find(found->second);
}

}  // namespace reelpath
