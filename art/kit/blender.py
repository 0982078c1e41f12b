"""Runs a build step inside headless Blender, whose mesh operators the 3D kit is made of."""

import functools
import subprocess
import sys

from kit.assets import ROOT


def in_blender(function):
    """Makes a module's `function(names)` start Blender and run there, unless it already is there.

    kit.solid, kit.shapes and kit.model exist only inside Blender, so such a function imports its models itself.
    """

    @functools.wraps(function)
    def run(names):
        if "bpy" in sys.modules:
            return function(names)
        script = (
            f"import sys, importlib; sys.path.insert(0, {str(ROOT / 'art')!r}); "
            f"importlib.import_module({function.__module__!r}).{function.__name__}({list(names)!r})"
        )
        options = ["--background", "--factory-startup", "-noaudio", "--python-exit-code", "1"]
        if subprocess.run(["blender", *options, "--python-expr", script]).returncode:
            sys.exit(1)

    return run
