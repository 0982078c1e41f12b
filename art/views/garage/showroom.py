"""The workshop, its camera, and the turntable."""

# A new car always faces along +z. The room is turned instead, so that the camera meets its front quarter,
# and a tall roof weapon stands clear of the attribute panel.
ROOM_YAW = -142
SECONDS_A_TURN = 22


def _spin():
    turn = {"kind": "rotate", "to": [0, -360, 0], "ease": "Linear", "duration": SECONDS_A_TURN, "autoPlay": False}
    return {"TweenAnimation": turn}


def showroom():
    room = {"name": "Scene", "model": "Models/Showroom", "nodes": {"Turntable": {"components": _spin()}}}
    # The turntable only looks as if it carried the car: wheels need ground that stands still.
    ground = {"name": "Ground", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [12, 2, 12]}}}
    camera = {
        "name": "MainCamera",
        "position": [14.5, 5.4, 0],
        "rotation": [21.4, -90, 0],
        "components": {"Camera": {"near": 1, "far": 60}, "ShowroomCamera": {"canvas": "Canvas", "focalLength": 1560}},
    }
    car_root = {"name": "CarRoot", "components": {"GameWorldMap": {}, **_spin()}}
    children = [room, ground, camera, car_root, {"name": "ParticlePos"}]
    return {"name": "Art3D", "rotation": [0, ROOM_YAW, 0], "children": children}
