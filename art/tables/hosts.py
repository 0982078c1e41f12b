"""How each of the player's cars drives. All alike, so that a level's jumps suit every car."""

from models import fleet

DRIVE = dict(
    HPScale=1,
    mcf_accelerate_sprintForce=8,
    mcf_accelerate_duration=2,
    mcf_idle_drive_rpm=400,
    mcf_accelerate_max_rpm=1150,
    mcf_max_rpm=800,
    mcf_max_motorTorque=5200,
    mcf_accelerate_max_motorTorque=7000,
    mcf_max_brakeTorque=2600,
)

ROWS = {f"{index:04}": dict(DRIVE, car=fleet.car_key(car)) for index, car in enumerate(fleet.PLAYER_CARS, 1)}
