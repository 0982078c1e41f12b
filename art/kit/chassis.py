"""The physical half of car and figure templates: body, colliders, wheels, suspension rig and ragdoll."""

MASS = 1500
SUSPENSION = {"suspensionDistance": 0.44, "spring": 42000, "damper": 2300}
CLEARANCE = 0.35  # road to the underside of the colliders, so that they stay off it through the whole spring travel
CENTRE_OF_MASS_HEIGHT = 0.45

# The rig is built lying on its back: its z is the car's up and its y the car's rear, so that steering turns about z.
RIG_ROTATION = [-90, 0, 0]


def car_template(model, wheel_model, *, track, front, rear, radius, size, bodys, breakables, rear_wheel_model=None,
                 rear_radius=None):
    """A car template over `model`, which holds "CarTrunk" and, in it, "CarBody", "Character", "Weapon", "accelerate".

    track: distance between the left and right hubs; front, rear: z of the axles; size: the body's width, height over
    the road and length. A wheel model has its hub at the origin, its true radius and its outer face toward +x.
    bodys, breakables: names of the model's nodes that fly off at the explosion, and one by one before it.
    """
    axles = {"F": (front, radius, wheel_model), "R": (rear, rear_radius or radius, rear_wheel_model or wheel_model)}
    rig_nodes, wheel_colliders, rig_fields = [], [], {}
    for axle, (z, wheel_radius, wheel) in axles.items():
        for side, x in (("L", -track / 2), ("R", track / 2)):
            corner = axle + side
            build = _front_corner if axle == "F" else _rear_corner
            node, parts = build(corner, [x, -z, wheel_radius], _wheel(corner, wheel))
            rig_nodes.append(node)
            rig_fields[f"Wheel{corner}"] = {part: part + corner for part in parts}
            rig_fields[f"WheelCollider{corner}"] = f"WheelColliders/{corner}"
            wheel_colliders.append(_wheel_collider(corner, x, z, wheel_radius))

    return {
        "model": model,
        "layer": "CarBody",
        "components": {
            "RigidBody": {"mass": MASS, "drag": 0.2, "angularDrag": 1, "interpolate": True},
            "CarBody": {"Bodys": list(bodys), "BreakableStuffs": list(breakables),
                        "Wheels": [f"Wheel{axle}{side}" for axle in "FR" for side in "LR"]},
            "CenterOfMassRuntimeChanger": {"Target": "CenterOfMass"},
            "SuspensionSportcar": rig_fields,
        },
        "nodes": {"CarTrunk": {"children": [
            _colliders(size, (front + rear) / 2),
            {"name": "Rig", "rotation": RIG_ROTATION, "children": rig_nodes},
        ]}},
        "children": [
            {"name": "CarWheels", "children": [{"name": "WheelColliders", "children": wheel_colliders}]},
            {"name": "CenterOfMass", "position": [0, CENTRE_OF_MASS_HEIGHT, (front + rear) / 2]},
        ],
    }


def ragdoll(bones):
    """The "nodes" of a figure template. bones: node name -> (centre, size) of its box, "Bip001 Pelvis" first.

    Each bone's origin is its joint, and it hangs from the nearest bone above it.
    """
    nodes = {}
    for name, (centre, size) in bones.items():
        components = {
            "RigidBody": {"mass": 25, "drag": 0.3, "kinematic": True},
            "BoxCollider": {"center": list(centre), "size": list(size), "enabled": False},
        }
        if nodes:
            components["RagdollJoint"] = {}
        nodes[name] = {"layer": "ExplosionStuffs", "components": components}
    return nodes


def _colliders(size, middle):
    """The box is what bumps. Weapons and pickups count only the capsule, so that each sees a car once."""
    width, height, length = size
    radius = min(width / 2, 0.9)
    return {"name": "Collider", "layer": "CarBody", "components": {
        "BoxCollider": {"center": [0, (CLEARANCE + height) / 2 + 0.05, middle],
                        "size": [width - 0.2, height - CLEARANCE - 0.1, length - 0.6], "friction": 0},
        "CapsuleCollider": {"center": [0, CLEARANCE + radius, middle], "radius": radius, "height": length,
                            "direction": "z", "friction": 0},
    }}


def _wheel_collider(corner, x, z, radius):
    """Its node is the top of the travel; at rest the hub hangs half of the travel below it."""
    return {"name": corner, "position": [x, radius + SUSPENSION["suspensionDistance"] / 2, z],
            "components": {"WheelCollider": {"radius": radius, **SUSPENSION}}}


def _wheel(corner, model):
    return {"name": f"Wheel{corner}", "model": model, "rotation": [0, 0, 180 if corner[1] == "L" else 0]}


def _part(name, *children, **pose):
    return {"name": name, **pose, **({"children": list(children)} if children else {})}


def _front_corner(corner, hub, wheel):
    # The rig aims the steering dummy's y along the axle; the hub turns that back into x, which the wheel rolls about.
    hub_node = _part(f"Hub{corner}", _part(f"CamberPlate{corner}", wheel), rotation=[0, 0, 90])
    dummy = _part(f"SteeringDummy{corner}", _part(f"SteeringKnuckle{corner}", hub_node), rotation=[0, 0, -90])
    node = _part(f"WishboneTarget{corner}", _part(f"KnuckleTarget{corner}", position=[0, 0, 0.3]), dummy, position=hub)
    return node, ("WishboneTarget", "KnuckleTarget", "SteeringDummy", "CamberPlate", "Wheel")


def _rear_corner(corner, hub, wheel):
    axle = _part(f"CamberAxle{corner}", _part(f"BrakeDisk{corner}", wheel))
    return _part(f"WishboneTarget{corner}", axle, position=hub), ("WishboneTarget", "CamberAxle", "BrakeDisk", "Wheel")
