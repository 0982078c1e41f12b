/*
 * Pairs the canvas component types with the names that templates use for them. The pairing is by
 * hand, so renaming a class does not change its template name, while changing a string affects the
 * templates that contain it.
 */
#include "engine/ui/register.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void RegisterCanvasComponents() {
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Text>("Text");
    // The bases Layout and LineLayout have no entry because neither can be created alone: one has
    // a pure virtual Measure, the other a protected constructor.
    RegisterComponent<HorizontalLayout>("HorizontalLayout");
    RegisterComponent<VerticalLayout>("VerticalLayout");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<SizeFitter>("SizeFitter");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Scrollbar>("Scrollbar");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<Dropdown>("Dropdown");
}

}  // namespace engine
