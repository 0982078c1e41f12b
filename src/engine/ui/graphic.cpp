/*
 * Describes the fields graphics share; `Image` and `RawImage` add theirs after it.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("takesHits", takesHits);
    fields("hitMargin", hitMargin);
}

}  // namespace engine
