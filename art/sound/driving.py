"""The road: boosts, crashes, slow motion, slow zones and the tank."""

from kit.instruments import blast, clang, debris, dent, engine, scatter, snap, thump, whoosh
from kit.synth import bandpass, decay, drive, fade, glide, lowpass, mix, noise, room, saw, shape, sine
from sound.catalogue import sound


def _bubbles(count, seconds, low, high):
    return scatter(lambda start: decay(sine(glide(0.07, start, start * 1.9), 0.07), 0.025), count, seconds, low, high)


def _crunch(count, seconds, low, high):
    return scatter(lambda centre: snap(centre, 0.025, int(centre)), count, seconds, low, high)


def _time_warp(seconds, start, end):
    tape = lowpass(saw(glide(seconds, start, end), seconds), glide(seconds, start * 5, end * 5), q=2)
    return mix((shape(tape, 0.4, 1, 0.7, 0), 0.7), (whoosh(seconds, start * 6, end * 6), 1))


@sound(0.65, "9001")
def boost():
    revs = shape(engine(glide(1.5, 75, 150, 195, 215, 205), 1.5), 0.7, 1, 0.9, 0.5, 0)
    turbine = shape(sine(glide(1.2, 1100, 2600, 3300), 1.2), 0, 1, 0.5, 0)
    return mix((thump(220, 70, 0.2), 0.7), (revs, 0.7), (whoosh(1.4, 500, 3200, 1800, q=0.8), 0.9), (turbine, 0.06))


@sound(0.7, "9015")
def car_crash():
    body = mix(
        (thump(210, 75, 0.22), 0.7), (clang(260, 0.4, 1), 1), (dent(700, 0.3), 0.6), (_crunch(12, 0.14, 700, 3000), 0.9)
    )
    return room(mix((drive(body, 2.5), 1), (debris(0.35, 7), 0.22, 0.06)), 0.4, 0.15)


@sound(1.0, "9020")
def car_explosion():
    return room(
        mix(
            (blast(1.4), 1),
            (thump(130, 45, 0.7), 0.4),
            (clang(150, 0.6, 2), 0.45),
            (blast(0.7, 3), 0.45, 0.13),
            (debris(1.0, 16, 1), 0.22, 0.2),
        ),
        1.0,
    )


@sound(0.45, "9018")
def slow_motion_in():
    return room(_time_warp(0.8, 420, 60), 0.9, 0.35)


@sound(0.3, "9019")
def slow_motion_out():
    return room(_time_warp(0.35, 90, 520), 0.4)


@sound(0.5)
def slow_mud():
    squelch = decay(bandpass(noise(0.5), glide(0.5, 1300, 350, 800, 260), 4), 0.22, attack=0.01)
    return mix((thump(170, 80, 0.18), 0.6), (squelch, 1), (_bubbles(9, 0.55, 160, 420), 0.5, 0.08))


@sound(0.5)
def slow_water():
    return room(
        mix(
            (thump(260, 110, 0.12), 0.4),
            (whoosh(0.7, 1300, 3600, 2200, q=0.7), 1),
            (_bubbles(24, 0.7, 450, 1500), 0.45, 0.05),
        ),
        0.4,
    )


@sound(0.45)
def slow_sand():
    return mix((thump(150, 80, 0.15), 0.5), (whoosh(0.8, 2200, 900, q=0.6), 0.8), (_crunch(70, 0.7, 1500, 5000), 0.8))


@sound(0.45)
def slow_snow():
    return mix((thump(140, 70, 0.2), 0.5), (whoosh(0.6, 900, 450), 0.6), (_crunch(36, 0.55, 600, 1900), 1))


@sound(0.65)
def tank_run():
    seconds, link = 3.0, 0.085
    diesel = engine(glide(seconds, 38, 58, 62, 52), seconds)
    tracks = mix(*((clang(420 + 90 * (index % 3), 0.09, index % 5), 1, index * link) for index in range(34)))
    squeal = shape(sine(1750 + 60 * sine(7, seconds), seconds), 0, 0, 1, 0, 0.7, 0, 0)
    return fade(mix((diesel, 1), (tracks, 0.6), (squeal, 0.05)), 0.25, 1.2)
