/*
 * Binds UserData to the string by which templates ask for it.
 */
#include "engine/scene/templates.h"
#include "popups/popups.h"
#include "popups/results/user_data.h"

namespace popups {

void RegisterComponents() {
    RegisterComponent<UserData>("UserData");
}

}  // namespace popups
