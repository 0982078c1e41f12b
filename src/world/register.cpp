/*
 * Ties each component class of the road to the text by which templates name it. The text is
 * separate from the class as far as the compiler knows, so renaming a class must not change it
 * unless the templates change too.
 */
#include "engine/scene/templates.h"
#include "world/editor/editor_scene.h"
#include "world/elements/crossings.h"
#include "world/elements/hazards.h"
#include "world/elements/impact_show.h"
#include "world/elements/pickups.h"
#include "world/elements/road_pieces.h"
#include "world/elements/set_pieces.h"
#include "world/map/game_world_map.h"

namespace world {

// Each text repeats the name of its class, and the list is in alphabetical order, which makes a
// gap easy to spot. A new component that templates are to name needs its line here and its header
// above; leaving it out still compiles.
void RegisterComponents() {
    RegisterComponent<EditorScene>("EditorScene");
    RegisterComponent<GameWorldMap>("GameWorldMap");
    RegisterComponent<ImpactShow>("ImpactShow");
    RegisterComponent<MapElementAccelerator>("MapElementAccelerator");
    RegisterComponent<MapElementAnimated>("MapElementAnimated");
    RegisterComponent<MapElementClearCD>("MapElementClearCD");
    RegisterComponent<MapElementCliff>("MapElementCliff");
    RegisterComponent<MapElementDeer>("MapElementDeer");
    RegisterComponent<MapElementDrop>("MapElementDrop");
    RegisterComponent<MapElementEditableTerrain>("MapElementEditableTerrain");
    RegisterComponent<MapElementHealth>("MapElementHealth");
    RegisterComponent<MapElementJumpingPlatform>("MapElementJumpingPlatform");
    RegisterComponent<MapElementObstacle>("MapElementObstacle");
    RegisterComponent<MapElementPerformance>("MapElementPerformance");
    RegisterComponent<MapElementPhysicActor>("MapElementPhysicActor");
    RegisterComponent<MapElementRailway>("MapElementRailway");
    RegisterComponent<MapElementSlowZone>("MapElementSlowZone");
    RegisterComponent<MapElementTank>("MapElementTank");
    RegisterComponent<MapElementTerminal>("MapElementTerminal");
    RegisterComponent<MapElementTrap>("MapElementTrap");
    RegisterComponent<MapElementTrapTutorial>("MapElementTrapTutorial");
}

}  // namespace world
